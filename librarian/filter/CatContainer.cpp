/*
 * Builds the category panel. The constructor creates every button and count label at once, shows
 * only the first numShownCategories and ALL, and listens to every button. layoutButtons places
 * them on a grid. changeListenerCallback turns a button's change message into categorySelected
 * with that button's index.
 */
#include "librarian/filter/CatContainer.h"
#include "engine/parameters/ValueTexts.h"

static bool isShown (int index)
{
    // Indices 20 to 26 exist but stay hidden, so ALL at 27 keeps the last cell of the seven-row
    // grid.
    return index < CatContainer::numShownCategories || index == CatContainer::allIndex;
}

juce::String CatContainer::captionFor (int index)
{
    // Index 0 shows "--f--" in place of a category name.
    if (index == 0)
        return "--f--";

    if (index == allIndex)
        return "ALL";

    return categoryName (index).toUpperCase();
}

CatContainer::CatContainer()
{
    setBufferedToImage (true);

    for (int i = 0; i < numButtons; ++i)
    {
        auto* b = buttons.add (new StBut (captionFor (i), i));
        addChildComponent (b);

        auto* label = countLabels.add (new SimpleLabel (12.0f, background, juce::Font::plain,
                                                        juce::Justification::centred));
        addChildComponent (label);
    }

    for (int i = 0; i < numButtons; ++i)
    {
        buttons[i]->addChangeListener (this);
        buttons[i]->setSize (buttonWidth, buttonHeight);
        countLabels[i]->setSize (buttonWidth, buttonHeight);
        buttons[i]->setVisible (isShown (i));
        countLabels[i]->setVisible (isShown (i));
    }
}

CatContainer::~CatContainer()
{
    // The buttons live on until the member arrays are destroyed after this body, so they stop
    // calling back into this panel first.
    for (auto* b : buttons)
        b->removeChangeListener (this);
}

void CatContainer::addListener (CatListener* listener)
{
    listeners.add (listener);
}

void CatContainer::layoutButtons()
{
    for (int i = 0; i < numButtons; ++i)
    {
        // Index 9 lies in column 1 of row 2: the button at x = 110, y = 92, and its label at y =
        // 110.
        const int x = 110 * (i % 4);
        const int y = 46 * (i / 4);
        buttons[i]->setButtonBounds (x, y, buttonWidth, buttonHeight);
        countLabels[i]->setBounds (x, y + buttonHeight, buttonWidth, buttonHeight);
    }
}

void CatContainer::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void CatContainer::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int i = 0; i < numButtons; ++i)
    {
        // The sender is found by its pointer; a source that is not one of the buttons is ignored.
        if (buttons[i] != source)
            continue;

        listeners.call (*this, [i] (CatListener& l) { l.categorySelected (i); });
        return;
    }
}
