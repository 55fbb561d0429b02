/*
 * Covers the library page's basic behaviour. This includes which buttons show for a given library
 * and selection, their bounds and hints, and the category counts and size line. It also covers the
 * default library file following each change across page restarts, ADD CURRENT, RENAME and DELETE
 * with their prompts, category filtering, the load menu's items, and a default library file the
 * readers refuse. Most tests fill a PageFixture with records in categories 3 and 0, act through
 * buttons or list calls, and compare the list's records, the prompt text and the edit buffer.
 */
#include <gtest/gtest.h>
#include "LibClassTestSupport.h"
#include "engine/programs/ProgramRecord.h"
#include "../controls/ControlMouse.h"

using namespace LibClassTestSupport;

namespace
{
const auto oneInCat3 = record (1, "One", 3), twoInCat3 = record (2, "Two", 3), threeInCat0 = record (3, "Three", 0);

juce::StringArray visibleButtons (LibClass& page)
{
    juce::StringArray shown;

    // Walks every button index and collects the captions of the visible ones, in index order.
    for (int i = 0; i < LibClass::numButtons; ++i)
        if (page.getButton (i).isVisible())
            shown.add (page.getButton (i).getCaption());

    return shown;
}

struct DoneListener : LibButListener
{
    // Only clicks are recorded, by button id. Enter and exit are ignored.
    void libButClicked (LibBut*, int id) override { ids.push_back (id); }
    void libButMouseEnter (LibBut*, int) override {}
    void libButMouseExit (LibBut*, int) override {}
    std::vector<int> ids;
};

juce::String countText (LibClass& page, int index)
{
    return page.getCategoryPanel().countLabel (index).text;
}

ByteArray editBuffer (PageFixture& f)
{
    return f.processor.deviceModel.programGroup->getEditBuffer();
}
}

TEST (LibClass, ButtonsShowWhatTheLibraryAndTheSelectionAllow)
{
    PageFixture f;
    // An empty library offers only LOAD, ADD CURRENT and DONE.
    EXPECT_EQ (visibleButtons (*f.page), juce::StringArray ({ "LOAD", "ADD CURRENT", "DONE" }));

    f.fill ({ oneInCat3, twoInCat3 });
    EXPECT_EQ (visibleButtons (*f.page), juce::StringArray ({ "LOAD", "SAVE", "CLEAR ALL", "ADD CURRENT", "DONE" }));

    // Selecting a row adds RENAME and DELETE, which act on a selected record.
    f.list().selectRow (1);
    EXPECT_EQ (visibleButtons (*f.page),
               juce::StringArray ({ "LOAD", "SAVE", "CLEAR ALL", "RENAME", "DELETE", "ADD CURRENT", "DONE" }));

    // A filter that shows no row hides what needs rows.
    f.page->categorySelected (7);
    EXPECT_EQ (visibleButtons (*f.page), juce::StringArray ({ "LOAD", "ADD CURRENT", "DONE" }));
}

TEST (LibClass, ButtonsSitInTheirPlacesAndShowTheirHints)
{
    PageFixture f;
    // Indexed by button index; each rectangle is x, y, width, height.
    const juce::Rectangle<int> expected[] =
    {
        { 880, 10, 100, 34 }, { 880, 50, 100, 34 }, { 880, 90, 100, 34 }, { -880, 438, 100, 34 },
        { 880, 398, 100, 34 }, { 880, 358, 100, 34 }, { 880, 318, 100, 34 }, { 880, 488, 100, 34 },
    };

    for (int i = 0; i < LibClass::numButtons; ++i)
        EXPECT_EQ (f.page->getButton (i).getBounds(), expected[i]) << i;

    EXPECT_EQ (f.list().getBounds(), juce::Rectangle<int> (20, 10, 334, 510));

    auto& rename = f.page->getButton (LibClass::renameButton);
    // The hint line shows RENAME's text while the mouse is over it and is cleared on exit.
    f.page->libButMouseEnter (&rename, rename.getId());
    EXPECT_EQ (f.page->getHelpLine().getText(), "Rename selected program in the Library");
    f.page->libButMouseExit (&rename, rename.getId());
    EXPECT_EQ (f.page->getHelpLine().getText(), "");
}

