/*
 * Drives the bank page fixture to check that renames, loads and set-current on the slot holding
 * the host's current program also update that program's edit buffer. Changes to other slots must
 * leave the edit buffer alone. The fixture fills all 40 slots and selects row 6. It writes an
 * unstored edit into byte 2 of the edit buffer and registers a listener that counts the host's
 * programChanged notifications. Tests that expect an exact count reset it just before the action
 * they check.
 */
#include "PluginBankTestSupport.h"
#include "librarian/files/ProgramGroupFileFormat.h"

using namespace PluginBankTestSupport;
using namespace LibraryTestRecords;

// Every change the page makes to the slot that is the host's current program
// reaches the current program's working copy (the edit buffer), and the host
// hears of every change of program names.
namespace
{
    // Stands in for the host's display: it ignores parameter changes and counts only notifications
    // flagged programChanged.
    struct HostDisplay : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
        {
            if (details.programChanged)
                ++programChanges;
        }

        int programChanges = 0;
    };

    struct PresetBankCurrentSlot : BankPageFixture
    {
        PresetBankCurrentSlot()
        {
            for (int slot = 0; slot < 40; ++slot)
                hostGroup().setProgram (slot, record (slot, "Before"));

            page.getList().selectRow (6);   // slot 6 becomes the host's program
            hostGroup().setEditBufferByte (2, 0x55);   // an edit not yet stored
            processor.addListener (&host);
        }

        // The listener is removed in the destructor, so processor keeps no pointer to host once
        // the fixture is torn down.
        ~PresetBankCurrentSlot() override { processor.removeListener (&host); }

        // RENAME on the selected row.
        void renameSelected (const char* typed, int categoryMenuId)
        {
            // The prompt must be showing before its fields are set; the assertion stops the helper
            // when it is not.
            page.getButton (Plugin_Bank::renameButton).sendClick();
            ASSERT_TRUE (promptShown());
            page.getPrompt()->nameField.setText (typed, false);
            // The category comes from the prompt's menu id; the rename test expects id 9 to leave
            // 8 in byte 93 of the edit buffer.
            page.getPrompt()->categoryMenuChosen (categoryMenuId);
            page.getPrompt()->okButton.sendClick();
        }

        // Records with seeds seed, seed + 1 and so on, all named Loaded, so each loaded slot
        // differs from the Before records.
        std::vector<ByteArray> programs (int count, int seed)
        {
            std::vector<ByteArray> list;
            for (int k = 0; k < count; ++k)
                list.push_back (record (seed + k, "Loaded"));
            return list;
        }

        HostDisplay host;
        juce::File folder = scratchFolder ("currentSlot");
    };
}

TEST_F (PresetBankCurrentSlot, RenamingTheCurrentSlotRenamesItsWorkingCopyAndKeepsItsEdits)
{
    renameSelected ("Warm Pad", 9);

    EXPECT_EQ (processor.getCurrentProgram(), 6);
    EXPECT_EQ (hostGroup().getEditBufferName().trimEnd(), "Warm Pad");
    EXPECT_EQ (hostGroup().getEditBufferByte (93), 8);
    // Byte 2 still holds the unstored edit, so the working copy was renamed in place rather than
    // replaced by the slot's stored record.
    EXPECT_EQ (hostGroup().getEditBufferByte (2), 0x55);
    EXPECT_GE (host.programChanges, 1);

    // What the SAVE menu names is what the preset file holds, and the slot keeps its new name.
    const auto menu = page.buildSaveMenu (6);
    juce::PopupMenu::MenuItemIterator it (menu);
    ASSERT_TRUE (it.next());
    EXPECT_EQ (it.getItem().text, "Save Warm Pad Preset as");

    const auto file = folder.getChildFile ("Warm Pad.fxp");
    ASSERT_TRUE (page.savePresetTo (file, 6));
    juce::MemoryBlock saved;
    ASSERT_TRUE (file.loadFileAsData (saved));
    // 156 is the 28-byte preset header plus one 128-byte record, which starts at offset 28.
    ASSERT_EQ (saved.getSize(), 156u);
    const auto* savedRecord = static_cast<const juce::uint8*> (saved.getData()) + 28;
    // The preset file holds the edit buffer, edits included, not the slot's stored record.
    EXPECT_EQ (ByteArray (savedRecord, savedRecord + 128), hostGroup().getEditBuffer());
    EXPECT_EQ (savedRecord[2], 0x55);
    EXPECT_EQ (processor.getProgramName (6), "Warm Pad");
}

