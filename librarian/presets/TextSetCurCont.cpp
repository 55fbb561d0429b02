/*
 * Runs the SET CURRENT dialog. refresh captures the working copy's block, its name and the host's
 * current slot. A click inside the slot box shows a menu of every host program to choose the
 * target. OK sends the target slot to the listeners, which take the captured program through
 * getProgramToStore.
 */
#include "librarian/presets/TextSetCurCont.h"
#include "controls/look/Fonts.h"
#include "controls/menus/MenuShowing.h"
#include "engine/processor/VoxletAudioProcessor.h"

// Menu ids are offset so slot 0 does not get id 0, which PopupMenu uses for a dismissed menu.
static constexpr int slotMenuBase = 1000;

TextSetCurCont::TextSetCurCont (VoxletAudioProcessor* owner)
    : processor (owner)
{
    nameField.setMultiLine (false);
    nameField.setFont (Fonts::arial (16.0f));
    addAndMakeVisible (nameField);

    for (auto* b : { &okButton, &cancelButton })
    {
        b->addListener (this);
        addAndMakeVisible (b);
    }
}

TextSetCurCont::~TextSetCurCont() = default;

juce::String TextSetCurCont::slotLine (int slot) const
{
    // Slots are shown one-based: slot 0 reads "1    " followed by its name.
    return juce::String (slot + 1) + "    " + processor->deviceModel.programGroup->getProgramName (slot);
}

void TextSetCurCont::refresh()
{
    auto& model = processor->deviceModel;
    // The block is captured once, so changes made after opening do not alter what OK stores.
    programToStore = model.programGroup->getEditBufferBlock();
    auto name = model.programGroup->getEditBufferName();

    // An empty name or a name starting with "---" is shown as "Untitled".
    if (name.isEmpty() || name.startsWith ("---"))
        name = "Untitled";

    nameField.setText (name.trimEnd(), false);
    targetSlot = model.getHostProgramIndex();
    slotText = slotLine (targetSlot);
    resized();
    repaint();
}

void TextSetCurCont::resized()
{
    const int w = getWidth();
    // Controls are centred in a 280-wide column; a width of 400 puts the field at x 60.
    nameField.setBounds ((w - 280) / 2, 64, 280, 24);
    slotBox.setX ((w - 280) / 2);
    okButton.setBounds ((w - 220) / 2, 256, 100, 34);
    cancelButton.setBounds ((w - 220) / 2 + 120, 256, 100, 34);
}

void TextSetCurCont::paint (juce::Graphics& g)
{
    const int w = getWidth();
    g.fillAll (background);

    const juce::Rectangle<int> frame (slotBox.getX() - 1, 139, 282, 34);
    g.setColour (juce::Colours::black);
    g.fillRect (frame);
    g.setColour (juce::Colours::white);
    g.drawRect (frame, 1);

    g.setFont (juce::Font (20.0f));
    g.drawText (slotText, slotBox, juce::Justification::centred, true);

    g.setFont (juce::Font (24.0f));
    g.drawText ("Preset name:", juce::Rectangle<int> (20, 24, w - 40, 30), juce::Justification::centred, false);
    g.drawText ("Replace:", juce::Rectangle<int> (20, 24, w - 40, 180), juce::Justification::centred, false);
}

juce::PopupMenu TextSetCurCont::buildSlotMenu() const
{
    juce::PopupMenu menu;

    for (int slot = 0; slot < VoxletAudioProcessor::numHostPrograms; ++slot)
        menu.addItem (slotMenuBase + slot, slotLine (slot));

    return menu;
}

void TextSetCurCont::slotMenuChosen (int id)
{
    // A dismissed menu returns 0, which gives slot -1000 and is rejected below.
    const auto slot = id - slotMenuBase;

    if (! juce::isPositiveAndBelow (slot, VoxletAudioProcessor::numHostPrograms))
        return;

    targetSlot = slot;
    slotText = slotLine (slot);
    repaint();
}

void TextSetCurCont::mouseDown (const juce::MouseEvent& e)
{
    const auto p = e.getPosition();
    // The comparisons are strict, so a click exactly on the box's edge opens no menu.
    const bool strictlyInside = p.x > slotBox.getX() && p.x < slotBox.getRight()
                             && p.y > slotBox.getY() && p.y < slotBox.getBottom();

    if (! strictlyInside)
        return;

    MenuShowing::showAsync (buildSlotMenu(), this, [this] (int id) { slotMenuChosen (id); });
}

void TextSetCurCont::libButClicked (LibBut*, int id)
{
    if (id == okId)
    {
        const auto slot = targetSlot;
        listeners.call (*this, [slot] (textSetCurListener& l) { l.textSetCurOk (slot); });
    }
    else if (id == cancelId)
    {
        listeners.call (*this, [] (textSetCurListener& l) { l.textSetCurCancel(); });
    }
}
