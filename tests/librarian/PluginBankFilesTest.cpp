/*
 * Exercises the bank page's handling of preset bank (.fxb), preset (.fxp) and program group (.syx)
 * files. The fixture fills the 40 slots with records named Slot and makes program 6 current. Each
 * test writes or loads files in a scratch folder and compares hostState before and after. Load and
 * save menu items open a recorded file dialog that answerDialog completes. A refused or failed
 * file leaves a message in the page's prompt, which the test dismisses with noButton before the
 * next case. Byte sizes follow from a 24-byte bank header, a 28-byte preset header and 128-byte
 * records.
 */
#include "PluginBankTestSupport.h"
#include "librarian/files/ProgramGroupFileFormat.h"

using namespace PluginBankTestSupport;
using namespace LibraryTestRecords;

namespace
{
    struct PluginBankFiles : BankPageFixture
    {
        PluginBankFiles()
        {
            for (int slot = 0; slot < 40; ++slot)
                hostGroup().setProgram (slot, record (slot, "Slot"));

            processor.setCurrentProgram (6);
        }

        // The result of loadFileAsData is ignored, so a missing or unreadable file yields whatever
        // b holds then, which the tests compare as bytes.
        juce::MemoryBlock fileBytes (const juce::File& file)
        {
            juce::MemoryBlock b;
            file.loadFileAsData (b);
            return b;
        }

        juce::File folder = scratchFolder ("presetBank");
    };

    // count records with consecutive seeds from seed, all named Loaded, so every loaded slot
    // differs from the fixture's Slot records.
    std::vector<ByteArray> programs (int count, int seed)
    {
        std::vector<ByteArray> list;
        for (int k = 0; k < count; ++k)
            list.push_back (record (seed + k, "Loaded"));
        return list;
    }
}

TEST_F (PluginBankFiles, APresetBankFileIsTheWholeStateAndLoadsBackItsPrograms)
{
    const auto file = folder.getChildFile ("bank.fxb");
    ASSERT_TRUE (page.savePresetBankTo (file));

    juce::MemoryBlock state;
    processor.getStateInformation (state);
    // A saved bank is byte for byte the processor's state.
    EXPECT_BYTES (fileBytes (file), state);
    // 5273 is the 24-byte header, 40 records of 128 bytes, one more 128-byte record and 1 byte.
    EXPECT_EQ (file.getSize(), 5273);

    // saved keeps the slots before they are overwritten with seeds 200 to 239 and the current
    // program is set to 9.
    const auto saved = hostState();
    for (int slot = 0; slot < 40; ++slot)
        hostGroup().setProgram (slot, record (200 + slot));
    processor.setCurrentProgram (9);

    ASSERT_TRUE (page.loadPresetBankFrom (file));

    for (int slot = 0; slot < 40; ++slot)
        EXPECT_EQ (hostGroup().getProgram (slot), saved[(size_t) slot]) << slot;

    // The current program stays; its working copy is the program now in its slot.
    EXPECT_EQ (processor.getCurrentProgram(), 9);
    // The load leaves the current program at 9 and refills its edit buffer from the loaded slot 9.
    EXPECT_EQ (hostGroup().getEditBuffer(), saved[9]);
    EXPECT_FALSE (promptShown());
}

TEST_F (PluginBankFiles, APresetFileIsTheCurrentProgramAndLoadsBackIntoItsSlot)
{
    hostGroup().setEditBuffer (record (77, "Edited"));
    const auto file = folder.getChildFile ("one.fxp");
    ASSERT_TRUE (page.savePresetTo (file, 6));

    // The preset file is the 28-byte header followed by the edit buffer, not slot 6's stored
    // record.
    EXPECT_BYTES (fileBytes (file), concat ({ text ("Ph_5VoxletSettingsVersion100"), block (record (77, "Edited")) }));

    hostGroup().setEditBuffer (record (78));
    processor.setCurrentProgram (12);
    // Loading into slot 12 must set both that slot and the edit buffer to the file's record.
    ASSERT_TRUE (page.loadPresetFrom (file, 12));

    EXPECT_EQ (hostGroup().getEditBuffer(), record (77, "Edited"));
    EXPECT_EQ (hostGroup().getProgram (12), record (77, "Edited"));
}

