#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// "USBDriveSelector": the folder of this computer that plays the console's USB drive, chosen on
// the system set-up page. It keeps nothing: every read goes to the setting "Setup/USBDrive", and
// a choice points the application's USB hot-plug file manager at the folder.
class cUSBDriveSelector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl currentDrive READ currentDrive NOTIFY currentDriveChanged)
    Q_PROPERTY(QString currentDrivePath READ currentDrivePath NOTIFY currentDriveChanged)

public:
    static constexpr const char* kUnpluggedSuffix = " (Unplugged)";

    explicit cUSBDriveSelector(QObject* parent = nullptr);

    // The stored folder; the home folder when none is stored.
    QUrl currentDrive() const;
    // The stored folder's path while it exists; otherwise its path (empty for none) and
    // " (Unplugged)".
    QString currentDrivePath() const;

    Q_INVOKABLE void setUSBLocation(QUrl URI);

Q_SIGNALS:
    void currentDriveChanged();
};
