#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Closes a panel that may be closing from inside its own callback: it leaves
// the modal state, is hidden and detached at once, and is deleted on the next
// message-loop pass, when no call of it is running any more.
template <typename PanelType>
void retirePanel (std::unique_ptr<PanelType>& panel)
{
    if (panel == nullptr)
        return;

    if (panel->isCurrentlyModal (false))
        panel->exitModalState (0);

    panel->setVisible (false);

    if (auto* parent = panel->getParentComponent())
        parent->removeChildComponent (panel.get());

    std::shared_ptr<PanelType> retired (panel.release());
    juce::MessageManager::callAsync ([retired] {});
}
