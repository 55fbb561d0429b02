#pragma once

#include <juce_graphics/juce_graphics.h>
#include <vector>

// The third art painter: the programmer section's button pictures, each with
// its frame, then a frame around every switch-type parameter control.
namespace PanelArt
{
    struct ButtonPictures
    {
        juce::Image a, b, c;     // 52 x 70 each
    };

    enum class ButtonFace { a, b, c };

    struct ProgrammerButton { ButtonFace face; int x, y, height; };

    // The programmer's buttons, each framed at (x, programmerButtonsY).
    inline constexpr int programmerButtonsY = 246;

    inline constexpr ProgrammerButton programmerButtons[] =
    {
        { ButtonFace::a, 556, 246, 35 }, { ButtonFace::b, 628, 246, 36 }, { ButtonFace::c, 700, 246, 35 },
        { ButtonFace::c, 746, 246, 35 }, { ButtonFace::c, 983, 246, 35 }, { ButtonFace::c, 937, 246, 35 },
        { ButtonFace::c, 1075, 246, 35 }, { ButtonFace::c, 792, 246, 35 }, { ButtonFace::c, 1121, 246, 35 },
        { ButtonFace::c, 1167, 246, 35 }, { ButtonFace::c, 1213, 246, 35 }, { ButtonFace::c, 1259, 246, 35 },
        { ButtonFace::c, 1029, 246, 35 }, { ButtonFace::c, 1329, 248, 35 },
    };

    // switchPositions: the unscaled top-left corners of the framed controls.
    // topDrop: how far, unscaled, the programmer buttons' tops come down (their
    // bottoms stay), to leave room for the labels above them.
    void paintProgrammerButtons (juce::Graphics& g, float scale, const ButtonPictures& pictures,
                                 const std::vector<juce::Point<int>>& switchPositions, int topDrop = 0);

    // A button's shadow frame at the unscaled (x, y), in the current colour,
    // its top brought down by topDrop.
    void paintButtonFrame (juce::Graphics& g, float scale, int x, int y, int topDrop = 0);

    // List positions of the surface's controls that get a frame.
    inline constexpr int framedControlPositions[] =
    {
        3, 4, 5, 6, 7, 10, 11, 12, 19, 20, 23, 24, 25, 27, 28, 29, 30, 31, 34, 35, 36, 38, 41, 51, 52,
    };
}
