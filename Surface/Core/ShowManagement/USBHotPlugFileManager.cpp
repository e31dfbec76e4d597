#include "Surface/Core/ShowManagement/USBHotPlugFileManager.h"

#include "KVNet/Core/Syscall.h"
#include "QRVEditor/FileLocations.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

cUSBHotPlugFileManager::cUSBHotPlugFileManager(QObject* parent)
    : QObject(parent)
    , cNetObject(kObjectName, 1, false, false)
{
    mPoll.setInterval(kPollIntervalMs);
    connect(&mPoll, &QTimer::timeout, this, &cUSBHotPlugFileManager::Poll);
    const QUrl drive = QSettings().value(QStringLiteral("Setup/USBDrive")).toUrl();
    if (drive.isValid() && drive.isLocalFile())
        SetUSBFileLocations(drive.toLocalFile(), drive.toLocalFile());
    else
        SetUSBFileLocations(cFileLocations::USBHotplugFilePath(), cFileLocations::USBDriveDirectory());
}

cUSBHotPlugFileManager::~cUSBHotPlugFileManager()
{
    Unregister();
}

void cUSBHotPlugFileManager::SetUSBFileLocations(const QString& marker, const QString& directory)
{
    if (marker.isEmpty() || directory.isEmpty()) {
        mDirectory.clear();
        mMarker.clear();
        mPoll.stop();
        Report(false);
        return;
    }
    mDirectory = directory.endsWith(QLatin1Char('/')) || directory.endsWith(QDir::separator())
                     ? directory
                     : directory + QDir::separator();
    mMarker = marker;
    mUSBPresent = false;
    if (!mPoll.isActive())
        mPoll.start();
}

void cUSBHotPlugFileManager::Poll()
{
    const bool present = !mMarker.isEmpty() && QFileInfo::exists(mMarker);
    if (present != mUSBPresent)
        Report(present);
}

void cUSBHotPlugFileManager::Report(bool present)
{
    mUSBPresent = present;
    Q_EMIT USBHotplugChanged(present);
    cMessagesPollLocker locker;
    PrepareOwnParameterMessage(kUSBPresent, 1);
    mMessage.SetDataBufferUBYTE(present ? 1 : 0, 0);
    InformOtherObjects(mMessage);
}

void cUSBHotPlugFileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    if (sourceMethod != kUSBPresent) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mUSBPresent ? 1 : 0, 0);
    SyscallSendMessage(mMessage);
}
