#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

// Panels their owner has closed, perhaps from inside their own callbacks: each
// leaves the modal state and is hidden and detached at once, and is deleted on
// the next pass of the message loop, when no call of it is running any more.
// Whatever is still held goes when the owner calls deleteAll (early in its
// destructor, before anything the panels might reach) or when this goes.
class RetiredPanels : private juce::AsyncUpdater
{
public:
    RetiredPanels() = default;
    ~RetiredPanels() override;

    // Takes the panel out of its slot; nothing when the slot is empty.
    template <typename PanelType>
    void retire (std::unique_ptr<PanelType>& panel)
    {
        if (panel != nullptr)
            keep (std::unique_ptr<juce::Component> (panel.release()));
    }

    void deleteAll();

private:
    void keep (std::unique_ptr<juce::Component> panel);
    void handleAsyncUpdate() override;

    std::vector<std::unique_ptr<juce::Component>> panels;

    JUCE_DECLARE_NON_COPYABLE (RetiredPanels)
};
