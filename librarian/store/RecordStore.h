#pragma once

#include <juce_core/juce_core.h>
#include <array>
#include <vector>

// The library's records (128 bytes each, in the order they were added) and the
// records of the last import that wait for the user's answer.
class RecordStore
{
public:
    static constexpr int recordSize = 128;
    static constexpr int numCountedCategories = 30;

    int size() const;
    bool isEmpty() const;
    const juce::uint8* record (int n) const;        // nullptr outside the library
    juce::MemoryBlock getLibraryRecord (int n) const;
    const std::vector<juce::uint8>& bytes() const { return library; }

    // Equality is over all 128 bytes; a block of any other size is never held.
    int indexOf (const juce::MemoryBlock& program) const;
    bool libraryContains (const juce::MemoryBlock& program) const;
    bool appendRecordIfNew (const juce::MemoryBlock& program);

    void remove (int n);
    void clear();
    // The whole records of a block replace the library.
    void replaceWith (const void* records, size_t size);

    // Bytes 65-80 as text: 32-127 as themselves, any other byte as "A".
    juce::String getRecordName (int n) const;
    void renameRecord (int n, const juce::String& text);
    int category (int n) const;
    void setCategory (int n, int value);

    // Records per category value 0-29; larger values are not counted.
    std::array<int, numCountedCategories> countCategories() const;

    // Pends the whole records from byte start on, each only once, in order.
    void importRecords (const void* data, size_t size, size_t start);
    int pendingCount() const;
    void clearPending();
    // Moves the pending records into the library (emptied first unless
    // appending); false, with nothing changed, when none is pending. The
    // pending records stay.
    bool commitPending (bool append);

private:
    std::vector<juce::uint8> library;
    std::vector<juce::uint8> pending;
};
