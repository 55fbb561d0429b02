#include <gtest/gtest.h>

#include "editor/frontpanel/PanelScroll.h"
#include "editor/frontpanel/SectionFrames.h"
#include "engine/parameters/ProgramParameterTable.h"

// The edit area's scroll arithmetic: when the bar shows, how far it reaches,
// where the surface sits, and where the section keys go.
TEST (EditorPanelScroll, RangeAndSurfacePositionForWidthsAndScales)
{
    struct Case { int width; float scale; bool bar; int maximum; int value; int surfaceX; };
    const Case cases[] =
    {
        { 1000, 1.0f,  true,  764,  764, -764 },   // the right edge shows at the end
        { 1000, 1.0f,  true,  764, 2000, -764 },   // past the end stays at the end
        { 1000, 0.5f,  false,   0,  351,    0 },   // surface 882 px: no bar, never moved
        {  600, 0.5f,  true,  565,  565, -282 },   // 882 - 282 = 600: no blank space
        {  600, 0.5f,  true,  565,  100,  -50 },
        {  454, 0.38f, true,  571,  571, -216 },   // surface 670 px; 670 - 216 = 454
        { 1764, 1.0f,  true,    0,   10,    0 },   // exactly as wide: the bar shows, nothing to scroll
        { 1765, 1.0f,  false,   0,   10,    0 },
        {  883, 0.5f,  false,   0,  200,    0 },
        {  882, 0.5f,  true,    0,  200,    0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + " px at " + juce::String (c.scale));
        EXPECT_EQ (PanelScroll::needsBar (c.width, c.scale), c.bar);
        EXPECT_EQ (PanelScroll::maximumValue (c.width, c.scale), c.maximum);
        EXPECT_EQ (PanelScroll::surfaceX (c.value, c.width, c.scale), c.surfaceX);
    }
}

TEST (EditorPanelScroll, SurfaceSizeAndHeightCut)
{
    struct Case { int panelHeight; float scale; int width, height; };
    const Case cases[] =
    {
        { 344, 1.0f,  1764, 330 },
        { 343, 1.0f,  1764, 328 },    // taller than height - 14: cut to height - 15
        { 179, 0.5f,   882, 165 },
        { 150, 0.5f,   882, 135 },
        { 139, 0.38f,  670, 125 },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (PanelScroll::surfaceWidth (c.scale), c.width) << c.scale;
        EXPECT_EQ (PanelScroll::surfaceHeight (c.panelHeight, c.scale), c.height) << c.panelHeight << " at " << c.scale;
    }
}

TEST (EditorPanelScroll, SectionItemsScrollToTheirSectionX)
{
    ProgramParameterTable table;
    SectionFrames::build (table);

    struct Case { int item, value; };
    const Case cases[] = { { 1, 0 }, { 2, 351 }, { 3, 711 }, { 4, 993 }, { 0, 0 }, { 5, 0 }, { -1, 0 } };

    for (const auto& c : cases)
        EXPECT_EQ (SectionFrames::scrollValueOfItem (table, c.item), c.value) << "item " << c.item;

    // A table with too few entries gives 0 for the entries it lacks.
    table.sectionFrames[0].resize (5);
    EXPECT_EQ (SectionFrames::scrollValueOfItem (table, 3), 711);
    EXPECT_EQ (SectionFrames::scrollValueOfItem (table, 4), 0);
    table.sectionFrames[0].clear();
    EXPECT_EQ (SectionFrames::scrollValueOfItem (table, 2), 0);
}

TEST (EditorPanelScroll, SectionFramesFillThirtyEntriesAndLeaveTheRestZero)
{
    ProgramParameterTable table;
    table.sectionFrames[0].add (99);
    SectionFrames::build (table);

    for (const auto& column : table.sectionFrames)
        ASSERT_EQ (column.size(), SectionFrames::numEntries);

    EXPECT_EQ (table.sectionFrames[0][0], 0);
    EXPECT_EQ (table.sectionFrames[0][16], -1375);
    EXPECT_EQ (table.sectionFrames[2][15], 856);
    EXPECT_EQ (table.sectionFrames[3][9], 96);
    EXPECT_EQ (table.sectionFrames[1][17], 0);
    EXPECT_EQ (table.sectionFrames[0][29], 0);
}
