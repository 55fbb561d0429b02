/*
 * Routes toolbar buttons, edit-bar buttons and keys to the editor's actions. runCommand maps
 * command ids to panels, menus and requests. stsButClicked works out which part a clicked button
 * belongs to before it acts. Keys arrive with a key context id: control keys act only in the main
 * context, while Escape and the arrow keys act on the panel the context names. The edit buffer can
 * also be requested from the instrument or sent to it as SysEx.
 */
#include "editor/main/MainComp.h"

#include "controls/buttons/StsBut.h"
#include "controls/displays/ProgBar.h"
#include "controls/grid/StsGrid.h"
#include "controls/keys/KeyCommandCode.h"
#include "controls/keys/KeyContextId.h"
#include "controls/labels/StsLabel.h"
#include "editor/banks/BankComp.h"
#include "editor/editbar/EditBar.h"
#include "editor/editbar/EnvPanel.h"
#include "editor/frontpanel/EditorPanel.h"
#include "editor/toolbar/AppBar.h"
#include "editor/toolbar/EditorCommand.h"
#include "editor/transfer/WriteSnd.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "engine/programs/SysExPacking.h"
#include "librarian/window/Lib_Manager_Comp.h"
#include "librarian/window/Lib_Manager_Win.h"

namespace
{
    // The id the envelopes toggle reports; stsButClicked also checks the sender, so another button
    // with this id does not toggle the panel.
    constexpr int envelopesButtonId = 818;
}

void MainComp::runCommand (int id)
{
    switch (id)
    {
        case EditorCommand::banks:   toggleProgramBanks(); break;
        case EditorCommand::file:    showMainMenu(); break;
        case EditorCommand::edit:    showEditMenu(); break;
        case EditorCommand::midi:    showMidiSettings(); break;
        case EditorCommand::param:   showSectionMenu(); break;
        case EditorCommand::send:    showSendMenu(); break;
        case EditorCommand::receive: requestEditBuffer(); break;
        case EditorCommand::write:   showWriteDialog(); break;
        case EditorCommand::model:   showModelMenu(); break;
        default: break;
    }
}

void MainComp::stsButClicked (StsBut* button, int id)
{
    if (id == envelopesButtonId && button == editBar->getEnvelopesButton())
    {
        auto* envelopes = editBar->getEnvPanel();
        envelopes->setVisible (! envelopes->isVisible());
        editBar->repaint();
        return;
    }

    // Command buttons are checked first; the later checks cover the write dialog, the progress box
    // and the banks panel.
    if (appBar->isCommandButton (button))
        return runCommand (id);

    // A true result from the dialog ends routing here; false lets the later checks try the button.
    if (writeDialogOpen && writeDialogButtonClicked (button))
        return;

    if (progressBox != nullptr && button == &progressBox->cancelButton)
        return endTransfer();

    // The banks OK button closes the panel through the same toggle that opens it.
    if (banksOpen && button == &banksPanel->getOkButton())
        toggleProgramBanks();
}

//==============================================================================
bool MainComp::keyCommand (int contextId, int keyCode, bool, bool, bool ctrl, bool command)
{
    // With Ctrl or Command held, only the main context takes the key and any other context reports
    // it unused; shift and alt are ignored.
    if (ctrl || command)
        return contextId == KeyContextId::main && controlKeyCommand (keyCode);

    return plainKeyCommand (contextId, keyCode);
}

// Ctrl (or command) with a letter, in the main context.
bool MainComp::controlKeyCommand (int keyCode)
{
    // Letters are compared upper-cased, so Ctrl+t and Ctrl+T do the same.
    switch (juce::CharacterFunctions::toUpperCase ((juce::juce_wchar) keyCode))
    {
        // The edit buffer is first re-applied, refreshing the views and posting EditBufferChanged,
        // then sent.
        case 'T': reapplyEditBuffer(); sendCurrentProgram(); return true;
        case 'R': requestEditBuffer(); return true;
        case 'W': showWriteDialog(); return true;
        case 'H': showModelMenu(); return true;
        case 'F':
        case 'N': openProgramFinder(); return true;
        default:  return false;
    }
}

