/*
 * Keeps a group's programs as one flat byte array of 128-byte records, plus a separate edit
 * buffer, with both guarded by dataLock. Programs come from the factory data, the basic program,
 * SysEx dumps or host blocks. Slot positions come from slotPosition, and every write goes through
 * ProgramStorage::write. Getters copy data out under the lock and do any decoding or packing after
 * releasing it. The block and edit-buffer getters use readPadded, so they always give 128 bytes.
 */
#include "engine/programs/Bank_Program.h"
#include "engine/programs/FactoryPrograms.h"
#include "engine/programs/ProgramNameCoding.h"
#include "engine/programs/ProgramStorage.h"
#include "engine/programs/SysExPacking.h"

using namespace ProgramStorage;

// Copies the whole block, whatever its size.
static ByteArray toBytes (const juce::MemoryBlock& block)
{
    auto* data = static_cast<const juce::uint8*> (block.getData());
    return ByteArray (data, data + block.getSize());
}

static juce::MemoryBlock toBlock (const ByteArray& bytes)
{
    return juce::MemoryBlock (bytes.data(), bytes.size());
}

Bank_Program::Bank_Program (const juce::String& groupName)
{
    setName (groupName);
}

Bank_Program::~Bank_Program() = default;

// Any mode other than factoryMode fills the group with programsPerGroup copies of the basic
// program, and both modes reset the edit buffer to the basic program.
void Bank_Program::initialise (int mode)
{
    const auto& basic = FactoryPrograms::basicProgram();
    ByteArray programs;

    if (mode == factoryMode)
    {
        programs = FactoryPrograms::factoryGroup (0);
    }
    else
    {
        for (int i = 0; i < ProgramRecord::programsPerGroup; ++i)
            programs.insert (programs.end(), basic.begin(), basic.end());
    }

    // The programs are built before the lock is taken, so the lock is held only for the swap.
    const juce::ScopedLock sl (dataLock);
    programData = std::move (programs);
    editBuffer = basic;
}

void Bank_Program::loadFactoryBank (int j)
{
    setProgramData (FactoryPrograms::factoryGroup (j));
}

void Bank_Program::loadFromSysExDumps (juce::MemoryBlock& buffer)
{
    // Only whole dumps count, so a trailing partial dump is ignored.
    const auto count = (int) (buffer.getSize() / SysExPacking::programDumpSize);
    auto* bytes = static_cast<const juce::uint8*> (buffer.getData());

    std::vector<ByteArray> programs;
    programs.reserve ((size_t) count);

    for (int k = 0; k < count; ++k)
        programs.push_back (SysExPacking::unpackSysEx7 (bytes + k * SysExPacking::programDumpSize + 6,
                                                        SysExPacking::packedSize));

    {
        const juce::ScopedLock sl (dataLock);

        // Exactly 99 dumps replace the whole array, appending programs in dump order. Any other
        // count overwrites slots 0 to count-1 and keeps the rest, so 3 dumps change only slots
        // 0-2.
        if (count == 99)
            programData.clear();

        for (int k = 0; k < count; ++k)
        {
            const auto& p = programs[(size_t) k];
            write (programData, count == 99 ? (long) programData.size() : slotPosition (k), p.data(), p.size());
        }
    }

    // The caller's buffer is emptied once its dumps are read.
    buffer.reset();
}

ByteArray Bank_Program::getProgram (int i) const
{
    const juce::ScopedLock sl (dataLock);
    // Uses readExisting rather than readPadded; getProgramBlock is the padded form.
    return readExisting (programData, slotPosition (i), ProgramRecord::size);
}

void Bank_Program::setProgram (int i, const ByteArray& bytes)
{
    const juce::ScopedLock sl (dataLock);
    write (programData, slotPosition (i), bytes.data(), bytes.size());
}

juce::MemoryBlock Bank_Program::getProgramBlock (int i) const
{
    const juce::ScopedLock sl (dataLock);
    // Always gives 128 bytes, so getStateInformation's 40 appends keep the bank layout fixed even
    // when the group holds fewer programs.
    return toBlock (readPadded (programData, slotPosition (i), ProgramRecord::size));
}

