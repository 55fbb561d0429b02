/*
 * Fills the LOAD menu in order: the two file items, one item for each of the ten device groups
 * named from the device model with a separator before groups 0 and 5, then the preset bank item.
 */
#include "librarian/library/LibraryLoadMenu.h"
#include "engine/device/MidiCntrState.h"

namespace LibraryLoadMenu
{
void fill (ParDes& items, const MidiCntrState& device)
{
    items.addItem (libraryFile, "From Library File");
    items.addItem (programGroupFile, "From Program Group File");

    for (int group = 0; group < 10; ++group)
    {
        if (group % 5 == 0)
            items.addItem (0, {});

        const auto* bank = device.getGroup (group);
        items.addItem (firstGroup + group, "Load From " + (bank != nullptr ? bank->getName() : juce::String()));
    }

    items.addItem (0, {});
    items.addItem (presetBank, "Import from FX Preset Bank");
}
}
