// Writes the factory program resource: five groups of forty 128-byte program
// records between the markers "Dorzr05 Data>" and "<Dorzr05 Data".
//
//   make_factory_programs <output file>
//
// Every program starts from an archetype voice, takes the tweaks its table row
// names, then a few small variations from a PRNG seeded by its name, so the
// output is the same on every run and every build.

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace
{
constexpr char headMarker[] = "Dorzr05 Data>";
constexpr char tailMarker[] = "<Dorzr05 Data";
// sizeof counts the terminating NUL, so the minus one gives the visible length; the NUL is never
// written.
constexpr std::size_t markerLength = sizeof (headMarker) - 1;
constexpr std::size_t recordSize = 128;
constexpr std::size_t programsPerGroup = 40;
constexpr std::size_t numGroups = 5;
// One group is 40 × 128 = 5120 bytes.
constexpr std::size_t groupSize = recordSize * programsPerGroup;
constexpr std::size_t numPrograms = programsPerGroup * numGroups;
// 2 × 13 marker bytes plus 5 × 5120 record bytes: 26 + 25600 = 25626, which the assert below pins.
constexpr std::size_t fileSize = 2 * markerLength + numGroups * groupSize;
// Names fill 20 bytes, padded with spaces and never NUL-terminated.
constexpr std::size_t nameLength = 20;

// The tail is placed by counting markerLength back from the end, so both markers must be equally
// long.
static_assert (sizeof (tailMarker) - 1 == markerLength, "markers differ in length");
static_assert (fileSize == 25626, "unexpected resource size");

//==============================================================================
// Record byte positions.
namespace Byte
{
    // Positions inside one 128-byte record; each field is a single byte.
    constexpr std::size_t oscAFrequency = 0, oscBFrequency = 1, oscBFine = 2;
    constexpr std::size_t oscASaw = 3, oscAPulse = 4, oscBSaw = 5, oscBTriangle = 6, oscBPulse = 7;
    constexpr std::size_t oscAPulseWidth = 8, oscBPulseWidth = 9;
    constexpr std::size_t sync = 10, oscBLowFrequency = 11, oscBKeyboard = 12;
    constexpr std::size_t glideRate = 13;
    constexpr std::size_t mixOscA = 14, mixOscB = 15, mixNoise = 16;
    constexpr std::size_t cutoff = 17, resonance = 18, filterKeyboard = 19, filterRevision = 20;
    constexpr std::size_t lfoFrequency = 21, lfoInitialAmount = 22, lfoSaw = 23, lfoTriangle = 24, lfoSquare = 25;
    constexpr std::size_t wheelSourceMix = 26, wheelFreqA = 27, wheelFreqB = 28, wheelPwA = 29, wheelPwB = 30, wheelFilter = 31;
    constexpr std::size_t polyModFilterEnv = 32, polyModOscB = 33, polyModFreqA = 34, polyModPwA = 35, polyModFilter = 36;
    constexpr std::size_t vintage = 37;
    constexpr std::size_t aftertouchFilter = 38, aftertouchLfo = 39;
    constexpr std::size_t filterEnvAmount = 40;
    constexpr std::size_t velocityFilter = 41, velocityAmp = 42;
    constexpr std::size_t filterAttack = 43, ampAttack = 44, filterDecay = 45, ampDecay = 46;
    constexpr std::size_t filterSustain = 47, ampSustain = 48, filterRelease = 49, ampRelease = 50;
    constexpr std::size_t releaseSwitch = 51;
    constexpr std::size_t unison = 52, voiceCount = 53, unisonDetune = 54;
    // numNotes is a count, not a position: the chord notes occupy bytes 55 to 62.
    constexpr std::size_t firstNote = 55, numNotes = 8;
    // The name occupies bytes 65 to 84; bytes 63, 64 and 88 hold no field and are clamped to 0.
    constexpr std::size_t name = 65;
    constexpr std::size_t qComp = 85, bendRange = 86, unisonAssign = 87;
    constexpr std::size_t volume = 89, linkedProgramHigh = 90, linkedProgramLow = 91, splitPoint = 92;
    // category is the last assigned byte; checkRecord requires it and every byte after it, up to
    // 127, to be 0.
    constexpr std::size_t category = 93;
}

//==============================================================================
// Allowed values of every record byte.
struct Range { int min = 0, max = 0; };

// first and last are inclusive, and every byte in the run gets the same limits.
struct RangeEntry { std::size_t first, last; int min, max; };

// A byte no row covers keeps the Range default {0, 0}, so writeRecord clamps it to 0 and
// checkRecord accepts only 0.
constexpr RangeEntry rangeEntries[] {
    {   0,   2, 0, 120 },   // oscillator frequencies, osc B fine
    {   3,   7, 0,   1 },   // waveshape switches
    {   8,   9, 0, 120 },   // pulse widths
    {  10,  12, 0,   1 },   // sync, osc B low freq, osc B keyboard
    {  13,  18, 0, 120 },   // glide, mixer, cutoff, resonance
    {  19,  19, 0,   2 },   // filter keyboard off / half / full
    {  20,  20, 0,   1 },   // filter revision
    {  21,  22, 0, 120 },   // LFO frequency, initial amount
    {  23,  25, 0,   1 },   // LFO shapes
    {  26,  26, 0, 120 },   // wheel source mix
    {  27,  31, 0,   1 },   // wheel destinations
    {  32,  33, 0, 120 },   // poly-mod amounts
    {  34,  36, 0,   1 },   // poly-mod destinations
    {  37,  37, 0, 120 },   // vintage
    {  38,  39, 0,   1 },   // aftertouch destinations
    {  40,  40, 0, 120 },   // filter envelope amount
    {  41,  42, 0,   1 },   // velocity destinations
    {  43,  50, 0, 120 },   // envelopes
    {  51,  52, 0,   1 },   // release, unison
    {  53,  53, 0,   6 },   // voice count; 6 is chord
    {  54,  54, 0, 120 },   // unison detune
    {  55,  62, 0, 127 },   // chord notes; 127 is an empty slot
    {  65,  84, 32, 126 },  // name
    {  85,  85, 0,   1 },   // Q comp
    {  86,  87, 0, 127 },   // bend range, unison assign
    {  89,  92, 0, 127 },   // volume, linked programs, split point
};

// Evaluated at compile time; rows are applied in order, so a later overlapping row would overwrite
// an earlier one.
constexpr std::array<Range, recordSize> makeRanges()
{
    std::array<Range, recordSize> ranges {};

    for (const auto& e : rangeEntries)
        for (auto n = e.first; n <= e.last; ++n)
            ranges[n] = Range { e.min, e.max };

    return ranges;
}

// Indexed by byte position; writeRecord clamps with it and checkRecord verifies with it.
constexpr auto byteRanges = makeRanges();

//==============================================================================
// A program's settings in musical terms.
struct Envelope { int attack = 0, decay = 60, sustain = 100, release = 30; };

// All eight chord slots empty.
constexpr std::array<int, Byte::numNotes> noChord { 127, 127, 127, 127, 127, 127, 127, 127 };

// The defaults are a two-saw voice; each archetype builder starts from them and overrides only
// what differs.
struct Voice
{
    // Oscillators; frequencies step 2 per semitone, 48 is C2.
    int freqA = 48, freqB = 48, fineB = 60;
    bool sawA = true, pulseA = false;
    bool sawB = true, triB = false, pulseB = false;
    int pwA = 60, pwB = 60;
    bool sync = false, lowFreqB = false, keyboardB = true;
    int glide = 0;

    // Mixer and filter
    int mixA = 100, mixB = 90, noise = 0;
    // filterKeyboard is 0, 1 or 2 for off, half and full.
    int cutoff = 70, resonance = 10, filterKeyboard = 1;
    bool filterRev = true;
    int envAmount = 40;

    // LFO and wheel
    int lfoFreq = 60, lfoAmount = 0;
    bool lfoSaw = false, lfoTri = true, lfoSqr = false;
    int wheelMix = 0;
    bool wheelFreqA = true, wheelFreqB = true, wheelPwA = false, wheelPwB = false, wheelFilter = false;

    // Poly-mod
    int polyFilterEnv = 0, polyOscB = 0;
    bool polyFreqA = false, polyPwA = false, polyFilter = false;

    int vintage = 10;
    bool atFilter = false, atLfo = true;
    bool velFilter = false, velAmp = false;

    Envelope filterEnv, ampEnv;
    bool releaseSwitch = true;

    bool unison = false;
    // voiceCount stays 0 while unison is off; the Unison tweak sets 3 and a chord 6.
    int voiceCount = 0, detune = 0;
    std::array<int, Byte::numNotes> notes = noChord;

    bool qComp = false;
    // volume is clamped to 90..120 in buildVoice after variation, whatever an archetype sets.
    int bendRange = 2, unisonAssign = 0, volume = 105;
};

//==============================================================================
// Archetypes.
enum Archetype { Bass, Pad, Brass, Strings, Keys, Piano, Clav, Organ, Lead, SyncLead, Bell, Pluck, Vox, Percussion, Fx };

Voice bassVoice()
{
    Voice v;
    // 24 is an octave below the default 48, at two steps per semitone.
    v.freqA = 24; v.freqB = 24; v.fineB = 61;
    v.sawB = false; v.pulseB = true; v.pwB = 50;
    v.mixA = 110; v.mixB = 85;
    v.cutoff = 30; v.resonance = 18; v.envAmount = 60;
    v.filterEnv = { 0, 45, 22, 25 };
    v.ampEnv = { 0, 60, 95, 20 };
    v.velFilter = true;
    v.volume = 110;
    return v;
}

// Its attacks of 55 and 60 exceed 8, so vary jitters them.
Voice padVoice()
{
    Voice v;
    v.fineB = 64;
    v.mixA = 95; v.mixB = 95;
    v.cutoff = 55; v.resonance = 12; v.envAmount = 25;
    v.filterEnv = { 60, 75, 70, 75 };
    v.ampEnv = { 55, 80, 110, 75 };
    v.lfoFreq = 30; v.lfoAmount = 4;
    v.vintage = 25;
    v.volume = 100;
    return v;
}

Voice brassVoice()
{
    Voice v;
    v.fineB = 62;
    v.mixA = 110; v.mixB = 100;
    v.cutoff = 34; v.resonance = 8; v.filterKeyboard = 2; v.envAmount = 72;
    v.filterEnv = { 18, 55, 65, 35 };
    v.ampEnv = { 6, 60, 110, 30 };
    v.volume = 108;
    return v;
}

Voice stringsVoice()
{
    Voice v;
    v.fineB = 63;
    v.sawB = false; v.pulseB = true; v.pwB = 40;
    v.mixA = 100; v.mixB = 85;
    v.cutoff = 62; v.resonance = 6; v.envAmount = 18;
    v.filterEnv = { 45, 70, 80, 60 };
    v.ampEnv = { 38, 70, 115, 55 };
    v.lfoFreq = 62; v.lfoAmount = 6;
    v.volume = 102;
    return v;
}

Voice keysVoice()
{
    Voice v;
    // freqB 72 is 24 steps, one octave, above osc A's default 48.
    v.freqB = 72;
    v.sawA = false; v.pulseA = true; v.pwA = 35;
    v.sawB = false; v.triB = true;
    v.mixA = 90; v.mixB = 60;
    v.cutoff = 45; v.resonance = 5; v.filterKeyboard = 2; v.envAmount = 45;
    v.filterEnv = { 0, 55, 25, 45 };
    v.ampEnv = { 0, 72, 40, 48 };
    v.velFilter = true; v.velAmp = true;
    return v;
}

Voice pianoVoice()
{
    Voice v;
    v.fineB = 61;
    v.sawB = false; v.pulseB = true; v.pwB = 30;
    v.mixA = 100; v.mixB = 80;
    v.cutoff = 40; v.resonance = 4; v.filterKeyboard = 2; v.envAmount = 55;
    v.filterEnv = { 0, 58, 15, 50 };
    v.ampEnv = { 0, 78, 20, 52 };
    v.velFilter = true; v.velAmp = true;
    return v;
}

Voice clavVoice()
{
    Voice v;
    v.freqB = 72;
    v.sawA = false; v.pulseA = true; v.pwA = 22;
    v.sawB = false; v.pulseB = true; v.pwB = 28;
    v.mixA = 100; v.mixB = 70;
    v.cutoff = 50; v.resonance = 30; v.filterKeyboard = 2; v.envAmount = 55;
    v.filterEnv = { 0, 30, 10, 22 };
    v.ampEnv = { 0, 48, 30, 18 };
    v.velFilter = true;
    return v;
}

Voice organVoice()
{
    Voice v;
    v.freqB = 72;
    v.sawA = false; v.pulseA = true; v.pwA = 60;
    v.sawB = false; v.triB = true;
    v.mixA = 100; v.mixB = 80;
    v.cutoff = 75; v.resonance = 0; v.filterKeyboard = 2; v.envAmount = 0;
    v.filterEnv = { 0, 60, 120, 10 };
    v.ampEnv = { 0, 60, 120, 8 };
    v.lfoFreq = 80;
    v.volume = 100;
    return v;
}

Voice leadVoice()
{
    Voice v;
    v.fineB = 62;
    v.sawB = false; v.pulseB = true; v.pwB = 45;
    v.glide = 12;
    v.mixA = 110; v.mixB = 95;
    v.cutoff = 52; v.resonance = 30; v.filterKeyboard = 2; v.envAmount = 45;
    v.filterEnv = { 2, 50, 60, 30 };
    v.ampEnv = { 0, 60, 110, 28 };
    v.lfoFreq = 68;
    v.volume = 110;
    return v;
}

Voice syncLeadVoice()
{
    Voice v;
    v.freqA = 67;
    v.sync = true;
    v.glide = 8;
    v.mixA = 110; v.mixB = 0;
    v.cutoff = 70; v.resonance = 15; v.filterKeyboard = 2; v.envAmount = 35;
    v.polyFilterEnv = 55; v.polyFreqA = true;
    v.filterEnv = { 0, 62, 40, 30 };
    v.ampEnv = { 0, 60, 110, 25 };
    v.lfoFreq = 68;
    v.bendRange = 7;
    v.volume = 108;
    return v;
}

Voice bellVoice()
{
    Voice v;
    v.freqA = 72; v.freqB = 103;   // a non-harmonic interval
    v.sawA = false; v.pulseA = true; v.pwA = 60;
    v.sawB = false; v.triB = true;
    v.mixA = 100; v.mixB = 40;
    v.polyOscB = 45; v.polyFreqA = true;
    v.cutoff = 70; v.resonance = 10; v.filterKeyboard = 2; v.envAmount = 20;
    v.filterEnv = { 0, 70, 0, 70 };
    v.ampEnv = { 0, 88, 0, 90 };
    v.velAmp = true;
    v.volume = 100;
    return v;
}

Voice pluckVoice()
{
    Voice v;
    v.fineB = 61;
    v.sawB = false; v.pulseB = true; v.pwB = 35;
    v.mixA = 105; v.mixB = 80;
    v.cutoff = 32; v.resonance = 25; v.filterKeyboard = 2; v.envAmount = 62;
    v.filterEnv = { 0, 36, 0, 30 };
    v.ampEnv = { 0, 58, 0, 40 };
    v.velFilter = true;
    return v;
}

Voice voxVoice()
{
    Voice v;
    v.fineB = 63;
    v.sawA = false; v.pulseA = true; v.pwA = 40;
    v.sawB = false; v.triB = true;
    v.mixA = 90; v.mixB = 80; v.noise = 10;
    v.cutoff = 48; v.resonance = 55; v.envAmount = 20;
    v.filterEnv = { 40, 70, 80, 60 };
    v.ampEnv = { 42, 70, 110, 62 };
    v.lfoFreq = 58; v.lfoAmount = 7;
    v.qComp = true;
    v.vintage = 30;
    v.volume = 100;
    return v;
}

Voice percussionVoice()
{
    Voice v;
    v.freqB = 30;
    v.sawA = false; v.pulseA = true; v.pwA = 50;
    v.sawB = false; v.triB = true;
    // With osc B's mix 0, isAudible relies on osc A's pulse at mix 80.
    v.mixA = 80; v.mixB = 0; v.noise = 50;
    v.polyFilterEnv = 45; v.polyFreqA = true;   // pitch falls with the filter envelope
    v.cutoff = 55; v.resonance = 35; v.filterKeyboard = 2; v.envAmount = 55;
    v.filterEnv = { 0, 30, 0, 26 };
    v.ampEnv = { 0, 38, 0, 30 };
    v.velAmp = true;
    v.volume = 110;
    return v;
}

Voice fxVoice()
{
    Voice v;
    v.freqA = 36; v.freqB = 12;
    v.lowFreqB = true; v.keyboardB = false;   // osc B as a slow modulator
    // Osc B's mix is 0 here too, so osc A's default saw carries the sound.
    v.mixA = 100; v.mixB = 0; v.noise = 30;
    v.polyOscB = 60; v.polyFreqA = true; v.polyFilter = true;
    v.cutoff = 60; v.resonance = 70; v.envAmount = 40;
    v.lfoTri = false; v.lfoSqr = true; v.lfoFreq = 50; v.lfoAmount = 30;
    v.wheelMix = 30; v.wheelFreqA = false; v.wheelFreqB = false; v.wheelFilter = true;
    v.filterEnv = { 30, 80, 40, 80 };
    v.ampEnv = { 10, 80, 100, 80 };
    v.qComp = true;
    v.bendRange = 12;
    v.volume = 98;
    return v;
}

// The trailing default Voice is reached only by a value outside the named enumerators.
Voice archetypeVoice (Archetype a)
{
    switch (a)
    {
        case Bass:       return bassVoice();
        case Pad:        return padVoice();
        case Brass:      return brassVoice();
        case Strings:    return stringsVoice();
        case Keys:       return keysVoice();
        case Piano:      return pianoVoice();
        case Clav:       return clavVoice();
        case Organ:      return organVoice();
        case Lead:       return leadVoice();
        case SyncLead:   return syncLeadVoice();
        case Bell:       return bellVoice();
        case Pluck:      return pluckVoice();
        case Vox:        return voxVoice();
        case Percussion: return percussionVoice();
        case Fx:         return fxVoice();
    }

    return Voice {};
}

//==============================================================================
// Tweaks a program row can add to its archetype.
enum Tweak : unsigned
{
    // Flags combine with |: Resonant | Velocity is 64 | 4096 = 4160.
    None        = 0,
    Unison      = 1u << 0,    // unison, a few voices, detuned
    Chord       = 1u << 1,    // chord memory: major seventh
    Stack       = 1u << 2,    // chord memory: root, fifth, octave
    Glide       = 1u << 3,
    Vibrato     = 1u << 4,
    Noise       = 1u << 5,
    Resonant    = 1u << 6,
    Sweep       = 1u << 7,    // slow LFO on the filter
    SlowAttack  = 1u << 8,
    LongRelease = 1u << 9,
    Short       = 1u << 10,   // percussive: no sustain
    Wide        = 1u << 11,   // more osc B detune
    Velocity    = 1u << 12,
    Pressure    = 1u << 13,   // aftertouch opens the filter
    Vintage     = 1u << 14,
    Pwm         = 1u << 15,   // pulse waves, LFO on the widths
    OctaveB     = 1u << 16    // osc B an octave above osc A
};

// One table row; its name goes into the record and also seeds the row's variation.
struct ProgramDef
{
    const char* name;
    Archetype archetype;
    int octave;        // added to both oscillators
    int brightness;    // added to the cutoff
    unsigned tweaks;
};

// Turns unison on with six voices, the chord value, and detune 8; the given notes fill the first
// slots and the rest stay 127.
void setChord (Voice& v, std::initializer_list<int> notes)
{
    v.unison = true;
    v.voiceCount = 6;
    v.detune = 8;
    v.notes = noChord;
    std::copy (notes.begin(), notes.end(), v.notes.begin());
}

// Tweaks apply in this fixed order, not in flag order, and later ones win where they touch the
// same fields: Sweep after Pwm sets LFO rate 16 and amount 30 but keeps Pwm's width routing.
void applyTweaks (Voice& v, unsigned t)
{
    // Uses freqA after the octave shift, so osc B lands 24 steps, one octave, above it.
    if (t & OctaveB)     v.freqB = v.freqA + 24;
    // Widens away from 60: 62 becomes 66, 58 would become 54, and 60 itself becomes 64.
    if (t & Wide)        v.fineB += (v.fineB >= 60 ? 4 : -4);

    // Both oscillators become pulses at width 45, and the wheel sends the LFO, rate 40 and amount
    // 18, to both widths instead of the pitches.
    if (t & Pwm)
    {
        v.sawA = false; v.pulseA = true; v.pwA = 45;
        v.sawB = false; v.triB = false; v.pulseB = true; v.pwB = 45;
        v.lfoSaw = false; v.lfoTri = true; v.lfoSqr = false;
        v.lfoFreq = 40; v.lfoAmount = 18;
        v.wheelFreqA = false; v.wheelFreqB = false; v.wheelPwA = true; v.wheelPwB = true;
    }

    // A slow triangle LFO at amount 30 goes through the wheel to the filter instead of the
    // pitches.
    if (t & Sweep)
    {
        v.lfoSaw = false; v.lfoTri = true; v.lfoSqr = false;
        v.lfoFreq = 16; v.lfoAmount = 30;
        v.wheelFreqA = false; v.wheelFreqB = false; v.wheelFilter = true;
    }

    if (t & Vibrato)
    {
        v.lfoSaw = false; v.lfoTri = true; v.lfoSqr = false;
        // Vibrato never lowers the LFO amount: after Pwm's 18 it stays 18, the pad's 4 becomes 6.
        v.lfoFreq = 68; v.lfoAmount = std::max (v.lfoAmount, 6);
        v.wheelFreqA = true; v.wheelFreqB = true;
        v.atLfo = true;
    }

    if (t & Short)
    {
        // Caps both envelopes: attack at most 2, decay at most 48, release at most 30, sustain 0;
        // the bass amp envelope {0, 60, 95, 20} becomes {0, 48, 0, 20}.
        for (Envelope* env : { &v.filterEnv, &v.ampEnv })
        {
            env->attack = std::min (env->attack, 2);
            env->decay = std::min (env->decay, 48);
            env->sustain = 0;
            env->release = std::min (env->release, 30);
        }
    }

    // These run after Short, so Short | LongRelease still ends long: Sync Bells' amp release 25
    // stays 25 under Short, then becomes 55.
    if (t & SlowAttack)  { v.filterEnv.attack += 40; v.ampEnv.attack += 40; }
    if (t & LongRelease) { v.filterEnv.release += 30; v.ampEnv.release += 30; }
    // Glide only rises: the lead's 12 and the sync lead's 8 both become 28, while a higher glide
    // stays.
    if (t & Glide)       v.glide = std::max (v.glide, 28);
    if (t & Noise)       v.noise += 45;
    // Fx resonance 70 becomes 110; anything past 120 is clamped when the record is written.
    if (t & Resonant)    { v.resonance += 40; v.qComp = true; }
    if (t & Velocity)    { v.velFilter = true; v.velAmp = true; }
    if (t & Pressure)    v.atFilter = true;
    if (t & Vintage)     v.vintage += 45;

    // Three voices at detune 24; vary may then move the count to 2..4 and the detune by up to 6.
    if (t & Unison)
    {
        v.unison = true;
        v.voiceCount = 3;
        v.detune = 24;
        v.unisonAssign = 1;
    }

    // Stack runs after Chord, so a row with both keeps only the stack notes.
    if (t & Chord)       setChord (v, { 60, 64, 67, 71 });
    if (t & Stack)       setChord (v, { 60, 67, 72 });
}

//==============================================================================
// Factory programs. Groups 0 to 4, forty programs each.
constexpr ProgramDef programTable[] {
    // Group 0
    { "It's a Dorizar 5", Brass,      0,  +4, Vibrato },
    { "After Ringer",     Bell,       0,   0, Pressure | LongRelease },
    { "Forever Keys",     Keys,       0,   0, LongRelease | Velocity },
    { "Funk Bass II",     Bass,       0,  +6, Resonant | Velocity },
    { "Formant Seraphim", Vox,        0,   0, SlowAttack | Vibrato },
    { "Velvet Horizon",   Pad,        0,   0, Sweep | Wide },
    { "Copper Horns",     Brass,      0,  +6, Velocity },
    { "Glass Chimes",     Bell,       0,  +6, LongRelease },
    { "Round Bass",       Bass,       0,  -4, None },
    { "Silk Strings",     Strings,    0,   0, Vibrato },
    { "Sync Sweeper",     SyncLead,   0,   0, Glide },
    { "Tine Piano",       Keys,       0,  +4, Velocity },
    { "Pipe Dream",       Organ,      0,   0, Vibrato },
    { "Solo Sawtooth",    Lead,       0,   0, Glide | Vibrato },
    { "Hollow Choir",     Vox,        0,  -4, SlowAttack },
    { "Plucked Wire",     Pluck,      0,  +4, Velocity },
    { "Thunder Drum",     Percussion, -1, -6, Noise },
    { "Orbit Station",    Fx,         0,   0, Sweep },
    { "Fat Unison Lead",  Lead,       0,  +4, Unison | Glide },
    { "Brass Section",    Brass,      0,   0, Wide },
    { "Slow Motion Pad",  Pad,        0,  -4, SlowAttack | LongRelease },
    { "Stab Chord",       Brass,      0,  +8, Chord | Short },
    { "Wah Clav",         Clav,       0,   0, Resonant | Velocity },
    { "Sub Bass",         Bass,       0, -10, None },
    { "Acid Line",        Bass,       0,  +4, Resonant | Short | Glide },
    { "Baroque Pluck",    Pluck,      1,  +8, None },
    { "Warm Strings",     Strings,    0,  -6, None },
    { "Synth Organ",      Organ,      0,  -4, None },
    { "Pulse Lead",       Lead,       0,   0, Pwm },
    { "Crystal Bell",     Bell,       0,  +4, None },
    { "Wind Noise",       Fx,         0,   0, Noise | Sweep },
    { "Rubber Bass",      Bass,       0,   0, Resonant | Glide },
    { "Dream Sweep",      Pad,        0,   0, Sweep | Resonant },
    { "Bright Brass",     Brass,      0, +12, None },
    { "Tom Toms",         Percussion, 0,   0, Velocity },
    { "Night Voices",     Vox,        0,   0, Vibrato | LongRelease },
    { "Electric Grand",   Piano,      0,  +4, Velocity },
    { "Sync Scream",      SyncLead,   0,  +6, Pressure | Vibrato },
    { "Space Harp",       Pluck,      0,   0, LongRelease | Wide },
    { "Analog Ensemble",  Strings,    0,   0, Wide | Vibrato },

    // Group 1
    { "Poly Brass",       Brass,      0,   0, None },
    { "Sweet Strings",    Strings,    0,  +2, Vibrato },
    { "Fat Bass",         Bass,       0,   0, Unison },
    { "Ice Bells",        Bell,       0,  +8, LongRelease },
    { "Nylon Pluck",      Pluck,      0,  -4, Velocity },
    { "Soft Pad",         Pad,        0,  -8, SlowAttack },
    { "Cathedral",        Organ,      0,   0, LongRelease | Vibrato },
    { "Hard Sync",        SyncLead,   0,   0, None },
    { "Square Lead",      Lead,       0,   0, Pwm },
    { "Choir Aahs",       Vox,        0,   0, SlowAttack },
    { "Funky Clav",       Clav,       0,  +4, Velocity },
    { "Stage Piano",      Piano,      0,   0, Velocity },
    { "Reed Organ",       Organ,      0,  -6, None },
    { "Gated Noise",      Percussion, 0,  +8, Noise | Short },
    { "Laser Zap",        Percussion, 1,   0, Resonant },
    { "Solo Horn",        Brass,      0,  -4, Vibrato | Velocity },
    { "Slap Bass",        Bass,       0,  +8, Velocity | Short },
    { "Glass Pad",        Pad,        0, +10, Resonant },
    { "Mellow Lead",      Lead,       0, -10, Vibrato },
    { "Unison Bass",      Bass,       0,  +2, Unison },
    { "Ghost Strings",    Strings,    0,  -4, SlowAttack | LongRelease },
    { "Music Box",        Bell,       0,   0, Short },
    { "Dark Matter",      Fx,         0,  -8, Resonant },
    { "Hammer Keys",      Keys,       0,   0, Velocity },
    { "Trumpet Lead",     Brass,      0,  +6, Glide | Vibrato },
    { "Mono Synth Bass",  Bass,       0,   0, Glide },
    { "Pulse Strings",    Strings,    0,   0, Pwm },
    { "Rain Drops",       Pluck,      1,   0, LongRelease },
    { "Steel Drum",       Bell,       0,  -4, Short },
    { "Snare Noise",      Percussion, 0,  +6, Noise },
    { "Breathy Voice",    Vox,        0,   0, Noise | Vibrato },
    { "Saw Chorus",       Pad,        0,   0, Wide },
    { "Octave Lead",      Lead,       0,   0, OctaveB | Vibrato },
    { "Sci-Fi Bubbles",   Fx,         0,   0, Sweep },
    { "Rock Organ",       Organ,      0,  +8, Vintage },
    { "Brass Swell",      Brass,      0,   0, SlowAttack },
    { "Hollow Bass",      Bass,       0,  -6, Pwm },
    { "Concert Harp",     Pluck,      0,   0, Velocity | LongRelease },
    { "Sync Brass",       SyncLead,   0,  -6, Velocity },
    { "Vintage Poly",     Brass,      0,   0, Vintage | Wide },

    // Group 2
    { "Warm Analog Pad",  Pad,        0,   0, Wide | Vintage },
    { "Punch Bass",       Bass,       0,  +4, Short | Velocity },
    { "Fanfare",          Brass,      0,  +6, Stack },
    { "Tubular Bells",    Bell,       0,   0, LongRelease },
    { "Suitcase Keys",    Keys,       0,   0, Vibrato },
    { "Bowed Cello",      Strings,   -1,   0, SlowAttack },
    { "Click Organ",      Organ,      0,  +6, None },
    { "Neon Lead",        Lead,       0,  +6, Unison | Vibrato },
    { "Sync Bells",       SyncLead,   0,   0, Short | LongRelease },
    { "Wood Marimba",     Keys,       0,  -4, Short | Velocity },
    { "Robot Voice",      Vox,        0,   0, Pwm },
    { "Kick Drum",        Percussion, -1, -10, None },
    { "Zither",           Pluck,      1,  +4, Velocity },
    { "Rising Tide",      Fx,         0,   0, SlowAttack | Sweep },
    { "Squelch Bass",     Bass,       0,   0, Resonant | Short },
    { "High Strings",     Strings,    1,   0, Vibrato },
    { "Trombone",         Brass,     -1,   0, Velocity },
    { "Ethereal Choir",   Vox,        0,   0, SlowAttack | LongRelease },
    { "Clavichord",       Clav,       0,  -6, None },
    { "Upright Piano",    Piano,      0,   0, None },
    { "Chapel Organ",     Organ,      0,   0, LongRelease },
    { "PWM Pad",          Pad,        0,   0, Pwm },
    { "Whistle Lead",     Lead,       1,   0, Vibrato },
    { "Sub Thump",        Bass,       0,  -8, Short },
    { "Temple Bell",      Bell,      -1,   0, LongRelease },
    { "Banjo Pluck",      Pluck,      0,  +6, Short | Velocity },
    { "Helicopter",       Fx,         0,   0, Noise },
    { "Distant Thunder",  Percussion, -1, -8, Noise | LongRelease },
    { "Big Unison",       Lead,       0,   0, Unison | Wide },
    { "Tremolo Strings",  Strings,    0,   0, Vibrato },
    { "Stab Brass",       Brass,      0,  +6, Short },
    { "Resonant Sweep",   Pad,        0,   0, Resonant | Sweep },
    { "Wah Bass",         Bass,       0,   0, Resonant | Velocity | Pressure },
    { "Bright Keys",      Keys,       0, +10, None },
    { "Sync Whine",       SyncLead,   0,   0, Glide | Vibrato },
    { "Soft Flute",       Lead,       0, -12, Vibrato | Noise },
    { "Glockenspiel",     Bell,       0,  +6, Short },
    { "Analog Harp",      Pluck,      0,   0, LongRelease },
    { "Tuned Noise",      Fx,         0,   0, Noise | Resonant },
    { "Mellow Brass",     Brass,      0,  -8, None },

    // Group 3
    { "Galaxy Pad",       Pad,        0,   0, Sweep | LongRelease | Wide },
    { "Growl Bass",       Bass,       0,   0, Pressure | Resonant },
    { "Alpine Horn",      Brass,      0, -10, Vibrato },
    { "Celesta",          Bell,       0,   0, Short },
    { "Velvet Keys",      Keys,       0,  -4, LongRelease },
    { "Viola Section",    Strings,    0,   0, Wide },
    { "Theatre Organ",    Organ,      0,   0, Vibrato | Vintage },
    { "Scream Lead",      Lead,       0,  +6, Resonant | Unison | Pressure },
    { "Sync Stab",        SyncLead,   0,   0, Short },
    { "Angel Voices",     Vox,        0,   0, SlowAttack | Wide },
    { "Strut Clav",       Clav,       0,   0, Resonant | Velocity },
    { "Honky Piano",      Piano,      0,   0, Wide },
    { "Cowbell",          Percussion, 1,   0, Short },
    { "Sonar Ping",       Bell,       0,   0, LongRelease | Resonant },
    { "Wave Wash",        Fx,         0,   0, Noise | Sweep | SlowAttack },
    { "Moving Pad",       Pad,        0,   0, Pwm | Sweep },
    { "Tight Bass",       Bass,       0,  +2, Short },
    { "Bugle",            Brass,      1,   0, Vibrato },
    { "Kalimba",          Bell,       0,   0, Short | Velocity },
    { "Spinet",           Pluck,      0,   0, Velocity },
    { "Jazz Organ",       Organ,      0,   0, Pressure | Vibrato },
    { "Lunar Lead",       Lead,       0,   0, Glide | Wide },
    { "Wobble Bass",      Bass,       0,   0, Sweep },
    { "Cinema Strings",   Strings,    0,   0, SlowAttack | Wide },
    { "Power Brass",      Brass,      0,   0, Unison },
    { "Glass Harmonica",  Bell,       0,   0, SlowAttack | LongRelease },
    { "Hi-Hat",           Percussion, 0, +30, Noise | Short },
    { "Alien Chatter",    Fx,         0,   0, Resonant | Pressure },
    { "Detuned Lead",     Lead,       0,   0, Unison | Wide },
    { "Breath Pad",       Pad,        0,   0, Noise | SlowAttack },
    { "Reed Lead",        Lead,       0,   0, Pwm },
    { "Metal Sync",       SyncLead,   0,   0, Resonant },
    { "Dusty Keys",       Keys,       0,   0, Vintage },
    { "Synth Toms",       Percussion, 0,   0, LongRelease },
    { "Low Drone",        Fx,        -1,   0, SlowAttack | LongRelease },
    { "Pizzicato",        Strings,    0,   0, Short | Velocity },
    { "Tuba",             Brass,     -1,  -6, None },
    { "Reso Pluck",       Pluck,      0,   0, Resonant },
    { "Pedal Bass",       Bass,       0,  -6, None },
    { "Sunset Pad",       Pad,        0,   0, Vintage | Vibrato },

    // Group 4
    { "BRASS",            Brass,      0,   0, None },
    { "LOW STRINGS",      Strings,   -1,   0, None },
    { "MUTED CLAVINET",   Clav,       0, -10, Short },
    { "PERCUSSIVE E PIANO", Keys,     0,  +4, Short | Velocity },
    { "STRINGS",          Strings,    0,   0, None },
    { "SYNTH BASS",       Bass,       0,   0, None },
    { "POLY SYNTH",       Pad,        0,  +8, None },
    { "ORGAN",            Organ,      0,   0, None },
    { "BELLS",            Bell,       0,   0, None },
    { "LEAD SYNTH",       Lead,       0,   0, None },
    { "HARPSICHORD",      Pluck,      1,  +8, None },
    { "CHOIR",            Vox,        0,   0, None },
    { "FLUTE",            Lead,       0, -12, Vibrato },
    { "TRUMPET",          Brass,      0,  +4, Vibrato },
    { "CELLO",            Strings,   -1,   0, Vibrato },
    { "PICKED BASS",      Bass,       0,   0, Short | Velocity },
    { "SYNC LEAD",        SyncLead,   0,   0, None },
    { "PIANO",            Piano,      0,   0, None },
    { "CLAVINET",         Clav,       0,   0, None },
    { "PIPE ORGAN",       Organ,      0,   0, LongRelease },
    { "VIBES",            Keys,       0,   0, LongRelease | Vibrato },
    { "XYLOPHONE",        Keys,       1,   0, Short },
    { "TIMPANI",          Percussion, -1,  0, LongRelease },
    { "SNARE DRUM",       Percussion, 0,   0, Noise | Short },
    { "SURF",             Fx,         0,   0, Noise | Sweep },
    { "SPACE SOUNDS",     Fx,         0,   0, Resonant | Sweep },
    { "OBOE",             Lead,       0,  -4, Pwm | Vibrato },
    { "CLARINET",         Lead,       0,  -8, Pwm | Vibrato },
    { "VIOLIN",           Strings,    1,   0, Vibrato },
    { "SOLO BRASS",       Brass,      0,   0, Vibrato | Velocity },
    { "DEEP BASS",        Bass,       0,  -8, None },
    { "ELECTRIC PIANO",   Keys,       0,   0, None },
    { "GUITAR",           Pluck,      0,   0, Velocity },
    { "ACCORDION",        Organ,      0,   0, Wide },
    { "SWEEP PAD",        Pad,        0,   0, Sweep },
    { "BASS DRUM",        Percussion, -1,  0, None },
    { "STRING ENSEMBLE",  Strings,    0,   0, Wide | Vibrato },
    { "CHIMES",           Bell,       0,   0, None },
    { "NOISE SWEEP",      Fx,         0,   0, Noise | Sweep },
    { "HORNS",            Brass,      0,  -6, None },
};

// Row i lands in group i / 40, slot i % 40, in table order.
static_assert (sizeof (programTable) / sizeof (programTable[0]) == numPrograms, "need forty programs per group");

//==============================================================================
// Deterministic variation.
class Xorshift32
{
public:
    // A zero state stays zero under xor-shifts forever, so a zero seed is replaced by a fixed
    // nonzero constant.
    explicit Xorshift32 (std::uint32_t seed) : state (seed != 0 ? seed : 0x9e3779b9u) {}

    // Each call advances the 32-bit state by three xor-shifts and returns the new state.
    std::uint32_t next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }

    // A value in -spread..spread.
    int jitter (int spread)
    {
        // Returns before drawing, so a zero spread leaves the following draws where they were.
        if (spread <= 0)
            return 0;

        // Spread 4 gives span 9, and next() % 9 − 4 lies in −4..4.
        const auto span = static_cast<std::uint32_t> (2 * spread + 1);
        return static_cast<int> (next() % span) - spread;
    }

private:
    std::uint32_t state;
};