// Files that are refused: the user is told why, and nothing changes.
TEST_F (PluginBankFiles, DamagedFilesAreRefusedWithAMessage)
{
    // A bank needs 24 + 40 * 128 = 5144 bytes, so cutting the 41-record bank to 5143 bytes leaves
    // it one byte short.
    const auto bank = [] (size_t size) { return slice (concat ({ text ("Ph_5VoxletBankVersion100"),
                                                                 join (programs (41, 1)) }), 0, size); };
    // A preset needs 28 + 128 = 156 bytes, so 155 bytes and the bare 28-byte header are both
    // short.
    const auto preset = [] (size_t size) { return slice (concat ({ text ("Ph_5VoxletSettingsVersion100"),
                                                                   block (record (3)) }), 0, size); };

    struct Case { const char* name; bool isBank; std::function<void (const juce::File&)> make; const char* message; };
    const Case cases[] =
    {
        { "short.fxb",  true,  [&] (const juce::File& f) { writeBytes (f, bank (5143)); }, "The file is too short to hold what it should." },
        { "empty.fxb",  true,  [&] (const juce::File& f) { writeBytes (f, {}); },          "The file is too short to hold what it should." },
        { "short.fxp",  false, [&] (const juce::File& f) { writeBytes (f, preset (155)); }, "The file is too short to hold what it should." },
        { "header.fxp", false, [&] (const juce::File& f) { writeBytes (f, preset (28)); },  "The file is too short to hold what it should." },
        { "folder.fxp", false, [] (const juce::File& f) { f.createDirectory(); },          "The chosen item is a folder, not a file." },
        { "gone.fxb",   true,  [] (const juce::File&) {},                                  "The file was not found." },
        { "huge.fxb",   true,  [] (const juce::File& f)
            {
                // Sparse: 64 MB and one byte, refused before anything is read.
                juce::FileOutputStream out (f);
                // Seeking to UserFileIO::maxFileSize and writing one byte makes the file one byte
                // over the cap without writing its body.
                out.setPosition (UserFileIO::maxFileSize);
                out.writeByte (1);
            }, "The file is too large to be read." },
    };

    for (const auto& c : cases)
    {
        const auto file = folder.getChildFile (c.name);
        c.make (file);
        const auto before = hostState();
        const auto program = processor.getCurrentProgram();

        // Presets are loaded into slot 6, the current program.
        const auto loaded = c.isBank ? page.loadPresetBankFrom (file) : page.loadPresetFrom (file, 6);

        EXPECT_FALSE (loaded) << c.name;
        EXPECT_EQ (promptMessage(), c.message) << c.name;
        // A message prompt shows only the button that dismisses it: no OK and no name field.
        EXPECT_FALSE (page.getPrompt()->okButton.isVisible());
        EXPECT_TRUE (page.getPrompt()->noButton.isVisible());
        EXPECT_FALSE (page.getPrompt()->nameField.isVisible());
        EXPECT_EQ (hostState(), before) << c.name;
        EXPECT_EQ (processor.getCurrentProgram(), program);

        page.getPrompt()->noButton.sendClick();   // the message's OK
        EXPECT_FALSE (promptShown());
    }
}

TEST_F (PluginBankFiles, AProgramGroupFileFillsSlotsFromTheFirstAndNeverMoreThanForty)
{
    struct Case { int dumps; int slotsReplaced; };
    // 3 dumps replace slots 0 to 2 and 40 replace all of them; 45 still replace only 40, and the
    // program data stays exactly 40 * 128 bytes.
    const Case cases[] = { { 3, 3 }, { 40, 40 }, { 45, 40 } };

    for (const auto& c : cases)
    {
        // Slots are restored before each case so the slots a shorter file leaves alone can be
        // checked.
        for (int slot = 0; slot < 40; ++slot)
            hostGroup().setProgram (slot, record (slot, "Slot"));

        const auto file = folder.getChildFile ("group" + juce::String (c.dumps) + ".syx");
        writeBytes (file, ProgramGroupFileFormat::image (programs (c.dumps, 500), 0));

        ASSERT_TRUE (page.getList().loadProgramGroupFrom (file)) << c.dumps;

        for (int slot = 0; slot < 40; ++slot)
            EXPECT_EQ (hostGroup().getProgram (slot), slot < c.slotsReplaced ? record (500 + slot, "Loaded")
                                                                             : record (slot, "Slot")) << slot;

        EXPECT_EQ (hostGroup().getProgramData().size(), 40u * 128u) << c.dumps;
    }
}

