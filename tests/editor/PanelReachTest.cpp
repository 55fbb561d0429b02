#include "tests/editor/MainCompTestSupport.h"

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
#include "tests/support/PeerKeys.h"

// Every button of every open panel, and every toolbar command, lies inside the
// window and under nothing else at the sizes the editor allows.
namespace
{
    struct Target
    {
        juce::String name;
        juce::Component* component;
        juce::Rectangle<int> area;     // in the component
    };

    void addButton (std::vector<Target>& targets, const juce::String& name, juce::Component& c)
    {
        targets.push_back ({ name, &c, c.getLocalBounds() });
    }

    // Unrounded, so that neighbours drawn smaller do not touch by rounding.
    juce::Rectangle<float> inWindow (MainComp& main, const Target& t)
    {
        return main.getLocalArea (t.component, t.area.toFloat());
    }

    juce::Rectangle<float> shownArea (juce::Component& in, juce::Component& c)
    {
        return in.getLocalArea (&c, c.getLocalBounds().toFloat());
    }

    juce::String describe (juce::Component& c)     { return c.getName() + " (" + typeid (c).name() + ")"; }

    // The first visible sibling in front of the target or of any of its parents
    // that is drawn over it.
    juce::String coveredBySibling (MainComp& main, const Target& t)
    {
        const auto shown = inWindow (main, t);

        for (auto* c = t.component; c != &main && c->getParentComponent() != nullptr; c = c->getParentComponent())
        {
            auto* parent = c->getParentComponent();

            for (int i = parent->getIndexOfChildComponent (c) + 1; i < parent->getNumChildComponents(); ++i)
            {
                auto* sibling = parent->getChildComponent (i);

                if (sibling->isVisible() && shown.intersects (shownArea (main, *sibling)))
                    return describe (*sibling);
            }
        }

        return {};
    }

    // The first visible component drawn over the target: one of its own
    // children, or a sibling in front of it or of any of its parents.
    juce::String coveredBy (MainComp& main, const Target& t)
    {
        for (auto* child : t.component->getChildren())
            if (child->isVisible() && t.area.toFloat().intersects (shownArea (*t.component, *child)))
                return describe (*child);

        return coveredBySibling (main, t);
    }

    struct Size { int width, height; };

    juce::String sizeText (Size s)    { return juce::String (s.width) + " x " + juce::String (s.height); }

    // The corners of the size limits and the size the editor opens at.
    const Size windowSizes[] = { { 454, 298 }, { 454, 644 }, { 2426, 298 }, { 2426, 644 }, { 1000, 644 }, { 760, 470 } };

    struct PanelCase
    {
        const char* name;
        std::function<void (MainComp&)> open;
        std::function<std::vector<Target> (MainComp&)> buttons;
    };

    std::vector<Target> banksButtons (MainComp& main)
    {
        std::vector<Target> t;
        auto& panel = *main.banksPanel;

        for (int i = 0; i < BankComp::numGroups; ++i)
            addButton (t, "group " + juce::String (i), panel.getGroupButton (i));

        for (int j = 0; j < BankComp::numShownCategories; ++j)
            addButton (t, "category " + juce::String (j), panel.getCategoryButton (j));

        addButton (t, "FILE", panel.getFileButton());
        addButton (t, "MIDI", panel.getMidiButton());
        addButton (t, "PRESETS", panel.getPresetsButton());
        addButton (t, "OK", panel.getOkButton());
        return t;
    }

    std::vector<Target> writeButtons (MainComp& main)
    {
        std::vector<Target> t;
        auto& dialog = *main.writeDialog;

        for (int i = 0; i < WriteSnd::numGroups; ++i)
            addButton (t, "group " + juce::String (i), dialog.getGroupButton (i));

        addButton (t, "WRITE", dialog.getWriteButton());
        addButton (t, "CANCEL", dialog.getCancelButton());

        if (auto* box = dialog.getRenameBox())
        {
            addButton (t, "rename OK", box->okButton);
            addButton (t, "rename Cancel", box->cancelButton);
        }

        return t;
    }

