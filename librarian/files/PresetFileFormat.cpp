#include "librarian/files/PresetFileFormat.h"
#include "engine/processor/StateBlocks.h"
#include "engine/processor/VoxletAudioProcessor.h"

namespace PresetFileFormat
{
int minimumBankFileSize()   { return StateBlocks::bankProgramsEnd; }
int minimumPresetFileSize() { return StateBlocks::programStateSize; }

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
