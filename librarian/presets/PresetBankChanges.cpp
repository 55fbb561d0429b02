/*
 * Tells the processor and the host what a preset-bank change did. programsReplaced reloads the
 * working copy when the current program lies in the replaced range. programRenamed copies the name
 * and category into it. Both end in namesChanged.
 */
#include "librarian/presets/PresetBankChanges.h"
#include "engine/processor/VoxletAudioProcessor.h"

namespace PresetBankChanges
{
void namesChanged (VoxletAudioProcessor& processor)
{
    processor.updateHostDisplay (juce::AudioProcessor::ChangeDetails().withProgramChanged (true));
}

// The edit buffer's replacement reaches the editor and the host parameters
// through the state code.
void programsReplaced (VoxletAudioProcessor& processor, int firstSlot, int count)
{
    auto& device = processor.deviceModel;

    // The range is half-open: first 0 and count 40 cover slots 0..39.
    if (juce::Range<int> (firstSlot, firstSlot + count).contains (device.getHostProgramIndex()))
        device.loadHostProgram();

    namesChanged (processor);
}

void programRenamed (VoxletAudioProcessor& processor, int slot)
{
    auto& device = processor.deviceModel;

    if (slot == device.getHostProgramIndex())
    {
        auto& group = *device.programGroup;
        const auto program = group.getProgram (slot);
        auto editBuffer = group.getEditBuffer();
        // Only the name bytes and the category byte are copied, so the working copy keeps its
        // other edits. postStateCode then announces the change.
        std::copy_n (program.begin() + ProgramRecord::nameOffset, ProgramRecord::nameLength,
                     editBuffer.begin() + ProgramRecord::nameOffset);
        editBuffer[ProgramRecord::categoryOffset] = program[ProgramRecord::categoryOffset];
        group.setEditBuffer (editBuffer);
        device.postStateCode (StateCode::EditBufferChanged);
    }

    namesChanged (processor);
}
}
