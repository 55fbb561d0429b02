#include <gtest/gtest.h>

#include "controls/displays/SevenSeg.h"
#include "controls/images/Pictures.h"
#include "controls/look/Fonts.h"
#include "controls/parameters/StsCont.h"
#include "editor/frontpanel/EditSurface.h"
#include "editor/frontpanel/art/PanelCaptions.h"
#include "editor/frontpanel/art/PanelLines.h"
#include "editor/frontpanel/art/ProgrammerButtons.h"
#include "engine/parameters/ControlKind.h"
#include "engine/parameters/ValueTexts.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "support/GlyphHeights.h"

#include <algorithm>
#include <functional>
#include <optional>

// What the front panel's art writes at each scale the editor allows, down to
// the smallest window's 0.38: every text legible, none running into another.
namespace panel_text_floor_test
{
    template <typename Paint>
    GlyphHeights::Drawn drawnBy (float scale, Paint&& paint)
    {
        juce::Image image (juce::Image::ARGB, (int) (1764 * scale) + 1, (int) (330 * scale) + 1, true);
        GlyphHeights heights (image);
        juce::Graphics g (heights);
        paint (g, scale);
        return { heights.smallest, heights.glyphs };
    }

    // The pixels a text covers, arranged as Graphics::drawText arranges it.
    juce::Rectangle<float> pixelsOf (const PanelText::Placed& t)
    {
        juce::GlyphArrangement arrangement;
        arrangement.addCurtailedLineOfText (t.font, t.text, 0.0f, 0.0f, t.area.getWidth(), false);
        arrangement.justifyGlyphs (0, arrangement.getNumGlyphs(), t.area.getX(), t.area.getY(), t.area.getWidth(),
                                   t.area.getHeight(), t.justification);
        juce::Path path;
        arrangement.createPath (path);
        return path.getBounds();
    }

    // The ink of every text, laid out once (empty texts: an empty area).
    std::vector<juce::Rectangle<float>> inkOf (const std::vector<PanelText::Placed>& texts)
    {
        std::vector<juce::Rectangle<float>> ink;

        for (const auto& t : texts)
            ink.push_back (t.text.isNotEmpty() ? pixelsOf (t) : juce::Rectangle<float>());

        return ink;
    }

    std::vector<PanelText::Placed> allTexts (float scale)
    {
        auto texts = PanelArt::captionTexts (scale);
        const auto numbers = PanelArt::scaleNumberTexts (scale, texts);
        texts.insert (texts.end(), numbers.begin(), numbers.end());
        return texts;
    }

    std::string describe (const PanelText::Placed& t)
    {
        return ("\"" + t.text + "\" at " + pixelsOf (t).toString()).toStdString();
    }

    constexpr float scales[] = { 1.0f, 0.7f, 0.6f, 0.5f, 0.38f };
}

TEST (PanelTextFloor, SmallestTextAtEachScale)
{
    struct Case { float scale; float captions, labels, numbers; };

    // Titles, captions and programmer numbers (design 11 and 9), the global
    // labels (8: two rows above the programmer's buttons), the scale numbers
    // (11 and 10). 0.38 is the smallest window's scale.
    const Case cases[] =
    {
        { 1.0f,  9.0f, 8.0f, 10.0f },
        { 0.7f,  7.0f, 7.0f, 7.0f },
        { 0.6f,  7.0f, 7.0f, 7.0f },
        { 0.5f,  7.0f, 7.0f, 7.0f },
        { 0.38f, 7.0f, 7.0f, 7.0f },
    };

    for (const auto& c : cases)
    {
        const auto all = panel_text_floor_test::drawnBy (c.scale, PanelArt::paintPanelCaptions);
        const auto numbers = panel_text_floor_test::drawnBy (c.scale, PanelArt::paintPanelLines);
        EXPECT_GT (all.glyphs, 430) << c.scale;     // fewer where second lines are left out
        EXPECT_GT (numbers.glyphs, 60) << c.scale;
        EXPECT_FLOAT_EQ (all.smallest, c.labels) << c.scale;
        EXPECT_FLOAT_EQ (numbers.smallest, c.numbers) << c.scale;

        // The 9 titles, 69 captions and 8 programmer numbers come first.
        const auto texts = PanelArt::captionTexts (c.scale);
        ASSERT_GE (texts.size(), 86u);
        const auto smallest = std::min_element (texts.begin(), texts.begin() + 86, [] (const auto& a, const auto& b)
                                                { return a.font.getHeight() < b.font.getHeight(); });
        EXPECT_FLOAT_EQ (smallest->font.getHeight(), c.captions) << panel_text_floor_test::describe (*smallest) << " at " << c.scale;
    }
}

