#include "Surface/Core/Services/DataFolderNumberFile.h"

#include "KVNet/Core/DebugTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

cDataFolderNumberFile::sReadResult cDataFolderNumberFile::Read(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {eReadStatus::MISSING, 0};
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {eReadStatus::UNREADABLE, 0};
    // Only the first line counts; a longer one is no number of ours.
    const QByteArray line = file.readLine(64).trimmed();
    bool ok = false;
    const long long value = line.toLongLong(&ok);
    if (!ok)
        return {eReadStatus::NOT_A_NUMBER, 0};
    return {eReadStatus::READ, value};
}

bool cDataFolderNumberFile::Write(const QString& path, long long value)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        DebugErrTrace(TRACE_HERE, "Unable to create path %s", qPrintable(folder));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
        return false;
    }
    file.write(QByteArray::number(value) + '\n');
    if (!file.commit()) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
        return false;
    }
    return true;
}
