/*
 * Asks every question of the library page through one prompt box, created on first use, and routes
 * the answers. Each question carries an id and a type that come back with the pressed button to
 * textMsgOk, textMsgNo or textMsgCancel. Opening a question while another is shown hands the shown
 * one to keptPrompts, together with a way to restore its promptedRecord and replaceAnswer. Each
 * answer handler ends with bringBackCoveredPrompt, which reopens that covered question. Hiding the
 * box also moves it off the page.
 */
#include "librarian/library/LibClass.h"
#include "librarian/library/LibraryPromptId.h"

// ---- asking

TextInputCont& LibClass::openPromptBox (bool withNameField)
{
    if (prompt == nullptr)
    {
        prompt = std::make_unique<TextInputCont>();
        addChildComponent (*prompt);
        prompt->addListener (this);
    }

    // A question the box shows comes back once the new one is answered.
    keptPrompts.keepShown (*prompt, [this, record = promptedRecord, answer = replaceAnswer]
    {
        promptedRecord = record;
        replaceAnswer = answer;
    });

    prompt->nameField.setVisible (withNameField);
    // The box fills the page.
    prompt->setBounds (getLocalBounds());
    prompt->setVisible (true);
    prompt->toFront (false);
    return *prompt;
}

void LibClass::showMessage (const juce::String& text, const juce::String& firstCaption, const juce::String& noCaption,
                            const juce::String& cancelCaption, int id, int type)
{
    // A message has no name field and category -1; the captions go to setup in cancel, first, no
    // order.
    openPromptBox (false).setup (text + " ", {}, cancelCaption, firstCaption, noCaption, -1, id, type);
}

void LibClass::showPrompt (const juce::String& text, const juce::String& name, int category,
                           const juce::String& firstCaption, const juce::String& cancelCaption, int id)
{
    // A prompt has a name field and a category, no NO button, and type 0.
    openPromptBox (true).setup (text + " ", name, cancelCaption, firstCaption, {}, category, id, 0);
}

void LibClass::bringBackCoveredPrompt()
{
    keptPrompts.bringBackIfHidden (prompt.get(), [this] (bool withNameField) -> TextInputCont&
    {
        return openPromptBox (withNameField);
    });
}

void LibClass::hidePrompt()
{
    if (prompt == nullptr)
        return;

    prompt->setVisible (false);
    // Parked off the page; resized moves the box back only while it is visible.
    prompt->setBounds (-100, -100, 50, 50);
}

void LibClass::askBeforeReplacing (const juce::File& file, std::function<void (bool)> answer)
{
    showMessage ("Replace " + file.getFileName() + "?", "YES", {}, "CANCEL", LibraryPromptId::replaceFile, 0);
    // Stored after the box opens, for the same reason as promptedRecord.
    replaceAnswer = std::move (answer);
}

void LibClass::tellProblem (UserFileIO::Problem problem)
{
    showMessage (UserFileIO::problemText (problem), {}, "OK", {}, LibraryPromptId::message, 0);
}

void LibClass::tellIfWriteFailed (bool written)
{
    // A failed write with no recorded problem shows nothing.
    if (! written && list.lastProblem != UserFileIO::Problem::none)
        tellProblem (list.lastProblem);
}

// ADD CURRENT of a program the library holds: its own row, shown with all
// the others when the category filter hides it.
void LibClass::selectHeldRecord (int record)
{
    list.selectRecord (record);

    // When the selection took, the row was visible under the current filter.
    if (list.getSelectedRecord() == record)
        return;

    // Otherwise the filter hid the row, so every category is shown and the record is selected
    // again.
    categorySelected (allCategories);
    list.selectRecord (record);
}

// ---- answers

void LibClass::textMsgOk (int id, int type)
{
    // Hidden first, so a question opened by the answer itself, such as a failed save, is not
    // hidden afterwards.
    hidePrompt();

    if (id == LibraryPromptId::appendOrReplace && type == LibraryPromptId::appendType)
    {
        // YES to "Append Programs?" adds the pending records after the existing ones.
        list.commitPending (true);
    }
    else if (id == LibraryPromptId::appendOrReplace && type == LibraryPromptId::saveType)
    {
        // Only a library that was saved is replaced; a cancelled or failed save counts as CANCEL.
        saveThen ([this] { list.commitPending (false); });
    }
    else if (id == LibraryPromptId::saveBeforeClear && type == LibraryPromptId::saveType)
    {
        saveThen ([this] { list.clearLibrary(); });
    }
    else if (id == LibraryPromptId::deleteRecord)
    {
        // The record the question named, found by content; if it is gone, indexOf gives a negative
        // index.
        list.deleteRecord (list.getStore().indexOf (promptedRecord));
    }
    else if (id == LibraryPromptId::renameRecord)
    {
        renameSelected();
    }
    else if (id == LibraryPromptId::programName)
    {
        addCurrentProgram (prompt->getNameText(), prompt->getCategory());
    }
    else if (id == LibraryPromptId::replaceFile)
    {
        // Cleared before the call, so the list's callback runs at most once.
        if (auto answer = std::exchange (replaceAnswer, nullptr))
            answer (true);
    }

    updateButtons();
    bringBackCoveredPrompt();
}

void LibClass::textMsgNo (int id, int type)
{
    hidePrompt();

    // NO to append asks about saving before replacing. NO to that replaces without saving, and NO
    // to saving before a clear clears without saving.
    if (id == LibraryPromptId::appendOrReplace && type == LibraryPromptId::appendType)
        showMessage ("Save the Current Library?", "YES", "NO", "CANCEL",
                     LibraryPromptId::appendOrReplace, LibraryPromptId::saveType);
    else if (id == LibraryPromptId::appendOrReplace && type == LibraryPromptId::saveType)
        list.commitPending (false);
    else if (id == LibraryPromptId::saveBeforeClear && type == LibraryPromptId::saveType)
        list.clearLibrary();

    updateButtons();
    bringBackCoveredPrompt();
}

void LibClass::textMsgCancel (int id, int)
{
    hidePrompt();

    // The pending records stay.
    if (id == LibraryPromptId::replaceFile)
        if (auto answer = std::exchange (replaceAnswer, nullptr))
            answer (false);

    // Cancel leaves the pending records, the library and the other answers untouched.
    bringBackCoveredPrompt();
}

void LibClass::saveThen (std::function<void()> afterSaving)
{
    juce::Component::SafePointer<LibClass> safe (this);
    saveLibrary ([safe, afterSaving] (bool saved)
    {
        // afterSaving runs only when the save wrote a file and the page still exists.
        if (safe == nullptr || ! saved)
            return;

        afterSaving();
        safe->updateButtons();
    });
}
