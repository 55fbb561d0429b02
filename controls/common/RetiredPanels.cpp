/*
 * Holds closed panels for deferred deletion. keep detaches a panel at once and schedules an async
 * pass. That pass, the destructor and an explicit deleteAll each free every held panel.
 */
#include "controls/common/RetiredPanels.h"

RetiredPanels::~RetiredPanels()
{
    // The pending pass is cancelled first, so it cannot run on a holder that is being destroyed.
    cancelPendingUpdate();
    deleteAll();
}

void RetiredPanels::keep (std::unique_ptr<juce::Component> panel)
{
    if (panel->isCurrentlyModal (false))
        panel->exitModalState (0);

    panel->setVisible (false);

    if (auto* parent = panel->getParentComponent())
        parent->removeChildComponent (panel.get());

    panels.push_back (std::move (panel));
    triggerAsyncUpdate();
}

// A panel deleted here may retire panels of its own into this holder.
void RetiredPanels::deleteAll()
{
    while (! panels.empty())
    {
        // The vector is moved out before the panels are destroyed. Panels retired during that
        // deletion go into a fresh vector, and the loop repeats until none are left.
        auto going = std::move (panels);
        panels.clear();
    }
}

void RetiredPanels::handleAsyncUpdate()
{
    deleteAll();
}
