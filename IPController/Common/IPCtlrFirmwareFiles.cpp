#include "IPController/Common/IPCtlrFirmwareFiles.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex gFolderMutex;
QString gFolder;

const char* ModelName(UBYTE unitType)
{
    switch (unitType) {
    case IP_CONTROLLER_TYPE_REMTA:
        return "Remta";
    case IP_CONTROLLER_TYPE_REMVO:
        return "Remvo";
    case IP_CONTROLLER_TYPE_REMKO:
        return "Remko";
    case IP_CONTROLLER_TYPE_REMGO:
        return "Remgo";
    default:
        return nullptr;
    }
}

QString PathOf(UBYTE unitType, const char* suffix)
{
    const char* model = ModelName(unitType);
    const QString folder = cIPCtlrFirmwareFiles::Folder();
    if (model == nullptr || folder.isEmpty())
        return QString();
    return folder + QLatin1String(model) + QLatin1String(suffix);
}

} // namespace

void cIPCtlrFirmwareFiles::SetFolder(const QString& folder)
{
    QMutexLocker locker(&gFolderMutex);
    gFolder = folder;
    if (!gFolder.isEmpty() && !gFolder.endsWith(QLatin1Char('/')))
        gFolder += QLatin1Char('/');
}

QString cIPCtlrFirmwareFiles::Folder()
{
    QMutexLocker locker(&gFolderMutex);
    return gFolder;
}

bool cIPCtlrFirmwareFiles::HasFirmware(UBYTE unitType)
{
    return ModelName(unitType) != nullptr;
}

QString cIPCtlrFirmwareFiles::ImagePath(UBYTE unitType)
{
    return PathOf(unitType, "Firmware.bin");
}

QString cIPCtlrFirmwareFiles::VersionPath(UBYTE unitType)
{
    return PathOf(unitType, "FirmwareVersion.txt");
}
