/*
 * Paints the programmer section's buttons from the constant list: each entry has a region of one
 * of three pictures drawn scaled into its unscaled box, followed by its shadow frame. After that,
 * each given switch position gets a frame alone. Every frame uses the black colour set once at the
 * start.
 */
#include "editor/frontpanel/art/ProgrammerButtons.h"
#include "controls/buttons/PictureRegion.h"
#include "controls/parameters/Scaled.h"

namespace
{
    const juce::Image& pictureOf (PanelArt::ButtonFace face, const PanelArt::ButtonPictures& pictures)
    {
        // Any face that is neither a nor b takes picture c.
        return face == PanelArt::ButtonFace::a ? pictures.a : face == PanelArt::ButtonFace::b ? pictures.b : pictures.c;
    }

    juce::Rectangle<float> scaled (float s, float x, float y, float w, float h)
    {
        return { s * x, s * y, s * w, s * h };
    }
}

void PanelArt::paintProgrammerButtons (juce::Graphics& g, float s, const ButtonPictures& pictures,
                                       const std::vector<juce::Point<int>>& switchPositions, int topDrop)
{
    g.setColour (juce::Colours::black);

    for (const auto& b : programmerButtons)
    {
        // The whole 52 x 70 picture fills a box 26 units wide whose top comes down by topDrop
        // while its bottom stays at b.y + b.height. For example, height 35 and topDrop 5 give y
        // 251 and height 30.
        PictureRegion::draw (g, pictureOf (b.face, pictures), { 0, 0, 52, 70 },
                             Scaled::rect (s, (float) b.x, (float) (b.y + topDrop), 26.0f, (float) (b.height - topDrop)));
        // The frame's y is the shared programmerButtonsY, not b.y.
        paintButtonFrame (g, s, b.x, programmerButtonsY, topDrop);
    }

    for (const auto& p : switchPositions)
        paintButtonFrame (g, s, p.x, p.y);
}

void PanelArt::paintButtonFrame (juce::Graphics& g, float s, int x, int y, int topDrop)
{
    const auto fx = (float) x, fy = (float) y, drop = (float) topDrop;
    // A 28 x 37 outline starts one unit up and left of (x, y). topDrop lowers its top and shortens
    // it by the same amount, so its bottom edge stays put.
    g.drawRect (scaled (s, fx - 1.0f, fy - 1.0f + drop, 28.0f, 37.0f - drop), 1.4f * s);
    // Rounded bars along the lower and right sides form the shadow. The right bar is shortened by
    // the drop like the outline.
    g.fillRoundedRectangle (scaled (s, fx + 1.0f, fy + 32.0f, 28.0f, 6.0f), 4.0f * s);
    g.fillRoundedRectangle (scaled (s, fx + 23.0f, fy + 1.0f + drop, 6.0f, 37.0f - drop), 4.0f * s);
}
