#include "engine/processor/VoxletAudioProcessor.h"
#include "engine/processor/StateBlocks.h"

static void appendBlock (juce::MemoryBlock& destination, const juce::MemoryBlock& block)
{
    destination.append (block.getData(), block.getSize());
}

void VoxletAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    auto& group = *deviceModel.programGroup;
    destData.append (StateBlocks::bankStateHeader(), StateBlocks::bankHeaderSize);

    for (int k = 0; k < numHostPrograms; ++k)
        appendBlock (destData, group.getProgramBlock (k));

    if (deviceModel.hostProgramIndex.load() == -1)
    {
        deviceModel.setHostProgramIndex (0);
        appendBlock (destData, group.storeEditBuffer (0));
    }
    else
    {
        appendBlock (destData, group.getProgramBlock (deviceModel.getHostProgramIndex()));
    }

    const auto index = (juce::uint8) deviceModel.getHostProgramIndex();
    destData.append (&index, 1);
}

// Restores the programs the block holds whole; the current program and the
// index stay as they are.
void VoxletAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr)
        return;

    auto* bytes = static_cast<const juce::uint8*> (data);
    const auto count = StateBlocks::wholeProgramsInBankBlock (sizeInBytes);

    for (int k = 0; k < count; ++k)
        deviceModel.programGroup->setProgramBlock (k, juce::MemoryBlock (bytes + StateBlocks::bankHeaderSize + 128 * k, 128));
}

void VoxletAudioProcessor::getCurrentProgramStateInformation (juce::MemoryBlock& destData)
{
    destData.append (StateBlocks::programStateHeader(), StateBlocks::programHeaderSize);
    appendBlock (destData, deviceModel.programGroup->storeEditBuffer (deviceModel.getHostProgramIndex()));
}

// A block too short to hold a whole program is ignored.
void VoxletAudioProcessor::setCurrentProgramStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes < StateBlocks::programStateSize)
        return;

    auto* bytes = static_cast<const juce::uint8*> (data);
    deviceModel.programGroup->setProgramAndEditBuffer (deviceModel.getHostProgramIndex(),
                                                       juce::MemoryBlock (bytes + StateBlocks::programHeaderSize, 128));
    deviceModel.postStateCode (StateCode::EditBufferChanged);
}
