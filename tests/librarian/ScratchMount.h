#pragma once

#include <juce_core/juce_core.h>
#include <sys/mount.h>

// A file system mounted over a folder for the length of a test: a small disk
// that the test can fill, or the folder itself again, read-only. Mounting needs
// root, as the tests and CI run; where the system refuses it, isMounted() is false.
class ScratchMount
{
public:
    enum class Kind { smallDisk, readOnly };

    ScratchMount (Kind kind, const juce::File& folderToCover)
        : folder (folderToCover)
    {
        folder.createDirectory();
        const auto path = folder.getFullPathName().toStdString();

        if (kind == Kind::smallDisk)
        {
            mounted = ::mount ("tmpfs", path.c_str(), "tmpfs", 0, "size=1m") == 0;
            return;
        }

        mounted = ::mount (path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0;

        if (mounted && ::mount (nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            unmount();
    }

    ~ScratchMount()  { unmount(); }

    bool isMounted() const  { return mounted; }

    void unmount()
    {
        if (mounted)
            ::umount2 (folder.getFullPathName().toRawUTF8(), MNT_DETACH);

        mounted = false;
    }

    // Fills what is left of a small disk; the filler file is returned.
    juce::File fill() const
    {
        const auto filler = folder.getChildFile ("filler");
        juce::FileOutputStream out (filler);
        const juce::MemoryBlock chunk (4096, true);

        for (int k = 0; k < 1024 && out.getStatus().wasOk(); ++k)
        {
            out.write (chunk.getData(), chunk.getSize());
            out.flush();
        }

        return filler;
    }

private:
    juce::File folder;
    bool mounted = false;

    JUCE_DECLARE_NON_COPYABLE (ScratchMount)
};
