#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// "USBDriveSelector": the folder of this computer that plays the console's USB drive, chosen on
// the system set-up page. It keeps nothing: every read goes to the setting "Setup/USBDrive", and
// a choice points the application's USB hot-plug file manager at the folder. The one thing it
// keeps is why the last choice was not stored, for the page to say so.
class cUSBDriveSelector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl currentDrive READ currentDrive NOTIFY currentDriveChanged)
    Q_PROPERTY(QString currentDrivePath READ currentDrivePath NOTIFY currentDriveChanged)
    // Why the last choice was not stored; empty once one is.
    Q_PROPERTY(QString settingsError READ settingsError NOTIFY settingsErrorChanged)

public:
    static constexpr const char* kUnpluggedSuffix = " (Unplugged)";

    explicit cUSBDriveSelector(QObject* parent = nullptr);

    // The stored folder; the home folder when none is stored.
    QUrl currentDrive() const;
    // The stored folder's path while it exists; otherwise its path (empty for none) and
    // " (Unplugged)".
    QString currentDrivePath() const;
    const QString& settingsError() const { return mSettingsError; }

    // A choice the settings file does not take changes nothing else: the file manager keeps the
    // folder it watches, and settingsError says why. False then, or for a folder refused.
    Q_INVOKABLE bool setUSBLocation(QUrl URI);

Q_SIGNALS:
    void currentDriveChanged();
    void settingsErrorChanged(const QString& settingsError);

private:
    void SetSettingsError(const QString& error);

    QString mSettingsError;
};
