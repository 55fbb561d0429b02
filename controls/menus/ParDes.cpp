/*
 * Keeps parallel id and text arrays that only addItem fills, so each index pairs an id with its
 * text. Showing the list builds a fresh menu from them and hands it to the shared asynchronous
 * helper.
 */
#include "controls/menus/ParDes.h"

void ParDes::addItem (int id, const juce::String& text)
{
    ids.add (id);
    texts.add (text);
}

juce::PopupMenu ParDes::buildMenu() const
{
    juce::PopupMenu menu;

    for (int i = 0; i < ids.size(); ++i)
    {
        if (ids[i] > 0)
            menu.addItem (ids[i], texts[i], true, false);
        else
            menu.addSeparator();
    }

    return menu;
}

void ParDes::showMenu (juce::Component* target, MenuShowing::ChosenId chosen) const
{
    MenuShowing::showAsync (buildMenu(), target, std::move (chosen));
}
