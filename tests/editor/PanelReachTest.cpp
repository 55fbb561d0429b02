#include "tests/editor/PanelTargets.h"
#include "tests/support/PeerKeys.h"
#include "tests/support/WindowManagerCheck.h"

#include "controls/displays/ProgBar.h"
#include "controls/look/Fonts.h"
#include "editor/about/AboutPanel.h"
#include "editor/banks/BankComp.h"
#include "editor/finder/ContainerClass.h"
#include "editor/settings/MIDI_Setup.h"
#include "editor/toolbar/AppBar.h"
#include "editor/transfer/TransferKind.h"
#include "editor/transfer/WriteSnd.h"
#include "engine/parameters/ValueTexts.h"
#include "engine/programs/ProgramRecord.h"

// Every control of every open panel, and every toolbar command, lies inside
// the window and under nothing else at the sizes the editor allows, or is
// brought there by turning the mouse wheel over the panel.
namespace
{
    using PanelTargets::Target;
    using PanelTargets::add;
    using PanelTargets::inWindow;
    using PanelTargets::coveredBy;
    using PanelTargets::coveredBySibling;

    struct Size { int width, height; };

    juce::String sizeText (Size s)    { return juce::String (s.width) + " x " + juce::String (s.height); }

    // The corners of the size limits and the size the editor opens at.
    const Size windowSizes[] = { { 454, 298 }, { 454, 644 }, { 2426, 298 }, { 2426, 644 }, { 1000, 644 }, { 760, 470 } };

    void expectReachable (MainComp& main, juce::Component& panel, const std::vector<Target>& targets, const juce::String& where)
    {
        ASSERT_FALSE (targets.empty()) << where;

        for (const auto& t : targets)
        {
            EXPECT_TRUE (PanelTargets::scrollIntoSight (main, panel, t)) << where << ": " << t.name << " at "
                << inWindow (main, t).toString() << " is out of sight" << coveredBy (main, t);
            EXPECT_GE (inWindow (main, t).getHeight(), 0.45f * (float) t.area.getHeight()) << where << ": " << t.name << " is drawn too small";
        }
    }
}

// Opened at each size, then the window taken to the next size with the panel open.
TEST_F (MainCompTest, EveryPanelButtonLiesInsideTheWindowUncovered)
{
    SKIP_WITHOUT_WINDOW_MANAGER();

    for (const auto& panel : PanelTargets::panelCases())
    {
        for (size_t i = 0; i < std::size (windowSizes); ++i)
        {
            const auto size = windowSizes[i], next = windowSizes[(i + 1) % std::size (windowSizes)];

            openEditor();
            editor->setSize (size.width, size.height);
            PeerKeys::HostWindow host (*editor);
            panel.open (main());
            expectReachable (main(), panel.panel (main()), panel.targets (main()),
                             juce::String (panel.name) + " opened at " + sizeText (size));

            editor->setSize (next.width, next.height);
            host.window.setSize (next.width, next.height);
            expectReachable (main(), panel.panel (main()), panel.targets (main()),
                             juce::String (panel.name) + " taken from " + sizeText (size) + " to " + sizeText (next));
            closeEditor();
        }
    }
}

// With the front panel shown, the menu button, every command button and the
// channel label are in the window at every width; below the row's width the
// row is drawn smaller, never cut.
TEST_F (MainCompTest, EveryToolbarCommandStaysInTheWindow)
{
    struct Case { int width; float rowScale; };
    const Case cases[] = { { 454, 454.0f / 618.0f }, { 500, 500.0f / 618.0f }, { 618, 1.0f }, { 1000, 1.0f }, { 2426, 1.0f } };

    for (const auto& c : cases)
    {
        openEditor();
        editor->setSize (c.width, 298);
        auto& bar = *main().appBar;
        const auto where = "toolbar at " + juce::String (c.width);

        std::vector<Target> targets;
        targets.push_back ({ "menu button", &bar.getMenuButton(), { 0, 0, 36, 24 } });   // the part in the bar
        PanelTargets::add (targets, "channel label", bar.getChannelLabel());

        for (auto* button : bar.getCommandButtons())
            PanelTargets::add (targets, button->getName().isEmpty() ? juce::String ("command") : button->getName(), *button);

        ASSERT_EQ (targets.size(), 11u) << where;

        for (const auto& t : targets)
        {
            const auto shown = inWindow (main(), t);
            EXPECT_GE (shown.getX(), 0.0f) << where << ": " << t.name;
            EXPECT_LE (shown.getRight(), (float) c.width) << where << ": " << t.name;
            EXPECT_EQ (coveredBy (main(), t), juce::String()) << where << ": " << t.name << " is covered";
        }

        // The last command, MODEL, keeps the row's pitch at the row's scale.
        const auto model = inWindow (main(), targets.back());
        EXPECT_NEAR (model.getX(), c.rowScale * (40.0f + 54.0f * 8.0f), 0.01f) << where;
        EXPECT_NEAR (model.getWidth(), c.rowScale * 50.0f, 0.01f) << where;
        closeEditor();
    }
}

