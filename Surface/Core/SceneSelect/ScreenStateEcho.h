#pragma once

#include "KVNet/Core/NetObject.h"

// "Surface Screen State Echo": passes the screen state of one touch screen to every other one.
// The screens link their state to its one parameter both ways; what they send is passed on
// unread, never back to its sender.
class cScreenStateEcho : public cNetObject
{
public:
    static constexpr UWORD kScreenStateParameter = 0x1000;

    cScreenStateEcho();
    ~cScreenStateEcho() override;

    void EntrypointMessage(cKVNetMessage& message) override;
};
