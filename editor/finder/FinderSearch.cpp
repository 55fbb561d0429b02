/*
 * Holds each program as one entry, its trimmed name then its four-digit index, sorted ignoring
 * case, and filters those entries by typed prefix; moveSelection steps through the matches of the
 * last runNameSearch.
 */
#include "editor/finder/FinderSearch.h"

juce::String FinderSearch::entryFor (const juce::String& name, int index)
{
    // Name "Brass " at index 7 gives "Brass0007", and numberOf then gives "007".
    return name.trimEnd() + juce::String (index).paddedLeft ('0', indexDigits);
}

juce::String FinderSearch::nameOf (const juce::String& entry)
{
    return entry.dropLastCharacters (indexDigits);
}

int FinderSearch::indexOf (const juce::String& entry)
{
    return entry.getLastCharacters (indexDigits).getIntValue();
}

juce::String FinderSearch::numberOf (const juce::String& entry)
{
    return entry.getLastCharacters (shownDigits);
}

void FinderSearch::setPrograms (const juce::StringArray& namesByIndex)
{
    list.clearQuick();

    for (int i = 0; i < namesByIndex.size(); ++i)
        list.add (entryFor (namesByIndex[i], i));

    list.sort (true);
}

void FinderSearch::runNameSearch (const juce::String& text)
{
    selectedIndex = 0;
    matches.clearQuick();

    const auto n = text.length();
    const auto wanted = text.toLowerCase();

    // Empty text adds no match, so both texts are cleared.
    if (n > 0)
        for (const auto& entry : list)
            if (entry.substring (0, n).toLowerCase() == wanted)
                matches.add (entry);

    if (matches.isEmpty())
    {
        searchText = {};
        numberText = {};
        return;
    }

    searchText = matches[0].substring (0, n);
    numberText = numberOf (matches[0]);
}

void FinderSearch::moveSelection (int delta)
{
    selectedIndex += delta;

    // Fewer than two matches, or a step below the first, puts the highlight back on 0 and leaves
    // the texts as they were; a step past the last stops there, texts unchanged.
    if (matches.size() < 2 || selectedIndex < 0)
    {
        selectedIndex = 0;
        return;
    }

    if (selectedIndex >= matches.size())
    {
        selectedIndex = matches.size() - 1;
        return;
    }

    const auto& e = matches[selectedIndex];
    searchText = nameOf (e);
    numberText = numberOf (e);
}