TEST_F (PluginBankFiles, LoadMenuItemsRunTheirDialogsAndActOnTheChosenFile)
{
    const auto presetFile = folder.getChildFile ("p.fxp");
    writeBytes (presetFile, concat ({ text ("Ph_5VoxletSettingsVersion100"), block (record (91, "From File")) }));
    const auto groupFile = folder.getChildFile ("g.syx");
    writeBytes (groupFile, ProgramGroupFileFormat::image (programs (2, 300), 0));
    const auto emptyGroupFile = folder.getChildFile ("none.syx");
    writeBytes (emptyGroupFile, text ("no dumps in here at all"));

    // changedSlots lists the slots that must differ once the dialog is answered; an empty
    // juce::File answer cancels the dialog and must change nothing.
    struct Case { int item; const char* title; juce::File answer; std::vector<int> changedSlots; const char* message; };
    // A preset goes into slot 6, the current program; a two-program group fills slots 0 and 1; a
    // file with no dumps changes nothing and shows its message.
    const Case cases[] =
    {
        { 11, "Load FX Preset",                  juce::File(),   {},     "" },   // cancelled
        { 11, "Load FX Preset",                  presetFile,     { 6 },  "" },   // the current program
        { 10, "Load FX Preset Bank",             juce::File(),   {},     "" },
        { 14, "Load Dorizar~5/10 Program Group", juce::File(),   {},     "" },
        { 14, "Load Dorizar~5/10 Program Group", groupFile,      { 0, 1 }, "" },
        { 14, "Load Dorizar~5/10 Program Group", emptyGroupFile, {},     "No program was found in the file." },
    };

    for (const auto& c : cases)
    {
        dialogs.clear();
        const auto before = hostState();
        page.loadMenuChosen (c.item);

        ASSERT_EQ (dialogs.size(), 1u) << c.item;
        EXPECT_EQ (dialogs[0].title, c.title);
        EXPECT_EQ (dialogs[0].mode, FileMan::openMode);
        answerDialog (c.answer);

        const auto after = hostState();
        for (int slot = 0; slot < 40; ++slot)
        {
            // A slot must differ exactly when it is listed, so an unlisted slot that changed fails
            // just as a listed one that did not.
            const auto changed = std::find (c.changedSlots.begin(), c.changedSlots.end(), slot) != c.changedSlots.end();
            EXPECT_EQ (after[(size_t) slot] != before[(size_t) slot], changed) << c.item << " slot " << slot;
        }

        EXPECT_EQ (promptMessage(), c.message) << c.item;

        // Only a case that leaves a message needs it dismissed before the next item.
        if (promptShown())
            page.getPrompt()->noButton.sendClick();
    }
}

TEST_F (PluginBankFiles, SaveDialogsProposeLegalNamesWithTheirExtension)
{
    struct Case { int item; const char* programName; const char* proposed; };
    // Item 21 proposes the program's name with .fxp, putting underscores for / : and *, keeping
    // the dot, and appending one to the reserved device name CON; item 20 proposes a fixed bank
    // name whatever the program is called.
    const Case cases[] =
    {
        { 21, "Warm Pad",   "Warm Pad.fxp" },
        { 21, "Lead.2",     "Lead.2.fxp" },
        { 21, "A/B: C*",    "A_B_ C_.fxp" },
        { 21, "CON",        "CON_.fxp" },
        { 20, "Warm Pad",   "Dorizar 5 Preset Bank.fxb" },
    };

    for (const auto& c : cases)
    {
        hostGroup().setProgram (6, record (6, c.programName));
        dialogs.clear();
        page.saveMenuChosen (c.item, 6);

        ASSERT_EQ (dialogs.size(), 1u);
        EXPECT_EQ (dialogs[0].mode, FileMan::saveMode);
        EXPECT_EQ (dialogs[0].start.getFileName(), c.proposed) << c.programName;
        // An empty answer cancels the dialog, so the next case starts with no save pending.
        answerDialog ({});
    }
}

// A typed name without the extension that names an existing file once the
// extension is added: the user is asked, and the answer decides.
TEST_F (PluginBankFiles, ReplacingAFileTheDialogDidNotWarnAboutIsAsked)
{
    struct Case { const char* button; bool replaced; };
    const Case cases[] = { { "OK", true }, { "CANCEL", false } };

    for (const auto& c : cases)
    {
        const auto existing = folder.getChildFile ("Mine.fxp");
        // "old contents" is 12 bytes, so a replaced file shows up as 156 bytes, one preset.
        writeBytes (existing, text ("old contents"));

        page.saveMenuChosen (21, 6);
        // The typed name lacks .fxp; the page adds it and finds Mine.fxp already there, a clash
        // the dialog could not have warned about.
        answerDialog (folder.getChildFile ("Mine"));

        ASSERT_TRUE (promptShown()) << c.button;
        EXPECT_EQ (promptMessage(), "Replace Mine.fxp?");
        auto& prompt = *page.getPrompt();
        (juce::String (c.button) == "OK" ? prompt.okButton : prompt.cancelButton).sendClick();

        EXPECT_FALSE (promptShown());
        EXPECT_EQ (fileBytes (existing).getSize(), c.replaced ? 156u : 12u) << c.button;
        // In neither case is a file written under the bare typed name.
        EXPECT_FALSE (folder.getChildFile ("Mine").exists());
    }
}

