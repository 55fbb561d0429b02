/*
 * Converts the port settings between a list of four texts and the file's bytes. build pads or
 * trims the list with ensureItems, then writes each text followed by its own terminator byte
 * (15-18). parse works the other way: it finds the last occurrence of each terminator anywhere in
 * the file, slices the texts between those positions and decodes each one. The fourth text is read
 * as an integer with leadingInteger. An item that cannot be sliced keeps the value the caller
 * passed in, so callers pass the current items to get them back unchanged.
 */
#include "engine/files/PortSettingsFile.h"

namespace PortSettingsFile
{
void ensureItems (juce::StringArray& items)
{
    // Pads with the defaults of the missing positions; e.g. two items get "NONE" and "0" added at
    // indices 2 and 3.
    while (items.size() < numItems)
        items.add (defaultItems[items.size()]);

    // After padding the size is at least numItems, so the count here is never negative; with
    // exactly four items it is 0 and nothing is removed.
    items.removeRange (numItems, items.size() - numItems);
}

// ASCII names are one byte per character; other names go as UTF-8 so that
// they come back unchanged.
static void appendText (juce::MemoryOutputStream& out, const juce::String& text)
{
    // No zero byte is written; the terminator that build adds after each text ends it.
    out.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
}

static juce::String decodeText (const juce::uint8* bytes, size_t length)
{
    // Cuts the text at its first zero byte, if there is one.
    length = (size_t) (std::find (bytes, bytes + length, 0) - bytes);
    auto* chars = reinterpret_cast<const char*> (bytes);

    // A text that is not valid UTF-8 is read one byte per character instead, so a name written in
    // another encoding still yields a string.
    if (juce::CharPointer_UTF8::isValidString (chars, (int) length))
        return juce::String::fromUTF8 (chars, (int) length);

    juce::String text;
    text.preallocateBytes (length * 2);

    for (size_t i = 0; i < length; ++i)
        text += (juce::juce_wchar) bytes[i];

    return text;
}

juce::MemoryBlock build (const juce::StringArray& items)
{
    auto complete = items;
    ensureItems (complete);

    juce::MemoryOutputStream out;

    // Items go out in order, each followed by its terminator; e.g. {"A", "B"} gives A, 15, B, 16,
    // NONE, 17, 0, 18.
    for (int i = 0; i < numItems; ++i)
    {
        appendText (out, complete[i]);
        out.writeByte ((char) terminators[i]);
    }

    return out.getMemoryBlock();
}

int leadingInteger (const juce::uint8* text, size_t length)
{
    size_t i = 0;

    // Skips spaces and the control characters tab through carriage return (9-13).
    while (i < length && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;

    const bool negative = i < length && text[i] == '-';

    if (i < length && (text[i] == '-' || text[i] == '+'))
        ++i;

    juce::int64 value = 0;

    // Accumulation is capped at INT_MAX + 1, so it cannot overflow and "-2147483648" still reaches
    // INT_MIN; e.g. "99999999999" ends as INT_MAX after the final limit.
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min (value * 10 + (text[i] - '0'), (juce::int64) std::numeric_limits<int>::max() + 1);

    value = negative ? -value : value;
    return (int) juce::jlimit ((juce::int64) std::numeric_limits<int>::min(),
                               (juce::int64) std::numeric_limits<int>::max(), value);
}

Parsed parse (const juce::MemoryBlock& file, juce::StringArray items)
{
    ensureItems (items);
    Parsed result { items, 0 };

    auto* bytes = static_cast<const juce::uint8*> (file.getData());
    const auto size = file.getSize();

    // Last position of each terminator; one that does not occur counts as 0.
    size_t last[numItems] {};

    // Later occurrences overwrite earlier ones, so the last one wins. A terminator found only at
    // position 0 cannot be told apart from a missing one.
    for (size_t i = 0; i < size; ++i)
        for (int t = 0; t < numItems; ++t)
            if (bytes[i] == terminators[t])
                last[t] = i;

    // When from > to the item keeps the value it came in with; when from == to it becomes empty.
    const auto take = [&] (int item, size_t from, size_t to)
    {
        if (from <= to)
            result.items.set (item, decodeText (bytes + from, to - from));
    };

    const auto p15 = last[0], p16 = last[1], p17 = last[2], p18 = last[3];

    if (p15 != 0)
        take (inputPort, 0, p15);

    // E.g. "IN",15,"OUT",16,"SP",17 gives p15 = 2, p16 = 6 and p17 = 9, so the output port is
    // bytes 3-5 and the spare is bytes 7-8.
    if (p17 != 0)
    {
        take (outputPort, p15 + 1, p16);
        take (spare, p16 + 1, p17);
    }

    // Unlike the other items, the option is always reset to "0" first, so a file without a
    // readable option gives "0" and leaves sysExChunkOption at 0.
    result.items.set (sysExChunkOption, defaultItems[sysExChunkOption]);

    if (p18 != 0 && p17 + 1 <= p18)
    {
        // The bytes between the last 17 and the last 18 are read as an integer, and the item is
        // replaced by its decimal form; e.g. " 12x" gives 12 and "12".
        result.sysExChunkOption = leadingInteger (bytes + p17 + 1, p18 - p17 - 1);
        result.items.set (sysExChunkOption, juce::String (result.sysExChunkOption));
    }

    return result;
}
}
