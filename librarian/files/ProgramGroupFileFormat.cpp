/*
 * Finds program dump messages in a program group file, unpacks them into raw records, and builds
 * such files from records. findDumps scans for 159-byte runs framed by F0 and F7 and collects them
 * back to back. records unpacks each collected dump from the packed bytes after its six-byte
 * header, and image writes one dump per program.
 */
#include "librarian/files/ProgramGroupFileFormat.h"
#include "engine/programs/SysExPacking.h"

namespace ProgramGroupFileFormat
{
static constexpr int dumpSize = SysExPacking::programDumpSize;
static constexpr int packedOffset = 6;

Dumps findDumps (const juce::MemoryBlock& file)
{
    Dumps found;
    const auto size = file.getSize();

    // A file of tooSmallSize bytes or fewer is returned empty, without a scan.
    if (size <= tooSmallSize)
        return found;

    auto* bytes = static_cast<const juce::uint8*> (file.getData());
    std::vector<juce::uint8> dumps;
    dumps.reserve (size);

    for (size_t i = 0; i + dumpSize <= size;)
    {
        // Only the two frame bytes are checked. After a match the scan skips the whole dump;
        // otherwise it moves one byte. A 5-byte prefix followed by two dumps finds them at 5 and
        // 164.
        if (bytes[i] == 0xF0 && bytes[i + dumpSize - 1] == 0xF7)
        {
            dumps.insert (dumps.end(), bytes + i, bytes + i + dumpSize);
            ++found.count;
            i += dumpSize;
        }
        else
        {
            ++i;
        }
    }

    found.bytes = juce::MemoryBlock (dumps.data(), dumps.size());
    return found;
}

juce::MemoryBlock records (const Dumps& dumps)
{
    // Uses the smaller of the stated count and the number of whole dumps the bytes hold.
    const auto count = (int) juce::jmin ((size_t) dumps.count, dumps.bytes.getSize() / dumpSize);
    auto* bytes = static_cast<const juce::uint8*> (dumps.bytes.getData());

    juce::MemoryBlock result ((size_t) count * ProgramRecord::size);

    for (int k = 0; k < count; ++k)
    {
        const auto record = SysExPacking::unpackSysEx7 (bytes + (size_t) k * dumpSize + packedOffset,
                                                        SysExPacking::packedSize);
        result.copyFrom (record.data(), k * ProgramRecord::size, ProgramRecord::size);
    }

    return result;
}

juce::MemoryBlock firstRecords (const juce::MemoryBlock& records, int limit)
{
    const auto wanted = (size_t) juce::jmax (0, limit) * ProgramRecord::size;
    // Only whole records count: a limit of 3 on 300 bytes gives 256 bytes.
    const auto whole = records.getSize() - records.getSize() % ProgramRecord::size;
    return juce::MemoryBlock (records.getData(), juce::jmin (wanted, whole));
}

juce::MemoryBlock image (const std::vector<ByteArray>& programs, int group)
{
    juce::MemoryBlock file;

    for (size_t k = 0; k < programs.size(); ++k)
    {
        // Each program's number is its index in the vector, masked to 7 bits.
        const juce::uint8 head[] = { 0xF0, SysExPacking::manufacturer, SysExPacking::family,
                                     (juce::uint8) SysExPacking::Kind::programDump,
                                     (juce::uint8) (group & 0x7F), (juce::uint8) (k & 0x7F) };
        const auto packed = SysExPacking::pack (programs[k].data(), programs[k].size());
        const juce::uint8 tail = 0xF7;

        file.append (head, sizeof (head));
        file.append (packed.data(), packed.size());
        file.append (&tail, 1);
    }

    return file;
}
}
