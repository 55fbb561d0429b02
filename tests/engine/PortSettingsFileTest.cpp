/*
 * Tests PortSettingsFile, whose file holds four items: input port, output port, a spare item and a
 * number. Each item is ended by its own terminator byte, from 15 to 18. build writes the items
 * with their terminators. parse finds each item between the terminators and falls back to the
 * current values when an item has no usable range. The fourth item is read as a leading integer in
 * the manner of the C library, and the result becomes both sysExChunkOption and the item's text. A
 * fixed-seed fuzz run checks that parse always gives four items, whatever the input.
 */
#include <gtest/gtest.h>

#include "engine/files/PortSettingsFile.h"

namespace
{
// The terminator bytes that end items 0, 1, 2 and 3 in turn.
const std::string t15 = "\x0f", t16 = "\x10", t17 = "\x11", t18 = "\x12";

juce::MemoryBlock blockOf (const std::string& text)
{
    return juce::MemoryBlock (text.data(), text.size());
}

// The fallback items for a file with nothing usable; parse also takes them as the current values.
juce::StringArray defaults()
{
    return { "NONE", "NONE", "NONE", "0" };
}

std::vector<std::string> texts (const juce::StringArray& items)
{
    std::vector<std::string> result;

    for (const auto& item : items)
        result.push_back (item.toStdString());

    return result;
}
}

// ensureItems pads a short list with the default values, cuts a long list down to four, and leaves
// existing items alone, so calling it repeatedly changes nothing.
TEST (PortSettingsFile, ItemListStaysAtFourHoweverOftenItIsFilled)
{
    juce::StringArray items;
    PortSettingsFile::ensureItems (items);
    EXPECT_EQ (texts (items), texts (defaults()));

    items.set (0, "My Input");

    for (int i = 0; i < 5; ++i)
        PortSettingsFile::ensureItems (items);

    EXPECT_EQ (texts (items), texts (juce::StringArray { "My Input", "NONE", "NONE", "0" }));

    juce::StringArray two { "A", "B" };
    PortSettingsFile::ensureItems (two);
    EXPECT_EQ (texts (two), texts (juce::StringArray { "A", "B", "NONE", "0" }));

    juce::StringArray six { "A", "B", "C", "D", "E", "F" };
    PortSettingsFile::ensureItems (six);
    EXPECT_EQ (texts (six), texts (juce::StringArray { "A", "B", "C", "D" }));
}

TEST (PortSettingsFile, BuildWritesItemsWithTheirTerminators)
{
    EXPECT_EQ (PortSettingsFile::build (defaults()), blockOf ("NONE" + t15 + "NONE" + t16 + "NONE" + t17 + "0" + t18));
    // 17 bytes: 4 + 1 + 4 + 1 + 4 + 1 + 1 + 1, that is, the four item texts plus one terminator
    // each.
    EXPECT_EQ (PortSettingsFile::build (defaults()).getSize(), 17u);

    EXPECT_EQ (PortSettingsFile::build ({ "In", "Out", "", "1" }), blockOf ("In" + t15 + "Out" + t16 + t17 + "1" + t18));
}

