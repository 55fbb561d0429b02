/*
 * Reads and writes big-endian ints inside the preferences block, builds a default block and turns
 * a file's bytes into a block. fresh starts from blockSize zero bytes and applies every entry of
 * defaults. fromFileBytes copies a long enough file whole and repairs only the keyboard velocity
 * byte.
 */
#include "engine/files/PreferencesBlock.h"
#include "engine/files/PreferencesLayout.h"

namespace PreferencesBlock
{
static bool holdsInt (const juce::MemoryBlock& block, int position)
{
    // Four bytes must fit from position onward; e.g. a 400-byte block accepts positions 0-396.
    return position >= 0 && (size_t) position + 4 <= block.getSize();
}

int readInt (const juce::MemoryBlock& block, int position)
{
    if (! holdsInt (block, position))
        return 0;

    auto* b = static_cast<const juce::uint8*> (block.getData()) + position;
    // Built most significant byte first; the cast to int gives the signed value, so FF FF FF FF
    // reads as -1.
    return (int) (((juce::uint32) b[0] << 24) | ((juce::uint32) b[1] << 16) | ((juce::uint32) b[2] << 8) | b[3]);
}

void writeInt (juce::MemoryBlock& block, int position, int value)
{
    if (! holdsInt (block, position))
        return;

    auto* b = static_cast<juce::uint8*> (block.getData()) + position;
    // Working on an unsigned copy keeps the shifts well defined for negative values.
    const auto v = (juce::uint32) value;
    b[0] = (juce::uint8) (v >> 24);
    b[1] = (juce::uint8) (v >> 16);
    b[2] = (juce::uint8) (v >> 8);
    b[3] = (juce::uint8) v;
}

juce::MemoryBlock fresh()
{
    // The second argument zero-fills the new block.
    juce::MemoryBlock block ((size_t) PreferencesLayout::blockSize, true);

    for (const auto& d : defaults)
    {
        if (d.isInt)
            writeInt (block, d.position, d.value);
        else
            block[d.position] = (char) d.value;
    }

    return block;
}

std::optional<juce::MemoryBlock> fromFileBytes (const juce::MemoryBlock& file)
{
    if (file.getSize() < (size_t) PreferencesLayout::blockSize)
        return std::nullopt;

    auto block = file;
    auto& velocity = block[PreferencesLayout::keyboardVelocity];
    // The byte is read as unsigned so that 200 is not seen as negative; e.g. 0 or 200 both become
    // 100.
    const auto value = (int) (juce::uint8) velocity;

    if (value < lowestVelocity || value > highestVelocity)
        velocity = (char) velocityFallback;

    return block;
}
}
