/*
 * Holds one program record and a cached name, and starts as the basic program. Records arrive as a
 * 128-byte block, as a byte array, or as a SysEx dump whose packed body is unpacked first.
 * setProgramData keeps at most 128 bytes of any input. getName rebuilds the text from the record's
 * name bytes and stores it in name, which loadFromData refreshes after each successful load.
 */
#include "engine/programs/DZR_Program.h"
#include "engine/programs/FactoryPrograms.h"
#include "engine/programs/ProgramNameCoding.h"
#include "engine/programs/ProgramStorage.h"
#include "engine/programs/SysExPacking.h"

DZR_Program::DZR_Program()
{
    initBasicProgram();
}

DZR_Program::~DZR_Program() = default;

void DZR_Program::initBasicProgram()
{
    programData = FactoryPrograms::basicProgram();
}

void DZR_Program::setProgramBlock (const juce::MemoryBlock& block)
{
    // A block of any other size leaves the record unchanged.
    if (block.getSize() != (size_t) ProgramRecord::size)
        return;

    auto* data = static_cast<const juce::uint8*> (block.getData());
    programData.assign (data, data + ProgramRecord::size);
}

void DZR_Program::setProgramData (const ByteArray& bytes)
{
    // Longer input is cut to 128 bytes, while shorter input stays short until getProgramBlock pads
    // it.
    programData.assign (bytes.begin(), bytes.begin() + (long) std::min (bytes.size(), (size_t) ProgramRecord::size));
}

juce::MemoryBlock DZR_Program::getProgramBlock() const
{
    auto record = ProgramStorage::readPadded (programData, 0, ProgramRecord::size);
    return juce::MemoryBlock (record.data(), record.size());
}

void DZR_Program::setName (const juce::String& text)
{
    // The cached name gets the padded text, while the record gets the encoded bytes.
    name = ProgramNameCoding::padName (text);
    const auto bytes = ProgramNameCoding::encodeName (text);
    ProgramStorage::write (programData, ProgramRecord::nameOffset, bytes.data(), bytes.size());
}

juce::String DZR_Program::getName()
{
    juce::String text;

    for (int i = 0; i < ProgramRecord::nameLength; ++i)
    {
        const auto p = (size_t) (ProgramRecord::nameOffset + i);
        const auto b = p < programData.size() ? programData[p] : 0;
        // Byte 0 shows as "A"; a byte of 32 or above becomes the character with that code.
        text += b < 32 ? juce::String ("A") : juce::String::charToString ((juce::juce_wchar) b);
    }

    name = text;
    return text;
}

bool DZR_Program::loadFromData (const juce::MemoryBlock& block)
{
    auto* data = static_cast<const juce::uint8*> (block.getData());
    const auto size = block.getSize();

    // The branch is chosen by exact size, and the packed body starts 4 bytes in for an edit-buffer
    // dump and 6 for a program dump. Any other size returns false with nothing changed.
    if (size == (size_t) ProgramRecord::size)
        setProgramData (ByteArray (data, data + size));
    else if (size == (size_t) SysExPacking::editBufferDumpSize)
        setProgramData (SysExPacking::unpackSysEx7 (data + 4, SysExPacking::packedSize));
    else if (size == (size_t) SysExPacking::programDumpSize)
        setProgramData (SysExPacking::unpackSysEx7 (data + 6, SysExPacking::packedSize));
    else
        return false;

    // Called only to refresh the cached name.
    getName();
    return true;
}
