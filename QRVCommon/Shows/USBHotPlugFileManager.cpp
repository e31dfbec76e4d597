#include "QRVCommon/Shows/USBHotPlugFileManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>
#include <QTimerEvent>
#include <QUrl>

#include <sys/stat.h>

namespace {

// The volume and file number of a path and, where the file system keeps one, its birth time:
// a folder removed and made again, or another volume mounted in its place, differs in one of
// them even when the file number is handed out again. "-" for a path that is not there.
QString PathIdentity(const QString& path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("-");
    const QDateTime born = QFileInfo(path).birthTime();
    return QStringLiteral("%1:%2:%3")
        .arg(qulonglong(status.st_dev))
        .arg(qulonglong(status.st_ino))
        .arg(born.isValid() ? born.toMSecsSinceEpoch() : -1);
}

// Whether the drive now there is another than the one told present. A part that was or is not
// there ("-") tells nothing: the default drive folder is made below a marker that stays.
bool IsAnotherDrive(const QString& told, const QString& now)
{
    const QStringList toldParts = told.split(QLatin1Char('|'));
    const QStringList nowParts = now.split(QLatin1Char('|'));
    if (toldParts.size() != nowParts.size())
        return true;
    for (int part = 0; part < toldParts.size(); ++part) {
        const QString& was = toldParts.at(part);
        const QString& is = nowParts.at(part);
        if (was != is && was != QLatin1String("-") && is != QLatin1String("-"))
            return true;
    }
    return false;
}

// The drive's identity as far as it is known: a part not there now keeps what it was.
QString KnownIdentity(const QString& told, const QString& now)
{
    const QStringList toldParts = told.split(QLatin1Char('|'));
    QStringList nowParts = now.split(QLatin1Char('|'));
    if (toldParts.size() == nowParts.size()) {
        for (int part = 0; part < nowParts.size(); ++part) {
            if (nowParts.at(part) == QLatin1String("-"))
                nowParts[part] = toldParts.at(part);
        }
    }
    return nowParts.join(QLatin1Char('|'));
}

} // namespace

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

namespace {

std::atomic<cUSBHotPlugFileManager*> gApplicationInstance{nullptr};

} // namespace

void cUSBHotPlugFileManager::SetApplicationInstance(cUSBHotPlugFileManager* watch)
{
    gApplicationInstance = watch;
}

cUSBHotPlugFileManager* cUSBHotPlugFileManager::ApplicationInstance()
{
    return gApplicationInstance.load();
}

cUSBHotPlugFileManager::~cUSBHotPlugFileManager()
{
    cUSBHotPlugFileManager* self = this;
    gApplicationInstance.compare_exchange_strong(self, nullptr);
    if (mPollTimerId != 0)
        killTimer(mPollTimerId);
    Unregister();
}

void cUSBHotPlugFileManager::SetUSBFileLocations(const QString& markerPath, const QString& driveDirectory)
{
    if (!markerPath.isEmpty() && !driveDirectory.isEmpty()) {
        QString directory = driveDirectory;
        if (!directory.endsWith(QLatin1Char('/')) && !directory.endsWith(QDir::separator()))
            directory += QLatin1Char('/');
        {
            QMutexLocker locker(&mDriveDirectoryMutex);
            mDriveDirectory = directory;
        }
        mMarkerFile.setFileName(markerPath);
        mPresent = false;
        mIdentity.clear();
        if (mPollTimerId == 0)
            mPollTimerId = startTimer(kPollIntervalMs, Qt::CoarseTimer);
        return;
    }
    {
        QMutexLocker locker(&mDriveDirectoryMutex);
        mDriveDirectory.clear();
    }
    if (mPollTimerId != 0)
        killTimer(mPollTimerId);
    mPollTimerId = 0;
    mPresent = false;
    mIdentity.clear();
    NotifyUSBChangedMessage();
}

QString cUSBHotPlugFileManager::GetUSBDriveDirectory() const
{
    QMutexLocker locker(&mDriveDirectoryMutex);
    return mDriveDirectory;
}

QString cUSBHotPlugFileManager::CurrentIdentity() const
{
    return IdentityOf(mMarkerFile.fileName(), GetUSBDriveDirectory());
}

QString cUSBHotPlugFileManager::IdentityOf(const QString& marker, const QString& drive)
{
    if (marker.isEmpty() || !QFileInfo::exists(marker))
        return QString();
    if (QDir(marker).absolutePath() == QDir(drive).absolutePath())
        return PathIdentity(marker);
    return PathIdentity(marker) + QLatin1Char('|') + PathIdentity(drive);
}

cUSBHotPlugFileManager::sDriveIdentity cUSBHotPlugFileManager::PresentDrive() const
{
    sDriveIdentity drive;
    drive.mMarker = mMarkerFile.fileName();
    drive.mDrive = GetUSBDriveDirectory();
    if (mPresent.load())
        drive.mIdentity = mIdentity;
    return drive;
}

bool cUSBHotPlugFileManager::IsStillPresent(const sDriveIdentity& drive)
{
    if (drive.mIdentity.isEmpty() || drive.mDrive.isEmpty() || !QFileInfo(drive.mDrive).isDir())
        return false;
    const QString now = IdentityOf(drive.mMarker, drive.mDrive);
    return !now.isEmpty() && !IsAnotherDrive(drive.mIdentity, now);
}

void cUSBHotPlugFileManager::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != mPollTimerId) {
        QObject::timerEvent(event);
        return;
    }
    const QString identity = CurrentIdentity();
    const bool present = !identity.isEmpty();
    if (present && mPresent.load() && IsAnotherDrive(mIdentity, identity)) {
        // Another drive in the old one's place: the old one went first.
        mPresent = false;
        NotifyUSBChangedMessage();
    }
    if (present)
        mIdentity = mPresent.load() ? KnownIdentity(mIdentity, identity) : identity;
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
