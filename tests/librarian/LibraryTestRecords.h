#pragma once

#include <juce_core/juce_core.h>
#include <cstring>
#include <string>
#include <vector>
#include "engine/programs/ProgramRecord.h"
#include "librarian/files/UserFileIO.h"
#include "support/FreshFolder.h"

// Byte blocks compared as byte lists: the framework's own comparison of two
// empty blocks hands a null pointer to memcmp.
#define EXPECT_BYTES(a, b) EXPECT_EQ (LibraryTestRecords::listOf (a), LibraryTestRecords::listOf (b))

// Records and files made by hand for the librarian's tests.
namespace LibraryTestRecords
{
    inline ByteArray listOf (const juce::MemoryBlock& b)
    {
        auto* bytes = static_cast<const juce::uint8*> (b.getData());
        return b.isEmpty() ? ByteArray() : ByteArray (bytes, bytes + b.getSize());
    }

    inline ByteArray listOf (const std::vector<juce::uint8>& b) { return b; }

    // A 128-byte record whose bytes follow the seed, with a name and a category.
    inline ByteArray record (int seed, const char* name = "Test Program", int category = 0)
    {
        ByteArray bytes (128);

        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = (juce::uint8) ((seed * 31 + (int) i * 7) & 0xFF);

        const std::string text = std::string (name) + std::string (16, ' ');

        for (int i = 0; i < 16; ++i)
            bytes[(size_t) (ProgramRecord::nameOffset + i)] = (juce::uint8) text[(size_t) i];

        bytes[ProgramRecord::categoryOffset] = (juce::uint8) category;
        return bytes;
    }

    inline juce::MemoryBlock block (const ByteArray& bytes)
    {
        return juce::MemoryBlock (bytes.data(), bytes.size());
    }

    inline juce::MemoryBlock join (const std::vector<ByteArray>& records)
    {
        juce::MemoryBlock joined;

        for (auto& r : records)
            joined.append (r.data(), r.size());

        return joined;
    }

    inline juce::MemoryBlock bytes (std::initializer_list<int> values)
    {
        juce::MemoryBlock b;

        for (auto v : values)
        {
            const auto byte = (juce::uint8) v;
            b.append (&byte, 1);
        }

        return b;
    }

    inline juce::MemoryBlock text (const char* s)
    {
        return juce::MemoryBlock (s, std::strlen (s));
    }

    inline juce::MemoryBlock concat (std::initializer_list<juce::MemoryBlock> parts)
    {
        juce::MemoryBlock joined;

        for (auto& p : parts)
            joined.append (p.getData(), p.getSize());

        return joined;
    }

    inline juce::MemoryBlock slice (const juce::MemoryBlock& b, size_t start, size_t size)
    {
        return juce::MemoryBlock (static_cast<const char*> (b.getData()) + start, size);
    }

    // A fresh folder of the running test.
    inline juce::File scratchFolder (const juce::String& name)
    {
        auto folder = FreshFolder::forThisTest().getChildFile (name);
        folder.deleteRecursively();
        folder.createDirectory();
        return folder;
    }

    // A file one byte over the readers' cap, without writing 64 MB: a sparse file.
    inline bool writeOverTheReadersCap (const juce::File& file)
    {
        juce::FileOutputStream out (file);

        if (! out.openedOk())
            return false;

        out.setPosition (UserFileIO::maxFileSize);
        return out.writeByte (1);
    }

    inline void writeBytes (const juce::File& file, const juce::MemoryBlock& b)
    {
        file.deleteFile();

        if (b.isEmpty())
            file.create();
        else
            file.replaceWithData (b.getData(), b.getSize());
    }
}
