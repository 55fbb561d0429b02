/*
 * Checks EnvelopeShape's functions against hand-worked tables, with no graph component involved.
 * Four stages become five corner points. The corners are drawn as one closed path at a scale and
 * searched for a handle under a point. A drag in pixels becomes whole steps, which are added to
 * the stages held at the press and clamped to 0..127.
 */
#include <gtest/gtest.h>

#include "editor/editbar/EnvelopeShape.h"

// The envelope graph's corners, handles and drag steps, with the values worked
// out by hand from 0.45669 px per step, origin (5, 4) and height 64.
namespace
{
constexpr float tolerance = 0.01f;

// In every case the test checks, corners 0 and 4 sit on the baseline at y 68 and corner 1 at the
// top, so only the moving x values and the plateau height are listed; corners 2 and 3 share p2y.
struct CornersCase
{
    EnvelopeStages stages;
    float p1x, p2x, p2y, p3x, p4x;
};

// Each x adds stage * 0.45669 to the one before, except the plateau, which is a fixed 54.8 px (120
// steps); the plateau height is 68 - sustain * 0.45669. For all 30s: 5 + 13.70 = 18.70, + 13.70 =
// 32.40, + 54.8 = 87.20, + 13.70 = 100.90, and 68 - 13.70 = 54.30.
const CornersCase cornersCases[]
{
    { { 0, 0, 0, 0 },          5.0f,   5.0f,  68.0f,  59.80f,  59.80f },
    { { 30, 30, 30, 30 },     18.70f, 32.40f, 54.30f,  87.20f, 100.90f },
    { { 127, 127, 127, 127 }, 63.0f, 121.0f,  10.0f, 175.80f, 233.80f },   // runs past the 202-px graph
    { { 10, 0, 127, 64 },      9.57f,  9.57f, 10.0f,  64.37f,  93.60f },
};

struct HitCase
{
    const char* what;
    EnvelopeStages stages;
    float x, y;
    int handle;
};

const HitCase hitCases[]
{
    { "on the peak",                       { 30, 30, 30, 30 }, 18.70f,  4.0f, 0 },
    { "just inside the peak's window",     { 30, 30, 30, 30 }, 25.60f, 10.9f, 0 },
    { "at the peak window's edge",         { 30, 30, 30, 30 }, 25.75f,  4.0f, -1 },
    { "on the release end",                { 30, 30, 30, 30 }, 100.9f, 68.0f, 2 },
    { "on the plateau's middle",           { 30, 30, 30, 30 }, 60.0f,  54.3f, 1 },
    { "just before the plateau",           { 30, 30, 30, 30 }, 25.5f,  54.3f, 1 },
    { "just after the plateau",            { 30, 30, 30, 30 }, 94.1f,  54.3f, 1 },
    { "under the plateau",                 { 30, 30, 30, 30 }, 60.0f,  61.5f, -1 },
    { "the curve's start",                 { 30, 30, 30, 30 },  5.0f,  68.0f, -1 },
    { "attack 0: the peak over the start", { 0, 30, 30, 30 },   5.0f,   4.0f, 0 },
    { "peak and plateau overlap",          { 0, 0, 127, 30 },   5.0f,   7.0f, 0 },
    { "release end and plateau overlap",   { 30, 30, 0, 0 },   87.2f,  68.0f, 2 },
};

// An unset dx or dy means that coordinate did not move. dy counts upward, so -6 px takes sustain
// from 30 to 26 and 15 px raises it to 40; the attack and release handles ignore dy.
struct HandleDragCase
{
    const char* what;
    int handle;
    std::optional<float> dx, dy;
    EnvelopeStages expected;
};

// Pressed at 30 / 30 / 30 / 30.
const HandleDragCase handleDragCases[]
{
    { "attack 15 px right",               0, 15.0f,   {},      { 40, 30, 30, 30 } },
    { "attack back past the press",       0, -3.0f,   {},      { 28, 30, 30, 30 } },
    { "attack back to the press",         0, 0.0f,    {},      { 30, 30, 30, 30 } },
    { "attack stops at 0",                0, -300.0f, {},      { 0, 30, 30, 30 } },
    { "attack stops at 127",              0, 300.0f,  {},      { 127, 30, 30, 30 } },
    { "attack ignores height",            0, {},      30.0f,   { 30, 30, 30, 30 } },
    { "plateau diagonally",               1, 15.0f,   -6.0f,   { 30, 40, 26, 30 } },
    { "plateau up raises sustain",        1, {},      15.0f,   { 30, 30, 40, 30 } },
    { "sustain stops at 127",             1, {},      500.0f,  { 30, 30, 127, 30 } },
    { "release left",                     2, -9.0f,   {},      { 30, 30, 30, 24 } },
    { "release ignores height",           2, {},      20.0f,   { 30, 30, 30, 30 } },
    { "no handle changes nothing",       -1, 30.0f,   30.0f,   { 30, 30, 30, 30 } },
};
}

