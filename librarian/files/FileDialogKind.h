#pragma once

#include <juce_core/juce_core.h>

// The file dialogs of the editor and the librarian. Kinds below 100 open a
// file, kinds from 100 up save one.
namespace FileDialogKind
{
    enum Kind
    {
        loadSingleProgram  = 1,
        loadProgramGroup   = 3,
        loadLibrary        = 4,
        loadPresetBank     = 10,
        loadPreset         = 11,
        saveSingleProgram  = 101,
        saveProgramGroup   = 103,
        saveLibrary        = 104,
        savePresetBank     = 110,
        savePreset         = 111
    };

    constexpr int firstSaveKind = 100;

    struct Info
    {
        int kind;
        const char* title;
        const char* patterns[2];   // nullptr where a kind has only one
    };

    inline constexpr Info table[] =
    {
        { loadSingleProgram, "Load Single Dorizar~5/10 Program",   { "*.p5_p", "*.syx" } },
        { loadProgramGroup,  "Load Dorizar~5/10 Program Group",    { "*.p5_b", "*.syx" } },
        { loadLibrary,       "Load Dorizar~5/10 Program Library",  { "*.p5_l", "*.p5_b" } },
        { loadPresetBank,    "Load FX Preset Bank",                { "*.fxb", nullptr } },
        { loadPreset,        "Load FX Preset",                     { "*.fxp", nullptr } },
        { saveSingleProgram, "Save Dorizar~5/10 Program",          { "*.p5_p", "*.syx" } },
        { saveProgramGroup,  "Save Dorizar~5/10 Program Group",    { "*.p5_b", "*.syx" } },
        { saveLibrary,       "Save Dorizar~5/10 Program Library",  { "*.p5_l", nullptr } },
        { savePresetBank,    "Save FX Preset Bank",                { "*.fxb", nullptr } },
        { savePreset,        "Save FX Preset",                     { "*.fxp", nullptr } },
    };

    // The row of a kind, nullptr for a kind not in the table.
    const Info* find (int kind);

    bool isSaveKind (int kind);

    // The patterns of a kind in order; empty for a kind not in the table.
    juce::StringArray patterns (int kind);

    // Every pattern followed by ";"; "*" when that leaves nothing to match.
    juce::String filterText (const juce::StringArray& patterns);

    // The first pattern without its "*": the extension a save appends.
    juce::String saveExtension (int kind);

    // Default names of the save dialogs that have fixed ones.
    inline constexpr const char* untitledName = "Untitled";
    inline constexpr const char* presetBankName = "Dorizar 5 Preset Bank";
}
