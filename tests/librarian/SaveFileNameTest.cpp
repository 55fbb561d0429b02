/*
 * Pins the file-name rules used when saving. withSaveExtension adds the extension to a typed path
 * unless the last name part already has a dot followed by at least two characters. extensionOf
 * reads that part's extension, and legalFileName turns a program name into a portable file name.
 * proposedFileName applies legalFileName and then its own extension rule.
 */
#include <gtest/gtest.h>
#include "librarian/files/SaveFileName.h"

TEST (SaveFileName, TheSaveExtensionRule)
{
    struct Case { const char* typed; const char* extension; const char* expected; };
    const Case cases[] =
    {
        { "/home/u/My Library",       ".p5_l", "/home/u/My Library.p5_l" },    // no dot
        { "/home/u/My Library.x",     ".p5_l", "/home/u/My Library.x.p5_l" },  // dot and one character: none
        { "/home/u/My Library.",      ".p5_l", "/home/u/My Library..p5_l" },   // a bare dot: none
        { "/home/u/My Library.ab",    ".p5_l", "/home/u/My Library.ab" },      // dot and two: kept
        { "/home/u/My Library.p5_l",  ".p5_l", "/home/u/My Library.p5_l" },
        { "/home/u/My Library.txt",   ".p5_l", "/home/u/My Library.txt" },     // whatever the characters
        { "/home/u/v1.2/My Library",  ".p5_l", "/home/u/v1.2/My Library.p5_l" }, // dot in a folder name only
        { "C:\\v1.20\\Bank",          ".fxb",  "C:\\v1.20\\Bank.fxb" },
        { "/home/u/Warm Pad",         ".fxp",  "/home/u/Warm Pad.fxp" },
        { "/home/u/Dorizar 5 Preset Bank", ".fxb", "/home/u/Dorizar 5 Preset Bank.fxb" },
    };

    // The backslash path shows that backslash also splits name parts: otherwise "20\Bank" after
    // the dot would count as an extension, and the path would stay bare.
    for (auto& c : cases)
        EXPECT_EQ (SaveFileName::withSaveExtension (c.typed, c.extension), c.expected) << c.typed;
}

TEST (SaveFileName, ExtensionOfLooksOnlyAtTheFileName)
{
    EXPECT_EQ (SaveFileName::extensionOf ("/a/b.c/d"), "");
    EXPECT_EQ (SaveFileName::extensionOf ("/a/b.c/d.fxp"), ".fxp");
    // A trailing dot alone is returned as ".", which withSaveExtension still treats as no
    // extension.
    EXPECT_EQ (SaveFileName::extensionOf ("d."), ".");
    EXPECT_EQ (SaveFileName::extensionOf (""), "");
}

TEST (SaveFileName, NamesFromProgramsAreLegalOnEveryPlatform)
{
    struct Case { const char* name; const char* expected; };
    const Case cases[] =
    {
        { "Warm Pad",          "Warm Pad" },
        { "Bass/Lead",         "Bass_Lead" },
        { "A\\B:C*D?E\"F<G>H|I", "A_B_C_D_E_F_G_H_I" },
        { "Tab\there",         "Tab_here" },
        { "Pad...   ",         "Pad" },
        { "  Lead ",           "Lead" },
        { "",                  "Untitled" },
        { "   ",               "Untitled" },
        { "...",               "Untitled" },
        { "CON",               "CON_" },
        { "com1.x",            "com1_.x" },
        { "Console",           "Console" },
    };

    // Forbidden characters and tabs become underscores, and leading spaces and trailing dots and
    // spaces are trimmed. A name left empty becomes Untitled. Device names such as CON or com1
    // gain an underscore before any extension, matched in any case but only on the whole stem, so
    // Console is untouched.
    for (auto& c : cases)
        EXPECT_EQ (SaveFileName::legalFileName (c.name), c.expected) << c.name;
}

TEST (SaveFileName, AProposedNameWithADotStillGetsItsExtension)
{
    // Unlike withSaveExtension, only an existing extension equal to the requested one, in any
    // case, is kept: ".12" has two characters after its dot, yet ".fxp" is still added.
    EXPECT_EQ (SaveFileName::proposedFileName ("Pad v.12", ".fxp"), "Pad v.12.fxp");
    EXPECT_EQ (SaveFileName::proposedFileName ("Lead 1.5", ".fxp"), "Lead 1.5.fxp");
    EXPECT_EQ (SaveFileName::proposedFileName ("Untitled", ".p5_l"), "Untitled.p5_l");
    EXPECT_EQ (SaveFileName::proposedFileName ("Bank.FXB", ".fxb"), "Bank.FXB");
    EXPECT_EQ (SaveFileName::proposedFileName ("A/B", ".fxp"), "A_B.fxp");
}
