#pragma once

// The object that wants the 20 ms tick on the action-tick thread (the application).
class cActionTickParent
{
public:
    virtual ~cActionTickParent() = default;
    virtual void TickEvent() = 0;
};