TEST (PortSettingsFile, ParseFollowsTheTerminators)
{
    struct Case
    {
        const char* name;
        std::string file;
        juce::StringArray items;
        int chunkOption;
    };

    // An item runs from just after the previous item's terminator (or the start of the file) up to
    // its own terminator, using the last occurrence of each terminator; if they are out of order
    // the item keeps its fallback. Example: in "byte 16 before byte 15", item 2 spans from byte 16
    // to byte 17 and so holds "In", byte 15 and "Out".
    const Case cases[] {
        { "names, empty spare, no number", "In" + t15 + "Out" + t16 + t17 + t18, { "In", "Out", "", "0" }, 0 },
        { "all four", "Port A" + t15 + "Port B" + t16 + "spare" + t17 + "1" + t18, { "Port A", "Port B", "spare", "1" }, 1 },
        { "number with blanks and tail", "A" + t15 + "B" + t16 + "C" + t17 + " \t42abc" + t18, { "A", "B", "C", "42" }, 42 },
        { "signed number", "A" + t15 + "B" + t16 + "C" + t17 + "-7" + t18, { "A", "B", "C", "-7" }, -7 },
        { "no digits", "A" + t15 + "B" + t16 + "C" + t17 + "x9" + t18, { "A", "B", "C", "0" }, 0 },
        { "no terminators", "garbage text", defaults(), 0 },
        { "only the first item", "In" + t15 + "rest", { "In", "NONE", "NONE", "0" }, 0 },
        { "no byte 17 leaves items 1 and 2", "In" + t15 + "Out" + t16 + "Spare", { "In", "NONE", "NONE", "0" }, 0 },
        { "byte 16 before byte 15", t16 + "In" + t15 + "Out" + t17 + "3" + t18, { t16 + "In", "NONE", "In" + t15 + "Out", "3" }, 3 },
        { "byte 17 before byte 16", "In" + t15 + t17 + "Out" + t16 + "5" + t18, { "In", t17 + "Out", "NONE", "0" }, 0 },
        { "byte 18 before byte 17", "In" + t15 + "Out" + t16 + "Sp" + t18 + "5" + t17, { "In", "Out", "Sp" + t18 + "5", "0" }, 0 },
        { "byte 18 right after byte 17", "In" + t15 + "Out" + t16 + "Sp" + t17 + t18, { "In", "Out", "Sp", "0" }, 0 },
        { "repeated terminators use the last", "A" + t15 + "B" + t15 + "C" + t16 + "D" + t17 + "2" + t18 + "x" + t18, { "A" + t15 + "B", "C", "D", "2" }, 2 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto parsed = PortSettingsFile::parse (blockOf (c.file), defaults());
        EXPECT_EQ (texts (parsed.items), texts (c.items));
        // The number item and sysExChunkOption always agree: "42abc" gives both the text "42" and
        // the value 42.
        EXPECT_EQ (parsed.sysExChunkOption, c.chunkOption);
    }
}

TEST (PortSettingsFile, ItemWithoutARangeKeepsItsCurrentValue)
{
    const juce::StringArray current { "old in", "old out", "old spare", "1" };

    const auto outputKept = PortSettingsFile::parse (blockOf (t16 + "In" + t15 + "Out" + t17 + t18), current);
    EXPECT_EQ (outputKept.items[1], "old out");

    const auto spareKept = PortSettingsFile::parse (blockOf ("In" + t15 + t17 + "Out" + t16 + t18), current);
    EXPECT_EQ (spareKept.items[2], "old spare");

    // A number with no range becomes "0", not the current "1": unlike the three names, it does not
    // keep its current value.
    const auto inputKept = PortSettingsFile::parse (blockOf ("Out" + t16 + "Sp" + t17), current);
    EXPECT_EQ (inputKept.items[0], "old in");
    EXPECT_EQ (inputKept.items[3], "0");
}

TEST (PortSettingsFile, NamesComeBackUnchanged)
{
    const juce::StringArray items { juce::String::fromUTF8 ("D\xc3\xb6rizar \xe2\x86\x92 Port"), "Out 2", "", "0" };
    EXPECT_EQ (texts (PortSettingsFile::parse (PortSettingsFile::build (items), defaults()).items), texts (items));

    // A byte that is no UTF-8 is taken as one character.
    const auto parsed = PortSettingsFile::parse (blockOf ("\xdc" + t15 + "B" + t16 + "C" + t17 + "0" + t18), defaults());
    // A byte that is not valid UTF-8 stays a single character, U+00DC, rather than being dropped.
    EXPECT_EQ (parsed.items[0], juce::String::charToString ((juce::juce_wchar) 0xdc));
}

TEST (PortSettingsFile, LeadingIntegerReadsLikeTheCLibrary)
{
    struct Case { std::string text; int value; };
    // Values past the int range clamp to the int maximum or minimum; a sign followed by a blank
    // reads as 0.
    const Case cases[] {
        { "", 0 }, { "abc", 0 }, { "0", 0 }, { "12", 12 }, { " 12", 12 }, { "\n\t5", 5 },
        { "+7", 7 }, { "-8", -8 }, { "12x3", 12 }, { "- 1", 0 }, { "2147483647", 2147483647 },
        { "99999999999999999999", std::numeric_limits<int>::max() },
        { "-99999999999999999999", std::numeric_limits<int>::min() },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        EXPECT_EQ (PortSettingsFile::leadingInteger (reinterpret_cast<const juce::uint8*> (c.text.data()), c.text.size()), c.value);
    }
}

TEST (PortSettingsFile, RandomBytesNeverBreakTheParser)
{
    // A fixed seed makes every run use the same 3000 files, so a failure can be reproduced.
    juce::Random random (1234);

    for (int run = 0; run < 3000; ++run)
    {
        juce::MemoryBlock file ((size_t) random.nextInt (300));

        for (size_t i = 0; i < file.getSize(); ++i)
            file[i] = (char) (random.nextBool() ? 15 + random.nextInt (4) : random.nextInt (256));

        const auto parsed = PortSettingsFile::parse (file, defaults());
        ASSERT_EQ (parsed.items.size(), 4);
        EXPECT_EQ (parsed.items[3], juce::String (parsed.sysExChunkOption));
    }
}
