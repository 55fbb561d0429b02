#pragma once

// One entry of the host-parameter queue: a parameter code and its value.
struct HostParameterChange
{
    int code = 0;
    int value = 0;

    bool operator== (const HostParameterChange& other) const noexcept
    {
        return code == other.code && value == other.value;
    }
};
