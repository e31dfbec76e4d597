#include "QRVCommon/EventLog/EventLogText.h"

#include <QLocale>
#include <QTextStream>
#include <QVector>

#include <cstring>

namespace {

const QString kDelimiter = QStringLiteral(" :: ");
const QString kEscapedDelimiter = QStringLiteral("&delim;");
const QString kAmpersand = QStringLiteral("&");
const QString kEscapedAmpersand = QStringLiteral("&amp;");
// A text ending in " ::" would run into the delimiter written after it and split early: its last
// colon is written escaped.
const QString kDelimiterStart = QStringLiteral(" ::");
const QString kColon = QStringLiteral(":");
const QString kEscapedColon = QStringLiteral("&colon;");
const char* const kDateTimeFormat = "ddd MMM d yyyy hh:mm:ss.zzz";

// The C locale's names, so a line reads the same in every language.
const char* const kDayNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

void AppendNumber(QByteArray& out, int value, int digits)
{
    char buffer[16];
    int length = 0;
    unsigned int rest = unsigned(value < 0 ? -value : value);
    do {
        buffer[length++] = char('0' + rest % 10);
        rest /= 10;
    } while (rest > 0 && length < int(sizeof(buffer)));
    while (length < digits && length < int(sizeof(buffer)))
        buffer[length++] = '0';
    if (value < 0)
        out.append('-');
    while (length > 0)
        out.append(buffer[--length]);
}

} // namespace

QString EscapeEventlogCharacters(const QString& text)
{
    QString escaped = text;
    escaped.replace(kAmpersand, kEscapedAmpersand);
    escaped.replace(kDelimiter, kEscapedDelimiter);
    if (escaped.endsWith(kDelimiterStart)) {
        escaped.chop(1);
        escaped.append(kEscapedColon);
    }
    return escaped;
}

QString UnescapeEventlogCharacters(const QString& text)
{
    QString unescaped = text;
    unescaped.replace(kEscapedDelimiter, kDelimiter);
    unescaped.replace(kEscapedColon, kColon);
    unescaped.replace(kEscapedAmpersand, kAmpersand);
    return unescaped;
}

namespace {

// Written by hand rather than through QLocale: the log server formats thousands of lines for one
// list, and this is the same text at a fraction of the cost, straight into the caller's buffer.
void AppendEventDateTime(QByteArray& text, const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return;
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    text.append(kDayNames[date.dayOfWeek() - 1]);
    text.append(' ');
    text.append(kMonthNames[date.month() - 1]);
    text.append(' ');
    AppendNumber(text, date.day(), 1);
    text.append(' ');
    AppendNumber(text, date.year(), 4);
    text.append(' ');
    AppendNumber(text, time.hour(), 2);
    text.append(':');
    AppendNumber(text, time.minute(), 2);
    text.append(':');
    AppendNumber(text, time.second(), 2);
    text.append('.');
    AppendNumber(text, time.msec(), 3);
}

// Whether the text needs escaping: it holds "&" or " :: ", or ends in " ::".
bool NeedsEscaping(const char* text)
{
    const size_t length = std::strlen(text);
    return std::strchr(text, '&') != nullptr || std::strstr(text, " :: ") != nullptr ||
           (length >= 3 && std::strcmp(text + length - 3, " ::") == 0);
}

} // namespace

QByteArray FormatEventDateTime(const QDateTime& dateTime)
{
    QByteArray text;
    text.reserve(28);
    AppendEventDateTime(text, dateTime);
    return text;
}

void AppendEventLine(QByteArray& lines, const sTraceEvent& event)
{
    AppendEventDateTime(lines, event.mDateTime);
    lines.append(" :: ");
    // Most texts need no escaping: they are copied as they are.
    if (NeedsEscaping(event.mText))
        lines.append(EscapeEventlogCharacters(QString::fromUtf8(event.mText)).toUtf8());
    else
        lines.append(event.mText);
    lines.append(" :: ");
    AppendNumber(lines, event.mLevel, 1);
    lines.append(" :: ");
    AppendNumber(lines, event.mValue, 1);
    lines.append('\n');
}

void ParseEventLine(const QString& line, sTraceEvent& event)
{
    const QVector<QStringRef> parts = line.splitRef(kDelimiter, Qt::KeepEmptyParts);
    if (parts.size() < 2 || parts.size() > 4) {
        event.SetText("");
        return;
    }
    event.mDateTime = QLocale::c().toDateTime(parts[0].toString(), QString::fromLatin1(kDateTimeFormat));
    event.SetText(UnescapeEventlogCharacters(parts[1].toString()).toUtf8());
    event.mLevel = parts.size() > 2 ? parts[2].toInt() : 0;
    event.mValue = parts.size() > 3 ? parts[3].toInt() : -1;
}

QTextStream& operator<<(QTextStream& stream, const sTraceEvent& event)
{
    QByteArray line;
    AppendEventLine(line, event);
    line.chop(1);
    stream << QString::fromUtf8(line) << Qt::endl;
    return stream;
}

QTextStream& operator>>(QTextStream& stream, sTraceEvent& event)
{
    ParseEventLine(stream.readLine(), event);
    return stream;
}