//==============================================================================
// Every box, dialog, panel and overlay the editor shows is placed again when the
// window is resized with it open: opened in the default window, taken to the
// smallest size, back, and to the widest, all of it stays in the window, and
// its buttons, fields and the anchors of its menus under nothing else.
namespace
{
    struct Part
    {
        Target target;
        bool holdsOthers = false;    // a box or field with parts of its own over it
    };

    using Parts = std::vector<Part>;

    Parts asParts (const std::vector<Target>& targets)
    {
        Parts parts;

        for (const auto& t : targets)
            parts.push_back ({ t });

        return parts;
    }

    Parts wholeAnd (juce::Component& box, const std::vector<Target>& buttons)
    {
        auto parts = asParts (buttons);
        parts.push_back ({ { "the whole box", &box, box.getLocalBounds() }, true });
        return parts;
    }

    Parts progressParts (MainComp& main)
    {
        auto& box = *main.progressBox;
        std::vector<Target> t;
        add (t, "CANCEL", box.cancelButton);
        add (t, "progress text", box.textLabel);
        add (t, "bar", box.backgroundBar);
        return wholeAnd (box, t);
    }

    Parts aboutParts (MainComp& main)
    {
        auto& box = *main.aboutPanel;
        const auto origin = box.getPictureOrigin();
        return wholeAnd (box, { { "picture", &box, box.getPicture().getBounds() + origin },
                                { "version line", &box, box.versionLineBounds() },
                                { "description", &box, box.aboutLineBounds() } });
    }

    // The column as wide as its longest category, drawn as far as the
    // highlighted match's runs onto the search field (as designed).
    Parts finderParts (MainComp& main)
    {
        auto& finder = *main.finder;
        auto parts = wholeAnd (finder, {});
        parts.push_back ({ { "number field", &finder.getNumberField(), finder.getNumberField().getLocalBounds() }, true });
        parts.push_back ({ { "search field", &finder.getSearchField(), finder.getSearchField().getLocalBounds() }, true });

        const auto font = Fonts::arial (finder.categoryTextHeight());
        float widest = 0.0f;

        for (int i = 0; i < ProgramRecord::numCategories; ++i)
            widest = juce::jmax (widest, font.getStringWidthFloat (categoryName (i)));

        const auto column = finder.categoryColumn().withWidth ((int) std::ceil (widest));
        parts.push_back ({ { "category column", &finder, column }, true });
        return parts;
    }

    Parts midiParts (MainComp& main)
    {
        auto& dialog = *main.midiSetup;
        auto& latency = dialog.getLatencyPanel();
        auto parts = wholeAnd (dialog, {});

        // The global-settings panel, open, lies over the rest.
        if (dialog.isGlobalsPanelOpen())
            return parts;

        std::vector<Target> t;
        add (t, "SysEx size (its menu's anchor)", dialog.getSysExSizeLabel());
        add (t, "delay slider", latency.getSlider());
        add (t, "Clock ON/OFF", dialog.getClockSwitch());
        add (t, "computer keys switch", dialog.getComputerKeysSwitch());
        add (t, "instructions", dialog.getInstructionsLabel());
        t.push_back ({ "key legend", &dialog, dialog.legendBounds() });

        for (auto& part : asParts (t))
            parts.push_back (part);

        parts.push_back ({ { "latency panel", &latency, latency.getLocalBounds() }, true });
        return parts;
    }

