/*
 * Paints each picture listed in Pictures::table and either writes it as a PNG into a folder or
 * compares it with the PNG already there. Every picture goes through paintChecked, which rejects
 * an image whose size differs from its table entry. write then encodes it, while check encodes and
 * decodes it again, so both sides of the comparison come from PNG decoding. write stops at the
 * first failure and leaves earlier files in place; check visits every entry and reports each one
 * that differs. Exit code 0 means success, 1 failure and 2 wrong arguments.
 */
#include "Painters.h"

#include <cstring>
#include <iostream>

// make_pictures <folder>          writes every picture of the plug-in as PNG
// make_pictures --check <folder>  exit 1 unless every PNG there shows exactly
//                                 what this program paints
namespace
{
    // Encodes into memory rather than a file, so check can decode the same bytes without touching
    // the disk.
    juce::MemoryBlock encode (const juce::Image& image)
    {
        juce::MemoryOutputStream out;
        juce::PNGImageFormat().writeImageToStream (image, out);
        return out.getMemoryBlock();
    }

    juce::Image decode (const juce::MemoryBlock& bytes)
    {
        return juce::ImageFileFormat::loadFrom (bytes.getData(), bytes.getSize());
    }

    bool samePixels (const juce::Image& a, const juce::Image& b)
    {
        // Equal formats give both images the same pixel stride, so one row length in bytes fits
        // both.
        if (a.getBounds() != b.getBounds() || a.getFormat() != b.getFormat())
            return false;

        const juce::Image::BitmapData da (a, juce::Image::BitmapData::readOnly);
        const juce::Image::BitmapData db (b, juce::Image::BitmapData::readOnly);
        // Only width × pixelStride bytes per row are compared, so any padding the line stride adds
        // past the last pixel is ignored.
        const auto rowBytes = (size_t) (a.getWidth() * da.pixelStride);

        for (int y = 0; y < a.getHeight(); ++y)
            if (std::memcmp (da.getLinePointer (y), db.getLinePointer (y), rowBytes) != 0)
                return false;

        return true;
    }

    juce::Image paintChecked (const PictureInfo& info)
    {
        auto image = Painters::paint (info.id);

        // A wrong size yields a null image, and callers treat an invalid image as a failure for
        // that entry.
        if (image.getWidth() != info.width || image.getHeight() != info.height)
        {
            std::cerr << info.fileName << ": painted " << image.getWidth() << " x " << image.getHeight() << "\n";
            return {};
        }

        return image;
    }

    int write (const juce::File& folder)
    {
        if (! folder.createDirectory())
            return 1;

        for (auto& info : Pictures::table)
        {
            const auto image = paintChecked (info);
            const auto file = folder.getChildFile (info.fileName);

            if (! image.isValid())
                return 1;

            const auto bytes = encode (image);

            if (! file.replaceWithData (bytes.getData(), bytes.getSize()))
                return 1;
        }

        return 0;
    }

    int check (const juce::File& folder)
    {
        int differing = 0;

        for (auto& info : Pictures::table)
        {
            // A missing or unreadable stored file leaves the block empty, so its decoded image has
            // no size and samePixels reports a difference.
            const auto made = decode (encode (paintChecked (info)));
            juce::MemoryBlock stored;
            folder.getChildFile (info.fileName).loadFileAsData (stored);

            if (! made.isValid() || ! samePixels (made, decode (stored)))
            {
                std::cerr << info.fileName << " differs from what make_pictures paints\n";
                ++differing;
            }
        }

        return differing == 0 ? 0 : 1;
    }
}

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI framework;
    const auto cwd = juce::File::getCurrentWorkingDirectory();

    // A single argument is always taken as the folder, even if it starts with dashes.
    if (argc == 2)
        return write (cwd.getChildFile (argv[1]));

    if (argc == 3 && juce::String (argv[1]) == "--check")
        return check (cwd.getChildFile (argv[2]));

    std::cerr << "usage: make_pictures <folder> | make_pictures --check <folder>\n";
    return 2;
}
