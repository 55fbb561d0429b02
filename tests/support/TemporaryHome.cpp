#include "TemporaryHome.h"

#include <juce_core/juce_core.h>
#include <cstdlib>
#include <vector>

TemporaryHome::TemporaryHome (const char* prefix)
{
    std::string pattern = std::string ("/tmp/") + prefix + "-XXXXXX";
    std::vector<char> buffer (pattern.begin(), pattern.end());
    buffer.push_back (0);

    // mkdtemp replaces the six X characters in place, so it needs this writable, null-terminated
    // copy. On failure the path stays empty and HOME is left unchanged.
    if (mkdtemp (buffer.data()) == nullptr)
        return;

    path = buffer.data();
    setenv ("HOME", path.c_str(), 1);
}

TemporaryHome::~TemporaryHome()
{
    if (isValid())
        juce::File (path).deleteRecursively();
}