// XORed with each name's hash to seed that program's generator.
constexpr std::uint32_t baseSeed = 0x5d0a2c71u;

// The unsigned char cast makes the hash independent of whether char is signed, so a name gives the
// same seed on every platform.
std::uint32_t nameHash (const char* name)
{
    std::uint32_t h = 2166136261u;   // FNV-1a

    for (auto p = name; *p != 0; ++p)
    {
        h ^= static_cast<unsigned char> (*p);
        h *= 16777619u;
    }

    return h;
}

// Nothing clamps here, so a value near a limit can step past it until writeRecord clamps.
void nudge (int& value, Xorshift32& rng, int spread)
{
    value += rng.jitter (spread);
}

// Draws happen in this fixed order, so each program's variation depends only on its name; adding,
// removing or reordering a nudge changes the variation of every program.
void vary (Voice& v, Xorshift32& rng)
{
    if (v.fineB != 60)   // exact unisons stay exact
        nudge (v.fineB, rng, 1);

    nudge (v.pwA, rng, 4);
    nudge (v.pwB, rng, 4);
    // Sub Bass's cutoff 30 − 10 = 20 ends between 16 and 24.
    nudge (v.cutoff, rng, 4);
    nudge (v.resonance, rng, 3);
    nudge (v.envAmount, rng, 4);
    nudge (v.lfoFreq, rng, 5);

    for (Envelope* env : { &v.filterEnv, &v.ampEnv })
    {
        // Attacks of 8 or less, such as the 0 and 2 of percussive sounds, stay exact, and a zero
        // sustain stays zero, so Short programs keep no sustain.
        if (env->attack > 8)
            nudge (env->attack, rng, 3);

        nudge (env->decay, rng, 4);

        if (env->sustain > 0)
            nudge (env->sustain, rng, 4);

        nudge (env->release, rng, 4);
    }

    nudge (v.vintage, rng, 4);
    // Volume moves by up to 5 either way; buildVoice clamps the result.
    nudge (v.volume, rng, 5);

    // A chord's six voices stay 6, the chord value; only unison's 3 moves, to 2..4.
    if (v.unison && v.voiceCount < 6)
    {
        nudge (v.voiceCount, rng, 1);
        nudge (v.detune, rng, 6);
    }
}

