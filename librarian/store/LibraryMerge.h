#pragma once

#include <juce_core/juce_core.h>
#include <vector>

// What the default library file becomes when several library pages share it:
// this page's records, then those the file gained since this page last read or
// wrote it (its baseline), in the file's order. Records this page removed or
// changed since then stay removed; records are equal when all 128 bytes are.
namespace LibraryMerge
{
    std::vector<juce::uint8> merge (const juce::MemoryBlock& fileRecords,
                                    const std::vector<juce::uint8>& baseline,
                                    const std::vector<juce::uint8>& ours);
}
