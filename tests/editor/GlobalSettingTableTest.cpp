/*
 * Checks the global-settings table against a fixed list of the eighteen items. Each item's
 * caption, NRPN number, maximum, control style and layout coordinates are compared row by row.
 * Item numbers outside the table must give empty answers, the value texts at the ends of each
 * range must match, and values that no list names must show the placeholder. The items array feeds
 * both the row-by-row test and the distinct-names test; every function under test takes an item
 * number, and the text function also takes a value.
 */
#include <gtest/gtest.h>

#include "editor/globals/GlobalSettingTable.h"

// The global items as the instrument numbers and names them.
namespace
{
// One expected row: the item number the accessors are called with, then what each globalItem
// accessor should return for it.
struct ItemCase
{
    int item;
    const char* caption;
    int nrpn, maximum, style;
    int x, y, width, height, labelX, labelY;
};

// Style codes as globalItemStyle returns them; no row uses 2, so no item in the table has that
// style.
constexpr int boxItem = 0, ledItem = 1, knobItem = 3;

// Rows are in item order and each item equals its index; the count check in the first test ties
// this array's length to GlobalSettingTable::numItems, so a new item needs a row here.
constexpr ItemCase items[] =
{
    {  0, "COARSE",              1025,  24, knobItem,  44,  44,  64, 62,  54, 107 },
    {  1, "FINE",                1024, 100, knobItem, 114,  44,  64, 62, 134, 107 },
    {  2, "MIDI CHANNEL:",       1026,  16, boxItem,  340,  50, 100, 30, 230,  51 },
    {  3, "MIDI CLOCK MODE",     1027,   3, boxItem,  160, 148, 100, 30,  40, 149 },
    {  4, "MIDI CLOCK PORT",     1028,   1, boxItem,  160, 182, 100, 30,  40, 183 },
    {  5, "MIDI PARAM SEND",     1029,   2, boxItem,  160, 216, 100, 30,  40, 217 },
    {  6, "MIDI PARAM RECV",     1030,   2, boxItem,  160, 250, 100, 30,  40, 251 },
    {  7, "MIDI CONTROLLER ENA", 1031,   1, ledItem,  500, 148,  40, 30, 334, 149 },
    {  8, "MIDI SYSEX PORT",     1032,   1, boxItem,  160, 284, 100, 30,  40, 285 },
    {  9, "MIDI OUT SELECT",     1033,   3, boxItem,  160, 318, 100, 30,  40, 319 },
    { 10, "LOCAL CONTROL",       1035,   1, ledItem,  378,  78, 100, 30, 230,  79 },
    { 11, "SEQ JACK",            1039,   3, boxItem,  464, 182, 100, 30, 334, 183 },
    { 12, "POT MODE",            1037,   2, boxItem,  464, 318, 100, 30, 334, 319 },
    { 13, "SUSTAIN POLARITY",    1040,   3, boxItem,  464, 216, 100, 30, 334, 217 },
    { 14, "VELOCITY CURVE",      1041,   3, boxItem,  464, 250, 100, 30, 334, 251 },
    { 15, "PRESSURE CURVE",      1042,   3, boxItem,  464, 284, 100, 30, 334, 285 },
    { 16, "MONO/STEREO",         1043,   1, boxItem,  340, 106, 100, 30, 230, 107 },
    { 17, "ALT TUNINGS",         1044,  16, boxItem,  572, 106, 140, 30, 462, 107 },
};
}

TEST (GlobalSettingTable, EveryItemRowByRow)
{
    // ASSERT rather than EXPECT: a length mismatch ends the test before any row is compared.
    ASSERT_EQ (GlobalSettingTable::numItems, (int) std::size (items));

    for (const auto& c : items)
    {
        // Every failure inside the loop carries the caption, so a wrong coordinate names its item.
        SCOPED_TRACE (c.caption);
        EXPECT_EQ (globalItemName (c.item), c.caption);
        EXPECT_EQ (globalItemNrpn (c.item), c.nrpn);
        EXPECT_EQ (globalItemMax (c.item), c.maximum);
        EXPECT_EQ (globalItemStyle (c.item), c.style);
        EXPECT_EQ (globalItemX (c.item), c.x);
        EXPECT_EQ (globalItemY (c.item), c.y);
        EXPECT_EQ (globalItemWidth (c.item), c.width);
        EXPECT_EQ (globalItemHeight (c.item), c.height);
        EXPECT_EQ (globalItemLabelX (c.item), c.labelX);
        EXPECT_EQ (globalItemLabelY (c.item), c.labelY);
    }
}

