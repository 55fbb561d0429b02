#pragma once

#include <juce_core/juce_core.h>

// The program finder's list and search: one entry per program, its name
// followed by its index group x 40 + program as four digits, sorted ignoring
// case; a search keeps the entries that start with the typed text.
class FinderSearch
{
public:
    static constexpr int indexDigits = 4;
    static constexpr int shownDigits = 3;

    // One entry: the name with trailing blanks removed, then the index.
    static juce::String entryFor (const juce::String& name, int index);
    static juce::String nameOf (const juce::String& entry);
    static int indexOf (const juce::String& entry);
    static juce::String numberOf (const juce::String& entry);     // the three digits shown

    // Names by index (0-399); the list is sorted ignoring case.
    void setPrograms (const juce::StringArray& namesByIndex);

    // Selected index 0; the matches are the entries starting with text (both
    // lower-cased); search text := that many characters of the first match, in
    // its own case, or empty with the number when nothing matches.
    void runNameSearch (const juce::String& text);

    // Moves the highlight; with two or more matches the search text becomes the
    // highlighted name.
    void moveSelection (int delta);

    const juce::StringArray& getList() const noexcept    { return list; }
    const juce::StringArray& getMatches() const noexcept { return matches; }
    int getSelectedIndex() const noexcept                 { return selectedIndex; }
    const juce::String& getSearchText() const noexcept    { return searchText; }
    const juce::String& getNumberText() const noexcept    { return numberText; }

private:
    juce::StringArray list, matches;
    int selectedIndex = 0;
    juce::String searchText, numberText;
};
