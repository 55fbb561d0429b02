/*
 * Drives a KeyPlayClass strip tied to a MidiCntrState and checks four things: the code and
 * modifier flags it offers to its listeners for each key, the order in which listeners hear a key,
 * when a Shift-letter becomes a note in the device's computerKeyNotes, and how mouse gestures are
 * passed on. The fixture turns computer keys on and sets base note 48 and velocity 100 before
 * every test. It also answers the device's isComputerKeyDown query from the held set, so a test
 * marks a key as still down by inserting its code there.
 */
#include <gtest/gtest.h>

#include "ControlMouse.h"
#include "controls/keys/KeyCommandCode.h"
#include "controls/keys/KeyContextId.h"
#include "controls/keys/KeyPlayClass.h"
#include "engine/device/MidiCntrState.h"
#include "engine/files/PreferencesLayout.h"
#include "support/MessageLoop.h"

// The key strip: codes, contexts, listener order, and the computer keys it
// hands to the device model.
namespace
{
using juce::KeyPress;
using juce::ModifierKeys;

// One call to a listener's keyCommand, kept whole so an expected call and an actual call compare
// in a single EXPECT_EQ.
struct Offer
{
    int context, code;
    bool shift, alt, ctrl, command;
    // Every one of the six fields must match; EXPECT_EQ on offers relies on this operator.
    bool operator== (const Offer& o) const
    {
        return context == o.context && code == o.code && shift == o.shift && alt == o.alt && ctrl == o.ctrl && command == o.command;
    }
};

// Lets gtest print a failing Offer: context, code, then shift, alt, ctrl and command run together
// as four 0s and 1s.
std::ostream& operator<< (std::ostream& os, const Offer& o)
{
    return os << "{" << o.context << ", " << o.code << ", " << o.shift << o.alt << o.ctrl << o.command << "}";
}

// Each instance appends its own name to one shared order vector, which is how a test sees which
// listener the strip asked first; offers and mouse stay per listener.
struct RecordingListener : KeyPlayListener
{
    RecordingListener (std::vector<juce::String>& orderToUse, const juce::String& nameToUse) : order (orderToUse), name (nameToUse) {}

    bool keyCommand (int context, int code, bool shift, bool alt, bool ctrl, bool command) override
    {
        offers.push_back ({ context, code, shift, alt, ctrl, command });
        order.push_back (name);
        // The strip reads true as the key having been used; tests flip uses to see how the strip's
        // result and the note change.
        return uses;
    }

    void keyPlayMouseDown (int x, int y) override  { mouse.push_back ("down " + juce::String (x) + "," + juce::String (y)); }
    void keyPlayMouseUp (int x, int y) override    { mouse.push_back ("up " + juce::String (x) + "," + juce::String (y)); }
    void keyPlayMouseDrag (int x, int y) override  { mouse.push_back ("drag " + juce::String (x) + "," + juce::String (y)); }

    std::vector<juce::String>& order;
    juce::String name;
    bool uses = false;
    std::vector<Offer> offers;
    std::vector<juce::String> mouse;
};

struct KeyPlayClassTest : ::testing::Test
{
    KeyPlayClassTest()
    {
        device.setPreferenceByte (PreferencesLayout::computerKeysEnabled, 1);
        device.setPreferenceByte (PreferencesLayout::keyboardBaseNote, 48);
        device.setPreferenceByte (PreferencesLayout::keyboardVelocity, 100);
        // The device asks through this hook whether a computer key is still down, so inserting
        // into held fakes a key kept pressed between presses.
        device.isComputerKeyDown = [this] (int keyCode) { return held.count (keyCode) > 0; };
        strip.addListener (&listener);
    }

    MidiCntrState device;
    std::set<int> held;
    std::vector<juce::String> order;
    RecordingListener listener { order, "first" };
    // Declared after listener, so the strip is destroyed first and never holds a pointer to a
    // destroyed listener.
    KeyPlayClass strip { &device, KeyContextId::main };
};

// none carries no modifiers at all; each of the others carries exactly one.
const ModifierKeys shift (ModifierKeys::shiftModifier), ctrl (ModifierKeys::ctrlModifier), alt (ModifierKeys::altModifier), none;
}

