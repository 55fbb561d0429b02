/*
 * Gets at the processor's bank block inside a hosted plug-in's saved state. The state is XML in
 * the framework's binary wrapping, and its IComponent child holds the component state as base64
 * text. componentState unpacks that text, findBankBlock finds where the bank starts in it, and
 * withComponentState packs a patched copy back into the same state.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The host's saved state of a hosted plug-in, and the processor's own bank block
// inside it.
namespace HostState
{
// The processor's own bank block inside the host's saved state.
inline juce::MemoryBlock componentState (const juce::MemoryBlock& hostState)
{
    juce::MemoryBlock component;

    // State that does not parse, or has no IComponent child, gives an empty block.
    if (auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize()))
        if (auto* child = xml->getChildByName ("IComponent"))
            component.fromBase64Encoding (child->getAllSubText());

    return component;
}

inline juce::MemoryBlock withComponentState (const juce::MemoryBlock& hostState, const juce::MemoryBlock& component)
{
    auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
    auto* child = xml->getChildByName ("IComponent");
    child->deleteAllTextElements();
    child->addTextElement (component.toBase64Encoding());

    juce::MemoryBlock result;
    juce::AudioProcessor::copyXmlToBinary (*xml, result);
    return result;
}

inline int findBankBlock (const juce::MemoryBlock& component)
{
    const juce::String header ("Ph_5VoxletBankVersion100");
    const auto* bytes = static_cast<const char*> (component.getData());

    // Each offset where the 24-byte header still fits is tried; the first match wins, and a
    // shorter block gives -1.
    for (size_t i = 0; i + 24 <= component.getSize(); ++i)
        if (std::memcmp (bytes + i, header.toRawUTF8(), 24) == 0)
            return (int) i;

    return -1;
}
}
