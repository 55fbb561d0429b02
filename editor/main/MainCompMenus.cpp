#include "editor/main/MainComp.h"

#include "controls/scroll/HorScrollClass.h"
#include "editor/frontpanel/EditorPanel.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "engine/programs/DZR_Program.h"

void MainComp::showMainMenu() {}
juce::PopupMenu MainComp::buildMainMenu()           { return {}; }
void MainComp::mainMenuChosen (int) {}

void MainComp::showEditMenu() {}
juce::PopupMenu MainComp::buildEditMenu()           { return {}; }
void MainComp::editMenuChosen (int) {}

void MainComp::showSendMenu() {}
juce::PopupMenu MainComp::buildSendMenu()           { return {}; }

// Both items also send the program to the instrument.
void MainComp::sendMenuChosen (int id)
{
    if (id == 1)
        reapplyEditBuffer();
    else if (id == 2)
        deviceModel.loadHostProgram();
    else
        return;

    sendCurrentProgram();
}

void MainComp::showSectionMenu() {}
juce::PopupMenu MainComp::buildSectionMenu()        { return {}; }

// Items 1-4: the edit area scrolls to the poly-mode, oscillator, mixer or filter section.
void MainComp::scrollToSection (int item)
{
    static constexpr int sectionEntries[] = { 0, 1, 4, 11 };

    if (item < 1 || item > 4)
        return;

    const auto& xs = deviceModel.parameterTable.sectionFrames[0];
    const int entry = sectionEntries[item - 1];
    const int x = item == 1 || xs.size() <= entry ? 0 : xs[entry];

    if (auto* scroll = editorPanel->getHorizontalScrollBar())
        scroll->setValue (x);

    editorPanel->scrollToStep (x);
}

void MainComp::showModelMenu() {}
juce::PopupMenu MainComp::buildModelMenu()          { return {}; }
void MainComp::modelMenuChosen (int) {}

void MainComp::showCategoryMenu (int, int, int) {}
juce::PopupMenu MainComp::buildCategoryMenu()       { return {}; }
void MainComp::categoryMenuChosen (int, int, int, int) {}

void MainComp::showProgramMenu (int, int) {}
juce::PopupMenu MainComp::buildProgramMenu (int, int) { return {}; }
void MainComp::programMenuChosen (int, int, int) {}

void MainComp::showGroupMenu() {}
juce::PopupMenu MainComp::buildGroupMenu()          { return {}; }
void MainComp::groupMenuChosen (int) {}

void MainComp::showGroupFileMenu() {}
juce::PopupMenu MainComp::buildGroupFileMenu()      { return {}; }
void MainComp::groupFileMenuChosen (int) {}

void MainComp::showTransferMenu() {}
juce::PopupMenu MainComp::buildTransferMenu()       { return {}; }
void MainComp::transferMenuChosen (int) {}

void MainComp::gridEvent (StsGrid*) {}
void MainComp::copyEditBuffer() {}
void MainComp::pasteProgram (int, int, int) {}

void MainComp::reapplyEditBuffer()
{
    auto& group = *deviceModel.programGroup;
    group.setEditBuffer (group.getEditBuffer());
    deviceModel.postStateCode (StateCode::EditBufferChanged);
}
