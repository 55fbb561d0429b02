/*
 * Paints the MIDI settings dialog: a dimming wash, the rounded frame, static captions, the two
 * port fields with their open lamps, and the computer-key legend. Positions derive from panelArea
 * and legendOrigin, which layoutPanel sets, so painting follows the current layout. legendBounds
 * uses the same box geometry as paintLegend, so the reported area matches what is drawn.
 */
#include "editor/settings/MIDI_Setup.h"
#include "editor/settings/KeyLegend.h"
#include "controls/look/Fonts.h"

namespace
{
    const juce::Colour textColour (0xfff3f3f3);
    constexpr int fieldWidth = 290, fieldHeight = 24;
    constexpr int inputFieldOffset = 40, outputFieldOffset = 90;
    constexpr int legendTitleWidth = 300, legendTitleHeight = 22;

    // Turns a key's offsets into a box in dialog coordinates; for example, with origin (420, 290),
    // "S" (offset 17, upper row) gets (437, 332, 30, 32).
    juce::Rectangle<int> legendBox (juce::Point<int> origin, const KeyLegend::Key& key)
    {
        return { origin.x + key.xOffset, origin.y + (key.upperRow ? KeyLegend::upperRowY : KeyLegend::lowerRowY),
                 KeyLegend::boxWidth, KeyLegend::boxHeight };
    }
}

void MIDI_Setup::paint (juce::Graphics& g)
{
    // Translucent black over the whole dialog dims the editor beneath it.
    g.fillAll (juce::Colour (0xaa000000));

    // In the compact layout frameArea reaches down to compactFrameBottom, so the frame encloses
    // the instructions and legend.
    const auto area = frameArea().toFloat();
    g.setColour (juce::Colour (0xdd15222a));
    g.fillRoundedRectangle (area, 10.0f);
    g.setColour (juce::Colour (0xdd457089));
    g.drawRoundedRectangle (area, 10.0f, 3.0f);

    const int x = panelArea.getX(), y = panelArea.getY();
    g.setFont (Fonts::arial (14.0f));
    g.setColour (textColour);
    g.drawSingleLineText ("MIDI In Port", x + 20, y + 34);
    g.drawSingleLineText ("MIDI Out Port", x + 20, y + 84);
    g.drawSingleLineText ("SysEx Buffer Size:", x + 20, y + 144);

    g.setFont (Fonts::arial (12.0f));
    g.setColour (juce::Colour (0xff888888));
    g.drawSingleLineText ("Change only if receiving causes an error (Receiving SysEx).", x + 20, y + 164);

    g.setFont (Fonts::arial (14.0f));
    g.setColour (textColour);

    // Each visible switch's label is painted with the dialog's graphics context; hidden switches
    // are skipped.
    for (auto* box : { &clockSwitch, &computerKeysSwitch })
        if (box->isVisible())
            box->paintLabel (g);

    // The field tops sit 40 and 90 below the panel top, just under the captions drawn at 34 and
    // 84.
    paintPortField (g, y + inputFieldOffset, inputs.selectedName(), inputOpen);
    paintPortField (g, y + outputFieldOffset, outputs.selectedName(), outputOpen);
    paintLegend (g);
}

void MIDI_Setup::paintPortField (juce::Graphics& g, int fieldY, const juce::String& name, bool isOpen)
{
    const int fieldX = panelArea.getX() + 20;
    g.setColour (juce::Colour (0xff282626));
    g.fillRect (fieldX, fieldY, fieldWidth, fieldHeight);
    g.setColour (juce::Colour (0xfffbffff));
    g.drawRect (fieldX, fieldY, fieldWidth, fieldHeight, 1);

    g.setFont (Fonts::arial (14.0f));
    g.setColour (juce::Colours::white);
    g.drawSingleLineText (name, fieldX + 4, fieldY + 16);

    // The lamp sits 270 into the 290-wide field; it is red while the port is open and dark brown
    // when closed.
    const juce::Rectangle<float> lamp ((float) (fieldX + 270), (float) (fieldY + 8), 10.0f, 8.0f);
    g.setColour (isOpen ? juce::Colour (0xffff0000) : juce::Colour (0xff432d24));
    g.fillRoundedRectangle (lamp, 2.0f);
    g.setColour (isOpen ? juce::Colour (0xff432d24) : juce::Colours::black);
    g.drawRoundedRectangle (lamp, 2.0f, 1.0f);
}

juce::Rectangle<int> MIDI_Setup::legendBounds() const
{
    // Starts from the title rectangle and unions every key box. With origin (420, 290) the title
    // is (422, 290, 300, 22). "O" reaches x 795 and the lower row reaches y 397, so the bounds are
    // (422, 290, 373, 107).
    juce::Rectangle<int> bounds (legendOrigin.x + 2, legendOrigin.y, legendTitleWidth, legendTitleHeight);

    for (const auto& key : KeyLegend::keys)
        bounds = bounds.getUnion (legendBox (legendOrigin, key));

    return bounds;
}

void MIDI_Setup::paintLegend (juce::Graphics& g)
{
    const int left = legendOrigin.x, top = legendOrigin.y;

    g.setFont (Fonts::arial (14.0f));
    g.setColour (juce::Colours::white);
    // The title's +2 inset matches the first key box's xOffset of 2, so their left edges line up.
    g.drawText ("Computer Key Assignment (Shift+):", left + 2, top, legendTitleWidth, legendTitleHeight,
                juce::Justification::centredLeft, false);

    g.setFont (Fonts::arial (12.0f));

    for (const auto& key : KeyLegend::keys)
    {
        const auto box = legendBox (legendOrigin, key);
        const int boxX = box.getX(), boxY = box.getY();

        g.setColour (juce::Colour (0xff7d7d7d));
        g.fillRect (box);
        g.setColour (juce::Colours::white);
        g.drawRect (box, 1);

        g.setColour (juce::Colours::black);
        // Each box shows its letter in black in a 12-high strip near the top and its function in
        // white 16 below the box top, both centred across the box width.
        g.drawText (key.letter, boxX, boxY + 2, KeyLegend::boxWidth, 12, juce::Justification::centred, false);
        g.setColour (juce::Colours::white);
        g.drawText (key.function, boxX, boxY + 16, KeyLegend::boxWidth, 12, juce::Justification::centred, false);
    }
}
