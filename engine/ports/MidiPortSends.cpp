/*
 * Builds channel-voice messages, SysEx and timed blocks of MIDI and hands them to the output's
 * timed sender under senderLock, or writes long SysEx straight to the device. Every short message
 * becomes a one-event buffer queued for now. The delayed and scheduled variants differ only in
 * their start time and in how buffer positions turn into milliseconds. Nothing is queued while the
 * output is closed or while sendingOutput is null.
 */
#include "engine/ports/MIDI_PORTS_Control.h"

namespace
{
bool isSendableChannel (int channel)     { return channel >= 0 && channel <= 16; }
bool isSevenBit (int value)              { return value >= 0 && value <= 127; }
int dataByte (int value)                 { return value & 0x7f; }

// Channels are 1-16; channel 0 (and anything below) goes out on the first.
int statusFor (int kind, int channel)
{
    // Example: a note-on (0x90) on channel 10 gives 0x99. Channel 0 gives 0x90, and channel 20 is
    // clamped to 0x9f.
    return kind | juce::jlimit (0, 15, channel - 1);
}

double validRate (double sampleRate)
{
    // Falls back to 44100 for a zero, negative, NaN or infinite rate, so positions are never
    // divided by a bad rate.
    return std::isfinite (sampleRate) && sampleRate > 0.0 ? sampleRate : 44100.0;
}
}

//==============================================================================
void MIDI_PORTS_Control::sendProgramChange (int channel, int program)
{
    // The channel is not checked here. statusFor clamps it into 1-16.
    if (! isSevenBit (program))
        return;

    sendShortMessage (juce::MidiMessage (statusFor (0xc0, channel), program));
}

void MIDI_PORTS_Control::sendControlChange (int channel, int controller, int value)
{
    if (! isSendableChannel (channel))
        return;

    // Controller and value are masked to seven bits rather than rejected.
    sendShortMessage (juce::MidiMessage (statusFor (0xb0, channel), dataByte (controller), dataByte (value)));
}

void MIDI_PORTS_Control::sendPolyPressure (int channel, int note, int value)
{
    if (! isSendableChannel (channel))
        return;

    sendShortMessage (juce::MidiMessage (statusFor (0xa0, channel), dataByte (note), dataByte (value)));
}

void MIDI_PORTS_Control::sendChannelPressure (int channel, int value)
{
    if (! isSendableChannel (channel))
        return;

    sendShortMessage (juce::MidiMessage (statusFor (0xd0, channel), dataByte (value)));
}

void MIDI_PORTS_Control::sendPitchBend (int channel, int value)
{
    if (! isSendableChannel (channel))
        return;

    // The 14-bit value is split into its low seven bits first, then the next seven. For example,
    // 8192 goes out as 0x00 then 0x40.
    sendShortMessage (juce::MidiMessage (statusFor (0xe0, channel), dataByte (value), dataByte (value >> 7)));
}

void MIDI_PORTS_Control::sendNoteOn (int channel, int note, int velocity)
{
    if (! isSendableChannel (channel) || ! isSevenBit (note))
        return;

    // A velocity with bit 7 set goes out as 127, so 200 becomes 127. Otherwise only its low seven
    // bits are sent.
    const auto sentVelocity = (velocity & 0x80) != 0 ? 127 : dataByte (velocity);
    sendShortMessage (juce::MidiMessage (statusFor (0x90, channel), note, sentVelocity));
}

void MIDI_PORTS_Control::sendNoteOff (int channel, int note)
{
    if (! isSendableChannel (channel) || ! isSevenBit (note))
        return;

    sendShortMessage (juce::MidiMessage (statusFor (0x80, channel), note, 0));
}

void MIDI_PORTS_Control::sendShortMessage (const juce::MidiMessage& message)
{
    // Checked before any buffer is built, so a closed output costs nothing.
    if (! outputOpen.load())
        return;

    juce::MidiBuffer buffer;
    buffer.addEvent (message, 0);
    sendBlockNow (buffer);
}

//==============================================================================
void MIDI_PORTS_Control::sendBlockNow (const juce::MidiBuffer& buffer)
{
    // A rate of 1000 positions per second makes each position one millisecond, so position 0 means
    // now.
    queueBlock (buffer, nowMs(), 1000.0);
}

void MIDI_PORTS_Control::sendBlockDelayed (const juce::MidiBuffer& buffer, int delayMs, double sampleRate)
{
    // A negative delay counts as zero.
    queueBlock (buffer, nowMs() + juce::jmax (0, delayMs), validRate (sampleRate));
}

// Every position waits the same delay, position 0 included: the thru messages
// of one block stay in order with each other and with the blocks before it, and
// in step with the clock, which is delayed by the same amount.
void MIDI_PORTS_Control::sendMessageDelayed (const juce::MidiMessage& message, int position, int delayMs, double sampleRate)
{
    if (! outputOpen.load())
        return;

    juce::MidiBuffer buffer;
    buffer.addEvent (message, juce::jmax (0, position));
    queueBlock (buffer, nowMs() + juce::jmax (0, delayMs), validRate (sampleRate));
}

// For senders that keep their own order on the wire: startMs counts on nowMs().
void MIDI_PORTS_Control::sendBlockAt (const juce::MidiBuffer& buffer, double startMs, double sampleRate)
{
    queueBlock (buffer, startMs, validRate (sampleRate));
}

// An empty buffer is dropped before the lock is taken. senderLock keeps sendingOutput from
// changing while the block is handed over.
void MIDI_PORTS_Control::queueBlock (const juce::MidiBuffer& buffer, double startMs, double positionsPerSecond)
{
    if (buffer.isEmpty())
        return;

    const juce::ScopedLock sl (senderLock);

    if (sendingOutput != nullptr)
        sendingOutput->sendBlockOfMessages (buffer, startMs, positionsPerSecond);
}

//==============================================================================
void MIDI_PORTS_Control::sendSysEx (const juce::MemoryBlock& block)
{
    // Sizes beyond int's range are refused, because the message constructor and the chunk loop use
    // int lengths.
    if (! outputOpen.load() || block.isEmpty() || block.getSize() > (size_t) std::numeric_limits<int>::max())
        return;

    const auto* data = static_cast<const juce::uint8*> (block.getData());
    const auto size = (int) block.getSize();
    const auto chunk = sysExChunkSize();

    if (size > chunk)
    {
        // Example: 600 bytes with a chunk size of 256 go out as pieces of 256, 256 and 88 bytes.
        writeSysExInPieces (data, size, chunk);
        return;
    }

    juce::MidiBuffer buffer;
    buffer.addEvent (juce::MidiMessage (data, size), 0);
    sendBlockNow (buffer);
}

// Writes straight to the device with the background thread stopped. Only the
// lifetime lock is held, so senders on other threads keep queueing meanwhile.
void MIDI_PORTS_Control::writeSysExInPieces (const juce::uint8* data, int size, int chunk)
{
    const juce::ScopedLock lifetime (outputLifetimeLock);
    auto* output = sendingOutput;

    if (output == nullptr)
        return;

    // Anything still queued on the output is dropped here. With the thread stopped, no timed
    // message goes out between the pieces.
    output->clearAllPendingMessages();
    output->stopBackgroundThread();

    for (int offset = 0; offset < size; offset += chunk)
        output->sendMessageNow (juce::MidiMessage (data + offset, juce::jmin (chunk, size - offset)));

    // Restarting the thread after the last piece lets messages queued meanwhile go out again.
    output->startBackgroundThread();
}
