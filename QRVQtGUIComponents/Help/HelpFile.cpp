#include "QRVQtGUIComponents/Help/HelpFile.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVEditor/FileLocations.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kFieldSeparator = QStringLiteral("|");
const QString kSeparatorReference = QStringLiteral("&#124;");
const QString kLineFeed = QStringLiteral("\n");
const QString kEscapedLineFeed = QStringLiteral("\\n");
constexpr int kFieldCount = 6;
// No screen is a million pixels across: a coordinate beyond this is kept at it, so that scaling
// it to the screen and back cannot reach the ends of an int and come back as another number.
constexpr int kMaxCoordinate = 1 << 20;

int RoundToInt(double value)
{
    const double rounded = std::floor(value + 0.5);
    if (!(rounded >= std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (rounded > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

QString EscapeField(QString field)
{
    return field.replace(kFieldSeparator, kSeparatorReference);
}

QString UnescapeField(QString field)
{
    return field.replace(kSeparatorReference, kFieldSeparator);
}

int ReadCoordinate(const QString& field)
{
    return std::clamp(field.toInt(nullptr, 10), -kMaxCoordinate, kMaxCoordinate);
}

} // namespace

QString cHelpFile::DefaultPath()
{
    return QDir(cFileLocations::HelpDirectory()).filePath(QString::fromLatin1(kFileName));
}

QString cHelpFile::VersionPath()
{
    return QDir(cFileLocations::HelpDirectory()).filePath(QString::fromLatin1(kVersionFileName));
}

int cHelpFile::ScaleToScreen(int value, double scale)
{
    return RoundToInt(value * scale);
}

int cHelpFile::ScaleToBase(int value, double scale)
{
    if (!(scale > 0.0)) {
        DebugErrTrace(TRACE_HERE, "Screen scaling factor %f cannot be divided by", scale);
        return value;
    }
    return RoundToInt(value / scale);
}

bool cHelpFile::ParseLine(const QString& line, double scale, sHelpBubbleRecord& record)
{
    const QStringList fields = line.split(kFieldSeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (fields.size() != kFieldCount) {
        DebugErrTrace(TRACE_HERE, "Wrong number of fields in line '%s'", qUtf8Printable(line));
        return false;
    }
    // A field that is not a number reads as 0, as it always has.
    record.mTag = UnescapeField(fields[0]);
    record.mBodyX = ScaleToScreen(ReadCoordinate(fields[1]), scale);
    record.mBodyY = ScaleToScreen(ReadCoordinate(fields[2]), scale);
    record.mTipX = ScaleToScreen(ReadCoordinate(fields[3]), scale);
    record.mTipY = ScaleToScreen(ReadCoordinate(fields[4]), scale);
    QString text = fields[5];
    record.mText = UnescapeField(text.replace(kEscapedLineFeed, kLineFeed));
    return true;
}

QString cHelpFile::MakeLine(const sHelpBubbleRecord& record, double scale)
{
    QString text = EscapeField(record.mText);
    text.replace(kLineFeed, kEscapedLineFeed);
    return EscapeField(record.mTag) + kFieldSeparator + QString::number(ScaleToBase(record.mBodyX, scale))
        + kFieldSeparator + QString::number(ScaleToBase(record.mBodyY, scale)) + kFieldSeparator
        + QString::number(ScaleToBase(record.mTipX, scale)) + kFieldSeparator
        + QString::number(ScaleToBase(record.mTipY, scale)) + kFieldSeparator + text + kLineFeed;
}

QVector<sHelpBubbleRecord> cHelpFile::ParseContents(const QByteArray& contents, double scale, const QString& fileName)
{
    QVector<sHelpBubbleRecord> records;
    ParseUpToABadLine(contents, scale, fileName, records);
    return records;
}

int cHelpFile::ParseUpToABadLine(const QByteArray& contents, double scale, const QString& fileName,
                                 QVector<sHelpBubbleRecord>& records)
{
    int lineNumber = 0;
    int start = 0;
    while (start < contents.size()) {
        int end = contents.indexOf('\n', start);
        if (end < 0)
            end = contents.size();
        const int length = end - start;
        if (length > kMaxLineBytes) {
            DebugErrTrace(TRACE_HERE, "Line %d of help file '%s' is longer than %d bytes", lineNumber,
                          qUtf8Printable(fileName), kMaxLineBytes);
        } else {
            const QString line = QString::fromUtf8(contents.constData() + start, length).trimmed();
            if (!line.isEmpty()) {
                sHelpBubbleRecord record;
                if (!ParseLine(line, scale, record)) {
                    DebugErrTrace(TRACE_HERE, "Unable to parse line %d of help file '%s'", lineNumber,
                                  qUtf8Printable(fileName));
                    return start;
                }
                records.append(record);
            }
        }
        ++lineNumber;
        start = end + 1;
    }
    return -1;
}

QByteArray cHelpFile::UnreadTail(const QString& path, double scale)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return QByteArray();
    const QByteArray contents = file.read(kMaxFileBytes);
    QVector<sHelpBubbleRecord> records;
    const int stop = ParseUpToABadLine(contents, scale, path, records);
    if (stop < 0)
        return QByteArray();
    QByteArray tail = contents.mid(stop);
    if (!tail.endsWith('\n'))
        tail.append('\n');
    return tail;
}

bool cHelpFile::Read(const QString& path, double scale, QVector<sHelpBubbleRecord>& records)
{
    records.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        DebugErrTrace(TRACE_HERE, "Could not open help file '%s'", qUtf8Printable(path));
        return false;
    }
    if (file.size() > kMaxFileBytes) {
        DebugErrTrace(TRACE_HERE, "Help file '%s' is larger than %lld bytes", qUtf8Printable(path),
                      static_cast<long long>(kMaxFileBytes));
        return false;
    }
    // One byte more than allowed tells a file that grew while it was read.
    const QByteArray contents = file.read(kMaxFileBytes + 1);
    if (contents.size() > kMaxFileBytes) {
        DebugErrTrace(TRACE_HERE, "Help file '%s' is larger than %lld bytes", qUtf8Printable(path),
                      static_cast<long long>(kMaxFileBytes));
        return false;
    }
    records = ParseContents(contents, scale, path);
    return true;
}

bool cHelpFile::Write(const QString& path, const QVector<sHelpBubbleRecord>& records, double scale)
{
    QStringList lines;
    lines.reserve(records.size());
    for (const sHelpBubbleRecord& record : records)
        lines.append(MakeLine(record, scale));
    std::sort(lines.begin(), lines.end());
    // The reading stopped at the file's first line that does not parse, so the lines from there on
    // were never the editor's to change: they are written back as they were, after the records,
    // where a save would otherwise drop every bubble below a damaged line.
    const QByteArray unread = UnreadTail(path, scale);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        DebugErrTrace(TRACE_HERE, "Could not open help file '%s'", qUtf8Printable(path));
        return false;
    }
    for (const QString& line : lines)
        file.write(line.toUtf8());
    file.write(unread);
    if (!file.commit()) {
        DebugErrTrace(TRACE_HERE, "Could not write help file '%s': %s", qUtf8Printable(path),
                      qUtf8Printable(file.errorString()));
        return false;
    }
    return true;
}

QString cHelpFile::ReadVersion(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not open help version file '%s'", qUtf8Printable(path));
        return QString();
    }
    return QString::fromUtf8(file.readLine(kMaxLineBytes)).trimmed();
}