    // Their controls are checked as the user reaches them (in sight, or brought
    // there with the wheel) by EveryPanelButtonLiesInsideTheWindowUncovered.
    Parts banksParts (MainComp& main)   { return wholeAnd (*main.banksPanel, {}); }
    Parts writeParts (MainComp& main)   { return wholeAnd (*main.writeDialog, {}); }

    void startReceive (MainComp& main)
    {
        main.toggleProgramBanks();
        main.startTransfer (TransferKind::receiveUserGroups, 0);
    }

    const struct
    {
        const char* name;
        std::function<void (MainComp&)> open;
        std::function<Parts (MainComp&)> parts;
    } openBoxes[] = {
        { "progress box", startReceive, progressParts },
        { "banks panel", [] (MainComp& m) { m.toggleProgramBanks(); }, banksParts },
        { "write dialog", [] (MainComp& m) { m.showWriteDialog(); }, writeParts },
        { "write dialog renaming", PanelTargets::openWriteWithRenameBox, writeParts },
        { "MIDI settings", [] (MainComp& m) { m.showMidiSettings(); }, midiParts },
        { "MIDI settings with globals", PanelTargets::openGlobals, midiParts },
        { "about box", [] (MainComp& m) { m.toggleAbout(); }, aboutParts },
        { "finder", [] (MainComp& m) { m.openProgramFinder(); }, finderParts },
    };

    const Size resizes[] = { { 454, 298 }, { 1000, 644 }, { 2426, 644 }, { 454, 644 } };
    const int editScales[] = { 1000, 500, 380 };

    bool visibleIn (MainComp& main, juce::Component& c)
    {
        for (auto* shown = &c; shown != &main; shown = shown->getParentComponent())
            if (shown == nullptr || ! shown->isVisible())
                return false;

        return true;
    }

    void expectWholeInWindow (MainComp& main, const Parts& parts, const juce::String& where)
    {
        ASSERT_FALSE (parts.empty()) << where;

        for (const auto& part : parts)
        {
            const auto& t = part.target;
            const auto shown = inWindow (main, t);
            EXPECT_TRUE (visibleIn (main, *t.component)) << where << ": " << t.name;
            EXPECT_TRUE (main.getLocalBounds().toFloat().expanded (0.01f).contains (shown))
                << where << ": " << t.name << " at " << shown.toString() << " is outside the window";

            EXPECT_EQ (part.holdsOthers ? coveredBySibling (main, t) : coveredBy (main, t), juce::String())
                << where << ": " << t.name << " is covered";
        }
    }
}

TEST_F (MainCompTest, EveryOpenBoxIsPlacedAgainOnEveryResize)
{
    for (const auto& box : openBoxes)
    {
        for (const auto scale : editScales)
        {
            device().setPreferenceInt (PreferencesLayout::editorScale, scale);
            openEditor();
            editor->setSize (1000, 644);
            box.open (main());
            const auto name = juce::String (box.name) + " at edit scale " + juce::String (scale / 1000.0f);
            expectWholeInWindow (main(), box.parts (main()), name + " opened at 1000 x 644");

            for (const auto size : resizes)
            {
                editor->setSize (size.width, size.height);
                expectWholeInWindow (main(), box.parts (main()), name + " taken to " + sizeText (size));
            }

            closeEditor();
        }
    }
}

// The receive started in the default window; the window shrunk to the smallest
// size: CANCEL, clicked where it shows, still ends the transfer.
TEST_F (MainCompTest, CancelEndsAReceiveAfterTheWindowShrank)
{
    openEditor();
    editor->setSize (1000, 644);
    PeerKeys::HostWindow host (*editor);
    startReceive (main());
    ASSERT_NE (main().progressBox, nullptr);
    ASSERT_TRUE (device().transferActive.load());

    editor->setSize (454, 298);
    host.window.setSize (454, 298);
    auto& cancel = main().progressBox->cancelButton;
    PeerKeys::click (cancel, cancel.getLocalBounds().getCentre());

    EXPECT_EQ (main().progressBox, nullptr);
    EXPECT_FALSE (device().transferActive.load());
}
