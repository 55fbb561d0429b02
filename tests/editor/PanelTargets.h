#pragma once

#include "tests/editor/MainCompTestSupport.h"

#include "editor/banks/BankComp.h"
#include "editor/globals/Global_Container.h"
#include "editor/settings/MIDI_Setup.h"
#include "editor/editbar/LCD_Comp.h"
#include "editor/transfer/WriteSnd.h"

// The controls of each panel the editor opens, and whether the user can see
// and reach one of them: inside the window and inside every part that holds
// it, under nothing else, after scrolling the panel with the mouse wheel
// where it scrolls.
namespace PanelTargets
{
    struct Target
    {
        juce::String name;
        juce::Component* component;
        juce::Rectangle<int> area;     // in the component
    };

    inline void add (std::vector<Target>& targets, const juce::String& name, juce::Component& c)
    {
        targets.push_back ({ name, &c, c.getLocalBounds() });
    }

    // Unrounded, so that neighbours drawn smaller do not touch by rounding.
    inline juce::Rectangle<float> inWindow (MainComp& main, const Target& t)
    {
        return main.getLocalArea (t.component, t.area.toFloat());
    }

    inline juce::Rectangle<float> shownArea (juce::Component& in, juce::Component& c)
    {
        return in.getLocalArea (&c, c.getLocalBounds().toFloat());
    }

    // The part of the window the target's parents let it show in.
    inline juce::Rectangle<float> roomFor (MainComp& main, const Target& t)
    {
        auto room = main.getLocalBounds().toFloat();

        for (auto* p = t.component->getParentComponent(); p != nullptr && p != &main; p = p->getParentComponent())
            room = room.getIntersection (shownArea (main, *p));

        return room;
    }

    inline juce::String describe (juce::Component& c)     { return c.getName() + " (" + typeid (c).name() + ")"; }

    // The first visible sibling in front of the target or of any of its parents
    // that is drawn over it.
    inline juce::String coveredBySibling (MainComp& main, const Target& t)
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
    inline juce::String coveredBy (MainComp& main, const Target& t)
    {
        for (auto* child : t.component->getChildren())
            if (child->isVisible() && t.area.toFloat().intersects (shownArea (*t.component, *child)))
                return describe (*child);

        return coveredBySibling (main, t);
    }

    inline bool isInSight (MainComp& main, const Target& t)
    {
        return roomFor (main, t).expanded (0.01f).contains (inWindow (main, t)) && coveredBy (main, t).isEmpty();
    }

