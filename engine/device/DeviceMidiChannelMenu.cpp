/*
 * Offers the sixteen MIDI channels in a popup menu and, when one is picked, makes it the device's
 * channel, stores it in the preferences and posts a change code. The menu runs asynchronously, so
 * the choice arrives later through the callback.
 */
#include "engine/device/MidiCntrState.h"
#include "engine/files/PreferencesLayout.h"

juce::PopupMenu MidiCntrState::buildMidiChannelMenu() const
{
    juce::PopupMenu menu;

    for (int channel = 1; channel <= 16; ++channel)
        menu.addItem (channel, "Channel " + juce::String (channel));

    return menu;
}

void MidiCntrState::midiChannelMenuItemChosen (int itemId)
{
    // An item id outside 1 to 16, or the channel already in use, changes nothing, so nothing is
    // saved or posted.
    if (itemId < 1 || itemId > 16 || itemId == midiChannel.load())
        return;

    midiChannel = itemId;
    setPreferenceByte (PreferencesLayout::midiChannel, itemId);
    postStateCode (StateCode::MidiChannelChanged);
}

void MidiCntrState::showMidiChannelMenu (juce::Component* anchorLabel)
{
    // The weak reference turns to null if this model is deleted before the menu closes, so a late
    // choice is dropped.
    juce::WeakReference<MidiCntrState> model (this);

    buildMidiChannelMenu().showMenuAsync (juce::PopupMenu::Options().withTargetComponent (anchorLabel),
                                          [model] (int itemId)
                                          {
                                              if (auto* m = model.get())
                                                  m->midiChannelMenuItemChosen (itemId);
                                          });
}
