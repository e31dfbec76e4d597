#include "TouchScreen/Forms/Setup/Audio/OptionCardObjectPath.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"

#include <QString>

QByteArray OptionCardUnitPrefix(int portIndex)
{
    if (portIndex < 0 || portIndex > kLastPortIndex) {
        DebugErrTrace(TRACE_HERE, "Unexpected port number");
        return QByteArray();
    }
    if (portIndex > kLastKorvoPortIndex) {
        const cSurfaceDiscoveryObject* object = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        return object != nullptr ? QByteArray(object->GetUnitPrefix()) : QByteArray();
    }
    const cStageBoxDiscoveryObject* object = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return object != nullptr ? QByteArray(object->GetUnitPrefix()) : QByteArray();
}

QByteArray OptionCardObjectPath(int portIndex, const char* nameFormat)
{
    if (portIndex < 0 || portIndex > kLastPortIndex) {
        DebugErrTrace(TRACE_HERE, "Unexpected port number");
        return QByteArray();
    }
    // The formats are this program's own, each with one number.
    const QByteArray path = OptionCardUnitPrefix(portIndex) + QString::asprintf(nameFormat, portIndex + 1).toLocal8Bit();
    if (path.size() >= kLinkPathSize) {
        DebugErrTrace(TRACE_HERE, "Card object path of port %d too long: %s", portIndex, path.constData());
        return QByteArray();
    }
    return path;
}
