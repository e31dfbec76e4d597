#pragma once

#include "KVNet/Core/NetObject.h"

#include <QObject>
#include <QString>
#include <QTimer>

// "USB Hotplug File Manager": watches the folder that plays the USB drive. The drive counts as
// present while its marker path exists; every second a poll compares that with what it last
// reported and reports a change, to Qt (USBHotplugChanged) and to its linked objects (parameter
// 0x1000, one byte: 1 present, 0 absent). At construction it takes the folder of the setting
// "Setup/USBDrive", or the data folder's default drive folder and marker. Main thread only; it
// is created and deleted under the messages-poll lock like every net object.
class cUSBHotPlugFileManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "USB Hotplug File Manager";
    static constexpr UWORD kUSBPresent = PARAMETER_BASE + 0;
    static constexpr int kPollIntervalMs = 1000;

    explicit cUSBHotPlugFileManager(QObject* parent = nullptr);
    ~cUSBHotPlugFileManager() override;

    // Both non-empty: the drive folder (given a trailing separator) and the marker to watch; the
    // drive counts as absent, unreported, until the next poll. Either empty: no drive, reported.
    void SetUSBFileLocations(const QString& marker, const QString& directory);

    bool IsUSBPresent() const { return mUSBPresent; }
    const QString& GetUSBDirectory() const { return mDirectory; }
    const QString& GetMarker() const { return mMarker; }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

Q_SIGNALS:
    void USBHotplugChanged(bool USBPresent);

private:
    void Poll();
    void Report(bool present);

    QString mMarker;
    QString mDirectory;
    bool mUSBPresent = false;
    QTimer mPoll;
};
