#pragma once

// Told how the SET CURRENT dialog was closed.
class textSetCurListener
{
public:
    virtual ~textSetCurListener() = default;

    // OK, with the slot the current program is to be stored in.
    virtual void textSetCurOk (int slot) = 0;
    virtual void textSetCurCancel() = 0;
};
