/*
 * Decodes each picture on first request from the embedded resource whose original file name
 * matches the table entry, then hands out the kept image. A mutex guards the lazy decode, so
 * concurrent requests decode a picture only once.
 */
#include "controls/images/Pictures.h"
#include "PictureData.h"

#include <cstring>
#include <mutex>

// The decoded pictures, kept for the life of the framework so the image cache
// never decodes one twice. Released at the framework's shutdown.
namespace
{
    class PictureStore : public juce::DeletedAtShutdown
    {
    public:
        ~PictureStore() override { clearSingletonInstance(); }

        juce::Image get (PictureId id)
        {
            const std::lock_guard<std::mutex> lock (mutex);
            auto& slot = images[(size_t) id];

            // The separate flag means a picture that is missing or fails to decode is not searched
            // for again.
            if (! loaded[(size_t) id])
            {
                slot = decode (Pictures::info (id).fileName);
                loaded[(size_t) id] = true;
            }

            return slot;
        }

        // The store is created under JUCE's singleton lock. The false lets it be created again if
        // it is asked for after shutdown has deleted it.
        JUCE_DECLARE_SINGLETON (PictureStore, false)

    private:
        static juce::Image decode (const char* fileName)
        {
            for (int i = 0; i < PictureData::namedResourceListSize; ++i)
            {
                if (std::strcmp (PictureData::originalFilenames[i], fileName) != 0)
                    continue;

                int size = 0;
                const auto* data = PictureData::getNamedResource (PictureData::namedResourceList[i], size);
                return data != nullptr ? juce::ImageCache::getFromMemory (data, size) : juce::Image();
            }

            return {};
        }

        std::mutex mutex;
        juce::Image images[(size_t) PictureId::numPictures];
        bool loaded[(size_t) PictureId::numPictures] = {};
    };

    JUCE_IMPLEMENT_SINGLETON (PictureStore)
}

const PictureInfo& Pictures::info (PictureId id)
{
    // There is no range check here, so the id must be below numPictures.
    return table[(size_t) id];
}

juce::Image Pictures::get (PictureId id)
{
    // Out-of-range ids give a null image without creating the store.
    if ((size_t) id >= (size_t) PictureId::numPictures)
        return {};

    return PictureStore::getInstance()->get (id);
}
