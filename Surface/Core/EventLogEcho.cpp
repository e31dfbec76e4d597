#include "Surface/Core/EventLogEcho.h"

#include "KVNet/Core/DebugTrace.h"

cEventLogEcho::cEventLogEcho(const char* name)
    : cNetObject(name, kNumberOfParameters, false, false)
{
}

cEventLogEcho::~cEventLogEcho()
{
    Unregister();
}

void cEventLogEcho::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod >= kFirstRelayedParameter && message.mMethod <= kLastRelayedParameter) {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cEventLogEcho::UpdateNewObject(UWORD, UWORD, UWORD, UWORD sourceMethod)
{
    // The lists are the server's: a new client of them is answered by asking the server again.
    if (sourceMethod == kRecentListParameter || sourceMethod == kHistoricListParameter) {
        RequestSync();
        return;
    }
    DebugErrTrace(TRACE_HERE, "UpdateNewObject method undefined");
}

void cEventLogEcho::RequestSync()
{
    PrepareOwnParameterMessage(kSendListsParameter, 0);
    InformOtherObjects(mMessage);
}
