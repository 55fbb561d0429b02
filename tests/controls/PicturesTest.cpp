/*
 * Checks the Pictures table of embedded images. Every entry is found by its id and decodes to its
 * listed size, with or without alpha as expected. Each picture is decoded once and shared across
 * threads, and an id outside the table gives an empty image.
 */
#include "controls/images/Pictures.h"

#include <gtest/gtest.h>
#include <thread>

TEST (Pictures, EveryEmbeddedPictureDecodesAtItsListedSize)
{
    for (auto& info : Pictures::table)
    {
        SCOPED_TRACE (info.fileName);
        // info(id) must return the table's own entry, compared by address, so the id maps back to
        // the entry being looped over.
        EXPECT_EQ (&Pictures::info (info.id), &info);

        const auto image = Pictures::get (info.id);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), info.width);
        EXPECT_EQ (image.getHeight(), info.height);
    }
}

TEST (Pictures, PicturesWithoutAlphaAreOpaqueAndOthersCarryAlpha)
{
    struct Case { PictureId id; bool alpha; };
    const Case cases[] = {
        { PictureId::whiteKey, false }, { PictureId::whiteKeyDown, false },
        { PictureId::blackKey, true }, { PictureId::knobStrip, true },
        { PictureId::knobScale0, true }, { PictureId::envelopeBackground, true },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (Pictures::info (c.id).fileName);
        EXPECT_EQ (Pictures::get (c.id).hasAlphaChannel(), c.alpha);
    }
}

TEST (Pictures, DecodedOnceAndSharedAcrossThreads)
{
    const auto first = Pictures::get (PictureId::knobStrip);
    juce::Image fromOtherThread;
    std::thread ([&] { fromOtherThread = Pictures::get (PictureId::knobStrip); }).join();

    // The same pixel data from a later call and from another thread shows that one decoded image
    // is shared.
    EXPECT_EQ (first.getPixelData(), Pictures::get (PictureId::knobStrip).getPixelData());
    EXPECT_EQ (first.getPixelData(), fromOtherThread.getPixelData());
}

TEST (Pictures, AnIdOutsideTheTableGivesAnEmptyImage)
{
    // numPictures lies outside the table, so get returns an invalid image.
    EXPECT_FALSE (Pictures::get (PictureId::numPictures).isValid());
}