    // One notch of the wheel at a point of the window, through its peer, as the
    // platform delivers it to the component under the pointer.
    inline void wheel (MainComp& main, juce::Point<int> inMain, float deltaX, float deltaY)
    {
        auto* peer = main.getPeer();

        if (peer == nullptr)
        {
            ADD_FAILURE() << "the editor is not in a window on the desktop";
            return;
        }

        juce::MouseWheelDetails details {};
        details.deltaX = deltaX;
        details.deltaY = deltaY;
        const auto inPeer = peer->getComponent().getLocalPoint (&main, inMain).toFloat();
        peer->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, inPeer,
                                juce::Time::currentTimeMillis(), details);
    }

    // Turns the wheel over the panel's top left corner, where nothing but the
    // panel takes it, until the target is in sight or the panel moves no more:
    // first back to the top left, then down, then to the right.
    inline bool scrollIntoSight (MainComp& main, juce::Component& panel, const Target& t)
    {
        const auto corner = main.getLocalPoint (&panel, juce::Point<int> (3, 3));
        const auto turn = [&] (float dx, float dy)
        {
            const auto before = inWindow (main, t);
            wheel (main, corner, dx, dy);
            return inWindow (main, t) != before;
        };

        for (int i = 0; i < 200 && (turn (0.0f, 1.0f) || turn (1.0f, 0.0f)); ++i) {}

        const auto isBelowSight = [&]
        {
            const auto shown = inWindow (main, t);
            const auto room = roomFor (main, t);
            return shown.getBottom() > room.getBottom() + 0.01f
                || (coveredBy (main, t).isNotEmpty() && shown.getCentreY() > room.getCentreY());
        };

        for (int i = 0; i < 200 && isBelowSight() && turn (0.0f, -1.0f); ++i) {}
        for (int i = 0; i < 200 && ! isInSight (main, t) && turn (-1.0f, 0.0f); ++i) {}

        return isInSight (main, t);
    }

    //==============================================================================
    inline std::vector<Target> banksTargets (MainComp& main)
    {
        std::vector<Target> t;
        auto& panel = *main.banksPanel;

        for (int i = 0; i < BankComp::numGroups; ++i)
            add (t, "group " + juce::String (i), panel.getGroupButton (i));

        for (int j = 0; j < BankComp::numShownCategories; ++j)
            add (t, "category " + juce::String (j), panel.getCategoryButton (j));

        add (t, "FILE", panel.getFileButton());
        add (t, "MIDI", panel.getMidiButton());
        add (t, "PRESETS", panel.getPresetsButton());
        add (t, "OK", panel.getOkButton());
        t.push_back ({ "Use Loaded Data", &panel.getUseLoadedDataSwitch(), { 0, 0, 20, 15 } });   // where it answers
        add (t, "grid", panel.getGrid());
        return t;
    }

    inline std::vector<Target> writeTargets (MainComp& main)
    {
        std::vector<Target> t;
        auto& dialog = *main.writeDialog;

        for (int i = 0; i < WriteSnd::numGroups; ++i)
            add (t, "group " + juce::String (i), dialog.getGroupButton (i));

        add (t, "WRITE", dialog.getWriteButton());
        add (t, "CANCEL", dialog.getCancelButton());
        // The rename box opens over the display and the grid.
        if (auto* box = dialog.getRenameBox())
        {
            add (t, "rename OK", box->okButton);
            add (t, "rename Cancel", box->cancelButton);
            return t;
        }

        add (t, "program display", dialog.getProgramDisplay());
        add (t, "grid", dialog.getGrid());
        return t;
    }

    // Where a global setting's control shows itself and answers a press: a
    // box's text line, a switch's LED, a whole knob.
    inline juce::Rectangle<int> answeringArea (GlbCont& control)
    {
        if (control.getStyle() == (int) GlobalItemStyle::box)
            return { 0, 0, control.getWidth(), 18 };

        if (control.getStyle() == (int) GlobalItemStyle::ledSwitch)
            return { 0, 0, 25, 18 };

        return control.getLocalBounds();
    }

    // With the global-settings panel open, what it covers of the dialog is
    // reached by closing it again.
    inline std::vector<Target> midiTargets (MainComp& main)
    {
        std::vector<Target> t;
        auto& dialog = *main.midiSetup;
        add (t, "OK", dialog.getOkButton());
        add (t, "GLOBALS", dialog.getGlobalsButton());

        if (auto* globals = dialog.getGlobalsPanel())
        {
            t.push_back ({ "close box", globals, { globals->getWidth() - 26, 10, 15, 14 } });

            for (int item = 0; item < GlobalSettingTable::numItems; ++item)
                t.push_back ({ globalItemName (item), &globals->getControl (item), answeringArea (globals->getControl (item)) });

            return t;
        }

        add (t, "Clock ON/OFF", dialog.getClockSwitch());
        add (t, "Play Notes Using Computer Keys", dialog.getComputerKeysSwitch());
        add (t, "SysEx size", dialog.getSysExSizeLabel());
        add (t, "latency delay", dialog.getLatencyPanel().getSlider());
        t.push_back ({ "MIDI In Port field", &dialog, { 40, 70, 290, 24 } });
        t.push_back ({ "MIDI Out Port field", &dialog, { 40, 120, 290, 24 } });
        return t;
    }

    inline void openWriteWithRenameBox (MainComp& main)
    {
        main.showWriteDialog();
        main.writeDialog->openRenameBox();
    }

    inline void openGlobals (MainComp& main)
    {
        main.showMidiSettings();
        main.midiSetup->toggleGlobalsPanel();
    }

    struct PanelCase
    {
        const char* name;
        std::function<void (MainComp&)> open;
        std::function<std::vector<Target> (MainComp&)> targets;
        std::function<juce::Component& (MainComp&)> panel;
    };

    inline juce::Component& banksPanel (MainComp& m)     { return *m.banksPanel; }
    inline juce::Component& writeDialog (MainComp& m)    { return *m.writeDialog; }
    inline juce::Component& midiSettings (MainComp& m)   { return *m.midiSetup; }

    inline const std::vector<PanelCase>& panelCases()
    {
        static const std::vector<PanelCase> cases {
            { "banks panel", [] (MainComp& m) { m.toggleProgramBanks(); }, banksTargets, banksPanel },
            { "write dialog", [] (MainComp& m) { m.showWriteDialog(); }, writeTargets, writeDialog },
            { "write dialog renaming", openWriteWithRenameBox, writeTargets, writeDialog },
            { "MIDI settings", [] (MainComp& m) { m.showMidiSettings(); }, midiTargets, midiSettings },
            { "MIDI settings with globals", openGlobals, midiTargets, midiSettings },
        };

        return cases;
    }
}
