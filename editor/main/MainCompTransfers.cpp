#include "editor/main/MainComp.h"

#include "controls/displays/ProgBar.h"
#include "editor/main/RetirePanel.h"
#include "editor/transfer/WriteSnd.h"
#include "engine/processor/VoxletAudioProcessor.h"

void MainComp::startTransfer (int, int) {}

void MainComp::endTransfer()
{
    deviceModel.transferActive = false;
    deviceModel.bulkReceive = false;
    retirePanel (progressBox);
    deviceModel.transferMode = -1;

    if (deviceModel.transmitPacing)
    {
        deviceModel.transmitPacing = false;
        stopTimer();
    }
}

void MainComp::startTransmitPacing (int) {}
void MainComp::timerCallback() {}
void MainComp::showTransferProgress (int, int) {}
void MainComp::showWriteDialog() {}

void MainComp::closeWriteDialog()
{
    if (! writeDialogOpen)
        return;

    writeDialogOpen = false;
    retirePanel (writeDialog);
}

bool MainComp::writeDialogButtonClicked (StsBut*)                  { return false; }
bool MainComp::writeDialogDisplayChanged (juce::ChangeBroadcaster*) { return false; }