bool MainComp::plainKeyCommand (int contextId, int keyCode)
{
    using namespace KeyCommandCode;

    switch (keyCode)
    {
        // Reported as handled without any action.
        case returnKey: case left: case right: case f1 + 7:
            return true;

        case escape:
            escapeKey (contextId);
            return true;

        case up:
        case down:
            arrowKey (contextId, keyCode == up ? -1 : 1);
            return true;

        // F1 to F4 scroll the surface to sections 1 to 4, but only in the main context; elsewhere
        // they are still reported as handled.
        case f1: case f1 + 1: case f1 + 2: case f1 + 3:
            if (contextId == KeyContextId::main)
                editorPanel->scrollToSection (keyCode - f1 + 1);
            return true;

        case f1 + 4: showPresetManager(); return true;
        case f1 + 5: toggleProgramBanks(); return true;
        case f1 + 6: showMidiSettings(); return true;
        default:     return false;
    }
}

// Escape closes the panel of its context; both librarian pages only hide the window, which is
// kept.
void MainComp::escapeKey (int contextId)
{
    switch (contextId)
    {
        case KeyContextId::programBanks: closeProgramBanks(); break;
        case KeyContextId::writeDialog:  closeWriteDialog(); break;
        case KeyContextId::aboutBox:     closeAbout(); break;
        case KeyContextId::libraryPage:
        case KeyContextId::presetBankPage:
            if (librarianWindow != nullptr)
                librarianWindow->setVisible (false);
            break;
        default: break;
    }
}

void MainComp::arrowKey (int contextId, int step)
{
    // Up adds -1 and down adds 1 to the grid's selected row; from row 3, down selects row 4.
    auto moveSelection = [step] (StsGrid& grid) { grid.selectRow (grid.getSelectedRow() + step); };

    switch (contextId)
    {
        case KeyContextId::programBanks:
            moveSelection (banksPanel->getGrid());
            break;
        case KeyContextId::writeDialog:
            if (writeDialog != nullptr)
                moveSelection (writeDialog->getGrid());
            break;
        case KeyContextId::libraryPage:
            if (librarianWindow != nullptr)
                librarianWindow->getContent().stepLibraryListSelection (step);
            break;
        case KeyContextId::presetBankPage:
            if (librarianWindow != nullptr)
                librarianWindow->getContent().stepPresetListSelection (step);
            break;
        default: break;
    }
}

//==============================================================================
void MainComp::requestEditBuffer()
{
    deviceModel.sendDeviceRequest (6, 0, 0);
}

juce::MemoryBlock MainComp::editBufferSnapshot() const
{
    // The block is returned by value, so the lock is held only while the copy is made.
    const juce::ScopedLock sl (deviceModel.deviceLock);
    return deviceModel.programGroup->getEditBufferBlock();
}

// The edit buffer to the instrument as an edit-buffer dump, when an output is open.
void MainComp::sendCurrentProgram()
{
    auto* ports = deviceModel.midiPorts.get();

    // With no ports or a closed output nothing is sent and nothing is reported.
    if (ports == nullptr || ! ports->isOutputOpen())
        return;

    const auto record = editBufferSnapshot();
    // The record is packed by packSysEx7, since SysEx data bytes must keep their top bit clear.
    ports->sendSysEx (SysExPacking::packSysEx7 (static_cast<const juce::uint8*> (record.getData()), record.getSize()));
}

void MainComp::updateChannelLabel()
{
    // midiChannel is atomic; load() reads its current value for the label.
    appBar->getChannelLabel().setText ("Channel: " + juce::String (deviceModel.midiChannel.load()));
    appBar->getChannelLabel().repaint();
}