TEST (LibClass, CountsAndSizeAreRightFromTheStart)
{
    {
        PageFixture f;
        // With no default library file the size line reads zero.
        EXPECT_EQ (countText (*f.page, 27), "Size: 0");
    }

    writeBytes (getDefaultLibraryFile(), libraryImage ({ oneInCat3, twoInCat3, threeInCat0 }));
    VoxletAudioProcessor processor;
    LibClass page (&processor);
    // Building the page does not read the file; only loadDefaultLibrary fills the list and the
    // counts.
    EXPECT_EQ (countText (page, 27), "Size: 0");
    page.loadDefaultLibrary();

    EXPECT_EQ (countText (page, 27), "Size: 3");
    EXPECT_EQ (countText (page, 3), "2");
    EXPECT_EQ (countText (page, 0), "1");
    // Category 3 holds two records and category 0 one. An empty category shows no text rather than
    // "0".
    EXPECT_EQ (countText (page, 1), "");
    // Removed so later tests start without a default library file.
    getDefaultLibraryFile().deleteFile();
}

TEST (LibClass, TheDefaultLibraryFollowsEveryChangeAndSurvivesARestart)
{
    auto f = std::make_unique<PageFixture>();
    f->fill ({ oneInCat3, twoInCat3 });
    EXPECT_BYTES (DefaultLibraryFile::readRecords (getDefaultLibraryFile()), join ({ oneInCat3, twoInCat3 }));

    f->list().selectRow (0);
    // Deleting the selected first record, confirmed with YES, must rewrite the file at once.
    f->press (LibClass::deleteButton);
    f->answer (Answer::yes);
    EXPECT_BYTES (DefaultLibraryFile::readRecords (getDefaultLibraryFile()), join ({ twoInCat3 }));

    // A new page, as after the host was restarted.
    f->page.reset();
    f->makePage();
    EXPECT_EQ (recordsOf (f->list()), recordsOf ({ twoInCat3 }));
    EXPECT_EQ (countText (*f->page, 27), "Size: 1");
}

TEST (LibClass, AClearedLibraryStaysCleared)
{
    PageFixture f;
    f.fill ({ oneInCat3, twoInCat3 });
    f.press (LibClass::clearAllButton);
    // NO to the save question clears the library without saving and removes the default library
    // file.
    f.answer (Answer::no);
    EXPECT_FALSE (getDefaultLibraryFile().exists());

    f.page.reset();
    f.makePage();
    // A new page finds no file and starts empty.
    EXPECT_EQ (f.list().getRecordCount(), 0);
    EXPECT_EQ (countText (*f.page, 27), "Size: 0");
}

TEST (LibClass, AddCurrentAsksForANameThenStoresTheProgramAndSelectsIt)
{
    PageFixture f;
    const auto name = f.processor.deviceModel.programGroup->getEditBufferName();
    f.press (LibClass::addCurrentButton);

    EXPECT_EQ (f.promptText(), "Program name: ");
    EXPECT_EQ (f.promptCaptions(), juce::StringArray ({ "OK", "CANCEL" }));
    // The name field is prefilled with the edit buffer's name plus a trailing space.
    EXPECT_EQ (f.page->getPrompt()->nameField.getText(), name + " ");

    // The menu item for category 5 is passed as 5 + 1, and the stored record must carry category
    // 5.
    f.page->getPrompt()->categoryMenuChosen (5 + 1);
    f.answer (Answer::yes);

    auto expected = editBuffer (f);
    // The stored record is the edit buffer with only its category byte changed.
    expected[ProgramRecord::categoryOffset] = 5;
    EXPECT_EQ (recordsOf (f.list()), expected);
    EXPECT_EQ (f.list().getSelectedRow(), 0);
    EXPECT_FALSE (f.promptShowing());
}

