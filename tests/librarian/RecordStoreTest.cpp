/*
 * Checks the store of fixed 128-byte records and its duplicate filter. RecordDedup::uniqueRecords
 * walks a buffer from a start offset and keeps the first copy of each whole record. RecordStore
 * pends imported records, appends them on commit, and answers name, count and removal calls by
 * index.
 */
#include <gtest/gtest.h>
#include <numeric>
#include "librarian/store/RecordDedup.h"
#include "librarian/store/RecordStore.h"
#include "LibraryTestRecords.h"

using namespace LibraryTestRecords;

TEST (RecordDedup, KeepsTheFirstOfEqualRecordsInOrder)
{
    const auto a = record (1), b = record (2), c = record (3);
    auto aAlmost = a;
    // Flipping the low bit of the last byte leaves aAlmost equal to a in its first 127 bytes only,
    // so "one byte differs" passes only if the comparison reaches byte 127.
    aAlmost[127] ^= 1;

    struct Case { const char* what; juce::MemoryBlock input; size_t start; std::vector<ByteArray> expected; };
    const Case cases[] =
    {
        { "empty",                 {},                                      0,  {} },
        { "less than a record",    slice (join ({ a }), 0, 127),            0,  {} },
        { "start past the end",    join ({ a }),                            200, {} },
        { "all different",         join ({ a, b, c }),                      0,  { a, b, c } },
        { "repeats keep order",    join ({ b, a, b, c, a, c, b }),          0,  { b, a, c } },
        { "one byte differs",      join ({ a, aAlmost, a }),                0,  { a, aAlmost } },
        { "from byte 13",          concat ({ text ("PX______Libr>"), join ({ c, c, a }) }), 13, { c, a } },
        { "rest dropped",          concat ({ join ({ a, b }), bytes ({ 1, 2, 3 }) }), 0, { a, b } },
    };

    for (auto& row : cases)
    {
        // With start 13 the first 13 bytes are skipped, and c, c, a reduce to c, a; a start of 200
        // on a 128-byte input, or fewer than 128 bytes left, gives no record rather than part of
        // one.
        const auto unique = RecordDedup::uniqueRecords (static_cast<const juce::uint8*> (row.input.getData()), row.input.getSize(), row.start);
        EXPECT_BYTES (juce::MemoryBlock (unique.data(), unique.size()), join (row.expected)) << row.what;
    }
}

TEST (RecordStore, ImportingTheSameFileTwiceAndAppendingKeepsBothCopies)
{
    RecordStore store;
    const auto file = join ({ record (1), record (2), record (1) });

    store.importRecords (file.getData(), file.getSize(), 0);
    EXPECT_EQ (store.pendingCount(), 2);
    ASSERT_TRUE (store.commitPending (false));
    ASSERT_TRUE (store.commitPending (true));   // the pending records stay

    // Two commits of the same two pending records give four, so the pending set survives the first
    // commit, and committing does not skip records the library already holds; index 2 is record 1
    // again.
    EXPECT_EQ (store.size(), 4);
    EXPECT_BYTES (store.getLibraryRecord (2), block (record (1)));
}

TEST (RecordStore, AnImportThatFindsNothingLeavesNothingToCommit)
{
    RecordStore store;
    const auto file = join ({ record (1) });
    store.importRecords (file.getData(), file.getSize(), 0);
    store.commitPending (false);

    // These 100 bytes hold no whole record, and afterwards nothing is pending even though the
    // first import's record survived its commit, so each import replaces the pending set; a commit
    // with nothing pending reports false.
    store.importRecords (file.getData(), 100, 0);
    EXPECT_EQ (store.pendingCount(), 0);
    EXPECT_FALSE (store.commitPending (false));
    EXPECT_EQ (store.size(), 1);
}

TEST (RecordStore, EqualityIsOverAll128Bytes)
{
    RecordStore store;
    const auto a = record (1);
    auto other = a;
    other[0] ^= 0x80;

    EXPECT_TRUE (store.appendRecordIfNew (block (a)));
    EXPECT_FALSE (store.appendRecordIfNew (block (a)));
    // A block one byte short is refused, even though no stored record equals it.
    EXPECT_FALSE (store.appendRecordIfNew (slice (block (other), 0, 127)));
    EXPECT_TRUE (store.appendRecordIfNew (block (other)));
    EXPECT_EQ (store.indexOf (block (other)), 1);
    EXPECT_FALSE (store.libraryContains (slice (block (a), 0, 127)));
}

TEST (RecordStore, NamesShowPrintableBytesAndAForTheRest)
{
    RecordStore store;
    auto r = record (1, "Bright Brass  ", 0);
    r[65] = 200;
    r[66] = 10;
    r[80] = 127;
    store.appendRecordIfNew (block (r));

    // The name is bytes 65 to 80: bytes 65 and 66 (200 and 10) show as A, while byte 80 keeps 127.
    EXPECT_EQ (store.getRecordName (0), juce::String ("AAight Brass   ") + juce::String::charToString (127));
    EXPECT_EQ (store.getRecordName (5), "");
}

TEST (RecordStore, RenamingCutsPadsAndCodesTheName)
{
    RecordStore store;
    store.appendRecordIfNew (block (record (1)));

    store.renameRecord (0, "A very long program name");
    // Renaming keeps the first 16 characters and pads shorter names with spaces up to 16.
    EXPECT_EQ (store.getRecordName (0), "A very long prog");

    store.renameRecord (0, juce::String::fromUTF8 ("Pad \xc3\xa9t\xc3\xa9"));   // characters without a code become spaces
    // Worked: "Pad " then é, t, é give space, t, space, and ten more spaces fill the 16.
    EXPECT_EQ (store.getRecordName (0), "Pad  t          ");
    store.renameRecord (3, "nothing there");
}

TEST (RecordStore, CountsCoverTheWholeLibraryAndSkipLargeCategories)
{
    RecordStore store;
    const int categories[] = { 0, 3, 3, 19, 29, 30, 255 };
    int seed = 0;

    for (auto c : categories)
        store.appendRecordIfNew (block (record (++seed, "x", c)));

    const auto counts = store.countCategories();
    EXPECT_EQ (counts[0], 1);
    EXPECT_EQ (counts[3], 2);
    EXPECT_EQ (counts[19], 1);
    EXPECT_EQ (counts[29], 1);
    // Seven distinct records, but only five are counted: categories 30 and 255 fall outside the
    // counts, while category 29 is still counted.
    EXPECT_EQ (std::accumulate (counts.begin(), counts.end(), 0), 5);
}

TEST (RecordStore, RemovingMovesTheLaterRecordsUp)
{
    RecordStore store;
    for (int k = 1; k <= 3; ++k)
        store.appendRecordIfNew (block (record (k)));

    store.remove (1);
    // Indexes 7 and -1 are out of range and ignored, so only the first removal changes the store.
    store.remove (7);
    store.remove (-1);

    ASSERT_EQ (store.size(), 2);
    EXPECT_BYTES (store.getLibraryRecord (1), block (record (3)));
}
