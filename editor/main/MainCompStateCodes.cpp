/*
 * Drains the state codes that deviceModel queues and turns each one into a UI update on the
 * message thread. deviceStateChanged only schedules an async update. handleAsyncUpdate takes all
 * queued codes and passes each to handleStateCode, which sorts it by numeric range into a host
 * MIDI event, a parameter change or a status code. Status codes are then split by their upper bits
 * into refreshes, status text, transfer steps and keyboard updates.
 */
#include "editor/main/MainComp.h"
#include "engine/files/UnreadableFilesNotice.h"

#include "controls/grid/StsGrid.h"
#include "controls/keyboard/KeyBrd.h"
#include "controls/keyboard/OctaveKeyClass.h"
#include "controls/keyboard/VelIndClass.h"
#include "controls/keyboard/WheelCnt.h"
#include "controls/labels/StsLabel.h"
#include "editor/banks/BankComp.h"
#include "editor/frontpanel/EditSurface.h"
#include "editor/frontpanel/EditorPanel.h"
#include "editor/settings/MIDI_Setup.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "librarian/window/Lib_Manager_Comp.h"
#include "librarian/window/Lib_Manager_Win.h"

namespace
{
    constexpr juce::uint32 lastMidiEventCode = 0x0FEFFFFF;
    constexpr juce::uint32 firstHandledStatusCode = 0x3FFFFFFF;
    constexpr juce::uint32 parameterChangedKind = 0x100;
    constexpr int highestProgramParameter = 99;
}

// May run on any thread: only schedules the drain.
void MainComp::deviceStateChanged()
{
    triggerAsyncUpdate();
}

void MainComp::handleAsyncUpdate()
{
    for (auto code : deviceModel.takeStateCodes())
        handleStateCode (code);
}

void MainComp::handleStateCode (int signedCode)
{
    const auto code = (juce::uint32) signedCode;

    // Ranges are compared unsigned: a negative code converts to a value above 0x3FFFFFFF and is
    // handled as a status code, while codes between the ranges, other than parameter changes, fall
    // through and are dropped.
    if (code <= lastMidiEventCode)
        return handleMidiEventCode (signedCode);

    if ((code >> 20) == parameterChangedKind)
    {
        // Example: 0x10012C40 has top bits 0x100, parameter (0x10012C40 >> 10) & 0x7FF = 75 and
        // value 0x40 = 64; bits 8 and 9 are used by neither field.
        const int parameter = (int) ((code >> 10) & 0x7FF);

        if (parameter > highestProgramParameter)
            return;

        const int value = (int) (code & 0xFF);
        editorPanel->getSurface()->updateParameterControl (parameter, value);

        if (banksOpen)
            if (auto* preview = banksPanel->getPreview())
                preview->updateParameterControl (parameter, value);

        return;
    }

    if (code > firstHandledStatusCode)
        handleStatusCode (signedCode);
}

// A host MIDI message: the kind is the status byte's high nibble, taken before
// the channel is added back, so channel 16 never reads as the next kind.
void MainComp::handleMidiEventCode (int code)
{
    // Example: CC 1 on channel 16 has status 0xBF and is stored as 0xC0 in the top bits;
    // subtracting 1 gives 0xBF, and & 0xF0 gives 0xB0.
    const int status = (code >> 20) - 1;
    const int kind = status & 0xF0;
    const int first = (code >> 7) & 0x7F;
    const int second = code & 0x7F;

    if (kind == 0xB0 && first == 1)
        keyboard->getModulationWheel().setValue (second, false);
    else if (kind == 0xE0)
        keyboard->getPitchWheel().setValue (first, false);
}

void MainComp::showStatusText (const juce::String& text)
{
    const auto notice = unreadableFilesNotice (deviceModel.getUnreadableFiles());
    // Any unreadable-files notice is appended after three spaces; the MIDI settings label gets
    // only the plain text.
    keyboard->setStatusText (notice.isEmpty() ? text : text + "   " + notice);

    if (midiSetupOpen && midiSetup != nullptr)
    {
        midiSetup->getStatusLabel().setText (text);
        midiSetup->getStatusLabel().repaint();
    }
}

void MainComp::handleStatusCode (int code)
{
    // Example: 0x44012305 gives kind 0x440 and group 0x440, so showTransferProgress gets group
    // 0x23 and program 0x05.
    const int kind = (code >> 20) & 0xFFF;
    const int group = kind & 0xFF0;

    switch (group)
    {
        case 0x400: refreshFromEditBuffer(); break;
        case 0x410: showStatusText (onLineText); break;
        case 0x420: showStatusText (offLineText); break;
        case 0x430: endTransfer(); break;
        case 0x440: showTransferProgress ((code >> 8) & 0xFF, code & 0xFF); break;
        case 0x480: updateChannelLabel(); break;
        case 0x460: banksPanel->getGrid().refill(); break;
        case 0x500:
            if (librarianWindow != nullptr && librarianWindow->getContent().hasPresetBankPage())
                librarianWindow->getContent().showHostProgramInPresetList();
            break;
        // The low nibble picks the keyboard update: for example, kind 0x521 gives 1, which updates
        // the velocity bar.
        case 0x520: handleKeyboardCode (kind & 0xF); break;
        default: break;
    }
}

void MainComp::handleKeyboardCode (int which)
{
    switch (which)
    {
        // The values come from the stored preferences, not from the state code.
        case 1: keyboard->getVelocityBar().setValue (deviceModel.getPreferenceByte (PreferencesLayout::keyboardVelocity)); break;
        case 2: keyboard->getOctaveChooser().setBaseNote (deviceModel.getPreferenceByte (PreferencesLayout::keyboardBaseNote)); break;
        case 3:
        case 4: openProgramFinder(); break;
        default: break;
    }
}
