/*
 * Tests the program banks panel, first on its own and then inside the editor. The Panel helper
 * owns a processor and a panel laid out at 1000 by 600. It presses buttons by calling
 * stsButClicked directly, presses the switch with a mouse-down, and rewrites category bytes in the
 * processor's device model. CodeRecorder listens for the panel's change broadcasts and saves the
 * panel code and the switch state at each one, so each test can compare the sequence of reports.
 * The MainCompTest cases then check what the editor does with those codes: selecting programs,
 * setting the device's useLoadedData flag, and ignoring a hidden panel.
 */
#include "tests/editor/MainCompTestSupport.h"

#include "controls/keys/KeyContextId.h"
#include "editor/banks/BankComp.h"
#include "editor/frontpanel/EditSurface.h"
#include "tests/controls/ControlMouse.h"

// The program banks panel: its children, layout, codes and lists, and what
// the editor does with its codes.
namespace
{
// Registers with the panel on construction and unregisters on destruction, so it must be destroyed
// before the panel it holds by reference; each test declares it after the Panel, which ensures
// that.
struct CodeRecorder : juce::ChangeListener
{
    explicit CodeRecorder (BankComp& p) : panel (p)    { panel.addChangeListener (this); }
    ~CodeRecorder() override                           { panel.removeChangeListener (this); }

    // Reads the code and the switch during the callback itself, so a code that arrives in its own
    // call is saved with the switch state of that moment.
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        codes.push_back (panel.getPanelCode());
        switchStates.push_back (panel.getUseLoadedDataSwitch().isOn());
    }

    BankComp& panel;
    std::vector<int> codes;
    std::vector<bool> switchStates;
};

// Members are built in declaration order, so the processor exists before the panel receives its
// address.
struct Panel
{
    Panel()    { panel.layoutPanel (1000, 600); }

    // Calls the panel's handler with the button's own id, bypassing mouse handling.
    void click (StsBut& button)      { panel.stsButClicked (&button, button.getId()); }
    // A mouse-down at (5, 7), which lies inside the switch's 100 by 15 bounds.
    void pressSwitch()               { panel.getUseLoadedDataSwitch().mouseDown (ControlMouse::at (panel.getUseLoadedDataSwitch(), { 5, 7 })); }

    // Copies the stored record, changes only its category byte and writes the whole record back;
    // group and program are not range-checked here.
    void setCategory (int group, int program, int category)
    {
        auto* g = processor.deviceModel.getGroup (group);
        auto record = g->getProgram (program);
        record[ProgramRecord::categoryOffset] = (juce::uint8) category;
        g->setProgram (program, record);
    }

    // Every program of every group gets category 1.
    void clearCategories()
    {
        for (int g = 0; g < ProgramRecord::numGroups; ++g)
            for (int p = 0; p < ProgramRecord::programsPerGroup; ++p)
                setCategory (g, p, 1);
    }

    // Returns the (group, slot) pair of every grid row in row order, which is the form the
    // category cases compare against.
    std::vector<std::pair<int, int>> listedSlots()
    {
        std::vector<std::pair<int, int>> slots;
        auto& grid = panel.getGrid();

        for (int row = 0; row < grid.getNumRows(); ++row)
            slots.emplace_back (grid.getRowGroup (row), grid.getRowSlot (row));

        return slots;
    }

    VoxletAudioProcessor processor;
    BankComp panel { &processor };
};
}

