#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A storage file path in a fresh temporary folder, removed with everything in it when the
// object goes. The file's folder does not exist yet, so whoever opens the path must create it.
class cTemporaryStorageFile
{
public:
    cTemporaryStorageFile();

    bool IsValid() const { return mFolder.isValid(); }
    const QString& Path() const { return mPath; }

    bool Exists() const;
    QByteArray Contents() const;
    // Creates the folder and the file as needed and replaces the file's contents.
    bool WriteContents(const QByteArray& contents) const;

private:
    QTemporaryDir mFolder;
    QString mPath;
};
