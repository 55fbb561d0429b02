#include "engine/processor/VoxletAudioProcessor.h"
#include "engine/processor/StateBlocks.h"

static void appendBlock (juce::MemoryBlock& destination, const juce::MemoryBlock& block)
{
    destination.append (block.getData(), block.getSize());
}

// The 40 programs, the edit buffer (the sound the user hears, automation
// included) and the host program index.
void VoxletAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    auto& group = *deviceModel.programGroup;
    destData.append (StateBlocks::bankStateHeader(), StateBlocks::bankHeaderSize);

    for (int k = 0; k < numHostPrograms; ++k)
        appendBlock (destData, group.getProgramBlock (k));

    // A plug-in the host never gave a program keeps its edit buffer as program 0.
    if (deviceModel.hostProgramIndex.load() == -1)
    {
        deviceModel.setHostProgramIndex (0);
        group.storeEditBuffer (0);
    }

    appendBlock (destData, group.getEditBufferBlock());

    const auto index = (juce::uint8) deviceModel.getHostProgramIndex();
    destData.append (&index, 1);
}

// A whole block brings back the programs, the edit buffer and the index, as a
// project reload must; a shorter one only the programs it holds whole. Nothing
// is sent to the instrument.
void VoxletAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr)
        return;

    restorePresetBankPrograms (data, sizeInBytes);

    if (! StateBlocks::isWholeBankBlock (sizeInBytes))
        return;

    auto* bytes = static_cast<const juce::uint8*> (data);
    auto* editBuffer = bytes + StateBlocks::bankEditBufferOffset;
    deviceModel.programGroup->setEditBuffer (ByteArray (editBuffer, editBuffer + 128));

    const int index = bytes[StateBlocks::bankIndexOffset];

    if (index < numHostPrograms)
        deviceModel.setHostProgramIndex (index);

    deviceModel.postStateCode (StateCode::EditBufferChanged);
    deviceModel.postStateCode (StateCode::HostProgramChanged);
    refreshHostParametersAfterReplacement();
}

// A preset bank brings programs only: the edit buffer and the index stay.
void VoxletAudioProcessor::restorePresetBankPrograms (const void* data, int sizeInBytes)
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
    refreshHostParametersAfterReplacement();
}