TEST (BankComp, BuildsItsChildrenInOrder)
{
    Panel p;
    auto& panel = p.panel;
    EXPECT_FALSE (panel.isVisible());
    // 10 group buttons, then FILE, MIDI, PRESETS and OK, then the switch and the grid, then 28
    // category buttons and 2 scroll bars: 46 children.
    ASSERT_EQ (panel.getNumChildComponents(), 10 + 4 + 2 + 28 + 2);

    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ (panel.getChildComponent (i), &panel.getGroupButton (i));
        // For example, i = 7 is past the five user groups, so it reads "GROUP F " followed by 7 %
        // 5 + 1, giving "GROUP F 3".
        EXPECT_EQ (panel.getGroupButton (i).getText(), (i < 5 ? "GROUP U " : "GROUP F ") + juce::String (i % 5 + 1));
    }

    const std::vector<juce::Component*> middle { &panel.getFileButton(), &panel.getMidiButton(), &panel.getPresetsButton(),
                                                 &panel.getOkButton(), &panel.getUseLoadedDataSwitch(), &panel.getGrid() };
    for (size_t k = 0; k < middle.size(); ++k)
        EXPECT_EQ (panel.getChildComponent (10 + (int) k), middle[k]);

    EXPECT_EQ (panel.getFileButton().getText(), "FILE");
    EXPECT_EQ (panel.getMidiButton().getText(), "MIDI");
    EXPECT_EQ (panel.getPresetsButton().getText(), "PRESETS");
    EXPECT_EQ (panel.getOkButton().getText(), "OK");
    EXPECT_FALSE (panel.getUseLoadedDataSwitch().isOn());

    const char* const captions[] { "-----", "Keys", "Synth", "Pads", "Organs", "Strings", "Lead", "Sync", "Bass",
                                   "Bright Bass", "Sub Bass", "Vox", "Brass", "Harmonics", "Percussion", "Sound FX",
                                   "User 1", "User 2", "User 3", "User 4" };

    for (int j = 0; j < 28; ++j)
    {
        auto& b = panel.getCategoryButton (j);
        // Category buttons start at child 16, which is 10 group buttons plus the 6 children in
        // middle.
        EXPECT_EQ (panel.getChildComponent (16 + j), &b);
        EXPECT_EQ (b.getText(), j < 20 ? juce::String (captions[j]) : juce::String ("*/*")) << j;
        EXPECT_EQ (b.isVisible(), j < 20) << j;
    }

    // The scroll bars last, in front, hidden while all of the panel shows.
    auto& scroller = panel.getScroller();
    EXPECT_EQ (panel.getChildComponent (44), &scroller.getVerticalBar());
    EXPECT_EQ (panel.getChildComponent (45), &scroller.getHorizontalBar());
    EXPECT_FALSE (scroller.getVerticalBar().isVisible());
    EXPECT_FALSE (scroller.getHorizontalBar().isVisible());

    auto& grid = panel.getGrid();
    EXPECT_EQ (grid.getScrollBarWidth(), 32);
    EXPECT_EQ (grid.getRowHeight(), 46);
    EXPECT_EQ (grid.getListMode(), StsGrid::groupList);
    EXPECT_EQ (grid.getListValue(), 0);
    EXPECT_EQ (grid.getNumRows(), 40);
    // The panel does not consume Return in its default state.
    EXPECT_FALSE (panel.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
}

