/*
 * Tests how GlobalsPlacement::choose places the global-settings panel: from the dialog's size, the
 * frame, the buttons' left edge and the dialog's drawn scale, it picks bounds, a scale and a full
 * or narrow form. It also checks both GlobalPanelForms layouts, keeping every caption's ink and
 * every control's answering area apart, inside the panel and clear of the close box. A real
 * MIDI_Setup is then driven through editor sizes to see the chosen placement applied. inkOf and
 * answeringArea turn the table's positions into the rectangles being compared.
 */
#include <gtest/gtest.h>

#include "controls/look/Fonts.h"
#include "editor/globals/GlobalsPlacement.h"
#include "editor/globals/Global_Container.h"
#include "editor/main/PanelFit.h"
#include "editor/settings/MIDI_Setup.h"
#include "engine/device/MidiCntrState.h"
#include "support/SettingsFolder.h"

// Where the MIDI settings show the global-settings panel, in which form, and
// that neither form lets a caption or a control run into another.
namespace globals_placement_test
{
    using R = juce::Rectangle<int>;
    using Form = GlobalPanelForms::Form;

    // Every choose call in this file gets this frame and buttons' left edge; buttons is the
    // rectangle any chosen bounds must avoid.
    const R frame (20, 30, 740, 240);
    constexpr int buttonsLeft = 666;
    const R buttons (buttonsLeft, 210, 70, 48);      // GLOBALS above OK

    // Where a caption's letters lie, as Graphics::drawText lays them out.
    juce::Rectangle<float> inkOf (const juce::String& text, juce::Point<int> at)
    {
        // Uses the same font height and label box as the caption drawing: curtailed to labelWidth,
        // then justified centred-left in the labelWidth × labelHeight box at the caption's
        // position, so the bounding box covers only the glyphs.
        juce::GlyphArrangement glyphs;
        glyphs.addCurtailedLineOfText (Fonts::arial (Global_Container::captionHeight), text, 0.0f, 0.0f,
                                       (float) GlobalSettingTable::labelWidth, true);
        glyphs.justifyGlyphs (0, glyphs.getNumGlyphs(), (float) at.x, (float) at.y, (float) GlobalSettingTable::labelWidth,
                              (float) GlobalSettingTable::labelHeight, juce::Justification::centredLeft);
        return glyphs.getBoundingBox (0, -1, true);
    }

    // Where a control shows itself and answers: a box's text line, a
    // switch's LED zone, a whole knob.
    R answeringArea (int item, Form form)
    {
        // Shrinks the bounds to the part that draws and takes clicks: a box's top 18 pixels, a
        // switch's 25 × 18 top-left corner, a knob's whole bounds.
        const auto bounds = GlobalPanelForms::controlBounds (form, item);

        switch ((GlobalItemStyle) globalItemStyle (item))
        {
            case GlobalItemStyle::box:       return bounds.withHeight (18);
            case GlobalItemStyle::ledSwitch: return bounds.withSize (25, 18);
            case GlobalItemStyle::knob:      return bounds;
        }

        // Reached only for a style value outside the enum's cases.
        return bounds;
    }
}

TEST (GlobalsPlacement, FullFormWhereItReadsElseTheNarrowFormAsLargeAsItGoes)
{
    using namespace globals_placement_test;
    // dialog is the laid-out size before scaling and dialogScale the scale it is drawn at; bounds,
    // scale and form are what choose must return.
    struct Case { const char* where; juce::Point<int> dialog; float dialogScale; R bounds; float scale; Form form; };

    // The full form is 740 × 400 at scale 1; at 644 high it shrinks to 0.935 (740 × 0.935 ≈ 692,
    // 400 × 0.935 = 374) and moves up to y 270. The narrow form is 604 × 392 at scale 1; in the
    // last case it is fitted to 270 high, which gives about 416 wide.
    const Case cases[] = {
        { "1000 x 700", { 1000, 700 }, 1.0f, { 20, 285, 740, 400 }, 1.0f, Form::full },
        { "1000 x 644: below, smaller", { 1000, 644 }, 1.0f, { 20, 270, 692, 374 }, 0.935f, Form::full },
        { "2426 x 298: beside the buttons", { 2426, 298 }, 1.0f, { 20, 30, 496, 268 }, 0.67f, Form::full },
        { "454 x 644: below at the dialog's 7/12", { 778, 1104 }, 7.0f / 12.0f, { 20, 285, 740, 400 }, 1.0f, Form::full },
        { "454 x 298: narrow, beside", { 778, 510 }, 7.0f / 12.0f, { 20, 30, 604, 392 }, 1.0f, Form::narrow },
        { "a dialog drawn at 0.5", { 780, 300 }, 0.5f, { 20, 30, 416, 270 }, 270.0f / 392.0f, Form::narrow },
    };

    for (const auto& c : cases)
    {
        const auto place = GlobalsPlacement::choose ({ c.dialog, frame, buttonsLeft, c.dialogScale });
        EXPECT_EQ (place.bounds, c.bounds) << c.where;
        EXPECT_NEAR (place.scale, c.scale, 0.0001f) << c.where;
        EXPECT_EQ (place.form, c.form) << c.where;
        // Every choice, beside or below, must keep off the GLOBALS and OK buttons.
        EXPECT_FALSE (place.bounds.intersects (buttons)) << c.where;
    }
}

