/*
 * Turns a dialog's answer or a proposed name into a file name. extensionOf only counts a dot after
 * the last slash or backslash. withSaveExtension keeps a path whose extension has at least three
 * characters, and appends the kind's extension otherwise. proposedFileName first makes the name
 * legal, then appends the extension unless the name already ends in it.
 */
#include "librarian/files/SaveFileName.h"

namespace SaveFileName
{
static int lastSeparator (const juce::String& path)
{
    // Both kinds of separator count, so a Windows path is read the same on any platform; the
    // result is -1 when neither occurs.
    return juce::jmax (path.lastIndexOfChar ('/'), path.lastIndexOfChar ('\\'));
}

juce::String extensionOf (const juce::String& path)
{
    const auto dot = path.lastIndexOfChar ('.');

    // A dot inside a folder name, as in "my.dir/song", is not an extension.
    if (dot < 0 || dot < lastSeparator (path))
        return {};

    return path.substring (dot);
}

juce::String withSaveExtension (const juce::String& path, const juce::String& extension)
{
    // With extension ".syx", "pad.p5_b" is kept as typed, while "pad.x" (extension ".x", two
    // characters) becomes "pad.x.syx".
    if (extensionOf (path).length() >= 3)
        return path;

    return path + extension;
}

static bool isReserved (juce::juce_wchar c)
{
    return c < 32 || c == 127 || juce::String ("/\\:*?\"<>|").containsChar (c);
}

static bool isWindowsDeviceName (const juce::String& name)
{
    static const juce::StringArray devices { "CON", "PRN", "AUX", "NUL",
                                             "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9",
                                             "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9" };
    const auto stem = name.upToFirstOccurrenceOf (".", false, false).trimEnd();
    return devices.contains (stem, true);
}

juce::String legalFileName (const juce::String& name)
{
    juce::String result;

    for (auto c : name)
        result += isReserved (c) ? juce::juce_wchar ('_') : c;

    // Only leading whitespace goes here; trailing dots and spaces are dropped by the loop below.
    result = result.trimStart();

    while (result.endsWithChar ('.') || result.endsWithChar (' '))
        result = result.dropLastCharacters (1);

    if (result.isEmpty())
        return "Untitled";

    if (! isWindowsDeviceName (result))
        return result;

    // "CON.txt" becomes "CON_.txt" and "nul" becomes "nul_", since the device check ignores case.
    const auto dot = result.indexOfChar ('.');
    return dot < 0 ? result + "_" : result.substring (0, dot) + "_" + result.substring (dot);
}

juce::String proposedFileName (const juce::String& name, const juce::String& extension)
{
    const auto legal = legalFileName (name);

    // The comparison ignores case, so "Pad.SYX" with ".syx" is returned unchanged.
    if (extension.isEmpty() || legal.endsWithIgnoreCase (extension))
        return legal;

    return legal + extension;
}
}
