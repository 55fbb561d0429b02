/*
 * Tests WheelCnt against the instrument emulator reached through InstrumentLink, with a pitch
 * wheel that starts at the centre and a modulation wheel that starts at 0. SetUp sets the device's
 * MIDI channel and takes any pending host changes, so each test sees only its own. sent() returns
 * the MIDI messages and hostChanges() the pairs of code and value, and each test compares both
 * with what its gestures should produce.
 */
#include <gtest/gtest.h>

#include "ControlEmulatorSupport.h"
#include "ControlMouse.h"
#include "controls/keyboard/WheelCnt.h"
#include "engine/parameters/ParameterCode.h"

// The wheels move by one per pixel and arrive as pitch bend and controller 1
// on the instrument and as host codes 415 and 160.
namespace
{
using ControlEmulator::Bytes;

struct WheelCntTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE (link.isConnected());
        // Channel 1 gives the MIDI status bytes 0xe0 for pitch bend and 0xb0 for a controller seen
        // below.
        link.device().midiChannel = 1;
        link.device().takeHostParameterChanges();
    }

    std::vector<std::pair<int, int>> hostChanges()
    {
        std::vector<std::pair<int, int>> pairs;

        for (const auto& c : link.device().takeHostParameterChanges())
            pairs.emplace_back (c.code, c.value);

        return pairs;
    }

    std::vector<Bytes> sent()    { return ControlEmulator::sent (link); }

    InstrumentLink link;
    WheelCnt pitch { &link.device(), true, { 110.0f, 45.0f, 31.0f, 112.0f }, WheelCnt::centre };
    WheelCnt modulation { &link.device(), false, { 170.0f, 45.0f, 31.0f, 112.0f }, 0 };
};
}

TEST_F (WheelCntTest, StartsWithoutSendingAndLimitsItsValue)
{
    // The centre is 64, and frames run from 0 to 34: 64 × 34 / 127 is about 17.1, giving frame 17.
    EXPECT_EQ (pitch.getValue(), 64);
    EXPECT_EQ (pitch.getFrame(), 17);
    EXPECT_EQ (modulation.getValue(), 0);

    const std::pair<int, int> cases[] = { { 127, 127 }, { 500, 127 }, { -3, 0 }, { 1, 1 }, { 4, 4 } };
    // The frames fit value × 34 / 127 rounded down: 4 gives 1.07, so frame 1, and 1 gives 0.27, so
    // frame 0.
    const int frames[] = { 34, 34, 0, 0, 1 };

    for (size_t i = 0; i < std::size (cases); ++i)
    {
        // Passing false must send nothing, as the checks after the loop confirm.
        modulation.setValue (cases[i].first, false);
        EXPECT_EQ (modulation.getValue(), cases[i].second);
        EXPECT_EQ (modulation.getFrame(), frames[i]);
    }

    EXPECT_TRUE (sent().empty());
    EXPECT_TRUE (hostChanges().empty());
}

TEST_F (WheelCntTest, PitchWheelDraggedToTheTopBendsAndReturnsToTheCentre)
{
    pitch.setScale (1.0f);
    // The wheel moves one per pixel upwards from y 100: 99 gives 65, and 0 or -50 give 127 after
    // clamping; on release it returns to 64. The host gets value × 128, so 65 gives 8320, 127
    // gives 16256 and 64 gives 8192.
    ControlMouse::drag (pitch, { 10, 100 }, { { 10, 99 }, { 10, 0 }, { 10, -50 } });
    EXPECT_EQ (pitch.getValue(), 64);
    EXPECT_EQ (sent(), (std::vector<Bytes> { { 0xe0, 0, 65 }, { 0xe0, 0, 127 }, { 0xe0, 0, 64 } }));
    EXPECT_EQ (hostChanges(), (std::vector<std::pair<int, int>> { { ParameterCode::pitchBend, 65 * 128 },
                                                                   { ParameterCode::pitchBend, 16256 },
                                                                   { ParameterCode::pitchBend, 8192 } }));
}

TEST_F (WheelCntTest, ModulationWheelSendsController1AndStays)
{
    // A drag 10 and then 40 pixels up sends 10 and 40, and the wheel step of -0.2 lowers the value
    // to 39. The zero wheel step sends nothing, so only three messages arrive.
    ControlMouse::drag (modulation, { 10, 100 }, { { 10, 90 }, { 10, 60 } });
    modulation.mouseWheelMove (ControlMouse::at (modulation, { 1, 1 }), ControlMouse::wheel (-0.2f));
    modulation.mouseWheelMove (ControlMouse::at (modulation, { 1, 1 }), ControlMouse::wheel (0.0f));
    EXPECT_EQ (modulation.getValue(), 39);
    EXPECT_EQ (sent(), (std::vector<Bytes> { { 0xb0, 1, 10 }, { 0xb0, 1, 40 }, { 0xb0, 1, 39 } }));
    EXPECT_EQ (hostChanges(), (std::vector<std::pair<int, int>> { { 160, 10 }, { 160, 40 }, { 160, 39 } }));
}