//==============================================================================
TEST_F (KeyPlayClassTest, EachKeyIsOfferedWithItsCodeInEveryContext)
{
    struct Case { KeyPress key; int code; };
    const Case cases[] =
    {
        { KeyPress (KeyPress::homeKey), 1 }, { KeyPress (KeyPress::endKey), 4 }, { KeyPress (KeyPress::insertKey), 5 },
        { KeyPress (KeyPress::backspaceKey), 8 }, { KeyPress (KeyPress::tabKey), 9 },
        { KeyPress (KeyPress::pageUpKey), 11 }, { KeyPress (KeyPress::pageDownKey), 12 },
        { KeyPress (KeyPress::returnKey), 13 }, { KeyPress (KeyPress::escapeKey), 27 },
        { KeyPress (KeyPress::leftKey), 28 }, { KeyPress (KeyPress::rightKey), 29 },
        { KeyPress (KeyPress::upKey), 30 }, { KeyPress (KeyPress::downKey), 31 },
        { KeyPress (KeyPress::spaceKey), 32 }, { KeyPress (KeyPress::spaceKey, shift, ' '), 32 },
        { KeyPress (KeyPress::deleteKey), 127 },
        { KeyPress (KeyPress::F1Key), 200 }, { KeyPress (KeyPress::F6Key), 205 }, { KeyPress (KeyPress::F12Key), 211 },
        { KeyPress ('T', ctrl, 0), 84 }, { KeyPress ('t', ctrl, 0), 84 },        // lower case from the platform
        { KeyPress ('t', alt, 0), 84 }, { KeyPress ('1', ctrl, 0), '1' },
        { KeyPress ('Q', shift, 'Q'), 'Q' },
    };

    // The same table runs in six contexts, so the code must not depend on the context, and the
    // context must come through unchanged in each offer.
    for (const auto context : { KeyContextId::main, KeyContextId::programBanks, KeyContextId::writeDialog,
                                KeyContextId::aboutBox, KeyContextId::libraryPage, KeyContextId::presetBankPage })
    {
        strip.setContextId (context);

        for (const auto& c : cases)
        {
            SCOPED_TRACE (c.key.getTextDescription() + " in context " + juce::String (context));
            listener.offers.clear();
            strip.translateKey (c.key);
            const auto m = c.key.getModifiers();
            ASSERT_EQ (listener.offers.size(), 1u);
            // The command flag is expected to mirror Ctrl, so a Ctrl key reports both as true;
            // Ctrl+t, Ctrl+T and Alt+t all give 84, the upper-case letter, while Ctrl+1 keeps '1'.
            EXPECT_EQ (listener.offers[0], (Offer { context, c.code, m.isShiftDown(), m.isAltDown(), m.isCtrlDown(), m.isCtrlDown() }));
        }
    }
}

TEST_F (KeyPlayClassTest, KeysWithoutAModifierAreNotOffered)
{
    // Plain Z and plain 1 return false and reach no listener at all.
    for (const auto& key : { KeyPress ('Z', none, 'z'), KeyPress ('1', none, '1') })
        EXPECT_FALSE (strip.translateKey (key));

    EXPECT_TRUE (listener.offers.empty());
}

TEST_F (KeyPlayClassTest, EveryListenerHearsTheKeyLastAddedFirstAndAnyUseCounts)
{
    RecordingListener second (order, "second");
    strip.addListener (&second);
    // The second add of the same listener is ignored, so one key reaches it only once.
    strip.addListener (&second);     // once only

    second.uses = true;
    EXPECT_TRUE (strip.translateKey (KeyPress (KeyPress::escapeKey)));
    // The last listener added hears the key first; true from any one of them makes translateKey
    // return true.
    EXPECT_EQ (order, (std::vector<juce::String> { "second", "first" }));

    second.uses = false;
    // When every listener returns false, translateKey returns false too.
    EXPECT_FALSE (strip.translateKey (KeyPress (KeyPress::escapeKey)));

    // A used shifted letter plays nothing.
    second.uses = true;
    // Because a listener used the Shift+Z, no note is started for base note 48.
    EXPECT_TRUE (strip.translateKey (KeyPress ('Z', shift, 'Z')));
    EXPECT_EQ (device.computerKeyNotes[48], 0);
    strip.removeListener (&second);
}

