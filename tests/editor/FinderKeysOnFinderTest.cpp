/*
 * Drives a ContainerClass finder, built on an InstrumentLink's processor, through keyPressed and
 * mouse calls only, with three programs named to share a prefix in different letter cases. After
 * each batch of keys a short message-loop pass runs. The tests then read the search and number
 * fields, the device's current group and program, the messages sent to the emulator and the count
 * of change broadcasts, which stand for close requests. The last two tests check where the label
 * and the category column go at several widths.
 */
#include <gtest/gtest.h>

#include "controls/look/Fonts.h"
#include "editor/finder/ContainerClass.h"
#include "engine/parameters/ValueTexts.h"
#include "engine/programs/ProgramRecord.h"
#include "engine/files/PreferencesLayout.h"
#include "support/MessageLoop.h"
#include "tests/controls/ControlEmulatorSupport.h"
#include "tests/controls/ControlMouse.h"

// The program finder driven by its keys against the instrument emulator: what
// the fields show, what reaches the instrument and when the finder asks to close.
namespace
{
using ControlEmulator::Bytes;

// Alt with a character types into the search, and plain keys carry only a key code; shift supplies
// the code and the typed character separately, since they can differ.
juce::KeyPress alt (char c)     { return juce::KeyPress (c, juce::ModifierKeys::altModifier, (juce::juce_wchar) c); }
juce::KeyPress plain (int code) { return juce::KeyPress (code); }
juce::KeyPress shift (int code, juce::juce_wchar typed) { return juce::KeyPress (code, juce::ModifierKeys::shiftModifier, typed); }

struct FinderTest : ::testing::Test, juce::ChangeListener
{
    void SetUp() override
    {
        ASSERT_TRUE (link.isConnected());
        // The three names share the prefix zq in different cases, at group 0 slot 5, group 3 slot
        // 12 and group 9 slot 39. The number field shows group * 40 + slot in three digits: 005,
        // 132 and 399.
        device().getGroup (0)->setProgramName (5, "Zqa Brass");
        device().getGroup (3)->setProgramName (12, "zqb Pad");
        device().getGroup (9)->setProgramName (39, "ZQC Lead");

        finder = std::make_unique<ContainerClass> (link.getProcessor());
        finder->setBounds (0, 0, 1000, 644);
        finder->addChangeListener (this);
        // The search is started before any test key, so every key acts on an open finder.
        finder->startSearch();
    }

    void TearDown() override
    {
        finder->removeChangeListener (this);
    }

    // Every broadcast from the finder counts as one close request.
    void changeListenerCallback (juce::ChangeBroadcaster*) override  { ++closeRequests; }

    // Presses the keys in turn; true when every one was handled.
    bool press (std::initializer_list<juce::KeyPress> keys)
    {
        bool allHandled = true;

        // The key press comes first in the &&, so every key is still pressed after one goes
        // unhandled.
        for (const auto& k : keys)
            allHandled = finder->keyPressed (k) && allHandled;

        MessageLoop::runFor (10);
        return allHandled;
    }

    juce::String searchField()  { return finder->getSearchField().getText(); }
    juce::String numberField()  { return finder->getNumberField().getText(); }
    std::vector<Bytes> sent()   { return ControlEmulator::sent (link); }

    MidiCntrState& device() { return link.device(); }

    InstrumentLink link { InstrumentLink::Owner::processor };
    std::unique_ptr<ContainerClass> finder;
    int closeRequests = 0;
};
}

TEST_F (FinderTest, TypingNeedsAltAndKeepsTheFirstMatchsOwnCase)
{
    // A letter without Alt is not handled and types nothing.
    EXPECT_FALSE (press ({ plain ('z') }));
    EXPECT_EQ (searchField(), "");

    // The field takes its case from the first match, Zqa Brass, not from the keys typed; all three
    // names match.
    EXPECT_TRUE (press ({ alt ('z'), alt ('Q') }));
    EXPECT_EQ (searchField(), "Zq");
    EXPECT_EQ (numberField(), "005");
    EXPECT_EQ (finder->getSearch().getMatches().size(), 3);

    // Alt with space is handled but leaves the field as it was.
    EXPECT_TRUE (press ({ alt (' ') }));
    EXPECT_EQ (searchField(), "Zq");

    // A third letter narrows the matches to ZQC Lead, and the field shows that name's case.
    EXPECT_TRUE (press ({ alt ('c') }));
    EXPECT_EQ (searchField(), "ZQC");
    EXPECT_EQ (numberField(), "399");

    // Backspace returns to the two-letter search and to its first match, 005.
    EXPECT_TRUE (press ({ plain (juce::KeyPress::backspaceKey) }));
    EXPECT_EQ (searchField(), "Zq");
    EXPECT_EQ (numberField(), "005");

    // No match clears both fields; the next letter starts a new search.
    EXPECT_TRUE (press ({ alt ('x') }));
    EXPECT_EQ (searchField(), "");
    EXPECT_EQ (numberField(), "");
    EXPECT_TRUE (press ({ alt ('z'), alt ('q'), alt ('b') }));
    EXPECT_EQ (searchField(), "zqb");
    EXPECT_EQ (numberField(), "132");

    EXPECT_EQ (closeRequests, 0);
    EXPECT_EQ (sent(), std::vector<Bytes>());
}

