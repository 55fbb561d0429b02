#include <gtest/gtest.h>

#include "controls/parameters/StsCont.h"
#include "editor/frontpanel/EditSurface.h"
#include "editor/frontpanel/EditorPanel.h"
#include "editor/main/MainComp.h"
#include "support/MessageLoop.h"
#include "tests/controls/ControlEmulatorSupport.h"
#include "tests/controls/ControlMouse.h"

#include <set>

// Every control of the front panel, used where it sits on the panel at scale 1,
// reaches the instrument as the NRPN of its own parameter and the host as its
// own parameter. The three without a place on the panel send nothing.
namespace
{
enum Use { knob, press, none };

struct Control
{
    int parameter, hostIndex;
    int x, y;          // its centre on the 1764 x 330 panel
    Use use;
};

const Control controls[] =
{
        {   0,   2,  409,  72, knob  },   // OSC A FREQ
        {   1,   3,  409, 168, knob  },   // OSC B FREQ
        {   2,   4,  494, 168, knob  },   // OSC B FINE
        {   3,   5,  480,  72, press },   // OSC A SH. SAW
        {   4,   6,  528,  72, press },   // OSC A SH. PULSE
        {   5,   7,  563, 168, press },   // OSC B SH. SAW
        {   6,   8,  611, 168, press },   // OSC B SH. TRIAN
        {   7,   9,  659, 168, press },   // OSC B SH. PULSE
        {   8,  10,  602,  72, knob  },   // OSC A PULSE WTH
        {   9,  11,  733, 168, knob  },   // OSC B PULSE WTH
        {  10,  12,  672,  72, press },   // OSC SYNC
        {  11,  13,  804, 168, press },   // OSC B LOW FREQ
        {  12,  14,  852, 168, press },   // OSC B KEYBOARD
        {  13,  15,  409, 264, knob  },   // GLIDE RATE
        {  14,  16,  769,  72, knob  },   // OSC A MIX
        {  15,  17,  854,  72, knob  },   // OSC B MIX
        {  16,  18,  939,  72, knob  },   // NOISE
        {  17,  19, 1105,  72, knob  },   // FILTER CUTOFF
        {  18,  20, 1190,  72, knob  },   // FILTER RESONANCE
        {  19,  21, 1344,  72, press },   // FILTER FLT KEYBOARD
        {  20,  22, 1032,  72, press },   // FILTER REV
        {  21,  23,  146, 168, knob  },   // LFO FREQUENCY
        {  22,  24,   63, 168, knob  },   // LFO INIT AMNT
        {  23,  25,  216, 168, press },   // LFO SHAPE SAW
        {  24,  26,  264, 168, press },   // LFO SHAPE TRI
        {  25,  27,  312, 168, press },   // LFO SHAPE SQR
        {  26,  28,   63, 264, knob  },   // WHEEL SRC MIX
        {  27,  29,  120, 264, press },   // WHEEL FREQ A
        {  28,  30,  168, 264, press },   // WHEEL FREQ B
        {  29,  31,  216, 264, press },   // WHEEL PW A
        {  30,  32,  264, 264, press },   // WHEEL PW B
        {  31,  33,  312, 264, press },   // WHEEL FILTER
        {  32,  34,   63,  72, knob  },   // POLY FILT AMT
        {  33,  35,  146,  72, knob  },   // POLY OSC B
        {  34,  36,  216,  72, press },   // POLY FREQ A
        {  35,  37,  264,  72, press },   // POLY PW A
        {  36,  38,  312,  72, press },   // POLY FILTER
        {  37,  39,  944, 168, knob  },   // VINTAGE
        {  38,  40, 1685,  72, press },   // AFTCH  FILTER
        {  39,  41, 1699,  72, press },   // AFTCH LFO
        {  40,  42, 1274,  72, knob  },   // FILTER ENV AMNT
        {  41,  43, 1603,  72, press },   // VELOCITY FILTER
        {  42,  44, 1617,  72, press },   // VELOCITY AMP
        {  43,  45, 1064, 168, knob  },   // FILTER ATTACK
        {  44,  46, 1442, 168, knob  },   // AMP ATTACK
        {  45,  47, 1148, 168, knob  },   // FILTER DECAY
        {  46,  48, 1526, 168, knob  },   // AMP DECAY
        {  47,  49, 1232, 168, knob  },   // FILTER SUSTAIN
        {  48,  50, 1610, 168, knob  },   // AMP SUSTAIN
        {  49,  51, 1316, 168, knob  },   // FILTER RELEASE
        {  50,  52, 1694, 168, knob  },   // AMP RELEASE
        {  51,  53, 1440, 264, press },   // RELEASE SW
        {  52,  54,  487, 264, press },   // UNISON
        {  53,  55,   -1,  -1, none  },   // VOICE COUNT
        {  54,  56,   -1,  -1, none  },   // DETUNE
        {  87,  58,   -1,  -1, none  },   // UNISON ASSIGN
        {  89,   1, 1568, 264, knob  },   // VOLUME
};
}

