#include "librarian/filter/KeptPrompts.h"
#include "librarian/filter/TextInputCont.h"

static juce::String captionShown (const LibBut& button)
{
    return button.isVisible() ? button.getCaption() : juce::String();
}

// The lowest visible sibling above the box, such as the SET CURRENT dialog.
static juce::Component* visibleSiblingInFront (juce::Component& box)
{
    auto* parent = box.getParentComponent();

    if (parent == nullptr)
        return nullptr;

    for (int i = parent->getIndexOfChildComponent (&box) + 1; i < parent->getNumChildComponents(); ++i)
        if (auto* sibling = parent->getChildComponent (i); sibling->isVisible())
            return sibling;

    return nullptr;
}

void KeptPrompts::keepShown (TextInputCont& box, PageState restorePage)
{
    if (! box.isVisible())
        return;

    Kept k;
    k.message = box.getMessageText();
    k.name = box.getNameText();
    k.okCaption = captionShown (box.okButton);
    k.noCaption = captionShown (box.noButton);
    k.cancelCaption = captionShown (box.cancelButton);
    k.category = box.isCategoryShown() ? box.getCategory() : -1;
    k.id = box.getPromptId();
    k.type = box.getPromptType();
    k.nameShown = box.nameField.isVisible();
    k.selection = box.nameField.getHighlightedRegion();
    k.caret = box.nameField.getCaretPosition();
    k.inFront = visibleSiblingInFront (box);
    k.restorePage = std::move (restorePage);
    kept.push_back (std::move (k));
}

void KeptPrompts::bringBackIfHidden (const TextInputCont* box, const OpenBox& open)
{
    if (kept.empty() || (box != nullptr && box->isVisible()))
        return;

    auto k = std::move (kept.back());
    kept.pop_back();
    showAgain (k, open (k.nameShown));
}

void KeptPrompts::showAgain (Kept& k, TextInputCont& box)
{
    box.setup (k.message, k.name, k.cancelCaption, k.okCaption, k.noCaption, k.category, k.id, k.type);

    if (k.restorePage != nullptr)
        k.restorePage();

    const bool covered = k.inFront != nullptr && k.inFront->isVisible()
                      && k.inFront->getParentComponent() == box.getParentComponent();

    if (covered)
        box.toBehind (k.inFront);

    // Typing goes on in the name field, where it stopped. While the box was
    // covered the keys went elsewhere (its name field hidden, or the file
    // dialog holding them), so the field takes them back.
    if (k.nameShown && ! covered)
        box.nameField.grabKeyboardFocus();

    if (k.selection.isEmpty())
        box.nameField.setCaretPosition (k.caret);
    else
        box.nameField.setHighlightedRegion (k.selection);
}
