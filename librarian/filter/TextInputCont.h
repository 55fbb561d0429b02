#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "controls/common/ControlListenerList.h"
#include "controls/dialogs/NameField.h"
#include "librarian/filter/textmsgListener.h"
#include "librarian/window/LibBut.h"
#include "librarian/window/LibButListener.h"

// The librarian's prompt box: a message, a name field, an optional category
// field and up to three buttons (OK 1201, NO 1200, Cancel 1202). A pressed
// button is reported with the question's id and type; the owner hides the box.
// A press in the category field opens the category menu.
class TextInputCont : public juce::Component,
                      public LibButListener,
                      public juce::ChangeBroadcaster
{
public:
    enum ButtonId { noId = 1200, okId = 1201, cancelId = 1202 };

    TextInputCont();
    ~TextInputCont() override;

    void addListener (textmsgListener* listener);

    // Fills the box for one question. An empty caption hides its button; a
    // category below 0 hides the category field.
    void setup (const juce::String& messageText, const juce::String& name,
                const juce::String& cancelCaption, const juce::String& okCaption, const juce::String& noCaption,
                int categoryValue, int id, int type);

    // The category menu's answer: an id above 0 chooses category id - 1.
    void categoryMenuChosen (int id);

    juce::String getNameText() const  { return nameField.getText(); }
    int getCategory() const noexcept  { return category; }
    bool isCategoryShown() const noexcept { return categoryShown; }
    juce::String getCategoryText() const { return categoryText; }
    juce::Rectangle<int> getCategoryBox() const noexcept { return categoryBox; }
    juce::String getMessageText() const { return message.getText(); }
    int getPromptId() const noexcept    { return promptId; }
    int getPromptType() const noexcept  { return promptType; }

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress&) override { return false; }
    void resized() override;

    void libButClicked (LibBut* button, int id) override;
    void libButMouseEnter (LibBut*, int) override {}
    void libButMouseExit (LibBut*, int) override {}

    NameField nameField;
    LibBut okButton { "OK", okId, 12.0f };
    LibBut cancelButton { "Cancel", cancelId, 12.0f };
    LibBut noButton { "NO", noId, 12.0f };

    static constexpr int boxWidth = 600, boxHeight = 400;

private:
    ControlListenerList<textmsgListener> listeners;
    const juce::Colour background { 0xFF191919 };
    juce::Rectangle<int> categoryBox { 0, 0, 150, 30 };
    bool categoryShown = false;
    juce::String categoryText;
    int category = -1;
    const float categoryFontSize = 15.0f;
    int promptId = 0, promptType = 0;
    juce::Label message;

    static void setCaption (LibBut& button, const juce::String& caption);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextInputCont)
};