TEST_F (FinderTest, ArrowsMoveThroughTheMatchesAndRightSelectsWhileStayingOpen)
{
    press ({ alt ('z'), alt ('q') });

    // Down twice moves from the first match to the third, and the field then shows the whole name.
    EXPECT_TRUE (press ({ plain (juce::KeyPress::downKey), plain (juce::KeyPress::downKey) }));
    EXPECT_EQ (searchField(), "ZQC Lead");
    EXPECT_EQ (numberField(), "399");
    EXPECT_TRUE (press ({ plain (juce::KeyPress::upKey) }));
    EXPECT_EQ (searchField(), "zqb Pad");

    // Right selects the current match but sends no close request.
    EXPECT_TRUE (press ({ plain (juce::KeyPress::rightKey) }));
    EXPECT_EQ (device().currentGroup.load(), 3);
    EXPECT_EQ (device().currentProgram.load(), 12);
    EXPECT_EQ (closeRequests, 0);

    // Selection sends bank select (control change 32) carrying the group, then a program change
    // (status 0xC0 plus channel) carrying the slot; midiChannel counts from 1, hence the - 1.
    const auto channel = (juce::uint8) (0xb0 + device().midiChannel.load() - 1);
    EXPECT_EQ (sent(), (std::vector<Bytes> { { channel, 32, 3 }, { (juce::uint8) (channel + 0x10), 12 } }));
}

TEST_F (FinderTest, ReturnSelectsAndClosesOnlyWithASearch)
{
    // Return with an empty search is handled but asks for no close.
    EXPECT_TRUE (press ({ plain (juce::KeyPress::returnKey) }));
    EXPECT_EQ (closeRequests, 0);

    press ({ alt ('z'), alt ('q'), alt ('c') });
    // With a search, Return selects the match at group 9, slot 39, sends the same two messages and
    // asks to close once.
    EXPECT_TRUE (press ({ plain (juce::KeyPress::returnKey) }));

    EXPECT_EQ (closeRequests, 1);
    EXPECT_EQ (device().currentGroup.load(), 9);
    EXPECT_EQ (device().currentProgram.load(), 39);
    EXPECT_EQ (sent().size(), 2u);
}

TEST_F (FinderTest, EscapeAndClicksCloseWithoutSelecting)
{
    device().currentGroup = 1;
    device().currentProgram = 2;
    press ({ alt ('z'), alt ('q') });

    // Escape, the click and the double click may each ask to close, so only at least one request
    // is required; none of them selects or sends anything.
    EXPECT_TRUE (press ({ plain (juce::KeyPress::escapeKey) }));
    finder->mouseDown (ControlMouse::at (*finder, { 500, 320 }));
    finder->mouseDoubleClick (ControlMouse::at (*finder, { 10, 10 }));
    MessageLoop::runFor (20);

    EXPECT_GE (closeRequests, 1);
    EXPECT_EQ (device().currentGroup.load(), 1);
    EXPECT_EQ (device().currentProgram.load(), 2);
    EXPECT_EQ (sent(), std::vector<Bytes>());
}

TEST_F (FinderTest, KeysThatDoNothingAreStillHandledExceptInsert)
{
    press ({ alt ('z'), alt ('q') });

    // Tab and left are taken without changing the search, while insert is left unhandled.
    EXPECT_TRUE (press ({ plain (juce::KeyPress::tabKey), plain (juce::KeyPress::leftKey) }));
    EXPECT_FALSE (press ({ plain (juce::KeyPress::insertKey) }));
    EXPECT_EQ (searchField(), "Zq");
    EXPECT_EQ (closeRequests, 0);
}