TEST (GlobalSettingTable, ItemsOutsideTheTableHaveNoNumberAndNoText)
{
    // -1 lies below the table, 18 is one past the last item and 1000 is far beyond; each must give
    // -1 for numbers and empty text for strings.
    for (int item : { -1, 18, 1000 })
    {
        EXPECT_EQ (globalItemNrpn (item), -1) << item;
        EXPECT_EQ (globalItemName (item), "") << item;
        EXPECT_EQ (globalItemStyle (item), -1) << item;
        EXPECT_EQ (globalValueText (item, 0), "") << item;
    }
}

TEST (GlobalSettingTable, ValueTextsAtTheEndsOfTheRanges)
{
    struct Case { int item, value; const char* text; };

    // Coarse shows value minus 12 (0, 12, 24 give -12, 0, 12) and fine shows value minus 50. Item
    // 7, an LED switch, has no value text at all; item 10, the other switch, is not listed.
    constexpr Case cases[] =
    {
        {  0, 0, "-12" },           {  0, 12, "0" },             {  0, 24, "12" },
        {  1, 0, "-50" },           {  1, 50, "0" },             {  1, 100, "50" },
        {  2, 0, "All Channels" },  {  2, 1, "Channel 1" },      {  2, 16, "Channel 16" },
        {  3, 0, "OFF" },           {  3, 3, "Slave Thru" },
        {  4, 0, "MIDI port" },     {  4, 1, "USB" },
        {  5, 0, "OFF" },           {  5, 2, "NRPN" },
        {  6, 1, "CC" },            {  6, 2, "NRPN" },
        {  7, 0, "" },              {  7, 1, "" },
        {  8, 0, "MIDI" },          {  8, 1, "USB" },
        {  9, 0, "MIDI" },          {  9, 2, "MIDI/USB" },
        { 11, 0, "Normal" },        { 11, 3, "Trigger+Gate" },
        { 12, 0, "Relative" },      { 12, 2, "Jump" },
        { 13, 0, "Norm Open" },     { 13, 3, "Sus C/Seq O" },
        { 14, 0, "Curve 1" },       { 14, 3, "Curve 4" },
        { 15, 0, "Curve 1" },       { 15, 3, "Curve 4" },
        { 16, 0, "Stereo" },        { 16, 1, "Mono" },
        { 17, 0, "Equal Temperam." }, { 17, 4, "1/4 Tone Equal Temp." }, { 17, 16, "Arabian C" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (globalValueText (c.item, c.value), c.text) << "item " << c.item << " value " << c.value;
}

// Only a dump brings a byte above the maximum; it never borrows a neighbouring
// list's text. The one value the out-select list does not name is unnamed too.
TEST (GlobalSettingTable, ValuesWithoutANameShowThePlaceholder)
{
    struct Case { int item, value; };

    constexpr Case cases[] = { { 0, 25 }, { 1, 255 }, { 2, 17 }, { 3, 4 }, { 9, 3 }, { 9, 4 }, { 12, 3 },
                               { 14, 4 }, { 16, 2 }, { 17, 17 }, { 17, 127 }, { 5, -1 } };

    for (const auto& c : cases)
        EXPECT_EQ (globalValueText (c.item, c.value), "*/*") << "item " << c.item << " value " << c.value;
}

// For each box item, walks every value from 0 to its maximum; the seen list is per item, so two
// items may share texts such as "OFF" or "Curve 1".
TEST (GlobalSettingTable, EveryValueOfABoxHasADistinctName)
{
    for (const auto& c : items)
    {
        if (c.style != boxItem)
            continue;

        juce::StringArray seen;

        for (int v = 0; v <= c.maximum; ++v)
        {
            const auto text = globalValueText (c.item, v);

            if (c.item == 9 && v == 3)
                continue;

            EXPECT_TRUE (text.isNotEmpty() && text != "*/*") << c.caption << " " << v;
            EXPECT_FALSE (seen.contains (text)) << c.caption << " repeats " << text;
            seen.add (text);
        }
    }
}