    std::vector<Target> midiButtons (MainComp& main)
    {
        std::vector<Target> t;
        auto& dialog = *main.midiSetup;
        addButton (t, "OK", dialog.getOkButton());
        addButton (t, "GLOBALS", dialog.getGlobalsButton());

        if (auto* globals = dialog.getGlobalsPanel())
            t.push_back ({ "close box", globals, { globals->getWidth() - 26, 10, 15, 14 } });

        return t;
    }

    void openWriteWithRenameBox (MainComp& main)
    {
        main.showWriteDialog();
        main.writeDialog->openRenameBox();
    }

    void openGlobals (MainComp& main)
    {
        main.showMidiSettings();
        main.midiSetup->toggleGlobalsPanel();
    }

    const PanelCase panels[] = {
        { "banks panel", [] (MainComp& m) { m.toggleProgramBanks(); }, banksButtons },
        { "write dialog", [] (MainComp& m) { m.showWriteDialog(); }, writeButtons },
        { "write dialog renaming", openWriteWithRenameBox, writeButtons },
        { "MIDI settings", [] (MainComp& m) { m.showMidiSettings(); }, midiButtons },
        { "MIDI settings with globals", openGlobals, midiButtons },
    };

    void expectReachable (MainComp& main, const std::vector<Target>& targets, const juce::String& where)
    {
        ASSERT_FALSE (targets.empty()) << where;

        for (const auto& t : targets)
        {
            const auto shown = inWindow (main, t);
            EXPECT_TRUE (main.getLocalBounds().toFloat().contains (shown)) << where << ": " << t.name << " at "
                                                                  << shown.toString() << " is outside the window";
            EXPECT_GE (shown.getHeight(), 0.45f * (float) t.area.getHeight()) << where << ": " << t.name << " is drawn too small";
            EXPECT_EQ (coveredBy (main, t), juce::String()) << where << ": " << t.name << " is covered";
        }
    }
}

// Opened at each size, then the window taken to the next size with the panel open.
TEST_F (MainCompTest, EveryPanelButtonLiesInsideTheWindowUncovered)
{
    for (const auto& panel : panels)
    {
        for (size_t i = 0; i < std::size (windowSizes); ++i)
        {
            const auto size = windowSizes[i], next = windowSizes[(i + 1) % std::size (windowSizes)];

            openEditor();
            editor->setSize (size.width, size.height);
            panel.open (main());
            expectReachable (main(), panel.buttons (main()), juce::String (panel.name) + " opened at " + sizeText (size));

            editor->setSize (next.width, next.height);
            expectReachable (main(), panel.buttons (main()),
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
        addButton (targets, "channel label", bar.getChannelLabel());

        for (auto* button : bar.getCommandButtons())
            addButton (targets, button->getName().isEmpty() ? juce::String ("command") : button->getName(), *button);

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
        addButton (t, "CANCEL", box.cancelButton);
        addButton (t, "progress text", box.textLabel);
        addButton (t, "bar", box.backgroundBar);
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
        auto parts = wholeAnd (dialog, midiButtons (main));

        // The global-settings panel, open, lies over the rest.
        if (dialog.isGlobalsPanelOpen())
            return parts;

        std::vector<Target> t;
        addButton (t, "SysEx size (its menu's anchor)", dialog.getSysExSizeLabel());
        addButton (t, "delay slider", latency.getSlider());
        addButton (t, "Clock ON/OFF", dialog.getClockSwitch());
        addButton (t, "computer keys switch", dialog.getComputerKeysSwitch());
        addButton (t, "instructions", dialog.getInstructionsLabel());
        t.push_back ({ "key legend", &dialog, dialog.legendBounds() });

        for (auto& part : asParts (t))
            parts.push_back (part);

        parts.push_back ({ { "latency panel", &latency, latency.getLocalBounds() }, true });
        return parts;
    }

    Parts banksParts (MainComp& main)   { return wholeAnd (*main.banksPanel, banksButtons (main)); }
    Parts writeParts (MainComp& main)   { return wholeAnd (*main.writeDialog, writeButtons (main)); }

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
        { "write dialog renaming", openWriteWithRenameBox, writeParts },
        { "MIDI settings", [] (MainComp& m) { m.showMidiSettings(); }, midiParts },
        { "MIDI settings with globals", openGlobals, midiParts },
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
