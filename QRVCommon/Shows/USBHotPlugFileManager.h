#pragma once

#include "KVNet/Core/NetObject.h"

#include <QFile>
#include <QObject>
#include <QString>

#include <atomic>

class QTimerEvent;

// "USB Hotplug File Manager": the editor has no drive of its own, so a folder stands in for the
// USB drive and a marker's existence for its presence. The marker is polled once a second; a
// change is told to Qt listeners (USBHotplugChanged) and informed on parameter 0x1000 (one byte,
// 1 present), and a newly linked object learns the state at once.
//
// Lives on the GUI thread: construction, SetUSBFileLocations and the poll run there. The syscall
// thread reads the present flag (atomic) and the drive directory, which changes only when the
// locations are set.
class cUSBHotPlugFileManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "USB Hotplug File Manager";
    static constexpr UWORD kPresentParameter = PARAMETER_BASE;
    static constexpr int kPollIntervalMs = 1000;
    static constexpr const char* kDriveSetting = "Setup/USBDrive";

    // Watches the folder the setting "Setup/USBDrive" names (a URL; the folder is then both the
    // marker and the drive), or else the default marker file and drive folder.
    cUSBHotPlugFileManager(const QString& defaultMarkerPath, const QString& defaultDriveDirectory,
                           QObject* parent = nullptr);
    ~cUSBHotPlugFileManager() override;

    // Both non-empty: watch them (present is reset silently; the next poll tells). Otherwise stop
    // watching and tell that the drive is gone.
    void SetUSBFileLocations(const QString& markerPath, const QString& driveDirectory);

    bool IsUSBPresent() const { return mPresent.load(); }
    // Ends with a separator; empty while no drive location is set.
    QString GetUSBDriveDirectory() const { return mDriveDirectory; }
    bool IsPolling() const { return mPollTimerId != 0; }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

Q_SIGNALS:
    void USBHotplugChanged(bool USBPresent);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void NotifyUSBChangedMessage();

    QString mDriveDirectory;
    QFile mMarkerFile;
    std::atomic<bool> mPresent{false};
    int mPollTimerId = 0;
};