TEST (BankComp, LaysOutForTheHeightLeftToIt)
{
    Panel p;
    auto& panel = p.panel;
    using R = juce::Rectangle<int>;

    for (int i = 0; i < 10; ++i)
        EXPECT_EQ (panel.getGroupButton (i).getBounds(), R (14, 50 + 36 * i, 80, 18));

    EXPECT_EQ (panel.getFileButton().getBounds(), R (110, 20, 70, 18));
    EXPECT_EQ (panel.getMidiButton().getBounds(), R (188, 20, 70, 18));
    EXPECT_EQ (panel.getPresetsButton().getBounds(), R (266, 20, 70, 18));
    EXPECT_EQ (panel.getUseLoadedDataSwitch().getBounds(), R (354, 26, 100, 15));

    // Four columns 78 pixels apart and rows 36 apart; for example, j = 5 is column 1, row 1, at
    // (518, 266).
    for (int j = 0; j < 20; ++j)
        EXPECT_EQ (panel.getCategoryButton (j).getBounds(), R (440 + 78 * (j % 4), 230 + 36 * (j / 4), 70, 18)) << j;

    // Hidden button 27 is still placed: column 27 % 4 = 3 and row 27 / 4 = 6 give 440 + 234 = 674
    // and 230 + 216 = 446.
    EXPECT_EQ (panel.getCategoryButton (27).getPosition(), juce::Point<int> (674, 446));

    // (600 - 60) / 46 = 11 whole rows of 46.
    EXPECT_EQ (panel.getGrid().getBounds(), R (110, 50, 300, 506));
    EXPECT_EQ (panel.getOkButton().getBounds(), R (774, 544, 70, 18));
    EXPECT_EQ (panel.getBounds(), R (0, 24, 1000, 600));

    // Below 852 pixels wide the panel takes the narrow form, still at full
    // size: the switch with OK at its right, then the category buttons and the
    // preview in rows below the group buttons and the grid. The grid keeps to
    // the rows the visible height holds; the rest is reached by scrolling.
    p.panel.createPreview();
    // 454 is below the 852-pixel threshold, so the narrow form is used and the panel is not scaled
    // (identity transform).
    panel.layoutPanel (454, 264);
    EXPECT_EQ (panel.getForm(), BankLayout::Form::narrow);
    EXPECT_TRUE (panel.getTransform().isIdentity());
    EXPECT_EQ (panel.getBounds(), R (0, 24, 454, 264));

    auto& scroller = panel.getScroller();
    EXPECT_TRUE (scroller.getVerticalBar().isVisible());
    EXPECT_TRUE (scroller.getHorizontalBar().isVisible());
    // Each bar is 14 pixels thick and is cut from the 454 by 264 view: 454 - 14 = 440 and 264 - 14
    // = 250.
    EXPECT_EQ (scroller.getVerticalBar().getBounds(), R (440, 0, 14, 250));
    EXPECT_EQ (scroller.getHorizontalBar().getBounds(), R (0, 250, 440, 14));
    EXPECT_EQ (scroller.getContentSize(), juce::Point<int> (733, 776));

    // The group buttons keep their wide-form places: 50 + 36 × 9 = 374.
    EXPECT_EQ (panel.getGroupButton (9).getBounds(), R (14, 374, 80, 18));
    EXPECT_EQ (panel.getPresetsButton().getBounds(), R (266, 20, 70, 18));
    EXPECT_EQ (panel.getGrid().getBounds(), R (110, 50, 300, 184));      // (250 - 60) / 46 = 4 rows
    // The switch moves below the group buttons, with OK to its right at y 410.
    EXPECT_EQ (panel.getUseLoadedDataSwitch().getBounds(), R (14, 416, 100, 15));
    EXPECT_EQ (panel.getOkButton().getBounds(), R (348, 410, 70, 18));

    for (int j = 0; j < 20; ++j)
        EXPECT_EQ (panel.getCategoryButton (j).getBounds(), R (14 + 78 * (j % 4), 446 + 36 * (j / 4), 70, 18)) << j;

    EXPECT_EQ (panel.getPreview()->getBounds(), R (14, 626, 705, 132));
}

// Every code reaches the owner in its own call, in order, even with no
// message-loop pass in between; the switch's state is read at each call.
TEST (BankComp, ReportsEachCodeOnItsOwn)
{
    Panel p;
    CodeRecorder recorder (p.panel);

    p.click (p.panel.getFileButton());
    p.click (p.panel.getMidiButton());
    p.click (p.panel.getPresetsButton());
    p.click (p.panel.getGroupButton (7));
    p.pressSwitch();
    p.pressSwitch();
    p.click (p.panel.getCategoryButton (4));
    p.click (p.panel.getOkButton());

    // Eight actions yield six codes. FILE, MIDI, PRESETS and group 7 give the first four, and the
    // two switch presses give two 206s. The category button and OK add nothing.
    EXPECT_EQ (recorder.codes, (std::vector<int> { 890, 891, 201, 200, 206, 206 }));
    // The switch reads on at the first 206 and off at the second, as each press toggles it.
    EXPECT_EQ (recorder.switchStates, (std::vector<bool> { false, false, false, false, true, false }));
}

