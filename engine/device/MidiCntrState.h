#pragma once

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_gui_basics/juce_gui_basics.h>
#include <deque>

#include "controls/images/StsResor.h"
#include "engine/device/HostParameterChange.h"
#include "engine/device/OwedAnswers.h"
#include "engine/device/SettingsAutoSave.h"
#include "engine/device/StateCode.h"
#include "engine/parameters/ProgramParameterTable.h"
#include "engine/ports/MIDI_PORTS_Control.h"
#include "engine/programs/Bank_Program.h"

class Envel;

// The device model: mirrors the connected instrument and everything the editor
// shows of it. Held by value in the processor; the MIDI input callback of the
// open input. Member definitions are grouped by concern:
//   MidiCntrState.cpp           construction, queues, listeners, program stores
//   DeviceMidiChannelMenu.cpp   the MIDI channel popup
//   DeviceSysEx.cpp             the SysEx conversation and bulk receive
//   DeviceTransfers.cpp         the receive chain's requests, cancelling, sending program dumps
//   DeviceChannelMessages.cpp   NRPN, controllers, program selection, host MIDI
//   DeviceSettingsFiles.cpp     preferences, latency, group store, port file
//   DevicePorts.cpp             opening and choosing MIDI ports
//   DeviceComputerKeys.cpp      playing the instrument from the computer keyboard
//   DeviceEditorSize.cpp        the editor size kept in the preferences
class MidiCntrState : public juce::MidiInputCallback,
                      public juce::ChangeBroadcaster
{
public:
    MidiCntrState();
    ~MidiCntrState() override;

    //==============================================================================
    // State codes and the host-parameter queue
    void postStateCode (int code);
    void addStateListener (stateListener* listener);
    void removeStateListener (stateListener* listener);
    std::vector<int> takeStateCodes();
    void queueHostParameter (int code, int value);
    std::vector<HostParameterChange> takeHostParameterChanges();

    // Set by every replacement of the edit buffer (EditBufferChanged), which also
    // sends a change message; the processor takes it to refresh the host.
    bool takeEditBufferReplaced()    { return editBufferReplaced.exchange (false); }

    static constexpr size_t maxQueuedStateCodes = 4096;
    static constexpr size_t maxQueuedHostParameters = 8192;

    //==============================================================================
    // Programs
    Bank_Program* getGroup (int group) const;
    void storeProgram (bool toGroup, int group, int slot, const juce::MemoryBlock& record);
    void loadHostProgram();
    int getHostProgramIndex();     // a negative index becomes 0, stored back
    void setHostProgramIndex (int index);

    //==============================================================================
    // MIDI channel menu
    void showMidiChannelMenu (juce::Component* anchorLabel);
    juce::PopupMenu buildMidiChannelMenu() const;
    void midiChannelMenuItemChosen (int itemId);

    //==============================================================================
    // SysEx conversation
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;
    void handlePartialSysexMessage (juce::MidiInput* source, const juce::uint8* data,
                                    int numBytesSoFar, double timestamp) override;
    void sendDeviceRequest (int kind, int group, int program);
    void requestGlobals();
    void handleDeviceSysEx (const juce::MemoryBlock& message);
    std::array<juce::uint8, 100> getGlobals() const;
    void setGlobal (int index, int value);

    static constexpr size_t maxSysExSize = 65536;

    //==============================================================================
    // Group transfers (DeviceTransfers.cpp). The editor sets the transfer flags;
    // the receive chain asks for one program after another and remembers the
    // answer it waits for, so that the answers cancelled receives still owe,
    // arriving late, are dropped instead of being taken as programs sent on
    // their own, also when a new receive asks for the same program again.
    void requestChainProgram (int group, int program);
    void stopTransfer();
    void sendProgramDump (int group, int program, const ByteArray& record);

    // What a program dump of (group, program) is to the receive chain; MIDI
    // input thread. Each answer is taken once: the chain's, then those owed.
    enum class ChainAnswer { awaited, late, unasked };
    ChainAnswer takeChainAnswer (int group, int program);

    static constexpr int lateAnswerWindowMs = 2000;
    std::atomic<int> awaitedAnswer { -1 };                      // group * 40 + program; -1 none
    OwedAnswers owedAnswers { lateAnswerWindowMs };             // by the cancelled receives, each in its own window
    juce::CriticalSection answerLock;                           // guards both above

    //==============================================================================
    // Channel messages
    bool routeDeviceMessage (const juce::MidiMessage& message);
    void handleDeviceChannelMessage (const juce::MidiMessage& message);
    void handleControlChange (const juce::MidiMessage& message);
    void selectProgram (int index, bool send, bool notifyHost);
    void selectGroupAndProgram (int group, int program);
    void sendNrpn (int number, int value);
    void sendParameterNrpn (int index, int value, int delayMs, double rate);
    void sendHostController (int controller, int value);   // host automation of a "CC# " parameter
    void resetRunningNrpn();
    void sendNoteOn (int channel, int note, int velocity);
    void sendNoteOff (int channel, int note);
    void exchangeHostMidi (juce::MidiBuffer& hostBuffer, int numSamples, int rate);
    bool filterHostThru (const juce::MidiMessage& message);
    void handleHostMessage (const juce::MidiMessage& message);

    // While the host bypasses the plug-in: note-offs for the host notes the thru
    // forwarded that are still held, and the instrument's waiting notes dropped.
    void releaseForwardedNotes (int rate);
    void discardDeviceNotes();

    //==============================================================================
    // Host audio settings and latency
    void setHostSampleRate (int rate);
    int currentLatencyDelay() const;
    void resetHeldNotesAndDeviceBuffer();

    //==============================================================================
    // Settings files
    static juce::File getSettingsFolder();
    static juce::File getPreferencesFile();
    static juce::File getBankStoreFile();
    static juce::File getPortSettingsFile();

    void loadOrSavePreferences (int mode);
    void setDefaultPreferences();
    int getPreferenceInt (int position) const;
    void setPreferenceInt (int position, int value);
    int getPreferenceByte (int position) const;
    void setPreferenceByte (int position, int value);
    juce::MemoryBlock getPreferencesCopy() const;

    void setLatencySettings (int mode, const juce::Array<int>& delays);
    void loadLatencySettings();

    juce::MemoryBlock readGroupStore();
    juce::MemoryBlock buildGroupStore() const;
    void saveGroupStore();
    void fillGroupsFromStore (const juce::MemoryBlock& store);

    // Saves the preferences and the group store now (message thread), each
    // merged over the file's current contents; true when both were written.
    bool saveSettings();
    bool hasUnsavedSettings (const juce::MemoryBlock& preferencesNow, const juce::MemoryBlock& groupStoreNow) const;

    // How long the settings wait after a change before they are saved by themselves.
    void setSettingsSaveDelay (int milliseconds);

    // The names of the settings files that are there but could not be read when
    // last loaded or saved. This session then uses defaults for them, and never
    // writes over them (message thread).
    const juce::StringArray& getUnreadableFiles() const noexcept   { return unreadableFiles; }

    void loadOrSavePortSettings (int mode);
    void readPortSettings();
    void writePortSettings();
    int findInputPort (const juce::String& name) const;
    int findOutputPort (const juce::String& name) const;
    void selectInputPort (int n);
    void selectOutputPort (int n);

    //==============================================================================
    // Ports
    void openMidiPort (bool isInput, int index);
    void openSavedPorts();
    void closePorts();

    //==============================================================================
    // Computer keys (message thread)
    bool handleComputerKey (int character);
    bool releaseComputerKeys();
    bool playComputerKeyNote (int semitone);
    void shiftKeyboardOctave (int character);
    void stepKeyboardVelocity (int character);
    void setStatusText (const juce::String& text);

    // Whether a key (a framework key code, letters upper-case) is down now; tests replace it.
    std::function<bool (int keyCode)> isComputerKeyDown { [] (int keyCode) { return juce::KeyPress::isKeyCurrentlyDown (keyCode); } };

    //==============================================================================
    // Editor size
    int getSavedEditorWidth() const;
    int getSavedEditorHeight() const;
    void setEditScale (float scale);
    float getEditScale() const;

    //==============================================================================
    juce::Array<stateListener*> stateListeners;
    std::deque<int> hostParameterCodes, hostParameterValues;
    std::unique_ptr<MIDI_PORTS_Control> midiPorts;
    juce::StringArray portSettings;
    ProgramParameterTable parameterTable;
    int displayUserArea[4] {};
    std::deque<int> stateCodes;
    std::atomic<double> sampleRate { 44100.0 };
    std::atomic<int> blockSize { 0 };
    std::atomic<bool> editorReady { false };
    std::atomic<int> latencyMode { 0 };
    std::array<std::atomic<int>, 7> latencyDelays {};
    std::atomic<int> sampleRateCode { 0 };
    std::atomic<bool> clockOutputEnabled { false };
    std::atomic<int> midiChannel { 1 };
    std::atomic<bool> deviceToHostThru { false };
    std::atomic<bool> hostToDeviceThru { false };
    std::atomic<bool> programChangeAutomation { false };
    std::atomic<bool> transferActive { false }, bulkReceive { false };
    std::atomic<int> transferMode { -1 };
    std::atomic<int> transmitState { 0 }, transmitTicks { 0 }, transmitStartGroup { 0 };
    std::atomic<bool> transmitPacing { false };
    std::atomic<int> hostProgramIndex { -1 };
    std::atomic<bool> editBufferReplaced { false };
    bool useLoadedData = false;
    juce::MemoryBlock preferences;
    std::atomic<int> currentGroup { 0 }, currentProgram { 0 };
    std::array<juce::uint8, 100> globals {};
    int lastSentNrpnIndex = -1, lastSentValueMsb = 0, lastSentValueLsb = 0;
    double lastSentNrpnDueTime = 0.0;     // the latest time an NRPN controller is queued for (nowMs clock)
    juce::uint8 receivedNumberLsb = 0xFF, receivedNumberMsb = 0xFF, receivedValueLsb = 0, receivedValueMsb = 0;
    juce::uint16 receivedNumber = 0, receivedValue = 0;
    float keyboardScale = 1.0f;
    const float minimumEditScale = 0.38f;
    juce::OwnedArray<Bank_Program> groups;
    std::unique_ptr<Bank_Program> programGroup;
    std::atomic<bool> globalsReceived { false };
    std::vector<juce::uint8> sysexReceiveBuffer;
    juce::MidiBuffer deviceToHostBuffer;
    juce::uint32 deviceToHostBase = 0;
    Envel* filterEnvelopeDisplay = nullptr;
    Envel* amplifierEnvelopeDisplay = nullptr;
    juce::String statusText;
    std::array<juce::uint8, 128> computerKeyNotes {};     // per note: 0, or the channel (top four bits) and 1 + the semitone of the key holding it
    juce::CriticalSection deviceLock;
    std::vector<juce::uint8> heldNotes;
    StsResor sharedImages;

    // The preferences and group store as this instance last loaded or saved
    // them; a save writes only what differs from these (message thread).
    juce::MemoryBlock savedPreferences, savedGroupStore;
    std::array<juce::uint16, 128> forwardedNotes {};   // per note, one bit per channel the thru holds it on (deviceLock)

private:
    void createBanks();
    void receiveProgramDump (const juce::uint8* data, size_t size);
    void receiveGlobalsDump (const juce::uint8* data, size_t size);
    void continueBulkReceive (int group, int program);
    double nextNrpnStartTime (int delayMs);
    void keepNoteForHost (const juce::MidiMessage& message);
    bool writePreferencesMerged();
    bool writeGroupStoreMerged();
    void noteFileReadable (const juce::File& file, bool readable);
    void forwardToDevice (const juce::MidiMessage& message, int position, int delayMs, int rate);
    void sendParameterSelectThru (const juce::MidiMessage& message, int position, int delayMs, int rate);

    std::unique_ptr<SettingsAutoSave> settingsAutoSave;
    juce::StringArray unreadableFiles;
    mutable juce::SpinLock preferencesLock;
    juce::CriticalSection nrpnLock;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MidiCntrState)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiCntrState)
};

// "C5" for note 60: the note's name and its octave.
juce::String keyNoteName (int note);
