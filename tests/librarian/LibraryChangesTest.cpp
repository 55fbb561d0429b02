/*
 * Checks that LibraryChanges notes what a page did to its own copy of the records and replays it
 * onto whatever the file holds at write time. Each case starts from the page's records and applies
 * one edit. The edit changes the page's bytes and notes the change through added, removed, changed
 * or removedAll. The test then compares applyTo on a different file image with the expected
 * result. Records are 128-byte blocks joined end to end, so index n starts at byte n * 128.
 */
#include <gtest/gtest.h>
#include <functional>
#include "librarian/store/LibraryChanges.h"
#include "LibraryTestRecords.h"

// A page's changes applied to what the file holds when the page writes.
namespace LibraryChangesTest
{
using namespace LibraryTestRecords;

// renamed shares seed 1 with x, so the two differ only in their name bytes.
const auto x = record (1, "X"), y = record (2, "Y"), z = record (3, "Z"), renamed = record (1, "Renamed");

// Concatenates whole records into one byte list, the layout both page and file use.
ByteArray records (std::initializer_list<ByteArray> list)
{
    ByteArray joined;

    for (auto& r : list)
        joined.insert (joined.end(), r.begin(), r.end());

    return joined;
}

TEST (LibraryChanges, ApplyToWhatTheFileHoldsNow)
{
    struct Case
    {
        const char* what;
        ByteArray page;                                  // the page's records before its change
        // removed and changed read the record's old bytes, so they are called before the page is
        // edited; added is called after the new bytes are in place.
        std::function<void (LibraryChanges&, ByteArray&)> change;   // changes the page's records and notes it
        ByteArray file;                                  // what the file holds when the page writes
        ByteArray expected;
    };

    const auto add = [] (const ByteArray& r)
    {
        return [r] (LibraryChanges& c, ByteArray& page)
        {
            // Byte offset where the new record will start; for a one-record page it is 128.
            const auto first = page.size();
            page.insert (page.end(), r.begin(), r.end());
            c.added (page, first);
        };
    };
    const auto remove = [] (int n)
    {
        return [n] (LibraryChanges& c, ByteArray& page)
        {
            // The note is taken before erase because the pointer reads the record about to go;
            // occurrenceOf tells which of equal records it is, so in {x, y, x} index 2 is the
            // later x.
            c.removed (page.data() + n * 128, LibraryChanges::occurrenceOf (page, n));
            page.erase (page.begin() + n * 128, page.begin() + (n + 1) * 128);
        };
    };
    const auto change = [] (int n, const ByteArray& after)
    {
        return [n, after] (LibraryChanges& c, ByteArray& page)
        {
            // changed reads the old bytes at the slot before std::copy overwrites them with after.
            c.changed (page.data() + n * 128, LibraryChanges::occurrenceOf (page, n), after.data());
            std::copy (after.begin(), after.end(), page.begin() + n * 128);
        };
    };
    // removedAll is given the whole page before it is cleared.
    const auto removeAll = [] (LibraryChanges& c, ByteArray& page) { c.removedAll (page); page.clear(); };

    // The expected images pair up: y added to {x} onto {x, y} stays once, but x added to {x} onto
    // {x} becomes two. A clear takes only as many copies as the page held, so {x, x} cleared
    // against {x, x, x} leaves one x. A rename lands where the old record now sits in the file,
    // and does nothing if that record is gone.
    const Case cases[] =
    {
        { "an addition goes after what others added", records ({ x }), add (y), records ({ x, z }), records ({ x, z, y }) },
        { "an addition another page made too is there once", records ({ x }), add (y), records ({ x, y }), records ({ x, y }) },
        { "an appended copy of a held record is a second copy", records ({ x }), add (x), records ({ x }), records ({ x, x }) },
        { "a deletion leaves what others added", records ({ x, y }), remove (0), records ({ x, y, z }), records ({ y, z }) },
        { "the second of two equal records goes", records ({ x, y, x }), remove (2), records ({ x, y, x, z }), records ({ x, y, z }) },
        { "a record another page deleted stays deleted", records ({ x, y }), remove (0), records ({ y }), records ({ y }) },
        { "a rename takes the record's place", records ({ x, y }), change (0, renamed), records ({ z, x, y }), records ({ z, renamed, y }) },
        { "a rename of a record another page deleted does nothing", records ({ x, y }), change (0, renamed), records ({ y }), records ({ y }) },
        { "clearing leaves what only others added", records ({ x, y }), removeAll, records ({ x, z, y }), records ({ z }) },
        { "clearing a library holding a record twice", records ({ x, x }), removeAll, records ({ x, x, x }), records ({ x }) },
    };

    // Each case gets a fresh LibraryChanges and its own copy of the page, so no notes carry over
    // between cases.
    for (auto& c : cases)
    {
        LibraryChanges changes;
        auto page = c.page;
        c.change (changes, page);
        EXPECT_EQ (changes.applyTo (c.file), c.expected) << c.what;
    }
}

TEST (LibraryChanges, ChangesApplyInTheOrderTheyWereMade)
{
    LibraryChanges changes;
    auto page = records ({ x, y });

    // Occurrence 0 is given directly: the first and only copy of x on the page.
    changes.changed (page.data(), 0, renamed.data());
    std::copy (renamed.begin(), renamed.end(), page.begin());
    // removed is handed the renamed bytes, which the file never holds, so this note matches only
    // once the rename before it has been applied.
    changes.removed (page.data(), 0);
    page.erase (page.begin(), page.begin() + 128);

    EXPECT_EQ (changes.applyTo (records ({ x, y, z })), records ({ y, z }));

    // forget drops every note, after which applyTo returns the file unchanged.
    changes.forget();
    EXPECT_TRUE (changes.isEmpty());
    EXPECT_EQ (changes.applyTo (records ({ x, y, z })), records ({ x, y, z }));
}
}