TEST (LibClass, AddCurrentWithTheNameEmptiedStoresUntitled)
{
    PageFixture f;
    f.press (LibClass::addCurrentButton);
    f.page->getPrompt()->nameField.setText ({});
    f.answer (Answer::yes);

    ASSERT_EQ (f.list().getRecordCount(), 1);
    // An emptied name is stored as Untitled, padded like every name to 16 characters.
    EXPECT_EQ (f.list().getRecordName (0), "Untitled        ");
}

TEST (LibClass, AddCurrentOfAHeldProgramSaysSoAndSelectsThatRecord)
{
    PageFixture f;
    const auto current = editBuffer (f);
    const auto name = f.processor.deviceModel.programGroup->getEditBufferName();
    // The current program is stored as the middle record, so ADD CURRENT should find it held.
    f.fill ({ oneInCat3, current, twoInCat3 });
    const auto hostSlot = f.processor.deviceModel.programGroup->getProgram (0);

    f.press (LibClass::addCurrentButton);
    EXPECT_EQ (f.promptText(), name + "  Program already exists in the library. ");
    EXPECT_EQ (f.promptCaptions(), juce::StringArray ({ "OK" }));
    // Record 1, the held copy, is selected, and the edit buffer is left as it was.
    EXPECT_EQ (f.list().getSelectedRecord(), 1);
    EXPECT_EQ (editBuffer (f), current);

    f.answer (Answer::no);
    EXPECT_FALSE (f.promptShowing());
    // After the message is dismissed, no record has been added.
    EXPECT_EQ (f.list().getRecordCount(), 3);
}

TEST (LibClass, ClickingARowMakesItTheCurrentProgram)
{
    PageFixture f;
    f.fill ({ oneInCat3, twoInCat3, threeInCat0 });
    // Selecting a row loads its record into the edit buffer.
    f.list().selectRow (2);
    EXPECT_EQ (editBuffer (f), threeInCat0);

    // selectRowAndReveal loads the record the same way.
    f.list().selectRowAndReveal (1);
    EXPECT_EQ (editBuffer (f), twoInCat3);
}

TEST (LibClass, RenameNamesTheRecordSetsItsCategoryAndShowsTheStoredFilterCategory)
{
    PageFixture f;
    f.fill ({ oneInCat3, twoInCat3, threeInCat0 });
    f.list().selectRow (1);
    f.press (LibClass::renameButton);

    // The prompt shows the name padded to 16 characters.
    EXPECT_EQ (f.promptText(), "Rename Two              : ");
    EXPECT_EQ (f.page->getPrompt()->nameField.getText(), "Two             ");
    f.page->getPrompt()->nameField.setText ("Bass");
    // Category 9 is chosen as 9 + 1, as with ADD CURRENT.
    f.page->getPrompt()->categoryMenuChosen (9 + 1);
    f.answer (Answer::yes);

    EXPECT_EQ (f.list().getRecordName (1), "Bass            ");
    EXPECT_EQ (f.list().getStore().category (1), 9);
    // No category was ever chosen: the list switches to category 0 (Three only).
    EXPECT_EQ (f.list().getFilterMode(), 1);
    EXPECT_EQ (f.list().getFilterCategory(), 0);
    EXPECT_EQ (f.list().getRowCount(), 1);
}

TEST (LibClass, RenameToAnEmptyNameChangesNothing)
{
    PageFixture f;
    f.fill ({ oneInCat3, twoInCat3 });
    f.list().selectRow (0);
    f.press (LibClass::renameButton);
    // With the name emptied, even the new category is not applied.
    f.page->getPrompt()->nameField.setText ({});
    f.page->getPrompt()->categoryMenuChosen (9 + 1);
    f.answer (Answer::yes);

    EXPECT_EQ (recordsOf (f.list()), recordsOf ({ oneInCat3, twoInCat3 }));
}