// Order: archetype, octave and brightness, tweaks, variation, volume clamp. Thunder Drum
// (percussion, octave −1, brightness −6): freqA 48 − 24 = 24, freqB 30 − 24 = 6, cutoff 55 − 6 =
// 49 before jitter, noise 50 + 45 = 95, which vary leaves alone.
Voice buildVoice (const ProgramDef& def)
{
    auto v = archetypeVoice (def.archetype);

    v.freqA += 24 * def.octave;

    // An osc B in low-frequency mode keeps its setting: fx at octave −1 keeps freqB 12 while freqA
    // goes from 36 to 12.
    if (! v.lowFreqB)
        v.freqB += 24 * def.octave;

    v.cutoff += def.brightness;
    applyTweaks (v, def.tweaks);

    // Seeded by name, so a program's variation is fixed by its name alone, not by its place in the
    // table.
    Xorshift32 rng (baseSeed ^ nameHash (def.name));
    vary (v, rng);

    // The same 90..120 that checkRecord demands, narrower than the byte's 0..127.
    v.volume = std::clamp (v.volume, 90, 120);
    return v;
}

//==============================================================================
// Record encoding.
int bit (bool b)  { return b ? 1 : 0; }

// Lays the voice out by byte position as unclamped ints; positions 63, 64, 88 and 94 to 127 stay
// 0.
std::array<int, recordSize> recordValues (const Voice& v, const char* name)
{
    std::array<int, recordSize> r {};

    r[Byte::oscAFrequency] = v.freqA;
    r[Byte::oscBFrequency] = v.freqB;
    r[Byte::oscBFine] = v.fineB;
    r[Byte::oscASaw] = bit (v.sawA);
    r[Byte::oscAPulse] = bit (v.pulseA);
    r[Byte::oscBSaw] = bit (v.sawB);
    r[Byte::oscBTriangle] = bit (v.triB);
    r[Byte::oscBPulse] = bit (v.pulseB);
    r[Byte::oscAPulseWidth] = v.pwA;
    r[Byte::oscBPulseWidth] = v.pwB;
    r[Byte::sync] = bit (v.sync);
    r[Byte::oscBLowFrequency] = bit (v.lowFreqB);
    r[Byte::oscBKeyboard] = bit (v.keyboardB);
    r[Byte::glideRate] = v.glide;

    r[Byte::mixOscA] = v.mixA;
    r[Byte::mixOscB] = v.mixB;
    r[Byte::mixNoise] = v.noise;

    r[Byte::cutoff] = v.cutoff;
    r[Byte::resonance] = v.resonance;
    r[Byte::filterKeyboard] = v.filterKeyboard;
    r[Byte::filterRevision] = bit (v.filterRev);

    r[Byte::lfoFrequency] = v.lfoFreq;
    r[Byte::lfoInitialAmount] = v.lfoAmount;
    r[Byte::lfoSaw] = bit (v.lfoSaw);
    r[Byte::lfoTriangle] = bit (v.lfoTri);
    r[Byte::lfoSquare] = bit (v.lfoSqr);
    r[Byte::wheelSourceMix] = v.wheelMix;
    r[Byte::wheelFreqA] = bit (v.wheelFreqA);
    r[Byte::wheelFreqB] = bit (v.wheelFreqB);
    r[Byte::wheelPwA] = bit (v.wheelPwA);
    r[Byte::wheelPwB] = bit (v.wheelPwB);
    r[Byte::wheelFilter] = bit (v.wheelFilter);

    r[Byte::polyModFilterEnv] = v.polyFilterEnv;
    r[Byte::polyModOscB] = v.polyOscB;
    r[Byte::polyModFreqA] = bit (v.polyFreqA);
    r[Byte::polyModPwA] = bit (v.polyPwA);
    r[Byte::polyModFilter] = bit (v.polyFilter);

    r[Byte::vintage] = v.vintage;
    r[Byte::aftertouchFilter] = bit (v.atFilter);
    r[Byte::aftertouchLfo] = bit (v.atLfo);
    r[Byte::filterEnvAmount] = v.envAmount;
    r[Byte::velocityFilter] = bit (v.velFilter);
    r[Byte::velocityAmp] = bit (v.velAmp);

    r[Byte::filterAttack] = v.filterEnv.attack;
    r[Byte::ampAttack] = v.ampEnv.attack;
    r[Byte::filterDecay] = v.filterEnv.decay;
    r[Byte::ampDecay] = v.ampEnv.decay;
    r[Byte::filterSustain] = v.filterEnv.sustain;
    r[Byte::ampSustain] = v.ampEnv.sustain;
    r[Byte::filterRelease] = v.filterEnv.release;
    r[Byte::ampRelease] = v.ampEnv.release;
    r[Byte::releaseSwitch] = bit (v.releaseSwitch);

    r[Byte::unison] = bit (v.unison);
    r[Byte::voiceCount] = v.voiceCount;
    r[Byte::unisonDetune] = v.detune;

    for (std::size_t i = 0; i < Byte::numNotes; ++i)
        r[Byte::firstNote + i] = v.notes[i];

    const auto length = std::strlen (name);

    // Shorter names are padded with spaces; checkTable rejects names over 20 characters before any
    // record is built.
    for (std::size_t i = 0; i < nameLength; ++i)
        r[Byte::name + i] = i < length ? static_cast<unsigned char> (name[i]) : ' ';

    r[Byte::qComp] = bit (v.qComp);
    r[Byte::bendRange] = v.bendRange;
    r[Byte::unisonAssign] = v.unisonAssign;
    r[Byte::volume] = v.volume;
    // Factory programs link to nothing, split at 60 and carry category 0.
    r[Byte::linkedProgramHigh] = 0;
    r[Byte::linkedProgramLow] = 0;
    r[Byte::splitPoint] = 60;
    r[Byte::category] = 0;

    return r;
}

