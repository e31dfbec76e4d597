#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/internal/DriverNaming.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/NetObject.h"
#include "QtGUIComponents/KVNetDrivers/NetObjectName.h"

bool DriverTakesNetObjectName(const QString& name, const cNetObject* existing)
{
    if (name.isEmpty())
        return false;
    if (existing != nullptr) {
        DebugErrTrace(TRACE_HERE, "Driver already has a net object");
        return false;
    }
    return true;
}

QByteArray DriverNetObjectNameBytes(const QString& name)
{
    return DriverNetObjectName(name.toLocal8Bit().constData());
}

QString DriverNetObjectName(const cNetObject* object)
{
    return object != nullptr ? QString::fromLocal8Bit(object->GetName()) : QString();
}

const char* DriverObjectName(const cNetObject* object)
{
    return object != nullptr ? object->GetName() : nullptr;
}