TEST (LibClass, DeleteAsksThenRemovesOnlyOnOk)
{
    for (auto reply : { Answer::yes, Answer::cancel })
    {
        PageFixture f;
        f.fill ({ oneInCat3, twoInCat3 });
        f.list().selectRow (0);
        f.press (LibClass::deleteButton);

        // The prompt shows the selected record's padded name.
        EXPECT_EQ (f.promptText(), "Delete One               ? ");
        EXPECT_EQ (f.promptCaptions(), juce::StringArray ({ "OK", "CANCEL" }));
        f.answer (reply);
        EXPECT_EQ (recordsOf (f.list()), reply == Answer::yes ? recordsOf ({ twoInCat3 }) : recordsOf ({ oneInCat3, twoInCat3 }));
    }
}

TEST (LibClass, CommandsThatNeedASelectionDoNothingWithoutOne)
{
    PageFixture f;
    f.fill ({ oneInCat3 });
    const auto before = editBuffer (f);

    // RENAME, DELETE and the apply button are pressed with no row selected.
    for (auto button : { LibClass::renameButton, LibClass::deleteButton, LibClass::applyButton })
        f.press (button);

    EXPECT_FALSE (f.promptShowing());
    EXPECT_EQ (editBuffer (f), before);
    EXPECT_EQ (f.list().getRecordCount(), 1);
}

TEST (LibClass, ChoosingACategoryFiltersTheListAndNamesIt)
{
    PageFixture f;
    f.fill ({ oneInCat3, twoInCat3, threeInCat0 });

    f.page->categorySelected (3);
    // Category 3 is named Pads on the category line, and only its two records are listed.
    EXPECT_EQ (f.page->getCategoryLine().text, "Pads");
    EXPECT_EQ (f.list().getRowCount(), 2);

    // A press on the page keeps the view the user chose.
    f.page->mouseDown (ControlMouse::at (*f.page, { 600, 100 }));
    EXPECT_EQ (f.list().getRowCount(), 2);

    // allCategories clears the category line and lists all records again.
    f.page->categorySelected (LibClass::allCategories);
    EXPECT_EQ (f.page->getCategoryLine().text, "");
    EXPECT_EQ (f.list().getRowCount(), 3);
}

TEST (LibClass, ADoubleClickPressesDone)
{
    PageFixture f;
    DoneListener done;
    f.page->getButton (LibClass::doneButton).addListener (&done);
    // A double-click on a file row presses DONE, and the listener receives DONE's id.
    f.page->stsFileDoubleClicked (0, 0);
    EXPECT_EQ (done.ids, std::vector<int> { 1201 });
}

TEST (LibClass, TheLoadMenuListsItsSourcesInOrder)
{
    PageFixture f;
    ParDes items;
    f.page->fillLoadMenu (items);

    // Entries with id 0 and no text sit between the groups of sources.
    const std::vector<std::pair<int, juce::String>> expected =
    {
        { 200, "From Library File" }, { 300, "From Program Group File" }, { 0, "" },
        { 100, "Load From User Bank 0" }, { 101, "Load From User Bank 1" }, { 102, "Load From User Bank 2" },
        { 103, "Load From User Bank 3" }, { 104, "Load From User Bank 4" }, { 0, "" },
        { 105, "Load From Factory Bank 5" }, { 106, "Load From Factory Bank 6" }, { 107, "Load From Factory Bank 7" },
        { 108, "Load From Factory Bank 8" }, { 109, "Load From Factory Bank 9" }, { 0, "" },
        { 777, "Import from FX Preset Bank" },
    };

    std::vector<std::pair<int, juce::String>> actual;
    // Ids and texts are read in menu order, so a reordered menu fails.
    for (int i = 0; i < items.getNumItems(); ++i)
        actual.emplace_back (items.getItemId (i), items.getItemText (i));

    EXPECT_EQ (actual, expected);
}