TEST (PanelTextFloor, NoTextRunsIntoAnother)
{
    // Apart by 2 pixels sideways or 1 pixel above or below, at every hundredth
    // from the smallest window's 0.38 to 1: the window's width sets the scale.
    for (int hundredths = 38; hundredths <= 100; ++hundredths)
    {
        const auto scale = (float) hundredths / 100.0f;
        const auto texts = panel_text_floor_test::allTexts (scale);
        const auto ink = panel_text_floor_test::inkOf (texts);

        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                if (texts[i].text.isNotEmpty() && texts[j].text.isNotEmpty())
                {
                    EXPECT_FALSE (ink[i].expanded (1.0f, 0.5f).intersects (ink[j].expanded (1.0f, 0.5f)))
                    << panel_text_floor_test::describe (texts[i]) << " and " << panel_text_floor_test::describe (texts[j]) << " at " << scale;
                }
    }
}

TEST (PanelTextFloor, GlobalLabelsStayBetweenTheSectionsAboveAndTheButtons)
{
    // The 17 global labels come last. Above them the outlines of the oscillator
    // B and filter sections end at 215 (stroke 2); below them the programmer
    // buttons' frames begin at 245, lower by the buttons' drop where the two
    // rows need more room.
    struct Case { float scale; int drop; };

    const Case cases[] =
    {
        { 1.0f, 0 }, { 0.7f, 0 }, { 0.6f, 0 }, { 0.5f, 0 }, { 0.45f, 4 }, { 0.4f, 7 }, { 0.38f, 8 },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (PanelArt::programmerButtonsDrop (c.scale), c.drop) << c.scale;
        const auto texts = PanelArt::captionTexts (c.scale);
        ASSERT_EQ (texts.size(), 103u) << c.scale;

        for (size_t i = 86; i < texts.size(); ++i)
        {
            const auto ink = panel_text_floor_test::pixelsOf (texts[i]);
            const auto what = panel_text_floor_test::describe (texts[i]) + " at " + std::to_string (c.scale);
            EXPECT_FLOAT_EQ (texts[i].font.getHeight(), c.scale < 0.875f ? 7.0f : 8.0f * c.scale) << what;
            EXPECT_GE (ink.getY(), 216.0f * c.scale) << what;
            EXPECT_LE (ink.getBottom(), (245.0f + (float) c.drop) * c.scale) << what;
            EXPECT_GE (ink.getX(), 548.0f * c.scale) << what;
            EXPECT_LE (ink.getRight(), 1367.0f * c.scale) << what;
        }
    }
}

TEST (PanelTextFloor, GlobalLabelsLegibleAndApartAtEverySmallScale)
{
    // Every hundredth from the smallest window's 0.38 to 0.7: the labels at
    // 7 pixels, in their room, clear of every other text.
    for (int hundredths = 38; hundredths <= 70; ++hundredths)
    {
        const auto scale = (float) hundredths / 100.0f;
        const auto texts = panel_text_floor_test::allTexts (scale);
        const auto allInk = panel_text_floor_test::inkOf (texts);
        const auto bottom = (245.0f + (float) PanelArt::programmerButtonsDrop (scale)) * scale;

        for (size_t i = 86; i < 103; ++i)
        {
            const auto& ink = allInk[i];
            const auto what = panel_text_floor_test::describe (texts[i]) + " at " + std::to_string (scale);
            EXPECT_FLOAT_EQ (texts[i].font.getHeight(), 7.0f) << what;
            EXPECT_GE (ink.getY(), 216.0f * scale) << what;
            EXPECT_LE (ink.getBottom(), bottom) << what;

            for (size_t j = 0; j < texts.size(); ++j)
            {
                if (j != i && texts[j].text.isNotEmpty())
                {
                    EXPECT_FALSE (ink.expanded (1.0f, 0.5f).intersects (allInk[j].expanded (1.0f, 0.5f)))
                        << what << " and " << panel_text_floor_test::describe (texts[j]);
                }
            }
        }
    }
}

