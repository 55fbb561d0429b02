#include "editor/main/MainComp.h"

#include "engine/processor/VoxletAudioProcessor.h"
#include "engine/programs/DZR_Program.h"

// The one-program clipboard and the re-application of the edit buffer.

void MainComp::copyToClipboard (const std::vector<juce::uint8>& record)
{
    if (programClipboard == nullptr)
        programClipboard = std::make_unique<DZR_Program>();

    programClipboard->setProgramData (record);
    clipboardFull = true;
}

juce::String MainComp::clipboardName() const
{
    return clipboardFull ? programClipboard->getName() : juce::String();
}

void MainComp::copyEditBuffer()
{
    copyToClipboard (deviceModel.programGroup->getEditBuffer());
    reapplyEditBuffer();
}

// Mode 1 stores into the slot of the group, mode 0 into the edit buffer.
void MainComp::pasteProgram (int mode, int group, int program)
{
    if (! clipboardFull)
        return;

    deviceModel.storeProgram (mode == 1, group, program, programClipboard->getProgramBlock());
}

// Every view of the current program refreshes; nothing is sent.
void MainComp::reapplyEditBuffer()
{
    auto& group = *deviceModel.programGroup;
    group.setEditBuffer (group.getEditBuffer());
    deviceModel.postStateCode (StateCode::EditBufferChanged);
}
