#pragma once

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidgetBase.h"

// What every EQ graph driver does with its messages: check a payload before reading it, and tell
// its linked objects of one value. Runs on the syscall thread under the messages-poll lock. A
// driver's tick sends what the person changed in its graph, then rests until the graph stores a
// value again.
class cGraphNetObject : public cNetObject
{
public:
    cGraphNetObject(const char* name, UWORD numberOfParameters, cParametricWidgetBase* graph)
        : cNetObject(name, numberOfParameters, true, false)
        , mGraph(graph)
    {
        if (mGraph != nullptr)
            mGraph->AddValueWatcher(*this);
    }
    ~cGraphNetObject() override
    {
        if (mGraph != nullptr)
            mGraph->RemoveValueWatcher(*this);
    }

protected:
    bool HasPayload(const cKVNetMessage& message, UWORD length) const
    {
        if (message.GetLength() >= length)
            return true;
        DebugErrTrace(TRACE_HERE, "Graph driver \"%s\" refused parameter 0x%X: %u bytes, %u needed", GetName(),
                      unsigned(message.mMethod), unsigned(message.GetLength()), unsigned(length));
        return false;
    }
    void SendWord(UWORD parameter, UWORD value)
    {
        PrepareOwnParameterMessage(parameter, 2);
        mMessage.SetDataBufferUWORD(value, 0);
        InformOtherObjects(mMessage);
    }
    void SendByte(UWORD parameter, UBYTE value)
    {
        PrepareOwnParameterMessage(parameter, 1);
        mMessage.SetDataBufferUBYTE(value, 0);
        InformOtherObjects(mMessage);
    }
    void SendRange(UWORD parameter, UWORD lowest, UWORD highest)
    {
        PrepareOwnParameterMessage(parameter, 4);
        mMessage.SetDataBufferUWORD(lowest, 0);
        mMessage.SetDataBufferUWORD(highest, 2);
        InformOtherObjects(mMessage);
    }

private:
    cParametricWidgetBase* const mGraph;
};
