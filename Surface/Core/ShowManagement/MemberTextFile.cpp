#include "Surface/Core/ShowManagement/MemberTextFile.h"

#include "KVNet/Core/DebugTrace.h"
#include "Surface/Core/ShowManagement/ShowTreeFile.h"

#include <QStringList>

bool OpenMemberFileForWriting(const QDir& tree, const QString& folder, const QString& fileName, QFile& file)
{
    const QString path = tree.absolutePath() + QLatin1Char('/') + folder;
    if (!QDir().mkpath(path)) {
        DebugErrTrace(TRACE_HERE, "Could not create path %s", qPrintable(path));
        return false;
    }
    file.setFileName(path + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not write to file %s", qPrintable(fileName));
        return false;
    }
    return true;
}

bool FinishMemberFile(QFile& file)
{
    const bool written = file.flush() && file.error() == QFileDevice::NoError;
    file.close();
    if (!written)
        DebugErrTrace(TRACE_HERE, "Could not write to file %s", qPrintable(file.fileName()));
    return written;
}

eMemberFileOpen OpenMemberFileForReading(const QDir& tree, const QString& folder, const QString& fileName, QFile& file)
{
    const QString path = ShowTreeFilePath(tree, folder, fileName);
    file.setFileName(path);
    if (!file.exists())
        return MEMBER_FILE_MISSING;
    if (!IsRegularFileInTree(path, tree) || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return MEMBER_FILE_UNREADABLE;
    return MEMBER_FILE_OPEN;
}

QString cMemberLineReader::ReadLine()
{
    if (mSpoiled || mFile.atEnd())
        return QString();
    // One more than the bound and the line end.
    QByteArray line = mFile.readLine(mLongestLine + 2);
    if (line.endsWith('\n'))
        line.chop(1);
    else if (!mFile.atEnd())
        mSpoiled = true;
    if (line.size() > mLongestLine)
        mSpoiled = true;
    if (mSpoiled)
        return QString();
    return QString::fromLatin1(line);
}

int cMemberLineReader::ReadVersion()
{
    bool isNumber = false;
    const int version = ReadLine().trimmed().toInt(&isNumber, 10);
    return isNumber ? version : 0;
}

bool cMemberLineReader::HasMoreLines()
{
    while (!mSpoiled && !mFile.atEnd()) {
        if (!ReadLine().trimmed().isEmpty())
            return true;
    }
    return mSpoiled;
}

QByteArray RecordLine(const UBYTE* bytes, int count)
{
    QByteArray line;
    line.reserve(count * 4);
    for (int index = 0; index < count; ++index) {
        line += QByteArray::number(bytes[index]);
        line += ',';
    }
    return line;
}

QByteArray ParseRecordLine(const QString& line)
{
    QStringList parts = line.split(QLatin1Char(','));
    // The empty text after the last ",".
    if (parts.last().trimmed().isEmpty())
        parts.removeLast();
    QByteArray record;
    record.reserve(parts.size());
    for (const QString& part : parts)
        record += char(UBYTE(part.trimmed().toInt(nullptr, 10)));
    return record;
}
