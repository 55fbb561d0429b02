/*
 * Runs the page's two overlays: the prompt box and the SET CURRENT dialog. Each is created on
 * first use as a child covering the whole page, and park hides it off the page. openPrompt serves
 * the rename, message and replace questions. A question already on screen is kept in keptPrompts,
 * with its pending replace answer, and reopened once the newer one is answered. The textMsg
 * handlers hide the box, act according to the prompt id, and then restore any covered question.
 * SET CURRENT stores the dialog's captured program under the typed name in the chosen slot and
 * makes that slot current.
 */
#include "librarian/presets/Plugin_Bank.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "engine/programs/DZR_Program.h"
#include "librarian/presets/PresetBankChanges.h"

// Hidden overlays wait outside the page.
void Plugin_Bank::park (juce::Component& c)
{
    c.setVisible (false);
    // The overlay is moved off the page as well as hidden.
    c.setBounds (-100, -100, 50, 50);
}

// ---- the prompt box

TextInputCont& Plugin_Bank::openPrompt (bool withNameField)
{
    // The box, its listener and its child link are set up only once.
    if (prompt == nullptr)
    {
        prompt = std::make_unique<TextInputCont>();
        prompt->addListener (this);
        addChildComponent (*prompt);
    }

    // A question the box shows comes back once the new one is answered.
    keptPrompts.keepShown (*prompt, [this, answer = pendingReplace] { pendingReplace = answer; });

    prompt->nameField.setVisible (withNameField);
    // The box covers the whole page and is brought to the front, so it sits over the list and the
    // buttons.
    prompt->setBounds (getLocalBounds());
    prompt->setVisible (true);
    prompt->toFront (false);
    return *prompt;
}

void Plugin_Bank::showPrompt (const juce::String& message, const juce::String& name, int category, int promptType)
{
    // The slot goes in as promptType; textMsgOk range-checks it before renaming. The category is
    // the one the rename prompt starts with.
    openPrompt (true).setup (message.trimEnd(), name, "CANCEL", "OK", {}, category, renamePrompt, promptType);
}

// One OK button, centred.
void Plugin_Bank::showMessage (const juce::String& text)
{
    // Category -1 and messagePrompt mean OK only hides the box and updates the buttons.
    openPrompt (false).setup (text, {}, {}, {}, "OK", -1, messagePrompt, 0);
}

void Plugin_Bank::bringBackCoveredPrompt()
{
    // A restored question is reopened through openPrompt, so it is sized, placed in front, and
    // shows the name field it had.
    keptPrompts.bringBackIfHidden (prompt.get(), [this] (bool withNameField) -> TextInputCont&
    {
        return openPrompt (withNameField);
    });
}

void Plugin_Bank::hidePrompt()
{
    // Before the first prompt opens there is no box, so there is nothing to hide.
    if (prompt != nullptr)
        park (*prompt);
}

void Plugin_Bank::askRename()
{
    // With no rows or no selected slot, no rename prompt is shown.
    if (list->getRowCount() == 0 || ! list->hasSelectedSlot())
        return;

    const auto slot = list->getSelectedSlot();
    const auto& group = *processor->deviceModel.programGroup;
    const auto name = group.getProgramName (slot).trimEnd();
    const auto program = group.getProgram (slot);
    // A program too short to hold the category byte starts the prompt at category 0.
    const auto category = program.size() > (size_t) ProgramRecord::categoryOffset
                              ? (int) program[ProgramRecord::categoryOffset] : 0;

    showPrompt ("Rename " + name + ":", name, category, slot);
}

void Plugin_Bank::renameSlot (int slot)
{
    auto& group = *processor->deviceModel.programGroup;
    const auto text = prompt->getNameText();

    // An empty name keeps the old name, but the category is still written.
    if (text.isNotEmpty())
        group.setProgramName (slot, text);

    auto program = group.getProgram (slot);
    // Resizing to a full record keeps the category write in bounds for a short program.
    program.resize ((size_t) ProgramRecord::size);
    program[ProgramRecord::categoryOffset] = (juce::uint8) prompt->getCategory();
    group.setProgram (slot, program);
    PresetBankChanges::programRenamed (*processor, slot);
    list->repaint();
}

void Plugin_Bank::textMsgOk (int promptId, int promptType)
{
    // The box is hidden first so that bringBackCoveredPrompt finds it hidden and can reopen a
    // covered question.
    hidePrompt();

    // OK to a replace question lets FileMan go on with the save. OK to a rename renames only a
    // slot in 0..39.
    if (promptId == replacePrompt)
        answerReplace (true);
    else if (promptId == renamePrompt && juce::isPositiveAndBelow (promptType, Plugin_File::numSlots))
        renameSlot (promptType);

    updateButtons();
    bringBackCoveredPrompt();
}

void Plugin_Bank::textMsgNo (int promptId, int)
{
    hidePrompt();

    // No and CANCEL both refuse to replace, so the save ends with an empty file.
    if (promptId == replacePrompt)
        answerReplace (false);

    bringBackCoveredPrompt();
}

void Plugin_Bank::textMsgCancel (int promptId, int)
{
    hidePrompt();

    if (promptId == replacePrompt)
        answerReplace (false);

    bringBackCoveredPrompt();
}

// ---- SET CURRENT

void Plugin_Bank::showSetCurrentDialog()
{
    if (setCurrentDialog == nullptr)
    {
        setCurrentDialog = std::make_unique<TextSetCurCont> (processor);
        setCurrentDialog->addListener (this);
        addChildComponent (*setCurrentDialog);
    }

    setCurrentDialog->nameField.setVisible (true);
    setCurrentDialog->setBounds (getLocalBounds());
    setCurrentDialog->setVisible (true);
    setCurrentDialog->toFront (false);
    // refresh runs on every opening, so the dialog picks up the current working copy and host
    // program each time.
    setCurrentDialog->refresh();
}

// The program the dialog was opened for goes into the slot, also when the
// arrows have made another program current meanwhile.
void Plugin_Bank::textSetCurOk (int slot)
{
    // The typed name is read before the dialog is parked.
    const auto text = setCurrentDialog->getNameText();
    park (*setCurrentDialog);

    // An out-of-range slot only closes the dialog.
    if (! juce::isPositiveAndBelow (slot, Plugin_File::numSlots))
        return;

    auto& group = *processor->deviceModel.programGroup;
    // The program is built from the block the dialog captured at refresh and given the typed name
    // before it is stored.
    DZR_Program program;
    program.setProgramBlock (setCurrentDialog->getProgramToStore());
    program.setName (text);
    group.setProgramBlock (slot, program.getProgramBlock());
    // The slot is stored first and then made the current program, so the program now current is
    // the one just stored.
    processor->setCurrentProgram (slot);
    PresetBankChanges::namesChanged (*processor);
    list->repaint();
    updateButtons();
}

void Plugin_Bank::textSetCurCancel()
{
    // Cancel only hides the dialog; nothing is stored.
    park (*setCurrentDialog);
}