TEST (BankComp, GroupButtonShowsThatGroupWithNothingSelected)
{
    Panel p;
    auto& grid = p.panel.getGrid();
    // A row is selected first, so the test can show that changing group clears the selection.
    grid.selectRow (6);

    p.click (p.panel.getGroupButton (7));
    EXPECT_EQ (grid.getListMode(), StsGrid::groupList);
    EXPECT_EQ (grid.getListValue(), 7);
    EXPECT_EQ (grid.getSelectedRow(), -1);
    // The last of the 40 rows belongs to group 7, so the whole list has changed group.
    EXPECT_EQ (grid.getRowGroup (39), 7);
}

// A category lists the user groups' programs of that category, in group and
// program order; the factory groups never appear.
TEST (BankComp, CategoryButtonsListTheUserGroupsOnly)
{
    Panel p;
    p.clearCategories();
    // Category 7 is set in user groups 0 and 4 and in factory groups 5 and 9. Category 0 is set in
    // groups 2 and 6. Group 1's program 1 gets 25, a hidden button's category. Everything else is
    // 1.
    p.setCategory (4, 39, 7);
    p.setCategory (0, 3, 7);
    p.setCategory (5, 0, 7);
    p.setCategory (9, 39, 7);
    p.setCategory (2, 10, 0);
    p.setCategory (6, 10, 0);
    p.setCategory (1, 1, 25);

    struct Case { int button; std::vector<std::pair<int, int>> slots; };
    // Expected results: groups 5, 6 and 9 are dropped; button 19 matches nothing; hidden button 25
    // still lists its program.
    const Case cases[] { { 7, { { 0, 3 }, { 4, 39 } } },
                         { 0, { { 2, 10 } } },
                         { 19, {} },
                         { 25, { { 1, 1 } } } };

    CodeRecorder recorder (p.panel);
    auto& grid = p.panel.getGrid();

    for (const auto& c : cases)
    {
        // Each case starts from a group list with row 2 selected, so the click must both switch
        // the list mode and clear the selection.
        grid.fillProgramGrid (StsGrid::groupList, 0);
        grid.selectRow (2);
        p.click (p.panel.getCategoryButton (c.button));

        EXPECT_EQ (grid.getListMode(), StsGrid::categoryList);
        EXPECT_EQ (grid.getListValue(), c.button);
        EXPECT_EQ (p.listedSlots(), c.slots) << "category " << c.button;
        EXPECT_EQ (grid.getSelectedRow(), -1);

        grid.selectRow (0);
        // With an empty list, selecting row 0 has no effect and the selection stays -1.
        EXPECT_EQ (grid.getSelectedRow(), c.slots.empty() ? -1 : 0);
    }

    // Category buttons change only the grid; none of them reports a code to the owner.
    EXPECT_TRUE (recorder.codes.empty());
}

TEST (BankComp, PreviewIsBuiltOnceAtItsPlace)
{
    Panel p;
    // The preview is not built until createPreview is called.
    EXPECT_EQ (p.panel.getPreview(), nullptr);

    p.panel.createPreview();
    auto* preview = p.panel.getPreview();
    ASSERT_NE (preview, nullptr);
    EXPECT_EQ (preview->getParentComponent(), &p.panel);
    // In the wide form the preview sits at (420, 40), drawn at 0.4 scale.
    EXPECT_EQ (preview->getBounds(), juce::Rectangle<int> (420, 40, 705, 132));
    EXPECT_FLOAT_EQ (preview->getScale(), 0.4f);
    EXPECT_TRUE (preview->isVisible());

    p.panel.createPreview();
    EXPECT_EQ (p.panel.getPreview(), preview);
    // A second call returns the same preview and adds no child: 46 children plus the preview makes
    // 47.
    EXPECT_EQ (p.panel.getNumChildComponents(), 47);
}

