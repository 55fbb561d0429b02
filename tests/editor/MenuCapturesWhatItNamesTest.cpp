#include "MenuTestRig.h"
#include "editor/banks/BankComp.h"
#include "engine/programs/FactoryPrograms.h"
#include "support/WindowManagerCheck.h"

using namespace MenuTest;

// A menu acts on the group it named when it opened, also when the current
// group changes while it is up (host automation, the instrument's bank select).
namespace
{
    void fillGroupUnnamed (Bank_Program& group, int seed)
    {
        for (int slot = 0; slot < ProgramRecord::programsPerGroup; ++slot)
            group.setProgram (slot, record (seed + slot));
    }

    // Keys reach the open menu through its window's peer, as the user's do.
    bool pressOnMenu (int keyCode)
    {
        auto* menu = juce::Component::getCurrentlyModalComponent();

        if (menu == nullptr || menu->getPeer() == nullptr)
            return false;

        menu->getPeer()->handleKeyPress (juce::KeyPress (keyCode));
        return true;
    }

    struct MenuCapture : public ::testing::Test
    {
        void SetUp() override
        {
            SKIP_WITHOUT_WINDOW_MANAGER();   // real menu windows are shown
            window.setContentNonOwned (rig.main.get(), true);
            window.setVisible (true);
            rig.main->toggleProgramBanks();
            MessageLoop::runFor (50);
        }

        void TearDown() override
        {
            juce::PopupMenu::dismissAllActiveMenus();
            MessageLoop::runFor (20);
            window.clearContentComponent();
        }

        MenuTestRig rig;
        juce::DocumentWindow window { "menus", juce::Colours::black, 0 };
    };
}

TEST_F (MenuCapture, GroupMenuInitialisesTheGroupItNamed)
{
    fillGroupUnnamed (rig.group (0), 10);
    fillGroupUnnamed (rig.group (2), 60);
    const auto third = rig.group (2).getProgramData();
    rig.device().currentGroup = 0;
    rig.main->showGroupMenu();
    ASSERT_TRUE (MessageLoop::runUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }, 3000));

    rig.device().currentGroup = 2;              // the host's program automation meanwhile
    ASSERT_TRUE (pressOnMenu (juce::KeyPress::upKey));   // "Initialize User Program Group 1"
    ASSERT_TRUE (pressOnMenu (juce::KeyPress::returnKey));
    MessageLoop::runFor (50);

    EXPECT_EQ (rig.group (0).getProgram (17), FactoryPrograms::basicProgram());
    EXPECT_EQ (rig.group (2).getProgramData(), third);
}

// The transmit submenu names the group it sends ("Transmit U:2 to:"); its
// choice carries that group, whatever the current group is by then.
TEST (MenuCaptureTransmit, TransmitSendsTheGroupTheMenuNamed)
{
    MenuTestRig rig;
    fillGroupUnnamed (rig.group (1), 30);
    rig.device().currentGroup = 3;
    rig.main->transferMenuChosen (101, 1);     // "User Group 1" of the submenu built for group 1
    ASSERT_TRUE (MessageLoop::runUntil ([&] { return rig.link.receivedSysEx().size() >= 40; }, 15000));
    ASSERT_TRUE (rig.link.syncInstrument());

    for (int slot : { 0, 5, 39 })
    {
        const auto stored = rig.link.instrument().getProgram (0, slot);
        EXPECT_EQ (ByteArray (stored.begin(), stored.end()), rig.group (1).getProgram (slot)) << slot;
    }
}
