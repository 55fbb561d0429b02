#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "controls/common/ControlListenerList.h"
#include "controls/dialogs/NameField.h"
#include "librarian/presets/textSetCurListener.h"
#include "librarian/window/LibBut.h"
#include "librarian/window/LibButListener.h"

class VoxletAudioProcessor;

// The SET CURRENT dialog of the preset-bank page: a name for the current
// program and the slot of the host's group it is to replace (chosen from a
// menu of the 40 slots by a press in the slot box). OK (1201) and CANCEL
// (1202) are reported to its listeners; the owner hides the dialog.
class TextSetCurCont : public juce::Component,
                       public LibButListener
{
public:
    enum ButtonId { okId = 1201, cancelId = 1202 };

    explicit TextSetCurCont (VoxletAudioProcessor* processor);
    ~TextSetCurCont() override;

    void addListener (textSetCurListener* listener)  { listeners.add (listener); }

    // The current program's name ("Untitled" for none) and the host's
    // current program as the slot to replace. The current program itself is
    // taken now: OK stores it, whatever is current by then.
    void refresh();

    // The slot menu: ids 1000 + slot, each "<slot + 1>    <name>".
    juce::PopupMenu buildSlotMenu() const;
    void slotMenuChosen (int id);

    int getTargetSlot() const noexcept          { return targetSlot; }
    const juce::MemoryBlock& getProgramToStore() const noexcept { return programToStore; }
    juce::String getSlotText() const            { return slotText; }
    juce::String getNameText() const            { return nameField.getText(); }
    juce::Rectangle<int> getSlotBox() const     { return slotBox; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent&) override {}
    bool keyPressed (const juce::KeyPress&) override { return false; }

    void libButClicked (LibBut* button, int id) override;
    void libButMouseEnter (LibBut*, int) override {}
    void libButMouseExit (LibBut*, int) override {}

    NameField nameField;
    LibBut okButton { "OK", okId, 12.0f };
    LibBut cancelButton { "CANCEL", cancelId, 12.0f };

private:
    juce::String slotLine (int slot) const;

    VoxletAudioProcessor* processor;
    ControlListenerList<textSetCurListener> listeners;
    const juce::Colour background { 0xFF191919 };
    juce::Rectangle<int> slotBox { 0, 140, 280, 30 };
    int targetSlot = 0;
    juce::String slotText;
    juce::MemoryBlock programToStore;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextSetCurCont)
};
