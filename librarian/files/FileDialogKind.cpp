/*
 * Looks up a dialog kind in the table, and derives the filter text and the save extension from the
 * kind's patterns.
 */
#include "librarian/files/FileDialogKind.h"

namespace FileDialogKind
{
const Info* find (int kind)
{
    for (auto& row : table)
        if (row.kind == kind)
            return &row;

    return nullptr;
}

bool isSaveKind (int kind)
{
    return kind >= firstSaveKind;
}

juce::StringArray patterns (int kind)
{
    juce::StringArray result;

    if (auto* row = find (kind))
        for (auto* pattern : row->patterns)
            if (pattern != nullptr)
                result.add (pattern);

    return result;
}

juce::String filterText (const juce::StringArray& patterns)
{
    juce::String text;

    for (auto& pattern : patterns)
        text << pattern << ";";

    // With no patterns the text is empty and becomes "*"; the single pattern "*.fxb" gives
    // "*.fxb;".
    return text.trim().isEmpty() ? juce::String ("*") : text;
}

juce::String saveExtension (int kind)
{
    const auto list = patterns (kind);
    // For the pattern "*.p5_p" this gives ".p5_p".
    return list.isEmpty() ? juce::String() : list[0].fromFirstOccurrenceOf ("*", false, false);
}
}
