/*
 * Changes an answer according to the fault settings, always in this order: replace it with
 * garbage, rename a program dump's place, pad before the final F7, truncate, then drop the final
 * F7.
 */
#include "EmulatorFaults.h"
#include "EmulatorMessages.h"

namespace
{
    using Bytes = std::vector<juce::uint8>;

    // Framed bytes are 0 to 0x7f, with F0 first and F7 last when there are at least 2 bytes.
    // Unframed bytes take any value from 0 to 255.
    Bytes randomBytes (size_t size, juce::Random& random, bool framed)
    {
        Bytes bytes (size);

        for (auto& b : bytes)
            b = (juce::uint8) random.nextInt (framed ? 0x80 : 0x100);

        if (framed && size >= 2)
        {
            bytes.front() = 0xf0;
            bytes.back() = 0xf7;
        }

        return bytes;
    }

    Bytes replaced (Bytes answer, EmulatorFaults::Garbage garbage, juce::Random& random)
    {
        using Garbage = EmulatorFaults::Garbage;

        switch (garbage)
        {
            case Garbage::randomBytes:    return randomBytes (answer.size(), random, false);
            case Garbage::randomSysEx:    return randomBytes (answer.size(), random, true);
            // This ignores the answer and gives an identity reply in its place.
            case Garbage::identityReply:  return EmulatorMessages::identityReply();
            case Garbage::wrongFamily:
                if (answer.size() > 2)
                    answer[2] = EmulatorMessages::family + 1;
                return answer;
            case Garbage::none:           break;
        }

        return answer;
    }

    void renameDump (Bytes& answer, int group, int program)
    {
        // Only program dumps are renamed, taken from the kind in byte 3, and only when at least 6
        // bytes are present. A negative group or program leaves its byte as it is.
        if (answer.size() < 6 || answer[3] != EmulatorMessages::programDumpKind)
            return;

        if (group >= 0)
            answer[4] = (juce::uint8) (group & 0x7f);

        if (program >= 0)
            answer[5] = (juce::uint8) (program & 0x7f);
    }

    bool endsWithF7 (const Bytes& answer)
    {
        return ! answer.empty() && answer.back() == 0xf7;
    }
}

std::vector<juce::uint8> EmulatorFaults::distort (std::vector<juce::uint8> answer, juce::Random& random) const
{
    answer = replaced (std::move (answer), garbage, random);
    renameDump (answer, dumpGroup, dumpProgram);

    if (extraBytes > 0 && endsWithF7 (answer))
        answer.insert (answer.end() - 1, (size_t) extraBytes, (juce::uint8) 0x55);

    if (truncateTo >= 0 && (size_t) truncateTo < answer.size())
    {
        // For example, a 10-byte answer with truncateTo 4 keeps bytes 0 to 3, and truncatedKeepsF7
        // then turns byte 3 into F7. A truncateTo at or above the size changes nothing.
        answer.resize ((size_t) truncateTo);

        if (truncatedKeepsF7 && ! answer.empty())
            answer.back() = 0xf7;
    }

    // This runs after truncation, so it also removes an F7 that truncatedKeepsF7 put in place.
    if (omitF7 && endsWithF7 (answer))
        answer.pop_back();

    return answer;
}
