#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <vector>

class TextInputCont;

// The questions a page's one prompt box was showing when a newer question
// took the box. Each is kept as the box showed it (texts, typed name, caret,
// captions, category, id and type, an overlay of the page in front of it),
// with what the page holds for it, and comes back as it was, the last covered
// first, once an answer leaves the box hidden. Its name field then takes the
// keys again.
class KeptPrompts
{
public:
    // Puts back what the page held for a question (the record it names, the
    // answer a file dialog waits for).
    using PageState = std::function<void()>;

    // Shows the page's box over the page, with or without its name field.
    using OpenBox = std::function<TextInputCont& (bool withNameField)>;

    // Before a question fills the box: keeps the one it shows, if any.
    void keepShown (TextInputCont& box, PageState restorePage);

    // After an answer: when the box was left hidden, the last kept question
    // comes back in it.
    void bringBackIfHidden (const TextInputCont* box, const OpenBox& open);

private:
    struct Kept
    {
        juce::String message, name, okCaption, noCaption, cancelCaption;
        int category = -1, id = 0, type = 0;
        bool nameShown = false;
        juce::Range<int> selection;
        int caret = 0;
        juce::Component::SafePointer<juce::Component> inFront;   // an overlay of the page over the box
        PageState restorePage;
    };

    static void showAgain (Kept& k, TextInputCont& box);

    std::vector<Kept> kept;
};
