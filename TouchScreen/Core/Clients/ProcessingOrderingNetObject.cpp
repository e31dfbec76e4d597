#include "TouchScreen/Core/Clients/ProcessingOrderingNetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

cProcessingOrderingNetObject::cProcessingOrderingNetObject(QObject* parent)
    : QObject(parent)
    , cNetObject(kObjectName, 2, false, false)
{
}

cProcessingOrderingNetObject::~cProcessingOrderingNetObject()
{
    Unregister();
}

void cProcessingOrderingNetObject::Send(UWORD param, bool peqComp)
{
    cMessagesPollLocker lock;
    PrepareOwnParameterMessage(param, 1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(peqComp), 0);
    InformOtherObjects(mMessage);
}

void cProcessingOrderingNetObject::SetChannelPEQComp(bool peqComp)
{
    mPEQComp = peqComp;
    Send(kChannelOrderParam, peqComp);
}

void cProcessingOrderingNetObject::SetGlobalPEQComp(bool peqComp)
{
    Send(kGlobalOrderParam, peqComp);
    StoreChannelPEQComp(peqComp);
}

void cProcessingOrderingNetObject::StoreChannelPEQComp(bool peqComp)
{
    mPEQComp = peqComp;
    Q_EMIT PEQCompOrderingChanged(peqComp);
}

void cProcessingOrderingNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kChannelOrderParam) {
        if (message.GetLength() < 1) {
            DebugErrTrace(TRACE_HERE, "Processing order of %d bytes refused", int(message.GetLength()));
            return;
        }
        // Any byte but 0 reads as the parametric EQ first; one other than 0 or 1 is traced.
        StoreChannelPEQComp(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

#include "moc_ProcessingOrderingNetObject.cpp"
