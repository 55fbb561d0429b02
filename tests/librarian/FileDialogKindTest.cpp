/*
 * Checks the dialog settings for each file kind: setupDialog fills FileMan's wildcard list and
 * title, and FileDialogKind derives the filter text and the save extension.
 */
#include <gtest/gtest.h>
#include "librarian/files/FileDialogKind.h"
#include "librarian/files/FileMan.h"

namespace
{
struct KindRow
{
    int kind;
    std::vector<std::string> patterns;
    const char* title;
    const char* filter;
    const char* extension;
};

// Kinds from 100 up are saves and those below 100 are loads. The filter text ends each pattern
// with a semicolon, and in every row the extension equals the first pattern without its star.
const KindRow kindRows[] =
{
    { 1,   { "*.p5_p", "*.syx" },  "Load Single Dorizar~5/10 Program",  "*.p5_p;*.syx;", ".p5_p" },
    { 3,   { "*.p5_b", "*.syx" },  "Load Dorizar~5/10 Program Group",   "*.p5_b;*.syx;", ".p5_b" },
    { 4,   { "*.p5_l", "*.p5_b" }, "Load Dorizar~5/10 Program Library", "*.p5_l;*.p5_b;", ".p5_l" },
    { 10,  { "*.fxb" },            "Load FX Preset Bank",               "*.fxb;", ".fxb" },
    { 11,  { "*.fxp" },            "Load FX Preset",                    "*.fxp;", ".fxp" },
    { 104, { "*.p5_l" },           "Save Dorizar~5/10 Program Library", "*.p5_l;", ".p5_l" },
    { 110, { "*.fxb" },            "Save FX Preset Bank",               "*.fxb;", ".fxb" },
    { 111, { "*.fxp" },            "Save FX Preset",                    "*.fxp;", ".fxp" },
};
}

TEST (FileDialogKind, EveryKindHasItsPatternsTitleFilterAndExtension)
{
    for (auto& row : kindRows)
    {
        SCOPED_TRACE (row.kind);
        // A fresh FileMan for each row, so no title or patterns carry over from the previous kind.
        FileMan fileMan;
        fileMan.setupDialog (row.kind);

        std::vector<std::string> patterns;
        for (auto& p : fileMan.wildcards)
            patterns.push_back (p.toStdString());

        EXPECT_EQ (patterns, row.patterns);
        EXPECT_EQ (fileMan.title, row.title);
        EXPECT_EQ (FileDialogKind::filterText (fileMan.wildcards), row.filter);
        EXPECT_EQ (FileDialogKind::saveExtension (row.kind), row.extension);
        EXPECT_EQ (FileDialogKind::isSaveKind (row.kind), row.kind >= 100);
    }
}

TEST (FileDialogKind, AnUnknownKindEmptiesThePatternsAndKeepsTheTitle)
{
    FileMan fileMan;
    fileMan.setupDialog (104);
    // Kind 55 follows kind 104 to show that an unknown kind empties the patterns but leaves the
    // previous title in place.
    fileMan.setupDialog (55);

    EXPECT_TRUE (fileMan.wildcards.isEmpty());
    EXPECT_EQ (fileMan.title, "Save Dorizar~5/10 Program Library");
    // With no patterns the filter falls back to "*", and kind 55 has no save extension.
    EXPECT_EQ (FileDialogKind::filterText (fileMan.wildcards), "*");
    EXPECT_EQ (FileDialogKind::saveExtension (55), "");
}

TEST (FileDialogKind, AnyModeButOpenAndSaveShowsNothing)
{
    FileMan fileMan;
    bool called = false;

    // Neither 97 nor 100 is the open or the save mode, so chooseFile returns false and the action
    // is not called, even though 1 and 104 are valid kinds.
    EXPECT_FALSE (fileMan.chooseFile (97, 1, {}, [&] (const juce::File&) { called = true; }));
    EXPECT_FALSE (fileMan.chooseFile (100, 104, "x", [&] (const juce::File&) { called = true; }));
    EXPECT_FALSE (called);
}
