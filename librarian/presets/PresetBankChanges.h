#pragma once

class VoxletAudioProcessor;

// What follows every change the preset-bank page makes to the host's programs:
// the current program's working copy (the edit buffer) follows its slot, and
// the host reads the program names again.
namespace PresetBankChanges
{
    // Slots firstSlot to firstSlot + count - 1 hold new programs; a new current
    // program becomes the working copy.
    void programsReplaced (VoxletAudioProcessor& processor, int firstSlot, int count);

    // A slot was renamed and given a category; when it is the current program,
    // its working copy takes both and keeps its edits.
    void programRenamed (VoxletAudioProcessor& processor, int slot);

    // Only names changed (the slot's working copy is already current).
    void namesChanged (VoxletAudioProcessor& processor);
}
