#pragma once

#include <string>

// Points HOME at a fresh temporary folder while it lives, so nothing reads or
// writes the real settings folder; the folder is deleted afterwards.
class TemporaryHome
{
public:
    explicit TemporaryHome (const char* prefix);
    ~TemporaryHome();

    bool isValid() const { return ! path.empty(); }

private:
    std::string path;
};