TEST (BankComp, PaintsItsBackgroundDark)
{
    Panel p;
    const auto image = p.panel.createComponentSnapshot ({ 0, 0, 1000, 600 });
    // Two points, one in the top corner and one near OK, both read opaque 0xff141414.
    EXPECT_EQ (image.getPixelAt (5, 5).getARGB(), 0xff141414u);
    EXPECT_EQ (image.getPixelAt (600, 560).getARGB(), 0xff141414u);
}

//==============================================================================
// In the editor: a group button selects the same program number in that group
// on the instrument; the switch sets the device flag to its own state.
TEST_F (MainCompTest, GroupButtonSelectsTheProgramInThatGroup)
{
    openEditor();
    device().currentGroup = 2;
    device().currentProgram = 12;
    main().toggleProgramBanks();
    auto& panel = *main().banksPanel;
    // Opening the panel selects the device's current program row.
    EXPECT_EQ (panel.getGrid().getSelectedRow(), 12);

    panel.stsButClicked (&panel.getGroupButton (7), 0);
    EXPECT_EQ (device().currentGroup.load(), 7);
    EXPECT_EQ (device().currentProgram.load(), 12);
    // The edit buffer now holds group 7's program 12, the same program number in the new group.
    EXPECT_EQ (device().programGroup->getEditBuffer(), device().getGroup (7)->getProgram (12));
    EXPECT_EQ (panel.getGrid().getListValue(), 7);
    // The grid lists group 7 with no row selected, as in the standalone group-button test.
    EXPECT_EQ (panel.getGrid().getSelectedRow(), -1);
}

TEST_F (MainCompTest, UseLoadedDataFollowsTheSwitch)
{
    openEditor();
    device().useLoadedData = true;
    main().toggleProgramBanks();
    auto& toggle = main().banksPanel->getUseLoadedDataSwitch();
    // On opening, the switch takes the device flag's value.
    EXPECT_TRUE (toggle.isOn());

    const auto press = [&] { toggle.mouseDown (ControlMouse::at (toggle, { 5, 7 })); };
    press();
    EXPECT_FALSE (device().useLoadedData);
    press();
    press();
    press();
    // Four more presses go false, true, false, true, so the flag tracks every press.
    EXPECT_TRUE (device().useLoadedData);

    // The flag set elsewhere while the panel was closed: the next press still matches the switch.
    main().closeProgramBanks();
    device().useLoadedData = false;
    main().toggleProgramBanks();
    // The switch is re-read from the flag each time the panel opens.
    EXPECT_FALSE (toggle.isOn());
    press();
    EXPECT_TRUE (device().useLoadedData);
    // Processes pending messages; the flag stays true, so nothing queued by the press reverses it.
    MessageLoop::runFor (0);
    EXPECT_TRUE (device().useLoadedData);

    // Even a flag that went out of step with the switch takes the switch's state.
    device().useLoadedData = false;
    // The switch is on while the flag is false; the press turns the switch off, and the flag is
    // set to the switch's state rather than toggled.
    press();
    EXPECT_FALSE (toggle.isOn());
    EXPECT_FALSE (device().useLoadedData);
}

TEST_F (MainCompTest, BanksPanelButtonsOpenTheirMenusOnlyWhileOpen)
{
    openEditor();
    auto& panel = *main().banksPanel;
    panel.stsButClicked (&panel.getGroupButton (4), 0);
    // The panel has not been opened, so the current group stays at its initial 0.
    EXPECT_EQ (device().currentGroup.load(), 0);   // the hidden panel's code is not acted on

    main().toggleProgramBanks();
    EXPECT_EQ (main().getKeyContext(), KeyContextId::programBanks);
    // OK goes through the editor's handler, which closes the panel.
    main().stsButClicked (&panel.getOkButton(), 0);
    EXPECT_FALSE (main().banksOpen);
}
