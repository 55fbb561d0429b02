/*
 * Registers snapshot scenes of EditorPanel at edit scales 1, 0.5 and 0.38. frontPanel does the
 * shared work: it loads the icons and stores the scale as an editorScale preference in
 * thousandths. It then sizes, lays out, refreshes and scrolls the panel to a section. whole
 * derives the width from the scale, and scrolled takes a given narrower width. magnified renders a
 * whole panel to an image and has Magnified show one region of it three times larger.
 */
#include "tools/snapshot/SnapshotScene.h"
#include "editor/frontpanel/EditSurface.h"
#include "editor/frontpanel/EditorPanel.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/processor/VoxletAudioProcessor.h"

// The front panel: whole at scales 1, 0.5 and 0.38, and in an edit area too
// narrow for it, scrolled to each section as F1-F4 scroll it.
// Named, not anonymous: the scene files compile together.
namespace FrontPanelScenes
{
    // The height is scale * 330 + 14, truncated: 344 at 1, 179 at 0.5, and 139 at 0.38 (from
    // 139.4). The preference is set before the panel is constructed, and layoutSurface runs only
    // after setSize.
    std::unique_ptr<juce::Component> frontPanel (Snapshot::Context& context, float scale, int width, int section)
    {
        auto& processor = context.processor();
        processor.deviceModel.sharedImages.loadIcons();
        // Rounding rather than truncating keeps a float product just under a whole number from
        // storing one thousandth too few.
        processor.deviceModel.setPreferenceInt (PreferencesLayout::editorScale, juce::roundToInt (scale * 1000.0f));

        auto panel = std::make_unique<EditorPanel> (&processor);
        panel->setSize (width, (int) (scale * 330.0f + 14.0f));
        panel->layoutSurface();
        panel->getSurface()->refreshAllControls();
        panel->scrollToSection (section);
        return panel;
    }

    Snapshot::Maker whole (float scale)
    {
        // The width is (int) (1764 * scale) + 60. That gives 1824 at 1, 942 at 0.5, and 730 at
        // 0.38 (670.32 truncated to 670, plus 60). Whole scenes always use section 1.
        return [=] (Snapshot::Context& context) { return frontPanel (context, scale, (int) (1764.0f * scale) + 60, 1); };
    }

    Snapshot::Maker scrolled (float scale, int width, int section)
    {
        return [=] (Snapshot::Context& context) { return frontPanel (context, scale, width, section); };
    }

    // A part of the panel magnified without smoothing, to judge small text pixel by pixel.
    struct Magnified : juce::Component
    {
        // The component is the clipped area multiplied by factor. For example, 340 by 125 at
        // factor 3 gives 1020 by 375.
        Magnified (juce::Image source, juce::Rectangle<int> area, int times)
            : picture (source.getClippedImage (area)), factor (times)
        {
            setSize (area.getWidth() * factor, area.getHeight() * factor);
        }

        void paint (juce::Graphics& g) override
        {
            // Low resampling quality keeps the enlarged pixels hard-edged instead of smoothing
            // them.
            g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
            g.drawImage (picture, getLocalBounds().toFloat());
        }

        juce::Image picture;
        int factor;
    };

    // The snapshot covers the whole panel, including child components, at scale factor 1. The area
    // is given in that image's pixels, and the panel is released once the image exists.
    Snapshot::Maker magnified (float scale, juce::Rectangle<int> area)
    {
        return [=] (Snapshot::Context& context) -> std::unique_ptr<juce::Component>
        {
            auto panel = frontPanel (context, scale, (int) (1764.0f * scale) + 60, 1);
            const auto image = panel->createComponentSnapshot (panel->getLocalBounds(), true, 1.0f);
            return std::make_unique<Magnified> (image, area, 3);
        };
    }

    // Nineteen scenes in all. The scrolled widths of 1000, 600 and 454 go with scales 1, 0.5 and
    // 0.38, and the section numbers are 1 to 4.
    const Snapshot::Registrar scenes[] =
    {
        { "frontpanel_scale_1_whole", whole (1.0f) },
        { "frontpanel_scale_05_whole", whole (0.5f) },
        { "frontpanel_scale_038_whole", whole (0.38f) },
        { "frontpanel_scale_038_left_magnified", magnified (0.38f, { 0, 0, 340, 125 }) },
        { "frontpanel_scale_038_right_magnified", magnified (0.38f, { 330, 0, 340, 125 }) },
        { "frontpanel_scale_05_left_magnified", magnified (0.5f, { 0, 0, 440, 165 }) },
        { "frontpanel_scale_1_vintage_magnified", magnified (1.0f, { 880, 125, 130, 90 }) },
        { "frontpanel_scale_1_F1_poly_mode", scrolled (1.0f, 1000, 1) },
        { "frontpanel_scale_1_F2_oscillators", scrolled (1.0f, 1000, 2) },
        { "frontpanel_scale_1_F3_mixer", scrolled (1.0f, 1000, 3) },
        { "frontpanel_scale_1_F4_filter", scrolled (1.0f, 1000, 4) },
        { "frontpanel_scale_05_F1_poly_mode", scrolled (0.5f, 600, 1) },
        { "frontpanel_scale_05_F2_oscillators", scrolled (0.5f, 600, 2) },
        { "frontpanel_scale_05_F3_mixer", scrolled (0.5f, 600, 3) },
        { "frontpanel_scale_05_F4_filter", scrolled (0.5f, 600, 4) },
        { "frontpanel_scale_038_F1_poly_mode", scrolled (0.38f, 454, 1) },
        { "frontpanel_scale_038_F2_oscillators", scrolled (0.38f, 454, 2) },
        { "frontpanel_scale_038_F3_mixer", scrolled (0.38f, 454, 3) },
        { "frontpanel_scale_038_F4_filter", scrolled (0.38f, 454, 4) },
    };
}
