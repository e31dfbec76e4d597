#pragma once

#include "KVNet/Core/ActionTickParent.h"

// The editor's application object. So far only the 20 ms tick reaches it.
class cApplication : public cActionTickParent
{
public:
    // Called every 20 ms on the action-tick thread; the editor has no periodic work of its own there.
    void TickEvent() override;
};