TEST_F (PluginBankFiles, AFailedWriteIsToldAndKeepsNothingHalfWritten)
{
    const auto notAFolder = folder.getChildFile ("plain");
    writeBytes (notAFolder, text ("a file, not a folder"));

    // The target's parent is a plain file, so the bank cannot be written there, and the plain file
    // must keep its contents.
    EXPECT_FALSE (page.savePresetBankTo (notAFolder.getChildFile ("bank.fxb")));
    EXPECT_EQ (promptMessage(), "The file could not be written.");
    EXPECT_EQ (fileBytes (notAFolder).getSize(), 20u);
}

// Files that are not this plug-in's preset banks or presets, whatever their
// size: refused with a message before anything is taken.
TEST_F (PluginBankFiles, FilesOfOtherPluginsAndKindsAreRefusedWithAMessage)
{
    // Another plug-in's bank: the usual FX bank container around an opaque chunk.
    const auto foreignBank = [] (size_t size)
    {
        // A foreign chunk of 47 records: 6000 bytes is longer than this plug-in's bank needs and
        // 300 longer than a preset, so refusal rests on content, not size.
        auto file = concat ({ text ("CcnK"), bytes ({ 0, 0, 0x17, 0x70 }), text ("FBCh"), bytes ({ 0, 0, 0, 1 }),
                              text ("XfzQ"), join (programs (47, 9)) });
        return slice (file, 0, size);
    };
    // 41 records after the header make these long enough for either kind of file.
    const auto bankWithHeader = [] (const char* header) { return concat ({ text (header), join (programs (41, 1)) }); };
    const auto presetWithHeader = [] (const char* header) { return concat ({ text (header), block (record (3)) }); };

    const juce::String notABank = "The file is not a preset bank of this plug-in.";
    const juce::String notAPreset = "The file is not a preset of this plug-in.";

    struct Case { const char* name; bool isBank; juce::MemoryBlock bytes; juce::String message; };
    // Each case changes one thing. A preset header in a bank file is refused as too short at 156
    // bytes and as not a bank at bank length. Others put a bank header in a preset file, or change
    // the version, the leading bytes or a single character.
    const Case cases[] =
    {
        { "other.fxb",        true,  foreignBank (6000),                                  notABank },
        { "other.fxp",        false, foreignBank (300),                                   notAPreset },
        { "preset.fxb",       true,  presetWithHeader ("Ph_5VoxletSettingsVersion100"),   "The file is too short to hold what it should." },
        { "presetLong.fxb",   true,  bankWithHeader ("Ph_5VoxletSettingsVersion100"),     notABank },
        { "bank.fxp",         false, bankWithHeader ("Ph_5VoxletBankVersion100"),         notAPreset },
        { "version.fxb",      true,  bankWithHeader ("Ph_5VoxletBankVersion200"),         notABank },
        { "version.fxp",      false, presetWithHeader ("Ph_5VoxletSettingsVersion101"),   notAPreset },
        { "magic.fxb",        true,  bankWithHeader ("Ph_6VoxletBankVersion100"),         notABank },
        { "magic.fxp",        false, presetWithHeader ("XXXXXXXXXXXXXXXXXXXXXXXXXXXX"),   notAPreset },
        { "identity.fxb",     true,  bankWithHeader ("Ph_5VoxletBan_Version100"),         notABank },
    };

    for (const auto& c : cases)
    {
        const auto file = folder.getChildFile (c.name);
        writeBytes (file, c.bytes);
        const auto before = hostState();

        const auto loaded = c.isBank ? page.loadPresetBankFrom (file) : page.loadPresetFrom (file, 6);

        EXPECT_FALSE (loaded) << c.name;
        EXPECT_EQ (promptMessage(), c.message) << c.name;
        // A refusal leaves the host state and current program 6 as they were.
        EXPECT_EQ (hostState(), before) << c.name;
        EXPECT_EQ (processor.getCurrentProgram(), 6) << c.name;

        // Dismisses the message so the next case starts with no prompt.
        page.getPrompt()->noButton.sendClick();
    }

    // This plug-in's own files, with any bytes after the block, still load.
    writeBytes (folder.getChildFile ("own.fxb"), concat ({ bankWithHeader ("Ph_5VoxletBankVersion100"), text ("tail") }));
    // Bytes after the records a bank needs do not stop it loading.
    EXPECT_TRUE (page.loadPresetBankFrom (folder.getChildFile ("own.fxb")));
    writeBytes (folder.getChildFile ("own.fxp"), presetWithHeader ("Ph_5VoxletSettingsVersion100"));
    EXPECT_TRUE (page.loadPresetFrom (folder.getChildFile ("own.fxp"), 6));
    // Neither good load leaves a prompt.
    EXPECT_FALSE (promptShown());
}