TEST (PanelTextFloor, CaptionsOfOneKindShareOneHeightAndAllAreThere)
{
    // 9 titles, 69 captions, 8 programmer numbers, 17 global labels.
    const auto full = PanelArt::captionTexts (1.0f);

    for (auto scale : panel_text_floor_test::scales)
    {
        const auto texts = PanelArt::captionTexts (scale);
        ASSERT_EQ (texts.size(), 103u) << scale;

        for (size_t i = 10; i < 9 + 69 + 8; ++i)
            EXPECT_FLOAT_EQ (texts[i].font.getHeight(), texts[9].font.getHeight()) << panel_text_floor_test::describe (texts[i]) << " at " << scale;

        // Only second lines may be left out: below 0.7 "SOURCE AMOUNT" and
        // "SOURCE MIX", whose row the captions beside their knobs' values then
        // take, and below 0.5 "SELECT" (twice) and "PROGRAM SELECT", for which
        // no row is left between the programmer's buttons and its lower line.
        for (size_t i = 0; i < texts.size(); ++i)
        {
            EXPECT_FALSE (texts[i].text.contains ("...")) << scale;

            if (texts[i].text.isNotEmpty())
                continue;

            const auto designed = full[i].text;
            const auto mayBeLeftOut = scale < 0.7f && (designed == "SOURCE AMOUNT" || designed == "SOURCE MIX"
                                                       || (scale < 0.5f && (designed == "SELECT" || designed == "PROGRAM SELECT")));
            EXPECT_TRUE (mayBeLeftOut) << designed << " at " << scale;
        }
    }
}

