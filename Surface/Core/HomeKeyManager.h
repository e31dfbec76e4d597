#pragma once

#include "KVNet/Core/NetObject.h"

// "Home Key Manager": a press of the surface's Home key brings the rotary function keys, both
// east page groups and the view keys back to their first key and switches both help keys off,
// by links alone.
class cHomeKeyManager : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Home Key Manager";
    static constexpr UWORD kHomeKey = PARAMETER_BASE + 0;
    static constexpr UWORD kHomeCommand = PARAMETER_BASE + 1;

    cHomeKeyManager();
    ~cHomeKeyManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // Sends the home command, as a press of the key does.
    void HomeKeyPressed();

private:
    void CreateAssignments();
};
