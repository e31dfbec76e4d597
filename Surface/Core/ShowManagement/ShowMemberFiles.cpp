#include "Surface/Core/ShowManagement/ShowMemberFiles.h"

#include "KVNet/Core/DebugTrace.h"
#include "Surface/Core/ShowManagement/MemberTextFile.h"

#include <QFile>
#include <QIODevice>

namespace ShowMemberFiles {

QString MemberDirectory(const QDir& show, const char* folder)
{
    return show.absolutePath() + QDir::separator() + QString::fromLatin1(folder);
}

bool MakeMemberDirectory(const QString& path)
{
    return QDir().mkpath(path);
}

bool CopyFile(const QString& from, const QString& to)
{
    // The settings files are small: one read and one write, without the temporary file and
    // rename QFile::copy makes.
    QFile source(from);
    QFile target(to);
    if (target.exists() || !source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const bool written = target.write(bytes) == bytes.size() && target.flush();
    target.close();
    if (!written)
        target.remove();
    return written;
}

bool WriteMemberFile(const QDir& show, const char* folder, const char* fileName, const QByteArray& text,
                     const char* createFailure, const char* writeFailure)
{
    QFile file;
    if (!OpenMemberFileForWriting(show, QString::fromLatin1(folder), QString::fromLatin1(fileName), file, createFailure,
                                  writeFailure))
        return false;
    if (file.write(text) != text.size()) {
        file.close();
        DebugErrTrace(TRACE_HERE, writeFailure, qPrintable(file.fileName()));
        return false;
    }
    return FinishMemberFile(file, writeFailure);
}

eOpened OpenMemberFile(const QDir& show, const char* folder, const char* fileName, QFile& file)
{
    switch (OpenMemberFileForReading(show, QString::fromLatin1(folder), QString::fromLatin1(fileName), file)) {
    case MEMBER_FILE_MISSING: return eOpened::ABSENT;
    case MEMBER_FILE_UNREADABLE: return eOpened::UNREADABLE;
    case MEMBER_FILE_OPEN: break;
    }
    return eOpened::OPEN;
}

eOpened OpenMemberFile(const QDir& show, const char* folder, const char* fileName, QFile& file,
                       const char* unreadableTrace)
{
    const eOpened opened = OpenMemberFile(show, folder, fileName, file);
    if (opened == eOpened::UNREADABLE)
        DebugErrTrace(TRACE_HERE, unreadableTrace, qPrintable(file.fileName()));
    return opened;
}

bool ReadLine(QIODevice& file, int maximumLength, QByteArray& line)
{
    line.clear();
    if (file.atEnd())
        return false;
    // One byte more than the bound tells a line that is too long from one that fits exactly.
    line = file.readLine(qint64(maximumLength) + 2);
    if (line.endsWith('\n'))
        line.chop(1);
    else if (line.size() > maximumLength)
        return false;
    if (line.endsWith('\r'))
        line.chop(1);
    return line.size() <= maximumLength;
}

bool ReadVersionLine(QIODevice& file, int& version)
{
    QByteArray line;
    const bool read = ReadLine(file, kNumberLineLength, line);
    version = ToNumber(line);
    return read;
}

bool ReadNumberLine(QIODevice& file, int& value)
{
    QByteArray line;
    // A line too long is never empty; an empty one is the file's end.
    const bool read = ReadLine(file, kNumberLineLength, line) || line.isEmpty();
    value = ToNumber(line);
    return read;
}

int ToNumber(const QByteArray& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace ShowMemberFiles
