#include "tests/editor/MainCompTestSupport.h"
#include "tests/editor/EditSurfaceControls.h"

#include "controls/parameters/StsCont.h"
#include "editor/banks/BankComp.h"
#include "editor/editbar/EditBar.h"
#include "editor/editbar/EnvPanel.h"
#include "editor/editbar/Envel.h"
#include "editor/frontpanel/EditSurface.h"
#include "editor/frontpanel/EditorPanel.h"
#include "engine/device/StateCode.h"
#include "tests/controls/ControlMouse.h"

// The views of the edit buffer (front panel, banks panel preview, envelope
// graphs) show it and follow each other; showing a program never changes it.
namespace
{
    ByteArray randomProgram (juce::Random& random)
    {
        ByteArray bytes ((size_t) ProgramRecord::size);

        for (auto& b : bytes)
            b = (juce::uint8) random.nextInt (256);

        return bytes;
    }
}

TEST_F (MainCompTest, ShowingAProgramNeverChangesIt)
{
    openEditor();
    main().toggleProgramBanks();   // the preview shows the edit buffer too
    juce::Random random (2112);

    for (int n = 0; n < 300; ++n)
    {
        const auto program = randomProgram (random);
        device().programGroup->setEditBuffer (program);
        post (StateCode::EditBufferChanged);
        ASSERT_EQ (device().programGroup->getEditBuffer(), program) << "program " << n;
    }

    // Values from elsewhere are shown, not stored: byte 17 (range 0-120) holds 200.
    auto program = device().programGroup->getEditBuffer();
    program[17] = 200;
    device().programGroup->setEditBuffer (program);
    post (StateCode::EditBufferChanged);
    post (StateCode::parameterChanged (17, 200));
    EXPECT_EQ (device().programGroup->getEditBufferByte (17), 200);

    // A user's move stores and shows the clamped value.
    auto& knob = *controlOf (*main().editorPanel->getSurface(), 17);
    knob.mouseWheelMove (ControlMouse::at (knob, { 5, 5 }), ControlMouse::wheel (1.0f));
    EXPECT_EQ (device().programGroup->getEditBufferByte (17), 120);
    EXPECT_EQ (knob.getValueText(), "120");
}

// A knob moved in the banks panel's preview moves the front panel's knob, and
// an envelope knob there moves the edit bar's graph.
TEST_F (MainCompTest, EditsInTheBanksPreviewShowOnTheFrontPanel)
{
    openEditor();
    device().programGroup->setEditBufferByte (17, 30);
    device().programGroup->setEditBufferByte (47, 30);
    post (StateCode::EditBufferChanged);
    main().toggleProgramBanks();

    auto& preview = *main().banksPanel->getPreview();
    auto& frontKnob = *controlOf (*main().editorPanel->getSurface(), 17);
    EXPECT_EQ (frontKnob.getValueText(), "30");

    for (int parameter : { 17, 47 })
    {
        auto& knob = *controlOf (preview, parameter);
        for (int step = 0; step < 3; ++step)
            knob.mouseWheelMove (ControlMouse::at (knob, { 5, 5 }), ControlMouse::wheel (1.0f));
    }

    MessageLoop::runFor (20);
    drain();
    main().closeProgramBanks();

    EXPECT_EQ (device().programGroup->getEditBufferByte (17), 33);
    EXPECT_EQ (frontKnob.getValueText(), "33");
    EXPECT_EQ (controlOf (*main().editorPanel->getSurface(), 47)->getValueText(), "33");
    EXPECT_EQ (main().editBar->getEnvPanel()->getFilterGraph()->sustain, 33.0f);
}
