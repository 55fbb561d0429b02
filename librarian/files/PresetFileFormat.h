#pragma once

#include <juce_core/juce_core.h>
#include <optional>
#include "engine/programs/ProgramRecord.h"

class VoxletAudioProcessor;

// FX preset bank files (".fxb") and FX preset files (".fxp"): exactly the
// processor's bank and program state blocks. The readers only take the
// programs out; the page decides how to apply them.
namespace PresetFileFormat
{
    // Shorter bank files than this do not hold all 40 programs and are refused.
    int minimumBankFileSize();      // 5144
    // Shorter preset files than this do not hold a whole program and are refused.
    int minimumPresetFileSize();    // 156

    enum class FileKind { presetBank, preset };

    // True when the file begins with this plug-in's header for its kind: the
    // magic "Ph_5Voxlet", the kind ("Bank" or "Settings") and the format
    // "Version100". Files of other plug-ins and formats are never taken.
    bool isOwnFile (const juce::MemoryBlock& file, FileKind kind);

    // What the page tells when a file is not its own.
    juce::String notOwnFileText (FileKind kind);

    // The 40 programs of a preset bank file, 128 bytes each.
    std::optional<std::vector<ByteArray>> bankPrograms (const juce::MemoryBlock& file);

    // The program of a preset file.
    std::optional<ByteArray> presetProgram (const juce::MemoryBlock& file);

    // The files' bytes: the processor's whole state and its current-program state.
    juce::MemoryBlock bankImage (VoxletAudioProcessor& processor);
    juce::MemoryBlock presetImage (VoxletAudioProcessor& processor);
}
