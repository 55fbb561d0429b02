#pragma once

#include "controls/buttons/StsBut.h"
#include "controls/dialogs/NameField.h"

// The inline rename box of the write dialog: a 16-character name field with
// Cancel (id 1113) and OK (id 1111). The owner listens to both buttons and
// reads the editor's text.
class RenameCnt : public juce::Component
{
public:
    RenameCnt (int x, int y, const juce::String& name);

    void paint (juce::Graphics& g) override;

    static constexpr int okId = 1111, cancelId = 1113;
    static constexpr int maxNameLength = 16;

    StsBut okButton { "OK", okId, StsBut::pictureStyle };
    StsBut cancelButton { "Cancel", cancelId, StsBut::pictureStyle };
    NameField nameEditor;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RenameCnt)
};
