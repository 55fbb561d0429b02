/*
 * Tests the MIDI_Sync latency panel against a MidiCntrState model. The fixture opens the panel
 * with the model's mode, rate code and delays. On each change message from the panel, it writes
 * the panel's mode and delays back into the model, as the dialog's owner does. The tests read the
 * model's preferences copy to see which four bytes a slider move changed. They also check that
 * opening the panel, or an unknown rate code, stores nothing.
 */
#include <gtest/gtest.h>

#include "editor/settings/MIDI_Sync.h"
#include "engine/device/MidiCntrState.h"
#include "engine/files/PreferencesLayout.h"
#include "support/MessageLoop.h"
#include "support/SettingsFolder.h"

// The latency panel edits the delay of the host's current rate; the owner
// stores what the panel holds into the preferences block.
namespace
{
// Reads four bytes as one big-endian integer, high byte first: bytes 0, 0, 3, 232 give 1000.
int bigEndianAt (const juce::MemoryBlock& block, int position)
{
    const auto* b = static_cast<const juce::uint8*> (block.getData()) + position;
    // Shifting as uint32 keeps the top byte's shift from overflowing a signed int.
    return (int) (((juce::uint32) b[0] << 24) | ((juce::uint32) b[1] << 16) | ((juce::uint32) b[2] << 8) | b[3]);
}

struct LatencyPanelTest : ::testing::Test, juce::ChangeListener
{
    LatencyPanelTest()
    {
        // Settings are cleared before the model is made, so it starts from defaults.
        TestSettings::clear();
        model = std::make_unique<MidiCntrState>();
        // Removed again in the destructor, before the panel member is destroyed.
        panel.addChangeListener (this);
    }

    ~LatencyPanelTest() override
    {
        panel.removeChangeListener (this);
    }

    // As the dialog's owner opens it.
    void openAtRate (int hostRate)
    {
        // The model turns the host rate into sampleRateCode, which chooses the entry the panel
        // edits.
        model->setHostSampleRate (hostRate);
        juce::Array<int> delays;

        // Copies each atomic delay into a plain array for the panel.
        for (auto& d : model->latencyDelays)
            delays.add (d.load());

        panel.setLatencyValues (model->latencyMode.load(), model->sampleRateCode.load(), delays);
    }

    // As the dialog's owner answers the panel's change message.
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        model->setLatencySettings (panel.getLatencyMode(), panel.getDelays());
        // Counting answered messages lets a test show that none came.
        ++stores;
    }

    void slideTo (int value)
    {
        // The change message comes through the message loop, so the loop runs until one store has
        // happened; the count is then reset for the next move.
        panel.getSlider().setValueAndNotify (value);
        ASSERT_TRUE (MessageLoop::runUntil ([&] { return stores > 0; }));
        stores = 0;
    }

    std::unique_ptr<MidiCntrState> model;
    MIDI_Sync panel;
    int stores = 0;
};
}

TEST (LatencyRateNames, EveryRateCodeAndNoneBeyond)
{
    // Codes 0 to 5 name six rates; 6 and -1 give empty text.
    const std::pair<int, const char*> cases[] = { { 0, "44100 Hz" }, { 1, "48000 Hz" }, { 2, "88200 Hz" }, { 3, "96000 Hz" },
                                                   { 4, "176400 Hz" }, { 5, "192000 Hz" }, { 6, "" }, { -1, "" } };

    for (const auto& [code, name] : cases)
        EXPECT_EQ (sampleRateName (code), name) << code;
}

// Each rate edits its own four bytes of the block; the marker says the block
// holds latency settings.
TEST_F (LatencyPanelTest, EachRateStoresItsDelayBigEndianInItsOwnBytes)
{
    struct Case { int hostRate; const char* shown; int entry; int delay; };
    constexpr Case cases[] =
    {
        { 44100, "44100 Hz", 0, 250 }, { 48000, "48000 Hz", 1, 1000 }, { 88200, "88200 Hz", 2, 500 },
        { 96000, "96000 Hz", 3, 750 }, { 176400, "176400 Hz", 4, 0 }, { 192000, "192000 Hz", 5, 125 },
        { 22050, "44100 Hz", 0, 375 },     // a rate of no code edits the first entry
    };

    // Each delay takes four bytes from PreferencesLayout::latencyDelays on; entry 2 starts eight
    // bytes in.
    const auto delayBytes = [] (int entry) { return PreferencesLayout::latencyDelays + 4 * entry; };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.hostRate);
        openAtRate (c.hostRate);
        EXPECT_EQ (panel.getRateLabel().getText(), c.shown);
        EXPECT_EQ (panel.getRateIndex(), c.entry);

        // Moving to 100 first makes the move to 0 a change, since slideTo asserts that a store
        // happens.
        if (c.delay == 0)
            slideTo (100);

        // Taken after any extra move, so only the tested move separates before from after.
        const auto before = model->getPreferencesCopy();
        slideTo (c.delay);
        const auto after = model->getPreferencesCopy();

        EXPECT_EQ (bigEndianAt (after, delayBytes (c.entry)), c.delay);
        EXPECT_EQ (model->latencyDelays[(size_t) c.entry].load(), c.delay);

        // Every other entry of the six must keep its bytes.
        for (int entry = 0; entry < 6; ++entry)
        {
            if (entry == c.entry)
                continue;

            EXPECT_EQ (bigEndianAt (after, delayBytes (entry)), bigEndianAt (before, delayBytes (entry))) << entry;
        }

        const auto* marker = static_cast<const juce::uint8*> (after.getData()) + PreferencesLayout::latencyMarker;
        EXPECT_EQ (std::vector<int> (marker, marker + 4), (std::vector<int> { 0, 0, 1, 77 }));
    }
}

TEST_F (LatencyPanelTest, OpeningShowsTheRatesDelayWithoutStoringAnything)
{
    // Rate code 3 picks the fourth delay, 444, though seven delays are passed.
    panel.setLatencyValues (7, 3, { 1, 2, 3, 444, 5, 6, 7 });
    EXPECT_EQ (panel.getSlider().getValue(), 444);
    EXPECT_EQ (panel.getSlider().valueText(), "444 ms");
    // Running the loop 30 ms gives any change message time to arrive; none must.
    MessageLoop::runFor (30);
    EXPECT_EQ (stores, 0);

    // A short array leaves its missing entries 0; the mode goes back unchanged.
    panel.setLatencyValues (120, 5, { 9, 9 });
    // Code 5 picks the sixth delay, which the short array left 0.
    EXPECT_EQ (panel.getSlider().getValue(), 0);
    EXPECT_EQ (panel.getDelays(), (juce::Array<int> { 9, 9, 0, 0, 0, 0, 0 }));
    EXPECT_EQ (panel.getLatencyMode(), 120);
}

TEST_F (LatencyPanelTest, AnUnknownRateCodeShowsNoRateAndEditsNoEntry)
{
    // Code 9 is past every named rate: the label is empty, the slider shows 0, and a later move
    // neither stores nor changes any delay.
    panel.setLatencyValues (0, 9, { 1, 2, 3, 4, 5, 6, 7 });
    EXPECT_EQ (panel.getRateLabel().getText(), "");
    EXPECT_EQ (panel.getSlider().getValue(), 0);

    panel.getSlider().setValueAndNotify (300);
    MessageLoop::runFor (30);
    EXPECT_EQ (stores, 0);
    EXPECT_EQ (panel.getDelays(), (juce::Array<int> { 1, 2, 3, 4, 5, 6, 7 }));
}
