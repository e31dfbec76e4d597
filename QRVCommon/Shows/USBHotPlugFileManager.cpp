#include "QRVCommon/Shows/USBHotPlugFileManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"

#include <QDir>
#include <QSettings>
#include <QTimerEvent>
#include <QUrl>

cUSBHotPlugFileManager::cUSBHotPlugFileManager(const QString& defaultMarkerPath, const QString& defaultDriveDirectory,
                                               QObject* parent)
    : QObject(parent)
    , cNetObject(kObjectName, 1, false, false)
{
    const QUrl chosen(QSettings().value(kDriveSetting).toString());
    if (chosen.isValid() && !chosen.isEmpty() && chosen.isLocalFile())
        SetUSBFileLocations(chosen.toLocalFile(), chosen.toLocalFile());
    else
        SetUSBFileLocations(defaultMarkerPath, defaultDriveDirectory);
}

cUSBHotPlugFileManager::~cUSBHotPlugFileManager()
{
    if (mPollTimerId != 0)
        killTimer(mPollTimerId);
    Unregister();
}

void cUSBHotPlugFileManager::SetUSBFileLocations(const QString& markerPath, const QString& driveDirectory)
{
    if (!markerPath.isEmpty() && !driveDirectory.isEmpty()) {
        mDriveDirectory = driveDirectory;
        if (!mDriveDirectory.endsWith(QLatin1Char('/')) && !mDriveDirectory.endsWith(QDir::separator()))
            mDriveDirectory += QLatin1Char('/');
        mMarkerFile.setFileName(markerPath);
        mPresent = false;
        if (mPollTimerId == 0)
            mPollTimerId = startTimer(kPollIntervalMs, Qt::CoarseTimer);
        return;
    }
    mDriveDirectory.clear();
    if (mPollTimerId != 0)
        killTimer(mPollTimerId);
    mPollTimerId = 0;
    mPresent = false;
    NotifyUSBChangedMessage();
}

void cUSBHotPlugFileManager::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != mPollTimerId) {
        QObject::timerEvent(event);
        return;
    }
    const bool present = mMarkerFile.exists();
    if (present != mPresent.load()) {
        mPresent = present;
        NotifyUSBChangedMessage();
    }
}

void cUSBHotPlugFileManager::NotifyUSBChangedMessage()
{
    Q_EMIT USBHotplugChanged(mPresent.load());
    cMessagesPollLocker locker;
    PrepareOwnParameterMessage(kPresentParameter, 1);
    mMessage.SetDataBufferUBYTE(mPresent.load() ? 1 : 0, 0);
    InformOtherObjects(mMessage);
}

void cUSBHotPlugFileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    if (sourceMethod != kPresentParameter) {
        DebugErrTrace(TRACE_HERE, "Method undefined at this level");
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mPresent.load() ? 1 : 0, 0);
    SyscallSendMessage(mMessage);
}

#include "moc_USBHotPlugFileManager.cpp"