TEST_F (FinderTest, WithComputerKeysOnShiftedLettersPlayAndOtherShiftedKeysDoNothing)
{
    // Turns computer keys on, with base note 48 and velocity 100.
    device().setPreferenceByte (PreferencesLayout::computerKeysEnabled, 1);
    device().setPreferenceByte (PreferencesLayout::keyboardBaseNote, 48);
    device().setPreferenceByte (PreferencesLayout::keyboardVelocity, 100);
    const auto noteOn = (juce::uint8) (0x90 + device().midiChannel.load() - 1);

    // The key code of a shifted letter is upper case here, lower case with
    // Caps Lock on the platform that gives the typed character.
    EXPECT_TRUE (finder->keyPressed (shift ('Z', 'Z')));
    EXPECT_TRUE (finder->keyPressed (shift ('s', 's')));

    // Shifted digits and punctuation are not handled and send nothing.
    for (const auto& k : { shift ('1', '!'), shift ('!', '!'), shift (':', ':'), shift ('^', '^'), shift ('"', '"') })
        EXPECT_FALSE (finder->keyPressed (k)) << (int) k.getKeyCode();

    // The two shifted letters each send one note-on at velocity 100 and type nothing.
    EXPECT_EQ (sent(), (std::vector<Bytes> { { noteOn, 48, 100 }, { noteOn, 49, 100 } }));
    EXPECT_EQ (searchField(), "");
}

TEST_F (FinderTest, WithComputerKeysOffShiftIsNotTyping)
{
    // With computer keys off, shift alone is not typing, but alt and shift together type the
    // capital.
    EXPECT_FALSE (finder->keyPressed (shift ('Z', 'Z')));
    EXPECT_TRUE (finder->keyPressed (juce::KeyPress ('Z', juce::ModifierKeys::altModifier | juce::ModifierKeys::shiftModifier, 'Z')));
    EXPECT_EQ (searchField(), "Z");
    EXPECT_EQ (sent(), std::vector<Bytes>());
}

TEST_F (FinderTest, LabelStaysInsideTheWindowLeftOfTheNumberField)
{
    const struct { int width; bool twoLines; } cases[] = { { 1000, false }, { 800, false }, { 454, true } };

    for (const auto& c : cases)
    {
        // The height stays at 298, the minimum window height.
        finder->setBounds (0, 0, c.width, 298);
        const auto area = finder->labelArea();
        EXPECT_GE (area.getX(), 0) << c.width;
        EXPECT_GT (area.getWidth(), 40) << c.width;
        // The label ends at (width - 320) / 2, 4 px sooner when it wraps: 1000 gives 340, and 454
        // gives 67 - 4 = 63.
        EXPECT_EQ (area.getRight(), c.twoLines ? (c.width - 320) / 2 - 4 : (c.width - 320) / 2) << c.width;
        EXPECT_EQ (finder->labelOnTwoLines(), c.twoLines) << c.width;
    }
}

// The longest category is drawn whole inside the finder at every width: beside
// the names as designed where it fits, else smaller against the right edge,
// the search field and the names ending before it.
TEST_F (FinderTest, CategoryColumnFitsTheLongestCategoryAtEveryWidth)
{
    // The column moves from beside the names to the right edge somewhere between widths 640 and
    // 700.
    const struct { int width; bool besideNames; } cases[] = {
        { 2426, true }, { 1000, true }, { 800, true }, { 700, true }, { 640, false }, { 454, false },
    };

    for (const auto& c : cases)
    {
        finder->setBounds (0, 0, c.width, 298);
        const auto column = finder->categoryColumn();
        const auto font = Fonts::arial (finder->categoryTextHeight());
        const auto& field = finder->getSearchField();
        EXPECT_EQ (finder->categoryBesideNames(), c.besideNames) << c.width;

        // Every category name, drawn at the column's text height from its left edge, must end
        // inside the finder.
        for (int i = 0; i < ProgramRecord::numCategories; ++i)
            EXPECT_LE ((float) column.getX() + font.getStringWidthFloat (categoryName (i)), (float) c.width) << c.width << " " << categoryName (i);

        if (c.besideNames)
        {
            // Beside the names, the column starts 314 px right of the search field's left edge and
            // is 300 x 34, with text 20 high and the field 320 wide.
            EXPECT_EQ (column, juce::Rectangle<int> (field.getX() + 314, field.getY(), 300, 34)) << c.width;
            EXPECT_EQ (finder->categoryTextHeight(), 20.0f);
            EXPECT_EQ (field.getWidth(), 320) << c.width;
            continue;
        }

        // Otherwise the text may shrink to no less than 14. The column starts at least categoryGap
        // after the field, and at least 200 px from the field's left edge stay free for the names.
        EXPECT_GE (finder->categoryTextHeight(), 14.0f) << c.width;
        EXPECT_LE (field.getRight() + ContainerClass::categoryGap, column.getX()) << c.width;
        EXPECT_GE (column.getX() - field.getX(), 200) << c.width << ": room left for the names";
    }
}
