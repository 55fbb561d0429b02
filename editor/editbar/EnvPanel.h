#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class VoxletAudioProcessor;
class Envel;

// The two envelope graphs of the edit bar.
class EnvPanel : public juce::Component,
                 public juce::ChangeListener
{
public:
    explicit EnvPanel (VoxletAudioProcessor* owner);
    ~EnvPanel() override;

    void refreshFromProgram();

    Envel* getFilterGraph() const noexcept     { return filterGraph.get(); }
    Envel* getAmplifierGraph() const noexcept  { return amplifierGraph.get(); }

    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

private:
    VoxletAudioProcessor* owner;
    std::unique_ptr<Envel> amplifierGraph, filterGraph;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvPanel)
};
