/*
 * Puts the whole 128-byte records of a block between the head and tail tags, and takes them back
 * out of a file.
 */
#include "librarian/files/LibraryFileFormat.h"

namespace LibraryFileFormat
{
const char* headTag() { return "PX______Libr>"; }
const char* tailTag() { return "<PX______Libr"; }

juce::MemoryBlock image (const void* records, size_t size)
{
    // A partial record at the end is dropped: 300 bytes give 256, and fewer than 128 bytes give an
    // empty result.
    const auto whole = size - size % (size_t) recordSize;

    if (records == nullptr || whole == 0)
        return {};

    juce::MemoryBlock file (whole + 2 * tagSize);
    file.copyFrom (headTag(), 0, tagSize);
    file.copyFrom (records, tagSize, whole);
    file.copyFrom (tailTag(), (int) (tagSize + whole), tagSize);
    return file;
}

juce::MemoryBlock records (const juce::MemoryBlock& file)
{
    if (file.getSize() < (size_t) minimumSize)
        return {};

    // A file of 13 + 2*128 + 13 = 282 bytes gives (282 - 13) / 128 = 2 records.
    const auto count = (file.getSize() - tagSize) / recordSize;
    return juce::MemoryBlock (static_cast<const char*> (file.getData()) + tagSize, count * recordSize);
}
}
