#pragma once

#include "KVNet/Core/NetObject.h"

// A linked screen that only counts the values that reach it, so that a test counting allocations
// allocates nothing itself.
class cFXCountingScreen : public cNetObject
{
public:
    cFXCountingScreen();
    ~cFXCountingScreen() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    int mReceived = 0;
};
