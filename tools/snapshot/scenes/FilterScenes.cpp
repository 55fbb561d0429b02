/*
 * Registers snapshot scenes for the library's category filter panel and for its prompt box.
 * categoryPanel lays out a fixed-size CatContainer and can fill in its count labels. promptBox
 * sets the name field's visibility before calling setup and returns the box without any backdrop.
 * Six named Registrar objects register the scenes at static initialisation.
 */
#include "tools/snapshot/SnapshotScene.h"
#include "librarian/filter/CatContainer.h"
#include "librarian/filter/TextInputCont.h"

// The category filter as the library page shows it, and the prompt box with
// each kind of question.
// Named, not anonymous: the scene files compile together.
namespace FilterScenes
{
std::unique_ptr<juce::Component> categoryPanel (bool withCounts)
{
    auto panel = std::make_unique<CatContainer>();
    panel->setSize (440, 380);
    // layoutButtons runs after setSize, so the buttons are placed within 440 by 380.
    panel->layoutButtons();

    if (withCounts)
    {
        // A zero count leaves its label empty rather than showing 0. The twenty counts sum to 105,
        // which is the figure written into the all label.
        const int counts[] = { 12, 4, 0, 31, 2, 7, 0, 5, 18, 1, 0, 3, 9, 0, 6, 2, 0, 0, 1, 4 };

        for (int i = 0; i < 20; ++i)
            panel->countLabel (i).text = counts[i] > 0 ? juce::String (counts[i]) : juce::String();

        panel->countLabel (CatContainer::allIndex).text = "Size: 105";
    }

    return panel;
}

// Which buttons and text appear is decided by setup. The scenes vary it by passing empty strings
// for cancel, ok or no and by passing either -1 or a category number. The message scene fills only
// the no slot.
std::unique_ptr<juce::Component> promptBox (const juce::String& message, const juce::String& name,
                                            const juce::String& cancel, const juce::String& ok,
                                            const juce::String& no, int category, bool withNameField)
{
    auto box = std::make_unique<TextInputCont>();
    box->nameField.setVisible (withNameField);
    box->setup (message, name, cancel, ok, no, category, 1, 0);
    return box;
}

const Snapshot::Registrar panel ("filter-category-panel", [] (Snapshot::Context&) { return categoryPanel (true); });
const Snapshot::Registrar panelEmpty ("filter-category-panel-no-counts", [] (Snapshot::Context&) { return categoryPanel (false); });

const Snapshot::Registrar rename ("prompt-rename-with-category", [] (Snapshot::Context&)
{
    return promptBox ("Rename Warm Pad:", "Warm Pad", "CANCEL", "OK", {}, 3, true);
});

const Snapshot::Registrar question ("prompt-yes-no-cancel", [] (Snapshot::Context&)
{
    return promptBox ("Append Programs? ", {}, "CANCEL", "YES", "NO", -1, false);
});

const Snapshot::Registrar message ("prompt-message-single-ok", [] (Snapshot::Context&)
{
    return promptBox ("Warm Pad          Program already exists in the library. ", {}, {}, {}, "OK", -1, false);
});

const Snapshot::Registrar unassigned ("prompt-category-unassigned", [] (Snapshot::Context&)
{
    return promptBox ("Program name: ", "Brass Stab ", "CANCEL", "OK", {}, 0, true);
});
}