TEST (FrontPanelControls, ADragOnEachControlSendsItsOwnNrpnAndTellsTheHostItsOwnParameter)
{
    InstrumentLink link { InstrumentLink::Owner::processor };
    ASSERT_TRUE (link.isConnected());
    auto& device = link.device();
    auto* processor = link.getProcessor();

    MainComp editor (*processor);
    editor.setSize (1000, 644);
    auto& surface = *editor.editorPanel->getSurface();
    surface.setSize (1764, 330);
    surface.renderAtScale (1.0f);
    ASSERT_EQ (surface.getControls().size(), (int) std::size (controls));

    ControlEmulator::HostRecorder host;
    processor->addListener (&host);
    std::set<int> parametersSeen;

    for (const auto& c : controls)
    {
        SCOPED_TRACE ("parameter " + juce::String (c.parameter) + " at " + juce::String (c.x) + ", " + juce::String (c.y));
        const auto n = (int) (&c - controls);
        auto* control = c.use == none ? surface.getControls()[n] : dynamic_cast<StsCont*> (surface.getComponentAt (c.x, c.y));
        ASSERT_NE (control, nullptr) << "no control there";
        parametersSeen.insert (control->getParameterIndex());

        ASSERT_TRUE (link.syncInstrument());
        link.instrument().clearReceived();
        host.take();

        const auto centre = control->getLocalBounds().getCentre();

        if (c.use == none)
        {
            EXPECT_EQ (control->getParameterIndex(), c.parameter);
            EXPECT_FALSE (surface.getLocalBounds().intersects (control->getBounds()));
            device.programGroup->setEditBufferByte (c.parameter, 0);
            control->mouseDown (ControlMouse::at (*control, centre));
            control->mouseUp (ControlMouse::at (*control, centre, {}));
            ASSERT_TRUE (link.syncInstrument());
            EXPECT_TRUE (link.instrument().getReceivedNrpns().empty());
            MessageLoop::runFor (20);
            EXPECT_EQ (host.take().size(), 0u);
            continue;
        }

        if (c.use == knob)
        {
            device.programGroup->setEditBufferByte (c.parameter, 0);
            control->mouseDown (ControlMouse::at (*control, centre));
            control->mouseDrag (ControlMouse::at (*control, centre.translated (0, -30), juce::ModifierKeys::leftButtonModifier, centre));
            control->mouseUp (ControlMouse::at (*control, centre.translated (0, -30), {}, centre));
        }
        else
        {
            device.programGroup->setEditBufferByte (c.parameter, 0);
            control->mouseDown (ControlMouse::at (*control, centre));
            control->mouseUp (ControlMouse::at (*control, centre, {}));
        }

        ASSERT_TRUE (link.syncInstrument());
        const auto nrpns = link.instrument().getReceivedNrpns();
        ASSERT_FALSE (nrpns.empty()) << "nothing sent";

        for (const auto& nrpn : nrpns)
            EXPECT_EQ (nrpn.number, c.parameter);

        EXPECT_EQ (link.instrument().getEditBuffer()[(size_t) c.parameter], device.programGroup->getEditBufferByte (c.parameter));

        ASSERT_TRUE (MessageLoop::runUntil ([&] { return host.count ('v') > 0; }, 2000)) << "the host heard nothing";
        const auto events = host.take();

        for (const auto& e : events)
            EXPECT_EQ (e.index, c.hostIndex) << e.kind;
    }

    processor->removeListener (&host);
    EXPECT_EQ (parametersSeen.size(), std::size (controls)) << "a parameter has two controls";
}
