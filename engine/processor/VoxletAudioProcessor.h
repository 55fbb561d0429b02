#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "engine/device/MidiCntrState.h"
#include "engine/processor/Cable_Listener.h"
#include "engine/processor/MidiClockOutput.h"

// The object the host talks to. Makes no sound: it owns the device model, moves
// MIDI between host and instrument once per block, makes MIDI clock, presents
// the host parameters and the 40 host programs, and saves its state.
// Member definitions by concern:
//   VoxletAudioProcessor.cpp   construction, programs, names
//   ProcessorAudio.cpp         prepareToPlay, releaseResources, processBlock
//   ProcessorBypass.cpp        processBlockBypassed
//   ProcessorParameters.cpp    host parameters, automation and gestures
//   ProcessorState.cpp         the two state blocks
class VoxletAudioProcessor : public juce::AudioProcessor,
                             public juce::ChangeListener,
                             public juce::ChangeBroadcaster,
                             public juce::Timer,
                             public Cable_Listener
{
public:
    VoxletAudioProcessor();
    ~VoxletAudioProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using juce::AudioProcessor::processBlock;
    using juce::AudioProcessor::processBlockBypassed;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void getCurrentProgramStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    void setCurrentProgramStateInformation (const void* data, int sizeInBytes) override;

    // A preset bank (".fxb" body): its programs replace those of the host's
    // program group; the edit buffer and the host program index stay as they are.
    void restorePresetBankPrograms (const void* data, int sizeInBytes);

    // The framework's index-based parameter and channel interface, used on purpose.
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    int getNumParameters() override;
    const juce::String getParameterName (int index) override;
    float getParameter (int index) override;
    const juce::String getParameterText (int index) override;
    void setParameter (int index, float newValue) override;
    using juce::AudioProcessor::getParameterName;
    using juce::AudioProcessor::getParameterText;

    const juce::String getInputChannelName (int channelIndex) const override;
    const juce::String getOutputChannelName (int channelIndex) const override;
    bool isInputChannelStereoPair (int index) const override;
    bool isOutputChannelStereoPair (int index) const override;
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void timerCallback() override;
    void deviceValueChanged (int parameterCode, int value) override;

    // Tells the host the current value of every host parameter that reads the
    // edit buffer, without a gesture and without sending
    // anything to the instrument. Runs by itself after every replacement of the
    // edit buffer.
    void refreshHostParameters();

    static constexpr int numHostPrograms = 40;

    juce::AudioPlayHead::CurrentPositionInfo lastPosition;
    MidiCntrState deviceModel;
    std::array<juce::uint8, 1200> gestureOpen {};
    std::array<bool, 1200> pendingGestureEnds {};   // one flag per host index, closed by the timer
    juce::uint32 lastGestureChangeMs = 0;           // when a pending gesture last changed (message thread)
    std::array<std::atomic<int>, 5000> hostParameterValues {};
    MidiClockOutput clockOutput;
    juce::MidiBuffer clockBuffer;
    juce::CriticalSection clockLock;
    bool bypassed = false;     // the previous block was bypassed (audio thread)

private:
    void readPlayHead();
    void refreshHostParametersAfterReplacement();
    void enterBypass();
    void openGesture (int hostIndex);
    void closeGesture (int hostIndex);
    void applyHostParameter (int code, int value);
    void sendControllerParameter (int code, int value);
    void reportProgramParameter (int code, float normalised);
    void reportToHost (int hostIndex, float normalised);
    int currentProgramNumber() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VoxletAudioProcessor)
};