// Each value is clamped into its byte's range before narrowing, so nothing wraps: a cutoff of −3
// is written as 0, 130 as 120.
void writeRecord (const ProgramDef& def, std::uint8_t* record)
{
    const auto values = recordValues (buildVoice (def), def.name);

    for (std::size_t n = 0; n < recordSize; ++n)
        record[n] = static_cast<std::uint8_t> (std::clamp (values[n], byteRanges[n].min, byteRanges[n].max));
}

// Zero-filled to full size; the head marker at 0, record i at 13 + 128·i, so record 40, the first
// of group 1, starts at 5133.
std::vector<std::uint8_t> buildResource()
{
    std::vector<std::uint8_t> data (fileSize, 0);

    std::copy (headMarker, headMarker + markerLength, data.begin());

    for (std::size_t i = 0; i < numPrograms; ++i)
        writeRecord (programTable[i], data.data() + markerLength + i * recordSize);

    // The tail is counted back from the end: the 13 bytes after the last record.
    std::copy (tailMarker, tailMarker + markerLength, data.end() - static_cast<std::ptrdiff_t> (markerLength));
    return data;
}

//==============================================================================
// Checks on the table and on the finished bytes.
bool fail (const std::string& message)
{
    // Reports and returns false, so a check can report and fail in one return statement.
    std::cerr << "make_factory_programs: " << message << '\n';
    return false;
}

