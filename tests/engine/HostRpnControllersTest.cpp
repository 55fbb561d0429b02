/*
 * Sends a parameter NRPN, then passes a host controller to the instrument, either through
 * processBlock's thru or through host automation of that controller's parameter. A second edit of
 * the same parameter then shows whether the NRPN number is named again or only its data byte is
 * sent.
 */
#include "ChannelMessagesTestSupport.h"

// Host controllers that select an RPN or step its data leave the instrument
// without our NRPN number selected: the next parameter edit names it again.
namespace
{
using juce::MidiMessage;


struct HostRpnControllers : LinkedProcessorTest
{
    HostRpnControllers()
    {
        // processBlock needs a prepared processor; 256 samples at 48 kHz also sizes the buffer
        // throughThru builds.
        processor.setPlayConfigDetails (2, 2, 48000.0, 256);
        processor.prepareToPlay (48000.0, 256);
    }

    void throughThru (int controllerNumber, int value)
    {
        juce::AudioBuffer<float> audio (2, 256);
        audio.clear();
        juce::MidiBuffer midi;
        midi.addEvent (MidiMessage::controllerEvent (1, controllerNumber, value), 0);
        processor.processBlock (audio, midi);
    }

    void throughAutomation (int controllerNumber, int value)
    {
        // Controller parameters start at host index 59, so CC n is index 59 + n, and value / 127
        // sets exactly value.
        processor.setParameter (59 + controllerNumber, (float) value / 127.0f);
    }
};
}

TEST_F (HostRpnControllers, NextParameterEditNamesItsNumberAgain)
{
    for (int number : { 100, 101, 96, 97 })
    {
        for (bool automation : { false, true })
        {
            SCOPED_TRACE (juce::String ("CC ") + juce::String (number) + (automation ? " by automation" : " through the thru"));
            model().sendParameterNrpn (cutoff, 64, 0, 48000.0);
            // Drains the first edit's messages, so only the controller and the second edit are
            // compared.
            sent();

            if (automation)
                throughAutomation (number, 1 + (number % 7));
            else
                throughThru (number, 1 + (number % 7));

            model().sendParameterNrpn (cutoff, 65, 0, 48000.0);

            auto expected = fullNrpn (1, cutoff, 65);
            expected.insert (expected.begin(), controller (1, number, 1 + (number % 7)));
            EXPECT_EQ (sent(), expected);

            // Automating an equal value sends nothing, so returning to 0 lets the next round's
            // automation send again. The next round's sent() drains this reset.
            throughAutomation (number, 0);   // the automated value back to rest for the next round
        }
    }
}

TEST_F (HostRpnControllers, OtherHostControllersKeepTheShortcut)
{
    model().sendParameterNrpn (cutoff, 64, 0, 48000.0);
    throughThru (7, 100);
    throughAutomation (74, 20);
    model().sendParameterNrpn (cutoff, 65, 0, 48000.0);

    // CC 7 and CC 74 leave the NRPN selection in place, so the second edit sends only CC 38 with
    // 65.
    EXPECT_EQ (sent(), (std::vector<Bytes> { fullNrpn (1, cutoff, 64)[0], fullNrpn (1, cutoff, 64)[1],
                                             fullNrpn (1, cutoff, 64)[2], fullNrpn (1, cutoff, 64)[3],
                                             controller (1, 7, 100), controller (1, 74, 20),
                                             controller (1, 38, 65) }));
}
