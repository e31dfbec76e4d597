#include "QRVCommon/EventLog/EventLogText.h"

#include <QLocale>
#include <QTextStream>
#include <QVector>

namespace {

const QString kDelimiter = QStringLiteral(" :: ");
const QString kEscapedDelimiter = QStringLiteral("&delim;");
const QString kAmpersand = QStringLiteral("&");
const QString kEscapedAmpersand = QStringLiteral("&amp;");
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
    return escaped;
}

QString UnescapeEventlogCharacters(const QString& text)
{
    QString unescaped = text;
    unescaped.replace(kEscapedDelimiter, kDelimiter);
    unescaped.replace(kEscapedAmpersand, kAmpersand);
    return unescaped;
}

QByteArray FormatEventDateTime(const QDateTime& dateTime)
{
    QByteArray text;
    if (!dateTime.isValid())
        return text;
    // Written by hand rather than through QLocale: the log server formats thousands of lines
    // for one list, and this is the same text at a fraction of the cost.
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    text.reserve(28);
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
    return text;
}

void AppendEventLine(QByteArray& lines, const sTraceEvent& event)
{
    lines.append(FormatEventDateTime(event.mDateTime));
    lines.append(" :: ");
    const QByteArray text(event.mText);
    // Most texts hold neither "&" nor " :: ": they are copied as they are.
    if (text.contains('&') || text.contains(" :: "))
        lines.append(EscapeEventlogCharacters(QString::fromUtf8(text)).toUtf8());
    else
        lines.append(text);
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
