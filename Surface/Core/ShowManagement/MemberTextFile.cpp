#include "Surface/Core/ShowManagement/MemberTextFile.h"

#include "KVNet/Core/DebugTrace.h"
#include "Surface/Core/ShowManagement/ShowMemberFiles.h"
#include "Surface/Core/ShowManagement/ShowTreeFile.h"

#include <QStringList>

bool OpenMemberFileForWriting(const QDir& tree, const QString& folder, const QString& fileName, QFile& file,
                              const char* createFailure, const char* writeFailure)
{
    const QString path = tree.absolutePath() + QLatin1Char('/') + folder;
    if (!QDir().mkpath(path)) {
        DebugErrTrace(TRACE_HERE, createFailure, qPrintable(path));
        return false;
    }
    file.setFileName(path + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, writeFailure, qPrintable(file.fileName()));
        return false;
    }
    return true;
}

bool FinishMemberFile(QFile& file, const char* writeFailure)
{
    const bool written = file.flush() && file.error() == QFileDevice::NoError;
    file.close();
    if (!written)
        DebugErrTrace(TRACE_HERE, writeFailure, qPrintable(file.fileName()));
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
    // Not at the end, so a line refused is one longer than the bound.
    QByteArray line;
    if (!ShowMemberFiles::ReadLine(mFile, mLongestLine, line)) {
        mSpoiled = true;
        return QString();
    }
    return QString::fromLatin1(line);
}

int cMemberLineReader::ReadVersion()
{
    return ShowMemberFiles::ToNumber(ReadLine().toLatin1());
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
    // The text after the last "," (empty in a line as written) ends no byte.
    parts.removeLast();
    QByteArray record;
    record.reserve(parts.size());
    for (const QString& part : parts)
        record += char(UBYTE(part.trimmed().toInt(nullptr, 10)));
    return record;
}
