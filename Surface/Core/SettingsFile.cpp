#include "Surface/Core/SettingsFile.h"

#include "Common/Qt/ReplaceFile.h"

#include <QDir>
#include <QFile>

namespace SettingsFile {

sLines ReadLines(const QString& path)
{
    sLines result;
    QFile file(path);
    if (!file.exists())
        return result;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        result.mStatus = eReadStatus::UNREADABLE;
        return result;
    }
    result.mStatus = eReadStatus::READ;
    QByteArray text = file.readAll();
    if (text.isEmpty())
        return result;
    if (text.endsWith('\n'))
        text.chop(1);
    result.mLines = text.split('\n');
    return result;
}

eWriteStatus WriteLines(const QString& folder, const QString& fileName, const QList<QByteArray>& lines)
{
    if (!QDir().mkpath(folder))
        return eWriteStatus::NO_FOLDER;
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + '\n';
    return ReplaceFileContents(FolderPath(folder) + fileName, text) ? eWriteStatus::WRITTEN
                                                                      : eWriteStatus::NOT_WRITTEN;
}

int VersionOf(const QByteArray& line)
{
    bool ok = false;
    const long long value = line.trimmed().toLongLong(&ok);
    return ok ? int(value & 0xFF) : 0;
}

QString FolderPath(const QString& folder)
{
    return folder.endsWith('/') ? folder : folder + '/';
}

} // namespace SettingsFile
