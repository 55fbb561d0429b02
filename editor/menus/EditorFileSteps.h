#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <optional>
#include "engine/programs/ProgramRecord.h"

class Bank_Program;
class FileMan;

// The editor's program files: saving one program or one group through the
// save dialogs, and taking what a load dialog read out of the FileMan.
namespace EditorFileSteps
{
    using Done = std::function<void (bool written)>;

    // Saves one program's dump (an edit-buffer dump) as a single program file
    // (".p5_p" or ".syx"), proposing the program's name.
    void saveProgramDump (FileMan& files, const juce::MemoryBlock& dump, const juce::String& name, Done done = {});

    // Saves a group's 40 programs as program dumps in slot order (".p5_b" or
    // ".syx"), proposing the group's name.
    void saveProgramGroup (FileMan& files, const Bank_Program& group, int groupIndex, Done done = {});

    // The program that the last single program load read.
    std::optional<ByteArray> loadedProgram (const FileMan& files);

    // The dumps that the last program group load found, at most the 40 a group
    // holds, back to back; empty when there were none.
    juce::MemoryBlock loadedGroupDumps (const FileMan& files);

    // Asks whether an existing file may be replaced, without blocking. The
    // question closes, unanswered, when the FileMan goes (the editor closes).
    void askBeforeReplacing (FileMan& files, const juce::File& file, std::function<void (bool replace)> answer);
}
