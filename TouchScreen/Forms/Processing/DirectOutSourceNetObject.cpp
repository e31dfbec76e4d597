#include "TouchScreen/Forms/Processing/DirectOutSourceNetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"

cDirectOutSourceNetObject::cDirectOutSourceNetObject(const char* name, QObject* parent)
    : QObject(parent)
    , cNetObject(name, 1, false, false)
{
    MarkWholeValueParameter(kSourcePointParam);
}

cDirectOutSourceNetObject::~cDirectOutSourceNetObject()
{
    cMessagesPollLocker lock;
    Unregister();
}

void cDirectOutSourceNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kSourcePointParam) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "Direct output source point without its byte refused");
        return;
    }
    const UBYTE point = message.GetDataBufferUBYTE(0);
    // A point outside the list is kept as the rack's value; the list keeps its selection.
    mSourcePoint = point;
    InformOtherObjects(message);
    Q_EMIT SourcePointReceived();
}

bool cDirectOutSourceNetObject::SendSourcePoint(UBYTE point)
{
    if (mSourcePoint.exchange(point) == point)
        return false;
    cMessagesPollLocker lock;
    PrepareOwnParameterMessage(kSourcePointParam, 1);
    mMessage.SetDataBufferUBYTE(point, 0);
    InformOtherObjects(mMessage);
    return true;
}

#include "moc_DirectOutSourceNetObject.cpp"