TEST (GlobalPanelForms, NoCaptionOrControlRunsIntoAnotherAndAllLieOnThePanel)
{
    using namespace globals_placement_test;

    for (const auto form : { Form::full, Form::narrow })
    {
        const auto size = GlobalPanelForms::sizeOf (form);
        // Reducing by 3 keeps parts off the outline; closeBox is the close button's clickable
        // rectangle near the top right corner.
        const auto panel = R (size.x, size.y).reduced (3);     // inside the outline
        const auto closeBox = R (size.x - 27, 9, 17, 16);      // where it answers
        std::vector<std::pair<juce::String, juce::Rectangle<float>>> parts;

        for (int item = 0; item < GlobalSettingTable::numItems; ++item)
        {
            // Each item adds two parts, its answering area and its caption's ink, so the pair loop
            // also checks a caption against its own control.
            parts.push_back ({ globalItemName (item), answeringArea (item, form).toFloat() });
            parts.push_back ({ "caption " + globalItemName (item), inkOf (globalItemName (item), GlobalPanelForms::captionPosition (form, item)) });
        }

        for (size_t i = 0; i < parts.size(); ++i)
        {
            const auto& [name, area] = parts[i];
            const auto what = name + (form == Form::full ? " (full)" : " (narrow)");
            EXPECT_TRUE (panel.toFloat().contains (area)) << what << " at " << area.toString();
            EXPECT_FALSE (closeBox.toFloat().intersects (area)) << what;

            // Each unordered pair is compared once; expanding by one pixel demands a gap of at
            // least a pixel, so touching edges also fail.
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE (area.expanded (1.0f).intersects (parts[j].second)) << what << " and " << parts[j].first;
        }
    }
}

// The dialog never drawn below the scale its 12-pixel texts read at; the
// panel in the smallest editor in its narrow form beside OK and GLOBALS, in
// its full form again once there is room.
TEST (GlobalsPlacement, MidiSettingsInASmallEditor)
{
    using globals_placement_test::R;
    // Clears stored settings so earlier tests do not change what the dialog opens with.
    TestSettings::clear();
    MidiCntrState device;
    MIDI_Setup dialog (&device);
    juce::Component editor;
    editor.addAndMakeVisible (dialog);

    struct Case { int width, height; float dialogScale; R laidOut; R globals; GlobalPanelForms::Form form; };
    // The cases run in order on one dialog, going narrow, full, full at scale 1, then narrow
    // again, so the panel must change form both ways while open. At 454 wide the dialog is laid
    // out 778 wide and drawn at 7/12 (778 × 7/12 ≈ 454, 510 × 7/12 = 297.5).
    const Case cases[] = {
        { 454, 298, 7.0f / 12.0f, { 0, 0, 778, 510 }, { 20, 30, 604, 392 }, GlobalPanelForms::Form::narrow },
        { 454, 644, 7.0f / 12.0f, { 0, 0, 778, 1104 }, { 20, 285, 740, 400 }, GlobalPanelForms::Form::full },
        { 1000, 644, 1.0f, { 0, 0, 1000, 644 }, { 20, 270, 692, 374 }, GlobalPanelForms::Form::full },
        { 454, 298, 7.0f / 12.0f, { 0, 0, 778, 510 }, { 20, 30, 604, 392 }, GlobalPanelForms::Form::narrow },
    };

    // The panel is opened at the full size first, so the first case shrinks an open full panel.
    dialog.placeInEditor (1000, 644);
    dialog.toggleGlobalsPanel();
    ASSERT_NE (dialog.getGlobalsPanel(), nullptr);

    for (const auto& c : cases)
    {
        editor.setSize (c.width, c.height);
        dialog.placeInEditor (c.width, c.height);
        const auto where = juce::String (c.width) + " x " + juce::String (c.height);
        auto& globals = *dialog.getGlobalsPanel();

        EXPECT_NEAR (PanelFit::drawnScale (dialog), c.dialogScale, 0.0001f) << where;
        EXPECT_EQ (dialog.getBounds(), c.laidOut) << where;
        EXPECT_EQ (globals.getBoundsInParent(), c.globals) << where;
        EXPECT_EQ (globals.getForm(), c.form) << where;
        // The 12-pixel caption height times the panel's drawn scale must reach 7 pixels on screen;
        // 0.001 absorbs float rounding.
        EXPECT_GE (Global_Container::captionHeight * PanelFit::drawnScale (globals), 7.0f - 0.001f) << where;
        // Compares the expected bounds, not the panel's actual ones, against the buttons' actual
        // bounds.
        EXPECT_FALSE (c.globals.intersects (dialog.getOkButton().getBounds())) << where;
        EXPECT_FALSE (c.globals.intersects (dialog.getGlobalsButton().getBounds())) << where;
    }
}
