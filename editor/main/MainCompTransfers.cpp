#include "editor/main/MainComp.h"

#include "controls/displays/ProgBar.h"
#include "controls/grid/StsGrid.h"
#include "controls/keys/KeyContextId.h"
#include "editor/banks/BankComp.h"
#include "editor/editbar/LCD_Comp.h"
#include "editor/transfer/GroupTransfer.h"
#include "editor/transfer/ProgramWrite.h"
#include "editor/transfer/TransferKind.h"
#include "editor/transfer/TransmitPlan.h"
#include "editor/transfer/WriteSnd.h"
#include "engine/parameters/ValueTexts.h"
#include "engine/processor/VoxletAudioProcessor.h"

#include <utility>

namespace
{
    constexpr int pacingIntervalMs = 100;
    constexpr int transmitRunning = 100;

    // The transmit states in which the pacing timer counts its ticks.
    bool isPacedState (int state)    { return state == transmitRunning || state == 107; }
}

//==============================================================================
// One transfer at a time; the modal progress box takes all input until it ends.
void MainComp::startTransfer (int kind, int group, int sourceGroup)
{
    if (deviceModel.transferActive || progressBox != nullptr)
        return;

    if (! TransferKind::isReceive (kind) && ! TransferKind::isTransmit (kind))
        return;

    progressBox = std::make_unique<ProgBar> (getWidth(), getHeight());
    addAndMakeVisible (*progressBox);
    transmitSourceGroup = sourceGroup >= 0 ? sourceGroup : deviceModel.currentGroup.load();

    progressBox->setAlwaysOnTop (true);
    progressBox->cancelButton.addListener (this);
    progressBox->enterModalState (true);

    // The librarian's window, kept on top of every other, would cover the box
    // and its CANCEL and could not be moved while the box is up.
    librarianHiddenForTransfer = librarianWindow != nullptr && librarianWindow->isVisible();

    if (librarianHiddenForTransfer)
        librarianWindow->setVisible (false);

    GroupTransfer::begin (deviceModel, kind, group);

    if (TransferKind::isTransmit (kind))
        startTransmitPacing (TransferKind::firstGroup (kind, group));
}

// For the end of a transfer and for CANCEL; the progress box may be closing
// from its own button. A receive's answer still on its way is dropped when it comes.
void MainComp::endTransfer()
{
    deviceModel.stopTransfer();
    retiredPanels.retire (progressBox);

    if (deviceModel.transmitPacing)
    {
        deviceModel.transmitPacing = false;
        stopTimer();
    }

    deviceModel.transmitState = 0;

    if (std::exchange (librarianHiddenForTransfer, false) && librarianWindow != nullptr)
        librarianWindow->setVisible (true);
}

void MainComp::startTransmitPacing (int group)
{
    deviceModel.transmitState = transmitRunning;
    deviceModel.transmitStartGroup = group;
    deviceModel.transmitTicks = 0;
    transmitSent = 0;
    deviceModel.transmitPacing = true;
    startTimer (pacingIntervalMs);
}

void MainComp::timerCallback()
{
    if (! isPacedState (deviceModel.transmitState))
        return;

    ++deviceModel.transmitTicks;
    sendNextTransmitProgram();
}

// One program per tick. With no output open nothing is sent and the transmit
// waits, as a receive does, until CANCEL.
void MainComp::sendNextTransmitProgram()
{
    if (! deviceModel.transferActive || deviceModel.midiPorts == nullptr || ! deviceModel.midiPorts->isOutputOpen())
        return;

    const auto step = TransmitPlan::step (deviceModel.transferMode, transmitSourceGroup,
                                          deviceModel.transmitStartGroup, transmitSent);
    if (! step)
        return;

    ++transmitSent;
    const auto record = deviceModel.getGroup (step->sourceGroup)->getProgram (step->program);
    deviceModel.sendProgramDump (step->destinationGroup, step->program, record);
    deviceModel.postStateCode (StateCode::transferProgress (step->destinationGroup, step->program));

    if (step->last)
        deviceModel.postStateCode (StateCode::TransferFinished);
}

