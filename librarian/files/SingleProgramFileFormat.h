#pragma once

#include <juce_core/juce_core.h>
#include <optional>
#include "engine/programs/ProgramRecord.h"

// Single program files (".p5_p", ".syx"): the first SysEx message counts.
namespace SingleProgramFileFormat
{
    // Files of this size or less hold no program.
    constexpr size_t tooSmallSize = 9;

    // From the first F0 to the first F7 after it, both included; empty when
    // either is missing or the file is too small.
    juce::MemoryBlock firstMessage (const juce::MemoryBlock& file);

    // The record of a message: an edit-buffer dump (157 bytes), a program dump
    // (159) or a raw record (128); nothing for any other length.
    std::optional<ByteArray> programOf (const juce::MemoryBlock& message);

    // The program of a file, by the two rules above.
    std::optional<ByteArray> read (const juce::MemoryBlock& file);

    // The file for one program: its edit-buffer dump, 157 bytes.
    juce::MemoryBlock image (const ByteArray& program);
}