TEST (EnvelopeShape, CornersFollowTheStages)
{
    for (const auto& c : cornersCases)
    {
        const auto p = EnvelopeShape::cornersOf (c.stages);
        SCOPED_TRACE (c.p1x);
        EXPECT_NEAR (p[0].x, 5.0f, tolerance);
        EXPECT_NEAR (p[0].y, 68.0f, tolerance);
        EXPECT_NEAR (p[1].x, c.p1x, tolerance);
        EXPECT_NEAR (p[1].y, 4.0f, tolerance);
        EXPECT_NEAR (p[2].x, c.p2x, tolerance);
        EXPECT_NEAR (p[2].y, c.p2y, tolerance);
        EXPECT_NEAR (p[3].x, c.p3x, tolerance);
        EXPECT_NEAR (p[3].y, c.p2y, tolerance);
        EXPECT_NEAR (p[4].x, c.p4x, tolerance);
        EXPECT_NEAR (p[4].y, 68.0f, tolerance);
    }
}

TEST (EnvelopeShape, CurveIsOneClosedRunThroughTheCornersTimesTheScale)
{
    const auto corners = EnvelopeShape::cornersOf ({ 30, 30, 30, 30 });
    // Scale 2 doubles every point: the peak at 18.70 becomes 37.40, and the release end (100.90,
    // 68) becomes (201.80, 136).
    const auto path = EnvelopeShape::curveOf (corners, 2.0f);

    std::vector<juce::Point<float>> points;
    int closes = 0, starts = 0;

    // Records one point per element except the close, so one start and one close mean a single
    // closed run through the five corners.
    for (juce::Path::Iterator it (path); it.next();)
    {
        if (it.elementType == juce::Path::Iterator::closePath)
            ++closes;
        else
            points.push_back ({ it.x1, it.y1 });

        if (it.elementType == juce::Path::Iterator::startNewSubPath)
            ++starts;
    }

    EXPECT_EQ (starts, 1);
    EXPECT_EQ (closes, 1);
    ASSERT_EQ (points.size(), 5u);
    EXPECT_NEAR (points[1].x, 37.40f, 0.02f);
    EXPECT_NEAR (points[4].x, 201.80f, 0.02f);
    EXPECT_NEAR (points[4].y, 136.0f, 0.02f);
}

TEST (EnvelopeShape, HandlesAreFoundInTheirOrder)
{
    for (const auto& c : hitCases)
    {
        SCOPED_TRACE (c.what);
        EXPECT_EQ (EnvelopeShape::hitTest (EnvelopeShape::cornersOf (c.stages), 1.0f, c.x, c.y), c.handle);
    }
}

TEST (EnvelopeShape, OneAndAHalfPixelsAreOneStepWithHalvesToEven)
{
    // 1.5 px is one step, and exact halves go to the even step: 0.75 px is half a step, giving 0;
    // 2.25 px is 1.5, giving 2; 3.75 px is 2.5, giving 2. Negative pixels mirror this.
    const std::pair<float, int> cases[] { { 15.0f, 10 }, { 1.4f, 1 }, { 0.75f, 0 }, { 2.25f, 2 }, { 3.75f, 2 },
                                          { -0.75f, 0 }, { -2.25f, -2 }, { -15.0f, -10 } };

    for (auto [pixels, steps] : cases)
        EXPECT_EQ (EnvelopeShape::stepsFor (pixels), steps) << pixels;
}

TEST (EnvelopeShape, DragMovesTheHandlesStagesFromThePressValues)
{
    const EnvelopeStages atPress { 30, 30, 30, 30 };

    for (const auto& c : handleDragCases)
    {
        SCOPED_TRACE (c.what);
        // current and atPress are the same here, so each result is the press values plus the
        // steps, clamped to 0..127; 500 px up is 333 steps, held at 127.
        EXPECT_EQ (EnvelopeShape::dragged (atPress, atPress, c.handle, c.dx, c.dy), c.expected);
    }
}

TEST (EnvelopeShape, AnUnchangedCoordinateKeepsItsStageAsTheLastStepLeftIt)
{
    const EnvelopeStages atPress { 30, 30, 30, 30 };
    const EnvelopeStages current { 30, 44, 50, 30 };

    // The step is added to atPress, not to current: 3 px is 2 steps on the press decay of 30,
    // giving 32, while the unset dy leaves sustain at current's 50. The second call does the same
    // for sustain.
    EXPECT_EQ (EnvelopeShape::dragged (current, atPress, 1, 3.0f, {}), (EnvelopeStages { 30, 32, 50, 30 }));
    EXPECT_EQ (EnvelopeShape::dragged (current, atPress, 1, {}, 3.0f), (EnvelopeStages { 30, 44, 32, 30 }));
}
