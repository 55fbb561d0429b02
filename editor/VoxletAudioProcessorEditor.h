#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "editor/main/EditorLimits.h"
#include "editor/main/EditorSizeRule.h"
#include "editor/main/OpeningSize.h"

class VoxletAudioProcessor;
class MainComp;

// The window the host shows: the main component filling it, a resize corner
// bound to fixed limits, and the editor's one tooltip window. The size it
// opens at holds through its first moments on screen (OpeningSize).
class VoxletAudioProcessorEditor : public juce::AudioProcessorEditor,
                                   public juce::ChangeListener
{
public:
    explicit VoxletAudioProcessorEditor (VoxletAudioProcessor& p);
    ~VoxletAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void parentHierarchyChanged() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MainComp& getMainComp() const noexcept  { return *mainComp; }
    bool hasSettled() const noexcept        { return openingSize.hasSettled(); }

    static constexpr int minWidth = EditorSizeRule::minWidth, minHeight = EditorSizeRule::minHeight;
    static constexpr int maxWidth = EditorSizeRule::maxWidth, maxHeight = EditorSizeRule::maxHeight;
    static constexpr int cornerSize = 16;

private:
    void fitLimitsToWindow();

    VoxletAudioProcessor& owner;
    EditorLimits boundsConstrainer { *this, EditorLimits::AppliedBy::window };
    EditorLimits cornerLimits { *this, EditorLimits::AppliedBy::ownCorner };
    std::unique_ptr<juce::TooltipWindow> tooltipWindow;
    std::unique_ptr<MainComp> mainComp;
    std::unique_ptr<juce::ResizableCornerComponent> resizeCorner;
    OpeningSize openingSize { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VoxletAudioProcessorEditor)
};
