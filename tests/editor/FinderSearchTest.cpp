/*
 * Checks FinderSearch, which keeps one entry per program as its trimmed name followed by a
 * four-digit index, sorts the entries ignoring case and narrows them to those a typed prefix
 * starts. runNameSearch sets the matches, the search text and the number text, and puts the
 * highlight back on the first match. moveSelection then walks the highlight within the matches and
 * shows the highlighted entry's whole name and number. Every test builds a fresh finder from the
 * same 400 names.
 */
#include <gtest/gtest.h>

#include "editor/finder/FinderSearch.h"

// The finder's list and its prefix search, on a handful of named programs.
namespace
{
FinderSearch finderWith (std::initializer_list<std::pair<int, const char*>> named)
{
    juce::StringArray names;

    // All 400 slots start as placeholders. '~' comes after every letter in ASCII, so these sort
    // behind the five named programs and never match a 'b' prefix.
    for (int i = 0; i < 400; ++i)
        names.add ("~unnamed");

    for (auto [index, name] : named)
        names.set (index, name);

    FinderSearch finder;
    finder.setPrograms (names);
    return finder;
}

FinderSearch sampleFinder()
{
    return finderWith ({ { 7, "Brass Stab      " }, { 45, "bright pad" }, { 399, "BRUTE" }, { 120, "Bass 1" },
                         { 3, "brass stab" } });
}
}

TEST (FinderSearch, EntriesAreTrimmedNamesWithFourDigitIndexes)
{
    // Trailing spaces are dropped before the index is appended as four digits, 7 becoming 0007; an
    // empty name leaves only the digits.
    EXPECT_EQ (FinderSearch::entryFor ("Brass Stab      ", 7), "Brass Stab0007");
    EXPECT_EQ (FinderSearch::entryFor ("", 399), "0399");
    EXPECT_EQ (FinderSearch::nameOf ("Brass Stab0007"), "Brass Stab");
    // numberOf gives the last three digits, so 0007 shows as 007.
    EXPECT_EQ (FinderSearch::numberOf ("Brass Stab0007"), "007");
    EXPECT_EQ (FinderSearch::numberOf ("BRUTE0399"), "399");
    EXPECT_EQ (FinderSearch::indexOf ("BRUTE0399"), 399);
}

TEST (FinderSearch, ListHoldsEveryProgramSortedIgnoringCase)
{
    const auto finder = sampleFinder();
    const auto& list = finder.getList();

    ASSERT_EQ (list.size(), 400);
    EXPECT_EQ (list[0], "Bass 10120");
    // The two brass stab names tie when case is ignored; their appended indexes 0003 and 0007 put
    // index 3 first.
    EXPECT_EQ (list[1], "brass stab0003");
    EXPECT_EQ (list[2], "Brass Stab0007");
    EXPECT_EQ (list[3], "bright pad0045");
    EXPECT_EQ (list[4], "BRUTE0399");
}

TEST (FinderSearch, SearchCases)
{
    // searchText is the typed prefix in the case of the first match, as BR becoming br from brass
    // stab0003, and number is that match's. A search with no match clears both.
    const struct { const char* text; int matches; const char* searchText; const char* number; } cases[]
    {
        { "",            0, "",           "" },
        { "x",           0, "",           "" },
        { "bassoon",     0, "",           "" },
        { "b",           5, "B",          "120" },
        { "br",          4, "br",         "003" },
        { "BR",          4, "br",         "003" },
        { "bri",         1, "bri",        "045" },
        { "BRASS STAB",  2, "brass stab", "003" },
        { "brass stab00",2, "brass stab00", "003" },
        { "brass stab0007", 1, "Brass Stab0007", "007" },   // digits after a full name narrow to that program
        { "BRUTE0399x",  0, "",           "" },
    };

    for (const auto& c : cases)
    {
        // Each case starts from a search for b with the highlight moved to 2, so every row also
        // checks that a new search puts the highlight back at 0.
        auto finder = sampleFinder();
        finder.runNameSearch ("b");
        finder.moveSelection (2);
        finder.runNameSearch (c.text);
        SCOPED_TRACE (c.text);
        EXPECT_EQ (finder.getMatches().size(), c.matches);
        EXPECT_EQ (finder.getSearchText(), juce::String (c.searchText));
        EXPECT_EQ (finder.getNumberText(), juce::String (c.number));
        EXPECT_EQ (finder.getSelectedIndex(), 0);
    }
}

TEST (FinderSearch, MovingTheHighlightShowsTheWholeNameAndStopsAtTheEnds)
{
    auto finder = sampleFinder();
    finder.runNameSearch ("br");

    // The br matches in list order are brass stab0003, Brass Stab0007, bright pad0045 and
    // BRUTE0399. Each move shows the highlighted entry's whole name rather than the typed prefix.
    const struct { int delta, index; const char* searchText; const char* number; } steps[]
    {
        { +1, 1, "Brass Stab", "007" },
        { +1, 2, "bright pad", "045" },
        { +1, 3, "BRUTE",      "399" },
        { +1, 3, "BRUTE",      "399" },      // past the last match: stays, nothing else changes
        { -1, 2, "bright pad", "045" },
        { -5, 0, "bright pad", "045" },      // below 0: back to 0, nothing else changes
    };

    for (const auto& s : steps)
    {
        finder.moveSelection (s.delta);
        EXPECT_EQ (finder.getSelectedIndex(), s.index);
        EXPECT_EQ (finder.getSearchText(), juce::String (s.searchText));
        EXPECT_EQ (finder.getNumberText(), juce::String (s.number));
    }
}

TEST (FinderSearch, ASingleMatchKeepsTheHighlight)
{
    auto finder = sampleFinder();
    finder.runNameSearch ("bri");

    // With only bright pad0045 matching, moves leave the typed bri in place rather than showing
    // the whole name.
    for (int delta : { +1, -1, +1 })
    {
        finder.moveSelection (delta);
        EXPECT_EQ (finder.getSelectedIndex(), 0);
        EXPECT_EQ (finder.getSearchText(), "bri");
        EXPECT_EQ (finder.getNumberText(), "045");
    }
}
