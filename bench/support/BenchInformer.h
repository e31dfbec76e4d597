#pragma once

#include "KVNet/Core/NetObject.h"

// A plain object that changes its one parameter from its own message, as a control or driver
// does: the baseline a benchmark sets its object's work against.
class cBenchInformer : public cNetObject
{
public:
    explicit cBenchInformer(const char* name)
        : cNetObject(name, 1, false, false)
    {
    }
    ~cBenchInformer() override { Unregister(); }

    void Inform(UWORD value)
    {
        PrepareOwnParameterMessage(PARAMETER_BASE, 2);
        mMessage.SetDataBufferUWORD(value, 0);
        InformOtherObjects(mMessage);
    }
};