void Bank_Program::setProgramBlock (int i, const juce::MemoryBlock& block)
{
    // Writes whatever size the block has.
    setProgram (i, toBytes (block));
}

juce::String Bank_Program::getProgramName (int i) const
{
    ByteArray nameBytes;
    {
        const juce::ScopedLock sl (dataLock);
        nameBytes = readExisting (programData, slotPosition (i) + ProgramRecord::nameOffset, ProgramRecord::nameLength);
    }
    // The name bytes are copied under the lock and decoded after it is released, and trailing
    // spaces are trimmed.
    return ProgramNameCoding::decodeBytes (nameBytes.data(), (int) nameBytes.size()).trimEnd();
}

void Bank_Program::setProgramName (int i, const juce::String& text)
{
    const auto bytes = ProgramNameCoding::encodeName (text);
    const juce::ScopedLock sl (dataLock);
    write (programData, slotPosition (i) + ProgramRecord::nameOffset, bytes.data(), bytes.size());
}

juce::MemoryBlock Bank_Program::getProgramAsSysEx (int i) const
{
    // A negative index reads slot 0.
    return SysExPacking::packSysEx7 (getProgram (juce::jmax (0, i)));
}

ByteArray Bank_Program::getEditBuffer() const
{
    const juce::ScopedLock sl (dataLock);
    return readPadded (editBuffer, 0, ProgramRecord::size);
}

juce::MemoryBlock Bank_Program::getEditBufferBlock() const
{
    return toBlock (getEditBuffer());
}

void Bank_Program::setEditBuffer (const ByteArray& bytes)
{
    // Padded before locking, so the edit buffer is left at 128 bytes whatever the input size.
    auto record = readPadded (bytes, 0, ProgramRecord::size);
    const juce::ScopedLock sl (dataLock);
    editBuffer = std::move (record);
}

juce::String Bank_Program::getEditBufferName() const
{
    auto record = getEditBuffer();
    // Unlike getProgramName, this result is not trimmed.
    return ProgramNameCoding::decodeBytes (record.data() + ProgramRecord::nameOffset, ProgramRecord::nameLength);
}

void Bank_Program::setProgramAndEditBuffer (int i, const juce::MemoryBlock& block)
{
    // The same 128-byte record goes to slot i and to the edit buffer under one lock hold, so no
    // reader sees one changed without the other.
    auto record = readPadded (toBytes (block), 0, ProgramRecord::size);
    const juce::ScopedLock sl (dataLock);
    write (programData, slotPosition (i), record.data(), record.size());
    editBuffer = std::move (record);
}

// getStateInformation uses this to save the edit buffer as program 0 when the host never chose a
// program.
juce::MemoryBlock Bank_Program::storeEditBuffer (int i)
{
    const juce::ScopedLock sl (dataLock);
    auto record = readPadded (editBuffer, 0, ProgramRecord::size);
    write (programData, slotPosition (i), record.data(), record.size());
    return toBlock (record);
}

int Bank_Program::getEditBufferByte (int n) const
{
    const juce::ScopedLock sl (dataLock);
    // An out-of-range byte reads as 0, and setEditBufferByte ignores it.
    return juce::isPositiveAndBelow (n, (int) editBuffer.size()) ? editBuffer[(size_t) n] : 0;
}

void Bank_Program::setEditBufferByte (int n, int value)
{
    const juce::ScopedLock sl (dataLock);

    if (juce::isPositiveAndBelow (n, (int) editBuffer.size()))
        editBuffer[(size_t) n] = (juce::uint8) value;
}

ByteArray Bank_Program::getProgramData() const
{
    const juce::ScopedLock sl (dataLock);
    return programData;
}

void Bank_Program::setProgramData (ByteArray bytes)
{
    const juce::ScopedLock sl (dataLock);
    programData = std::move (bytes);
}

int Bank_Program::getNumPrograms() const
{
    const juce::ScopedLock sl (dataLock);
    // Counts whole records only, so 5200 bytes gives 40.
    return (int) (programData.size() / ProgramRecord::size);
}
