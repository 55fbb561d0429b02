#pragma once

#include <juce_core/juce_core.h>

// What a save writes when several instances share the settings folder: the
// file's current contents, with only what this instance changed since it last
// loaded or saved (its baseline) taken from its own copy. So two instances that
// change different programs or settings both keep their changes.
namespace SettingsMerge
{
    // Per field: the four bytes of an int field go together, every other byte
    // alone. A file that holds no preferences block (under 400 bytes) is replaced
    // by ours whole; a longer file keeps its length and its bytes past ours.
    juce::MemoryBlock mergePreferences (const juce::MemoryBlock& file,
                                        const juce::MemoryBlock& baseline,
                                        const juce::MemoryBlock& ours);

    // Per program record of the group store; ours is a whole store. Records the
    // file does not hold whole (or a file of 1000 bytes or fewer) come from ours.
    juce::MemoryBlock mergeGroupStore (const juce::MemoryBlock& file,
                                       const juce::MemoryBlock& baseline,
                                       const juce::MemoryBlock& ours);

    // Bytes of the preferences field that starts at position: 4 for an int field, else 1.
    int preferenceFieldLength (int position);
}
