/*
 * Checks LibraryFileFormat's layout: image puts joined 128-byte records between a 13-byte head tag
 * and a 13-byte tail tag. records reads back the whole records that follow the first 13 bytes.
 * Reading ignores what the head and tail bytes hold and drops any partial record at the end. So
 * every truncation of an image yields exactly the complete records before the cut.
 */
#include <gtest/gtest.h>
#include "librarian/files/LibraryFileFormat.h"
#include "LibraryTestRecords.h"

using namespace LibraryTestRecords;

TEST (LibraryFileFormat, TheImageIsHeadTagRecordsTailTag)
{
    const auto a = record (1), b = record (2);
    const auto records = join ({ a, b });
    const auto file = LibraryFileFormat::image (records.getData(), records.getSize());

    // 26 is the two 13-byte tags, so two records give a 282-byte image: records at bytes 13 to
    // 268, tail tag from 269.
    ASSERT_EQ (file.getSize(), 26u + 2 * 128);
    EXPECT_BYTES (slice (file, 0, 13), text ("PX______Libr>"));
    EXPECT_BYTES (slice (file, 13, 256), records);
    EXPECT_BYTES (slice (file, 269, 13), text ("<PX______Libr"));
}

TEST (LibraryFileFormat, AnEmptyLibraryHasNoImage)
{
    EXPECT_TRUE (LibraryFileFormat::image (nullptr, 0).isEmpty());
    const auto part = join ({ record (1) });
    // 127 bytes is short of one record, so no image is made, the same as for an empty input.
    EXPECT_TRUE (LibraryFileFormat::image (part.getData(), 127).isEmpty());
}

TEST (LibraryFileFormat, ReadingTakesTheWholeRecordsAfterThirteenBytes)
{
    const auto r1 = record (1), r2 = record (2), r3 = record (3);
    const auto three = join ({ r1, r2, r3 });

    struct Case { const char* what; juce::MemoryBlock file; juce::MemoryBlock expected; };
    // 141 bytes is 13 plus one record, the smallest file that yields anything; at 140 the partial
    // record is dropped. In the last case 300 record bytes give two whole records, 256 bytes.
    const Case cases[] =
    {
        { "empty",                    {},                                                              {} },
        { "tag only",                 text ("PX______Libr>"),                                          {} },
        { "140 bytes",                concat ({ text ("PX______Libr>"), slice (three, 0, 127) }),      {} },
        { "141 bytes",                concat ({ text ("PX______Libr>"), slice (three, 0, 128) }),      block (r1) },
        { "proper, three records",    LibraryFileFormat::image (three.getData(), three.getSize()),     three },
        { "no tail tag",              concat ({ text ("PX______Libr>"), three }),                      three },
        { "other head bytes",         concat ({ text ("0123456789abc"), three, text ("<PX______Libr") }), three },
        { "tail cut short",           concat ({ text ("PX______Libr>"), three, text ("<PX___") }),     three },
        { "last record cut short",    concat ({ text ("PX______Libr>"), slice (three, 0, 300) }),      slice (three, 0, 256) },
    };

    for (auto& c : cases)
        EXPECT_BYTES (LibraryFileFormat::records (c.file), c.expected) << c.what;
}

TEST (LibraryFileFormat, EveryTruncationGivesTheWholeRecordsBeforeTheCut)
{
    const auto records = join ({ record (1), record (2) });
    const auto file = LibraryFileFormat::image (records.getData(), records.getSize());

    for (size_t size = 0; size <= file.getSize(); ++size)
    {
        // For size 200, (200 - 13) / 128 gives 1 record; the full 282-byte image gives (282 - 13)
        // / 128 = 2, since the 13-byte tail tag never completes a record.
        const auto whole = size < 141 ? 0 : (size - 13) / 128;
        EXPECT_BYTES (LibraryFileFormat::records (slice (file, 0, size)), slice (records, 0, whole * 128)) << size;
    }
}

TEST (LibraryFileFormat, EveryImageReadsBackByteForByte)
{
    // 333 records make 42624 record bytes, so a large image must round-trip exactly too.
    for (int n : { 1, 2, 40, 333 })
    {
        std::vector<ByteArray> list;
        for (int k = 0; k < n; ++k)
            list.push_back (record (k));

        const auto records = join (list);
        EXPECT_EQ (LibraryFileFormat::records (LibraryFileFormat::image (records.getData(), records.getSize())), records) << n;
    }
}
