/*
 * Implements the prompt box. setup fills the message, name, captions and category for one
 * question, then lays the box out again. resized places the name field, the optional category
 * field and two or three buttons. A LibBut click reaches the textmsgListeners with the question's
 * id and type. The category field is painted, not a child, so mouseDown tests its rectangle and
 * opens the category menu, whose answer returns through categoryMenuChosen.
 */
#include "librarian/filter/TextInputCont.h"
#include "controls/look/Fonts.h"
#include "controls/menus/CategoryMenu.h"
#include "engine/parameters/ValueTexts.h"

static juce::String categoryCaption (int category)
{
    return categoryName (category).toUpperCase();
}

TextInputCont::TextInputCont()
{
    nameField.setMultiLine (false);
    nameField.setFont (Fonts::arial (16.0f));
    addAndMakeVisible (nameField);

    // All three buttons are listened to from the start; only OK is shown until setup's captions
    // decide.
    for (auto* b : { &okButton, &cancelButton, &noButton })
    {
        b->setSize (100, 34);
        b->addListener (this);
        addChildComponent (b);
    }

    okButton.setVisible (true);

    message.setFont (Fonts::arial (24.0f));
    message.setJustificationType (juce::Justification::centred);
    message.setColour (juce::Label::textColourId, juce::Colours::white);
    message.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (message);

    setSize (boxWidth, boxHeight);
}

TextInputCont::~TextInputCont() = default;

void TextInputCont::addListener (textmsgListener* listener)
{
    listeners.add (listener);
}

void TextInputCont::setCaption (LibBut& button, const juce::String& caption)
{
    button.setCaption (caption);
    button.setVisible (caption.isNotEmpty());
}

void TextInputCont::setup (const juce::String& messageText, const juce::String& name,
                           const juce::String& cancelCaption, const juce::String& okCaption,
                           const juce::String& noCaption, int categoryValue, int id, int type)
{
    message.setText (messageText, juce::dontSendNotification);
    nameField.setText (name, false);
    promptId = id;
    promptType = type;
    category = categoryValue;
    // A category of -1, which KeptPrompts stores when the field was hidden, hides the field again.
    categoryShown = categoryValue >= 0;
    categoryText = categoryShown ? categoryCaption (categoryValue) : juce::String();

    setCaption (cancelButton, cancelCaption);
    setCaption (okButton, okCaption);
    setCaption (noButton, noCaption);

    // resized is called directly because the size does not change, while the button row depends on
    // categoryShown and on which buttons the captions just made visible.
    resized();
    repaint();
}

void TextInputCont::resized()
{
    const int w = getWidth();
    nameField.setBounds ((w - 280) / 2, 64, 280, 24);

    // Without a category field the buttons sit at y = 116; the field at y = 94 pushes them to y =
    // 136.
    int buttonRow = 116;

    if (categoryShown)
    {
        // categoryBox keeps these bounds after the field is hidden, so paint and mouseDown also
        // check categoryShown.
        categoryBox = { (w - 280) / 2, 94, 280, 30 };
        buttonRow = 136;
    }

    message.setBounds (20, 24, w - 40, 30);

    // In the 600-wide box, three buttons start at x = 130 and two at x = 190, each 100 wide with
    // 20 between.
    if (noButton.isVisible())
    {
        const int x = (w - 340) / 2;
        okButton.setBounds (x, buttonRow, 100, 34);
        noButton.setBounds (x + 120, buttonRow, 100, 34);
        cancelButton.setBounds (x + 240, buttonRow, 100, 34);
        return;
    }

    const int x = (w - 220) / 2;
    okButton.setBounds (x, buttonRow, 100, 34);
    cancelButton.setBounds (x + 120, buttonRow, 100, 34);
}

void TextInputCont::paint (juce::Graphics& g)
{
    g.fillAll (background);

    if (! categoryShown)
        return;

    g.setColour (juce::Colour (0xFF272527));
    g.fillRect (categoryBox);
    g.setColour (juce::Colour (0xFFF2F0F0));
    g.setFont (Fonts::arial (categoryFontSize));
    g.drawText (categoryText, categoryBox, juce::Justification::centred, false);
}

void TextInputCont::mouseDown (const juce::MouseEvent& e)
{
    const auto p = e.getPosition();
    // Edges are excluded, so a press on the field's outer row of pixels opens no menu.
    const bool strictlyInside = p.x > categoryBox.getX() && p.x < categoryBox.getRight()
                             && p.y > categoryBox.getY() && p.y < categoryBox.getBottom();

    if (! categoryShown || ! strictlyInside)
        return;

    // The menu drops its answer when its target, the name field, has gone with the box.
    showCategoryMenu (&nameField, [this] (int id) { categoryMenuChosen (id); });
}

void TextInputCont::categoryMenuChosen (int id)
{
    // An id of 0 or less chooses nothing and leaves the category as it was.
    if (id <= 0)
        return;

    // Menu ids start at 1 for category 0, so id 5 chooses category 4.
    category = id - 1;
    categoryText = categoryCaption (category);
    repaint();
}

void TextInputCont::libButClicked (LibBut*, int id)
{
    // The id and type are copied first, so every listener is told the question the button
    // answered, even if an earlier listener sets up a new question in the box.
    const auto idCopy = promptId, typeCopy = promptType;

    if (id == okId)
        listeners.call (*this, [=] (textmsgListener& l) { l.textMsgOk (idCopy, typeCopy); });
    else if (id == noId)
        listeners.call (*this, [=] (textmsgListener& l) { l.textMsgNo (idCopy, typeCopy); });
    else if (id == cancelId)
        listeners.call (*this, [=] (textmsgListener& l) { l.textMsgCancel (idCopy, typeCopy); });
}
