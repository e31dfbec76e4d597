#include "TouchScreen/Forms/Home/LastSceneRecord.h"

#include "Common/Qt/ReplaceFile.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVEditor/FileLocations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A scene name is at most a few dozen characters; more is no record of ours.
constexpr qint64 kMaximumRecordBytes = 256;

} // namespace

namespace LastSceneRecord {

QString FilePath()
{
    return QDir(cFileLocations::PersistentDataDirectory()).filePath(QStringLiteral("LastSceneRecalled.txt"));
}

QString Read()
{
    QFile file(FilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.read(kMaximumRecordBytes + 1);
    if (bytes.size() > kMaximumRecordBytes)
        return QString();
    return QString::fromUtf8(bytes).section(QLatin1Char('\n'), 0, 0);
}

bool Write(const QString& name)
{
    const QString path = FilePath();
    QString failure;
    if (QDir().mkpath(QFileInfo(path).absolutePath()) &&
        ReplaceFileContents(path, name.toUtf8().left(int(kMaximumRecordBytes)), REPLACE_WITHOUT_SYNC, &failure))
        return true;
    // A folder that refuses the record is no fault of the program: an event, not an internal error.
    DebugRefusalTrace(TRACE_HERE, "The last scene recalled could not be kept in %s%s%s", qPrintable(path),
                      failure.isEmpty() ? "" : ": ", qPrintable(failure));
    return false;
}

} // namespace LastSceneRecord