TEST (LibClass, CancelAtAnyPromptChangesNothing)
{
    for (auto button : { LibClass::addCurrentButton, LibClass::renameButton, LibClass::deleteButton })
    {
        SCOPED_TRACE (button);
        PageFixture f;
        f.fill ({ oneInCat3, twoInCat3 });

        // A selected row becomes the current program, which ADD CURRENT would find held.
        if (button != LibClass::addCurrentButton)
            f.list().selectRow (1);

        f.press (button);

        // The name field shows only in prompts that take a name; a changed name must still be
        // dropped on CANCEL.
        if (f.page->getPrompt()->nameField.isVisible())
            f.page->getPrompt()->nameField.setText ("Changed");

        // Returns false if the prompt has no CANCEL button, which stops this case.
        ASSERT_TRUE (f.answer (Answer::cancel));
        EXPECT_FALSE (f.promptShowing());
        EXPECT_EQ (recordsOf (f.list()), recordsOf ({ oneInCat3, twoInCat3 }));
    }
}

TEST (LibClass, TheDeleteAndRenamePromptsActOnTheRecordTheyNamed)
{
    for (const auto button : { LibClass::deleteButton, LibClass::renameButton })
    {
        SCOPED_TRACE (button);
        PageFixture f;
        f.fill ({ oneInCat3, twoInCat3, threeInCat0 });
        f.list().selectRow (0);
        f.press (button);

        // The arrow keys still move the selection while the prompt is open.
        f.list().selectRowAndReveal (2);
        ASSERT_EQ (f.list().getSelectedRecord(), 2);

        if (button == LibClass::renameButton)
            f.page->getPrompt()->nameField.setText ("Renamed");

        f.answer (Answer::yes);

        if (button == LibClass::deleteButton)
        {
            // DELETE removed One, the record named in the prompt, and not Three, the row selected
            // now.
            EXPECT_EQ (recordsOf (f.list()), recordsOf ({ twoInCat3, threeInCat0 }));
        }
        else
        {
            EXPECT_EQ (f.list().getRecordName (0), "Renamed         ");
            EXPECT_EQ (f.list().getRecordName (2), "Three           ");
        }
    }
}

// Tests run as root, so a permission does not stop the read: the default
// library here is over the readers' cap, which they refuse unread.
TEST (LibClass, ADefaultLibraryThatCannotBeReadIsToldAndNeverWrittenOver)
{
    PageFixture f;
    // The page is dropped so the file can be built before any page reads it.
    f.page.reset();
    const auto file = getDefaultLibraryFile();
    {
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        // The start of a one-record library image, 13 + 128 bytes, followed by a byte past
        // maxFileSize so the readers refuse the whole file.
        out.write (libraryImage ({ oneInCat3 }).getData(), 13 + 128);
        out.setPosition (UserFileIO::maxFileSize);
        out.writeByte (7);
    }
    const auto size = file.getSize();

    f.makePage();
    // The new page reports the refusal and starts with no records.
    EXPECT_EQ (f.promptText(), "Could not read default_Lib..p5_l: defaults in use, file left unchanged. ");
    EXPECT_TRUE (f.answer (Answer::no));
    EXPECT_EQ (f.list().getRecordCount(), 0);

    // Filling, clearing and destroying the page give it three chances to write. The file's length
    // and first bytes must still be as built.
    f.fill ({ twoInCat3, threeInCat0 });
    f.list().clearLibrary();
    f.page.reset();

    EXPECT_EQ (file.getSize(), size);
    juce::FileInputStream in (file);
    juce::MemoryBlock start;
    in.readIntoMemoryBlock (start, 13 + 128);
    EXPECT_BYTES (start, slice (libraryImage ({ oneInCat3 }), 0, 13 + 128));
}
