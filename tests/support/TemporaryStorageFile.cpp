#include "tests/support/TemporaryStorageFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

cTemporaryStorageFile::cTemporaryStorageFile()
    : mPath(mFolder.filePath(QStringLiteral("unit/nvstore/storage.img")))
{
}

bool cTemporaryStorageFile::Exists() const
{
    return QFileInfo::exists(mPath);
}

QByteArray cTemporaryStorageFile::Contents() const
{
    QFile file(mPath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool cTemporaryStorageFile::WriteContents(const QByteArray& contents) const
{
    if (!QDir().mkpath(QFileInfo(mPath).absolutePath()))
        return false;
    QFile file(mPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(contents) == contents.size();
}
