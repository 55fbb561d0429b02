#pragma once

#include <juce_core/juce_core.h>
#include <vector>

// What a library page changed since it last read or wrote the default library
// file, in order. A write applies these changes to what the file holds then, so
// pages sharing the file keep each other's additions, deletions and renames.
// Records are equal when all 128 bytes are; among equal records the one meant
// is told by its place among them, its occurrence (0 for the first).
class LibraryChanges
{
public:
    using Bytes = std::vector<juce::uint8>;

    // The records of the library from byte first on were just added.
    void added (const Bytes& library, size_t first);
    void removed (const juce::uint8* record, int occurrence);
    // Every record of the library is about to be removed.
    void removedAll (const Bytes& library);
    // A record (before) was changed into after: renamed or given another category.
    void changed (const juce::uint8* before, int occurrence, const juce::uint8* after);

    bool isEmpty() const  { return changes.empty(); }
    void forget()         { changes.clear(); }

    // The file's records with the changes applied in order:
    // - an added record is appended unless the file holds as many equal records
    //   as the page did once it was added (another page added it too);
    // - a removed or changed record is the one at its occurrence in the file, or
    //   the last equal one; when the file holds none (another page removed or
    //   changed it first) nothing happens;
    // - removing all removes one equal record of the file per record the page
    //   held: the records only other pages added stay.
    Bytes applyTo (Bytes fileRecords) const;

    // How many records before record n of the library equal it.
    static int occurrenceOf (const Bytes& library, int n);

private:
    enum class Kind { add, remove, change, removeAll };

    struct Change
    {
        Kind kind;
        Bytes records;            // add, removeAll: the records; remove, change: the record before
        Bytes after;              // change: the record after
        std::vector<int> counts;  // add: the copies the page held of each; remove, change: the occurrence
    };

    std::vector<Change> changes;
};
