#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/Settings/EditorSettingsKeys.h"

#include <QFile>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class QTimerEvent;

// "USB Hotplug File Manager": the editor has no drive of its own, so a folder stands in for the
// USB drive and a marker's existence for its presence. The marker is polled once a second; a
// change is told to Qt listeners (USBHotplugChanged) and informed on parameter 0x1000 (one byte,
// 1 present), and a newly linked object learns the state at once. A drive taken out and another
// put in between two polls is told as the one gone (absent) and the other come (present): the
// poll compares the marker's and the drive folder's identity (volume, file number, birth time),
// not only that they exist, so that every list of the old drive is replaced.
//
// Lives on the GUI thread: construction, SetUSBFileLocations and the poll run there. The syscall
// thread reads the present flag (atomic) and the drive directory (under a mutex of its own).
class cUSBHotPlugFileManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "USB Hotplug File Manager";
    static constexpr UWORD kPresentParameter = PARAMETER_BASE;
    static constexpr int kPollIntervalMs = 1000;
    static constexpr const char* kDriveSetting = kUSBDriveKey;

    // Watches the folder the setting "Setup/USBDrive" names (a URL; the folder is then both the
    // marker and the drive), or else the default marker file and drive folder.
    cUSBHotPlugFileManager(const QString& defaultMarkerPath, const QString& defaultDriveDirectory,
                           QObject* parent = nullptr);
    ~cUSBHotPlugFileManager() override;

    // Both non-empty: watch them (present is reset silently; the next poll tells). Otherwise stop
    // watching and tell that the drive is gone.
    void SetUSBFileLocations(const QString& markerPath, const QString& driveDirectory);

    // The program's own watch, which the touch screen's show lists follow; null without one. The
    // watch set here unsets itself when deleted.
    static void SetApplicationInstance(cUSBHotPlugFileManager* watch);
    static cUSBHotPlugFileManager* ApplicationInstance();

    // The drive as a writer sees it just before it writes: the folders and the identity of the
    // drive told present. Taken on the GUI thread, checked on any.
    struct sDriveIdentity
    {
        QString mMarker;
        QString mDrive;
        QString mIdentity;
    };
    // The drive told present now; an empty identity while none is.
    sDriveIdentity PresentDrive() const;
    // Whether that drive is there still: not taken out, and no other put in its place.
    static bool IsStillPresent(const sDriveIdentity& drive);

    bool IsUSBPresent() const { return mPresent.load(); }
    // Ends with a separator; empty while no drive location is set.
    QString GetUSBDriveDirectory() const;
    bool IsPolling() const { return mPollTimerId != 0; }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

Q_SIGNALS:
    void USBHotplugChanged(bool USBPresent);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void NotifyUSBChangedMessage();
    // Empty while the marker is missing; else what tells this drive from another in its place.
    QString CurrentIdentity() const;
    static QString IdentityOf(const QString& marker, const QString& drive);

    mutable QMutex mDriveDirectoryMutex;
    QString mDriveDirectory;
    QFile mMarkerFile;
    std::atomic<bool> mPresent{false};
    // The identity of the drive last told present.
    QString mIdentity;
    int mPollTimerId = 0;
};