// Each name must be 1 to 20 characters of printable ASCII, 32..126, the limits the name bytes
// allow.
bool checkTable()
{
    for (const auto& def : programTable)
    {
        const std::string name (def.name);

        if (name.empty() || name.size() > nameLength)
            return fail ("name length out of range: \"" + name + "\"");

        for (auto c : name)
            if (c < 32 || c > 126)
                return fail ("unprintable character in \"" + name + "\"");
    }

    return true;
}

std::string recordName (const std::uint8_t* record)
{
    // Reads the 20 name bytes raw from position 65.
    std::string name (record + Byte::name, record + Byte::name + nameLength);
    // An all-space name trims to empty: find_last_not_of gives npos, and npos + 1 wraps to 0.
    name.erase (name.find_last_not_of (' ') + 1);
    return name;
}

// Audible means some oscillator has a nonzero mix and a waveform on, and the amp envelope has
// decay or sustain; Short programs pass on decay alone, their sustain being 0.
bool isAudible (const std::uint8_t* r)
{
    const bool oscA = r[Byte::mixOscA] > 0 && (r[Byte::oscASaw] != 0 || r[Byte::oscAPulse] != 0);
    const bool oscB = r[Byte::mixOscB] > 0 && (r[Byte::oscBSaw] != 0 || r[Byte::oscBTriangle] != 0 || r[Byte::oscBPulse] != 0);
    const bool envelope = r[Byte::ampSustain] > 0 || r[Byte::ampDecay] > 0;
    return (oscA || oscB) && envelope;
}