TEST (PanelTextFloor, SmallScalesShortenOnlyWhatDoesNotFit)
{
    struct Case { float scale; int index; const char* text; };

    // Index 9 on: the captions in their table's order.
    const Case cases[] =
    {
        { 1.0f,  9 + 10, "FREQUENCY" },
        { 1.0f,  9 + 13, "PULSE WIDTH" },
        { 0.38f, 9 + 10, "FREQ" },
        { 0.38f, 9 + 13, "PW" },
        { 0.38f, 9 + 2,  "FILT" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (PanelArt::captionTexts (c.scale)[(size_t) c.index].text, c.text) << c.scale;
}

namespace panel_text_floor_test
{
    // What the panel draws besides its texts at one scale: how much of each
    // pixel it covers, and how far a text's ink keeps from what it covers.
    struct Layer
    {
        // The first pixel near the ink that is covered by a quarter or more, or none.
        std::optional<juce::Point<int>> coveredNear (juce::Rectangle<float> ink) const
        {
            const auto area = ink.expanded (keepsApart);
            const auto x0 = std::max (0, (int) std::floor (area.getX())), x1 = std::min (image.getWidth(), (int) std::ceil (area.getRight()));
            const auto y0 = std::max (0, (int) std::floor (area.getY())), y1 = std::min (image.getHeight(), (int) std::ceil (area.getBottom()));
            const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);

            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (coverageOf (pixels.getPixelColour (x, y)) >= 0.25f)
                        return juce::Point<int> (x, y);

            return {};
        }

        const char* what;
        juce::Image image;
        float keepsApart;
        std::function<float (juce::Colour)> coverageOf;
    };

    // The panel as the editor shows it: its controls over the art, each knob
    // showing its widest value, so that its value backing is its widest.
    struct PanelOverArt
    {
        PanelOverArt()
        {
            processor.deviceModel.sharedImages.loadIcons();
            const auto& table = processor.deviceModel.parameterTable;
            const auto font = Fonts::arial (11.0f);

            for (auto* control : surface.getControls())
            {
                const auto i = control->getParameterIndex();
                const auto widthOf = [&] (int v) { return font.getStringWidthFloat (formatParameterValue (table.getDisplayKind (i), v)); };
                auto widest = table.getMinimum (i);

                for (auto v = widest; v <= (int) table.getMaximum (i); ++v)
                    if (widthOf (v) > widthOf (widest))
                        widest = v;

                surface.updateParameterControl (i, widest);
            }
        }

        static juce::Image blank (float s)
        {
            return { juce::Image::ARGB, (int) (1764 * s) + 1, (int) (330 * s) + 1, true };
        }

        static float alphaOf (juce::Colour c)    { return c.getFloatAlpha(); }

        // The section outlines (open behind the titles) and the divider lines,
        // read off the art drawn without its texts; a text keeps half a pixel
        // from them.
        static Layer frameLines (float s)
        {
            auto image = blank (s);
            {
                juce::Graphics g (image);
                PanelArt::paintFrameLines (g, s);
            }

            const auto background = (float) image.getPixelAt (0, 0).getRed();
            const auto outline = (float) 0xbb;
            return { "frame line", image, 0.5f, [=] (juce::Colour c) { return ((float) c.getRed() - background) / (outline - background); } };
        }

        // The waveform symbols, the programmer's buttons and the frames around
        // the switches: half a pixel from them too.
        Layer pictures (float s) const
        {
            auto image = blank (s);
            {
                juce::Graphics g (image);
                PanelArt::paintWaveforms (g, s);
                PanelArt::paintProgrammerButtons (g, s, { Pictures::get (PictureId::parameterButtonA), Pictures::get (PictureId::parameterButtonB),
                                                          Pictures::get (PictureId::parameterButtonC) },
                                                  surface.framedSwitchPositions(), PanelArt::programmerButtonsDrop (s));
            }

            return { "picture", image, 0.5f, alphaOf };
        }

        // The parameter controls and the location display, drawn over the art:
        // a text lies beside them, not under them. Without the values: only
        // the knobs' pictures, for their own scales' numbers, which a long
        // value's backing covers by design.
        Layer controls (float s, bool withValues)
        {
            auto image = blank (s);
            juce::Graphics g (image);

            const auto paintAt = [&] (juce::Component& child, auto&& paint)
            {
                juce::Graphics::ScopedSaveState state (g);
                g.setOrigin (child.getPosition());
                g.reduceClipRegion (child.getLocalBounds());
                paint();
            };

            for (auto* control : surface.getControls())
            {
                control->setScale (s);

                if (withValues || control->getControlKind() != ControlKind::knob)
                    paintAt (*control, [&] { control->paint (g); });
                else
                    paintAt (*control, [&] { processor.deviceModel.sharedImages.drawKnob (g, (int) control->getBaseBounds().getWidth(),
                                                                                           control->getKnobFrame(), 0, s); });
            }

            auto& display = *surface.getLocationDisplay();
            display.setScale (s);
            paintAt (display, [&] { display.paint (g); });
            return { withValues ? "control" : "knob", image, 0.0f, alphaOf };
        }

        VoxletAudioProcessor processor;
        EditSurface surface { &processor, 1.0f };
    };
}

TEST (PanelTextFloor, NoTextUnderAControlOnAFrameLineOrOnAPicture)
{
    // Every hundredth from the smallest window's 0.38 to 1: no text's ink
    // under a control, nor on or half a pixel from a line or a picture (a
    // pixel counts that is covered by a quarter or more).
    panel_text_floor_test::PanelOverArt panel;

    for (int hundredths = 38; hundredths <= 100; ++hundredths)
    {
        const auto scale = (float) hundredths / 100.0f;
        const auto captions = PanelArt::captionTexts (scale);
        const auto numbers = PanelArt::scaleNumberTexts (scale, captions);
        const auto lines = panel.frameLines (scale);
        const auto pictures = panel.pictures (scale);
        const auto controls = panel.controls (scale, true);
        const auto knobs = panel.controls (scale, false);

        const auto check = [&] (const std::vector<PanelText::Placed>& texts, std::initializer_list<const panel_text_floor_test::Layer*> layers)
        {
            const auto ink = panel_text_floor_test::inkOf (texts);

            for (size_t i = 0; i < texts.size(); ++i)
            {
                if (texts[i].text.isEmpty())
                    continue;

                for (const auto* layer : layers)
                {
                    const auto covered = layer->coveredNear (ink[i]);
                    EXPECT_FALSE (covered.has_value()) << panel_text_floor_test::describe (texts[i]) << " on a " << layer->what
                                                       << " at " << (covered ? covered->toString() : juce::String()) << " at " << scale;
                }
            }
        };

        check (captions, { &lines, &pictures, &controls });
        check (numbers, { &lines, &pictures, &knobs });
    }
}
