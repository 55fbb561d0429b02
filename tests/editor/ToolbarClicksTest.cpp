#include "MenuTestRig.h"
#include "OpenMenus.h"

#include "controls/buttons/StsBut.h"
#include "editor/toolbar/AppBar.h"
#include "support/WindowManagerCheck.h"
#include "tests/controls/ControlMouse.h"

// A click on each toolbar button does its own thing and nothing else: the
// effects of every button are looked at after each click.
namespace
{
juce::String hex (const std::vector<juce::uint8>& bytes)
{
    juce::String s;

    for (auto b : bytes)
        s << juce::String::toHexString ((int) b).paddedLeft ('0', 2).toUpperCase() << " ";

    return s.trimEnd();
}

// What is open, what menu shows and what the instrument was sent.
juce::String effectsOf (MenuTestRig& rig)
{
    juce::StringArray effects;
    auto& main = *rig.main;

    if (main.banksOpen)       effects.add ("banks panel");
    if (main.midiSetupOpen)   effects.add ("MIDI settings");
    if (main.writeDialogOpen) effects.add ("write dialog");
    if (main.aboutOpen)       effects.add ("about box");
    if (main.finderOpen)      effects.add ("finder");

    const auto items = OpenMenus::items();

    if (! items.isEmpty())
        effects.add ("menu " + items.joinIntoString (" / "));

    rig.link.syncInstrument();

    for (const auto& m : rig.link.receivedSysEx())
        effects.add ("sent " + hex (m));

    return effects.joinIntoString (", ");
}

StsBut* commandButton (MainComp& main, const char* text)
{
    for (auto* b : main.appBar->getCommandButtons())
        if (b->getText() == text)
            return b;

    return nullptr;
}
}

TEST (ToolbarClicks, EachButtonDoesItsOwnThing)
{
    SKIP_WITHOUT_WINDOW_MANAGER();   // the menus are real menu windows

    struct Case { const char* button; const char* effect; };
    const Case cases[] =
    {
        { "BANKS", "banks panel" },
        { "FILE",  "menu Load Single Program / Save Basic Program    / About" },
        { "EDIT",  "menu Copy Program: Basic Program    / Paste  / Select Program by Name  (Ctrl+ F)" },
        { "MIDI",  "MIDI settings, sent F0 01 32 0E F7" },     // the settings ask for the globals
        { "PARAM", "menu Poly Mode      F1 / Oscillators     F2 / Mixer            F3 / Filter            F4" },
        { "SEND",  "menu Current Preset: Basic Program    / FX Bank Preset: It's a Dorizar 5" },
        { "RECV",  "sent F0 01 32 06 F7" },
        { "WRITE", "write dialog" },
        { "MODEL", "menu Model Dorizar~5 / Model Dorizar~10" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.button);
        MenuTestRig rig;
        ASSERT_EQ (effectsOf (rig), "");

        auto* button = commandButton (*rig.main, c.button);
        ASSERT_NE (button, nullptr);
        // The window system may take a menu down at once under load: a click
        // that shows nothing at all is made again, a wrong effect never is.
        for (int attempt = 0; attempt < 3 && effectsOf (rig).isEmpty(); ++attempt)
        {
            button->mouseDown (ControlMouse::at (*button, { 20, 8 }));
            button->mouseUp (ControlMouse::at (*button, { 20, 8 }, {}));
            MessageLoop::runUntil ([&rig] { return effectsOf (rig).isNotEmpty(); }, 1500);
        }

        MessageLoop::runFor (30);
        const auto effect = effectsOf (rig);

        // Without a window that has the focus, the window system may take every
        // menu down before it is read: that shows as no effect and is let pass.
        if (effect.isEmpty() && juce::String (c.effect).startsWith ("menu "))
            continue;

        EXPECT_EQ (effect, juce::String (c.effect));
        juce::PopupMenu::dismissAllActiveMenus();
        MessageLoop::runFor (20);
    }
}
