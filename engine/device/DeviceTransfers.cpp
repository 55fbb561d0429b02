#include "engine/device/MidiCntrState.h"
#include "engine/programs/ProgramDumpMessage.h"

namespace
{
int slotOf (int group, int program)    { return group * ProgramRecord::programsPerGroup + program; }

bool hasPassed (juce::uint32 deadline)
{
    return (juce::int32) (juce::Time::getMillisecondCounter() - deadline) > 0;
}
}

// The request is remembered before the flag is read again: a cancel that has
// already cleared the flag sends nothing, and one that clears it after the read
// finds this request as the answer still to come. An answer that a cancelled
// receive still waited for is no longer dropped once this chain asks for the
// same program: it cannot be told from this request's answer.
void MidiCntrState::requestChainProgram (int group, int program)
{
    auto guarded = slotOf (group, program);
    lateAnswer.compare_exchange_strong (guarded, -1);
    awaitedAnswer = slotOf (group, program);

    if (! transferActive.load())
        return;

    sendDeviceRequest ((int) SysExPacking::Kind::programRequest, group, program);
}

void MidiCntrState::stopTransfer()
{
    transferActive = false;
    bulkReceive = false;

    const auto awaited = awaitedAnswer.exchange (-1);

    if (awaited >= 0)
    {
        lateAnswerDeadline = juce::Time::getMillisecondCounter() + (juce::uint32) lateAnswerWindowMs;
        lateAnswer = awaited;
    }

    transferMode = -1;
}

// MIDI input thread: true once for the answer a cancelled receive still waited
// for, when it comes within the window.
bool MidiCntrState::dropsLateAnswer (int group, int program)
{
    auto expected = slotOf (group, program);

    if (lateAnswer.load() != expected)
        return false;

    if (hasPassed (lateAnswerDeadline.load()))
    {
        lateAnswer.compare_exchange_strong (expected, -1);
        return false;
    }

    return lateAnswer.compare_exchange_strong (expected, -1);
}

void MidiCntrState::sendProgramDump (int group, int program, const ByteArray& record)
{
    if (midiPorts == nullptr || ! midiPorts->isOutputOpen())
        return;

    midiPorts->sendSysEx (SysExPacking::programDump (group, program, record));
}