// The first failure is reported with group, program and byte, and ends the whole check.
bool checkRecord (const std::uint8_t* r, const std::string& where)
{
    for (std::size_t n = 0; n < recordSize; ++n)
        if (r[n] < byteRanges[n].min || r[n] > byteRanges[n].max)
            return fail (where + ": byte " + std::to_string (n) + " out of range (" + std::to_string (r[n]) + ")");

    // Byte 93 is written as 0 and bytes 94 to 127 are never written, so all of them must read 0.
    for (auto n = Byte::category; n < recordSize; ++n)
        if (r[n] != 0)
            return fail (where + ": byte " + std::to_string (n) + " is not 0");

    if (! isAudible (r))
        return fail (where + ": silent program");

    // Repeats buildVoice's clamp limits on the written byte.
    if (r[Byte::volume] < 90 || r[Byte::volume] > 120)
        return fail (where + ": volume out of range");

    return true;
}

// names is indexed across all groups, so group 4 starts at index 160.
bool checkLeadingNames (const std::vector<std::string>& names, std::size_t group, std::initializer_list<const char*> expected)
{
    auto index = group * programsPerGroup;

    for (auto name : expected)
        if (names[index++] != name)
            return fail ("group " + std::to_string (group) + " must have \"" + name + "\" at " + std::to_string (index - 1 - group * programsPerGroup));

    return true;
}

