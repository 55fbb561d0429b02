#pragma once

// Told which button of the prompt box was pressed, with the question's id and
// type as the box was given them.
class textmsgListener
{
public:
    virtual ~textmsgListener() = default;

    virtual void textMsgOk (int promptId, int promptType) = 0;       // button 1201
    virtual void textMsgNo (int promptId, int promptType) = 0;       // button 1200
    virtual void textMsgCancel (int promptId, int promptType) = 0;   // button 1202
};