void MainComp::showTransferProgress (int group, int program)
{
    if (progressBox != nullptr)
        progressBox->setProgress (program, programLocationText (group, program));
}

//==============================================================================
void MainComp::showWriteDialog()
{
    if (deviceModel.transferActive)
        return;

    closeAbout();
    closeMidiSettings();
    closeProgramBanks();

    if (writeDialogOpen)
        return closeWriteDialog();

    const auto* programs = deviceModel.programGroup.get();
    const auto category = (int) programs->getEditBuffer()[ProgramRecord::categoryOffset];
    const int group = deviceModel.currentGroup, program = deviceModel.currentProgram;

    writeDialog = std::make_unique<WriteSnd> (&owner, group, program, programs->getEditBufferName(), category);
    writeDialog->setBounds (0, 24, getWidth(), getHeight());
    addChildComponent (*writeDialog);
    writeDialogOpen = true;

    auto& grid = writeDialog->getGrid();
    grid.fillProgramGrid (grid.getListMode(), grid.getListValue());
    setKeyContext (KeyContextId::writeDialog);
    writeDialog->setAlwaysOnTop (true);
    writeDialog->getProgramDisplay().addChangeListener (this);
    writeDialog->getWriteButton().addListener (this);
    writeDialog->getCancelButton().addListener (this);

    grid.selectRow (program);

    if (program >= 0)
        grid.setFirstVisibleRow (juce::jmin (program, grid.getNumRows() - 1));

    writeDialog->layoutWriteDialog (getWidth(), getHeight() - 24);
    setKeyContext (KeyContextId::writeDialog);
    writeDialog->setVisible (true);
}

void MainComp::closeWriteDialog()
{
    if (! writeDialogOpen)
        return;

    writeDialogOpen = false;
    setKeyContext (KeyContextId::main);
    writeDialog->getProgramDisplay().removeChangeListener (this);
    retiredPanels.retire (writeDialog);
}

bool MainComp::writeDialogButtonClicked (StsBut* button)
{
    if (writeDialog == nullptr)
        return false;

    if (button == &writeDialog->getWriteButton())
    {
        writeProgramFromDialog();
        return true;
    }

    if (button == &writeDialog->getCancelButton())
    {
        closeWriteDialog();
        return true;
    }

    return false;
}

// The program the dialog was opened for, with the dialog's name and category,
// goes into the chosen slot and to the instrument; that slot becomes the
// current program.
void MainComp::writeProgramFromDialog()
{
    const auto& display = writeDialog->getProgramDisplay();
    const int group = display.getGroup(), program = display.getProgram();

    if (juce::isPositiveAndBelow (group, ProgramRecord::numGroups)
        && juce::isPositiveAndBelow (program, ProgramRecord::programsPerGroup))
    {
        const auto record = ProgramWrite::renamedCopy (writeDialog->getProgramToWrite(),
                                                       writeDialog->getName(), display.getCategory());
        deviceModel.getGroup (group)->setProgram (program, record);
        deviceModel.sendProgramDump (group, program, record);
        deviceModel.currentGroup = group;
        deviceModel.currentProgram = program;
        deviceModel.postStateCode (StateCode::GroupDataChanged);
    }

    if (banksOpen)
        banksPanel->getGrid().repaint();

    closeWriteDialog();
}

// Code 2: the name was clicked; code 3: the category.
bool MainComp::writeDialogDisplayChanged (juce::ChangeBroadcaster* source)
{
    if (! writeDialogOpen || writeDialog == nullptr || source != &writeDialog->getProgramDisplay())
        return false;

    const auto code = writeDialog->getProgramDisplay().getCode();

    if (code == 2)
        writeDialog->openRenameBox();
    else if (code == 3)
        showCategoryMenu (89, writeDialog->getProgramDisplay().getGroup(), writeDialog->getProgramDisplay().getProgram());

    return true;
}