// Reads the finished bytes rather than the table, so it checks what will be written: size,
// markers, each record, names unique ignoring case, and the leading names of groups 0 and 4.
bool checkResource (const std::vector<std::uint8_t>& data)
{
    if (data.size() != fileSize)
        return fail ("resource is " + std::to_string (data.size()) + " bytes");

    if (! std::equal (headMarker, headMarker + markerLength, data.begin())
        || ! std::equal (tailMarker, tailMarker + markerLength, data.end() - static_cast<std::ptrdiff_t> (markerLength)))
        return fail ("markers missing");

    std::vector<std::string> names;
    std::set<std::string> folded;

    for (std::size_t i = 0; i < numPrograms; ++i)
    {
        const auto* record = data.data() + markerLength + i * recordSize;
        const auto where = "group " + std::to_string (i / programsPerGroup) + " program " + std::to_string (i % programsPerGroup);

        if (! checkRecord (record, where))
            return false;

        names.push_back (recordName (record));

        auto key = names.back();
        // The unsigned char cast keeps toupper defined for every byte; names differing only in
        // case fold to the same key.
        std::transform (key.begin(), key.end(), key.begin(), [] (char c) { return static_cast<char> (std::toupper (static_cast<unsigned char> (c))); });

        // insert's second is false when the key was already present, which marks a repeat.
        if (key.empty() || ! folded.insert (key).second)
            return fail (where + ": name \"" + names.back() + "\" is empty or repeated");
    }

    return checkLeadingNames (names, 0, { "It's a Dorizar 5", "After Ringer", "Forever Keys", "Funk Bass II", "Formant Seraphim" })
        && checkLeadingNames (names, 4, { "BRASS", "LOW STRINGS", "MUTED CLAVINET", "PERCUSSIVE E PIANO" });
}

// Truncates any existing file; the stream is checked again after close, so a failed final write is
// reported too.
bool writeFile (const std::string& path, const std::vector<std::uint8_t>& data)
{
    std::ofstream out (path, std::ios::binary | std::ios::trunc);

    if (! out)
        return fail ("cannot open " + path);

    out.write (reinterpret_cast<const char*> (data.data()), static_cast<std::streamsize> (data.size()));
    out.close();

    if (! out)
        return fail ("cannot write " + path);

    return true;
}
}

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: make_factory_programs <output file>\n";
        return 2;
    }

    // Names are checked before building, so a bad one fails with its own message.
    if (! checkTable())
        return 1;

    const auto data = buildResource();

    // The resource is checked in memory first, and the file is written only when it passes; a
    // failure exits 1, a usage error 2.
    if (! checkResource (data) || ! writeFile (argv[1], data))
        return 1;

    return 0;
}
