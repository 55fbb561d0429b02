#pragma once

#include <juce_core/juce_core.h>
#include <vector>

// Ways the instrument can misbehave when it answers a request. Several may be
// combined; the default answers correctly.
struct EmulatorFaults
{
    enum class Garbage
    {
        none,
        randomBytes,      // the answer's length of bytes of any value
        randomSysEx,      // F0, random data bytes, F7, of the answer's length
        wrongFamily,      // the family byte is not the instrument's
        identityReply     // a universal identity reply instead of the answer
    };

    bool silent = false;            // no request is answered
    int answerDelayMs = 0;
    int dropAnswer = 0;             // only this answer is left out (1 = the first after the faults were set)
    int truncateTo = -1;            // answers cut to this many bytes
    bool truncatedKeepsF7 = false;  // ... the last of which is then F7
    int extraBytes = 0;             // data bytes added before the F7
    bool omitF7 = false;
    int dumpGroup = -1;             // a program dump names this group instead (e.g. 10)
    int dumpProgram = -1;           // ... or this program (e.g. 40)
    Garbage garbage = Garbage::none;
    juce::int64 randomSeed = 1;

    bool drops (int answerNumber) const   { return silent || answerNumber == dropAnswer; }

    // The answer as these faults change it (silence, drops and delay aside).
    std::vector<juce::uint8> distort (std::vector<juce::uint8> answer, juce::Random& random) const;
};