TEST_F (KeyPlayClassTest, ShiftedLettersPlayAndTheStripShowsWhatHappenedFor750Ms)
{
    // Shift+Z plays the base note, 48 here, and the strip's text reports channel 1, note C4 and
    // velocity 100.
    EXPECT_TRUE (strip.keyPressed (KeyPress ('Z', shift, 'Z')));
    const auto shownAt = juce::Time::getMillisecondCounter();
    EXPECT_NE (device.computerKeyNotes[48], 0);
    EXPECT_EQ (strip.getText(), "Play Chn: 1 Key: C4 Vel: 100");

    // Waits up to 3 s for the text to clear; the lower bound below allows for timer jitter.
    ASSERT_TRUE (MessageLoop::runUntil ([&] { return strip.getText().isEmpty(); }, 3000));
    // the framework's timer thread may call a new timer somewhat early
    EXPECT_GE (juce::Time::getMillisecondCounter() - shownAt, 400u);

    // Z still held: the key is taken, but no second note starts.
    held.insert ('Z');
    // The key still counts as taken, but the note table keeps the same 127 empty entries as after
    // the first Z.
    EXPECT_TRUE (strip.keyPressed (KeyPress ('Z', shift, 'Z')));
    EXPECT_EQ (std::count (device.computerKeyNotes.begin(), device.computerKeyNotes.end(), 0), 127);
}

TEST_F (KeyPlayClassTest, CapsLockLettersAndOtherKeys)
{
    // Caps Lock delivers a lower-case character together with Shift; 'x' still plays, at note 50,
    // two above Z's 48.
    EXPECT_TRUE (strip.translateKey (KeyPress ('x', shift, 'x')));      // lower case under Caps Lock
    EXPECT_NE (device.computerKeyNotes[50], 0);

    EXPECT_FALSE (strip.translateKey (KeyPress ('*', shift, '*')));     // '*' + 32 is 'J': not a letter key
    EXPECT_EQ (device.computerKeyNotes[58], 0);

    // Shift+Space and Ctrl+Z are both refused, and the base note stays silent.
    EXPECT_FALSE (strip.translateKey (KeyPress (KeyPress::spaceKey, shift, ' ')));
    EXPECT_FALSE (strip.translateKey (KeyPress ('Z', ctrl, 0)));        // Ctrl without Shift plays nothing
    EXPECT_EQ (device.computerKeyNotes[48], 0);
}

TEST_F (KeyPlayClassTest, WithComputerKeysOffShiftedLettersAreOnlyOffered)
{
    // With computer keys off, a Shift-letter is still offered once, but it plays nothing and
    // returns false.
    device.setPreferenceByte (PreferencesLayout::computerKeysEnabled, 0);
    EXPECT_FALSE (strip.translateKey (KeyPress ('Z', shift, 'Z')));
    EXPECT_EQ (listener.offers.size(), 1u);
    EXPECT_EQ (device.computerKeyNotes[48], 0);
    // keyStateChanged also reports false while computer keys are off.
    EXPECT_FALSE (strip.keyStateChanged (false));
}

TEST_F (KeyPlayClassTest, MouseGesturesReachTheListenersInTheParentsCoordinates)
{
    // The strip sits at (400, 4) in its parent, so the local point (5, 6) is handed on as (405,
    // 10), and so on for each gesture.
    strip.setBounds (400, 4, 200, 12);
    strip.mouseDown (ControlMouse::at (strip, { 5, 6 }));
    strip.mouseDrag (ControlMouse::at (strip, { 5, 9 }));
    strip.mouseUp (ControlMouse::at (strip, { 5, 9 }, none));
    EXPECT_EQ (listener.mouse, (std::vector<juce::String> { "down 405,10", "drag 405,13", "up 405,13" }));
}
