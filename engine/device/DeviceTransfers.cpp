#include "engine/device/MidiCntrState.h"
#include "engine/programs/ProgramDumpMessage.h"

namespace
{
int slotOf (int group, int program)    { return group * ProgramRecord::programsPerGroup + program; }
}

// The request is remembered before the flag is read again: a cancel that has
// already cleared the flag sends nothing, and one that clears it after the read
// finds this request as the answer still to come. When a cancelled receive
// still owes an answer for the same program, both answers come: the first is
// this chain's and the other is dropped, however long this one's takes.
void MidiCntrState::requestChainProgram (int group, int program)
{
    const auto slot = slotOf (group, program);
    {
        const juce::ScopedLock sl (answerLock);
        awaitedAnswer = slot;
        owedAnswers.askedAgain (slot, juce::Time::getMillisecondCounter());
    }

    if (! transferActive.load())
        return;

    sendDeviceRequest ((int) SysExPacking::Kind::programRequest, group, program);
}

void MidiCntrState::stopTransfer()
{
    transferActive = false;
    bulkReceive = false;
    {
        const juce::ScopedLock sl (answerLock);
        const auto awaited = awaitedAnswer.exchange (-1);

        if (awaited >= 0)
            owedAnswers.owe (awaited, juce::Time::getMillisecondCounter());
    }

    transferMode = -1;
}

MidiCntrState::ChainAnswer MidiCntrState::takeChainAnswer (int group, int program)
{
    const auto slot = slotOf (group, program);
    const juce::ScopedLock sl (answerLock);

    if (bulkReceive.load() && awaitedAnswer.load() == slot)
    {
        awaitedAnswer = -1;
        return ChainAnswer::awaited;
    }

    return owedAnswers.take (slot, juce::Time::getMillisecondCounter()) ? ChainAnswer::late : ChainAnswer::unasked;
}

void MidiCntrState::sendProgramDump (int group, int program, const ByteArray& record)
{
    if (midiPorts == nullptr || ! midiPorts->isOutputOpen())
        return;

    midiPorts->sendSysEx (SysExPacking::programDump (group, program, record));
}
