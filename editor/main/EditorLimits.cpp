#include "editor/main/EditorLimits.h"
#include "editor/main/EditorSizeRule.h"

namespace
{
    juce::BorderSize<int> frameOf (const juce::ComponentPeer& peer)
    {
        if (const auto frame = peer.getFrameSizeIfPresent())
            return *frame;

        return {};
    }
}

EditorLimits::EditorLimits (const juce::Component& e, AppliedBy by)
    : editor (e), appliedBy (by)
{
    allowForFrame ({});
    startTimer (lookMilliseconds);
}

void EditorLimits::followWindow()
{
    allowForFrame (frameApplied());
}

// A window applies these limits with the system's frame when it has the
// system's title bar and takes its size from them, or is the editor itself.
// The editor's corner adds the frame while the editor is a window of its own.
juce::BorderSize<int> EditorLimits::frameApplied() const
{
    auto* peer = editor.getPeer();

    if (peer == nullptr)
        return {};

    if (appliedBy == AppliedBy::ownCorner)
        return editor.getParentComponent() == nullptr ? frameOf (*peer) : juce::BorderSize<int>();

    if ((peer->getStyleFlags() & juce::ComponentPeer::windowHasTitleBar) == 0)
        return {};

    if (&peer->getComponent() != &editor && peer->getConstrainer() != this)
        return {};

    return frameOf (*peer);
}

void EditorLimits::allowForFrame (juce::BorderSize<int> frame)
{
    if (frame == allowedFrame)
        return;

    allowedFrame = frame;
    setSizeLimits (EditorSizeRule::minWidth + frame.getLeftAndRight(), EditorSizeRule::minHeight + frame.getTopAndBottom(),
                   EditorSizeRule::maxWidth + frame.getLeftAndRight(), EditorSizeRule::maxHeight + frame.getTopAndBottom());
}