TEST_F (PresetBankCurrentSlot, RenamingAnotherSlotLeavesTheWorkingCopyAndTellsTheHost)
{
    page.getList().selectRow (9);
    // With the current program moved to 12, the renamed row 9 is not current, so the edit buffer
    // must stay byte for byte.
    processor.setCurrentProgram (12);   // the host chose another program meanwhile
    hostGroup().setEditBufferByte (2, 0x55);
    const auto editBuffer = hostGroup().getEditBuffer();
    host.programChanges = 0;

    page.getButton (Plugin_Bank::renameButton).sendClick();
    ASSERT_TRUE (promptShown());
    page.getPrompt()->nameField.setText ("Other Name", false);
    page.getPrompt()->okButton.sendClick();

    EXPECT_EQ (hostGroup().getProgramName (9), "Other Name");
    EXPECT_EQ (hostGroup().getEditBuffer(), editBuffer);
    EXPECT_EQ (host.programChanges, 1);
}

// Loads that replace the current slot replace its working copy; the host reads the new names.
TEST_F (PresetBankCurrentSlot, LoadsIntoTheCurrentSlotRefreshTheWorkingCopy)
{
    const auto bankFile = folder.getChildFile ("bank.fxb");
    // A 24-byte bank header, 40 programs with seeds 300 to 339, one more record and one byte: 5273
    // bytes in all.
    writeBytes (bankFile, concat ({ text ("Ph_5VoxletBankVersion100"), join (programs (40, 300)),
                                    block (record (999)), bytes ({ 3 }) }));
    const auto groupFile = folder.getChildFile ("group.syx");
    // Eight programs fill slots 0 to 7 and so cover the current slot 6; the three-program file
    // stops at slot 2 and leaves slot 6 as it was.
    writeBytes (groupFile, ProgramGroupFileFormat::image (programs (8, 500), 0));
    const auto shortGroupFile = folder.getChildFile ("three.syx");
    writeBytes (shortGroupFile, ProgramGroupFileFormat::image (programs (3, 700), 0));

    struct Case { const char* name; std::function<void()> load; bool replacesCurrent; };
    const Case cases[] =
    {
        { "preset bank file", [&] { ASSERT_TRUE (page.loadPresetBankFrom (bankFile)); }, true },
        { "program group file", [&] { ASSERT_TRUE (page.getList().loadProgramGroupFrom (groupFile)); }, true },
        { "factory group", [&] { page.loadMenuChosen (107); }, true },
        { "user group", [&] { page.loadMenuChosen (Plugin_Bank::firstGroupItem); }, true },
        { "group file short of the current slot", [&] { ASSERT_TRUE (page.getList().loadProgramGroupFrom (shortGroupFile)); }, false },
    };

    for (const auto& c : cases)
    {
        // Each case restores the 40 slots, current program 6 and the unstored edit, since the
        // previous load changed them.
        for (int slot = 0; slot < 40; ++slot)
            hostGroup().setProgram (slot, record (slot, "Before"));

        processor.setCurrentProgram (6);
        hostGroup().setEditBufferByte (2, 0x55);
        const auto editBuffer = hostGroup().getEditBuffer();
        host.programChanges = 0;

        c.load();

        EXPECT_EQ (processor.getCurrentProgram(), 6) << c.name;
        // When the load replaced slot 6, the edit buffer must equal slot 6's new record and lose
        // the edit; otherwise it keeps the edit untouched.
        EXPECT_EQ (hostGroup().getEditBuffer(), c.replacesCurrent ? hostGroup().getProgram (6) : editBuffer) << c.name;
        // Slot 0 changes in every case, which shows the load ran even when slot 6 was left alone.
        EXPECT_NE (hostGroup().getProgram (0), record (0, "Before")) << c.name;
        // One notification per load, however many slots it replaced.
        EXPECT_EQ (host.programChanges, 1) << c.name;
    }
}

TEST_F (PresetBankCurrentSlot, SetCurrentTellsTheHostOfTheNewName)
{
    page.getButton (Plugin_Bank::setCurrentButton).sendClick();
    // The dialog is checked to exist before it is dereferenced.
    ASSERT_NE (page.getSetCurrentDialog(), nullptr);
    auto& dialog = *page.getSetCurrentDialog();
    dialog.nameField.setText ("Lead 2", false);
    host.programChanges = 0;
    dialog.okButton.sendClick();

    EXPECT_EQ (processor.getProgramName (6), "Lead 2");
    EXPECT_EQ (hostGroup().getEditBufferName().trimEnd(), "Lead 2");
    EXPECT_GE (host.programChanges, 1);
}
