#include "QRVEditor/USBDriveSelector.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/Settings/EditorSettings.h"
#include "QRVEditor/Settings/SettingsKeys.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

QUrl StoredDrive()
{
    return QSettings().value(kUSBDriveKey).toUrl();
}

cUSBHotPlugFileManager* HotPlugFileManager()
{
    cApplication* application = cApplication::Get();
    return application != nullptr ? application->GetUSBHotPlugFileManager() : nullptr;
}

} // namespace

cUSBDriveSelector::cUSBDriveSelector(QObject* parent)
    : QObject(parent)
{
    if (cUSBHotPlugFileManager* manager = HotPlugFileManager())
        connect(manager, &cUSBHotPlugFileManager::USBHotplugChanged, this, &cUSBDriveSelector::currentDriveChanged);
}

QUrl cUSBDriveSelector::currentDrive() const
{
    const QUrl drive = StoredDrive();
    return drive.isValid() ? drive : QUrl::fromLocalFile(QDir::homePath());
}

QString cUSBDriveSelector::currentDrivePath() const
{
    const QUrl drive = StoredDrive();
    const QString path = drive.isValid() ? drive.toLocalFile() : QString();
    if (!path.isEmpty() && QFileInfo::exists(path))
        return path;
    return path + kUnpluggedSuffix;
}

bool cUSBDriveSelector::setUSBLocation(QUrl URI)
{
    // A folder of this computer only: another scheme would name nothing the file manager can
    // watch.
    if (!URI.isValid() || !URI.isLocalFile()) {
        DebugErrTrace(TRACE_HERE, "USB drive location refused: '%s' is not a local folder",
                      URI.toString().toLocal8Bit().constData());
        return false;
    }
    // Watched but not stored, the folder would be lost at the next start without a word.
    if (!EditorSettings::Write(kUSBDriveKey, URI)) {
        SetSettingsError(EditorSettings::TellNotWritten());
        return false;
    }
    SetSettingsError(QString());
    if (cUSBHotPlugFileManager* manager = HotPlugFileManager())
        manager->SetUSBFileLocations(URI.toLocalFile(), URI.toLocalFile());
    Q_EMIT currentDriveChanged();
    return true;
}

void cUSBDriveSelector::SetSettingsError(const QString& error)
{
    if (error == mSettingsError)
        return;
    mSettingsError = error;
    Q_EMIT settingsErrorChanged(mSettingsError);
}

#include "moc_USBDriveSelector.cpp"
