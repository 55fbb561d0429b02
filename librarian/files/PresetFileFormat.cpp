/*
 * Recognises this plug-in's FX bank and preset files, takes their programs out, and produces their
 * bytes from the processor's state. isOwnFile compares the header that belongs to the file's kind.
 * bankPrograms and presetProgram first check the file against its minimum size, then copy 128-byte
 * records that start right after the header.
 */
#include "librarian/files/PresetFileFormat.h"
#include "engine/processor/StateBlocks.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include <cstring>

namespace PresetFileFormat
{
int minimumBankFileSize()   { return StateBlocks::bankProgramsEnd; }
int minimumPresetFileSize() { return StateBlocks::programStateSize; }

bool isOwnFile (const juce::MemoryBlock& file, FileKind kind)
{
    const bool isBank = kind == FileKind::presetBank;
    const auto* header = isBank ? StateBlocks::bankStateHeader() : StateBlocks::programStateHeader();
    const auto headerSize = (size_t) (isBank ? StateBlocks::bankHeaderSize : StateBlocks::programHeaderSize);

    // The size test comes first, so memcmp is reached only when the file holds the whole header.
    return file.getSize() >= headerSize && std::memcmp (file.getData(), header, headerSize) == 0;
}

juce::String notOwnFileText (FileKind kind)
{
    return kind == FileKind::presetBank ? "The file is not a preset bank of this plug-in."
                                        : "The file is not a preset of this plug-in.";
}

// Copies 128 bytes from offset without checking the size; the callers test the file's size
// beforehand.
static ByteArray recordAt (const juce::MemoryBlock& file, int offset)
{
    auto* bytes = static_cast<const juce::uint8*> (file.getData()) + offset;
    return ByteArray (bytes, bytes + ProgramRecord::size);
}

std::optional<std::vector<ByteArray>> bankPrograms (const juce::MemoryBlock& file)
{
    if (file.getSize() < (size_t) minimumBankFileSize())
        return std::nullopt;

    std::vector<ByteArray> programs;

    // Records sit back to back after the bank header: program k starts at bankHeaderSize + k *
    // 128, so the 40 programs take 5120 bytes.
    for (int k = 0; k < ProgramRecord::programsPerGroup; ++k)
        programs.push_back (recordAt (file, StateBlocks::bankHeaderSize + k * ProgramRecord::size));

    return programs;
}

std::optional<ByteArray> presetProgram (const juce::MemoryBlock& file)
{
    if (file.getSize() < (size_t) minimumPresetFileSize())
        return std::nullopt;

    return recordAt (file, StateBlocks::programHeaderSize);
}

juce::MemoryBlock bankImage (VoxletAudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

juce::MemoryBlock presetImage (VoxletAudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getCurrentProgramStateInformation (block);
    return block;
}
}
