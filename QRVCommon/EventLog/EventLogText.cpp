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
// Characters that would break a line, or that a reader of the file would take for more than a
// letter, are written as "&#" decimal code ";": the controls (the tab excepted: every error line
// has always carried one before its source location, and it breaks nothing), delete, the C1
// controls and the Unicode line and paragraph separators.
bool IsEscapedControl(ushort code)
{
    return (code < 0x20 && code != '\t') || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

// The length of the escaped control at the start of text ("&#10;" is 5), or 0 when it starts
// with none.
int EscapedControlLength(const QStringRef& text)
{
    if (!text.startsWith(QLatin1String("&#")))
        return 0;
    int end = 2;
    while (end < text.size() && end < 7 && text.at(end).isDigit() && text.at(end).unicode() < 0x80)
        ++end;
    if (end == 2 || end >= text.size() || text.at(end) != QLatin1Char(';'))
        return 0;
    bool number = false;
    const uint code = text.mid(2, end - 2).toUInt(&number);
    // A NUL would end the text where it stands: never written, never read.
    return number && code != 0 && code <= 0xFFFF && IsEscapedControl(ushort(code)) ? end + 1 : 0;
}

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
    // After the ampersands: the "&" of these escapes is not the text's own.
    for (int index = 0; index < escaped.size(); ++index) {
        const ushort code = escaped.at(index).unicode();
        if (!IsEscapedControl(code))
            continue;
        const QString number = QStringLiteral("&#") + QString::number(code) + QLatin1Char(';');
        escaped.replace(index, 1, number);
        index += number.size() - 1;
    }
    if (escaped.endsWith(kDelimiterStart)) {
        escaped.chop(1);
        escaped.append(kEscapedColon);
    }
    return escaped;
}

QString UnescapeEventlogCharacters(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    // One pass, each "&" read once: a text's own "&", written "&amp;", never starts another
    // escape. The files of earlier versions hold only "&amp;", "&delim;" and "&colon;", which
    // read as they always have.
    QString unescaped;
    unescaped.reserve(text.size());
    int index = 0;
    while (index < text.size()) {
        const QChar character = text.at(index);
        if (character != QLatin1Char('&')) {
            unescaped.append(character);
            ++index;
            continue;
        }
        const QStringRef rest = text.midRef(index);
        if (rest.startsWith(kEscapedAmpersand)) {
            unescaped.append(kAmpersand);
            index += kEscapedAmpersand.size();
        } else if (rest.startsWith(kEscapedDelimiter)) {
            unescaped.append(kDelimiter);
            index += kEscapedDelimiter.size();
        } else if (rest.startsWith(kEscapedColon)) {
            unescaped.append(kColon);
            index += kEscapedColon.size();
        } else if (const int length = EscapedControlLength(rest)) {
            unescaped.append(QChar(ushort(rest.mid(2, length - 3).toUInt())));
            index += length;
        } else {
            unescaped.append(character);
            ++index;
        }
    }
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

// Whether the text, UTF-8, needs escaping: it holds "&", " :: " or a character that
// IsEscapedControl names, or ends in " ::".
bool NeedsEscaping(const char* text)
{
    const size_t length = std::strlen(text);
    if (std::strchr(text, '&') != nullptr || std::strstr(text, " :: ") != nullptr ||
        (length >= 3 && std::strcmp(text + length - 3, " ::") == 0))
        return true;
    for (size_t index = 0; index < length; ++index) {
        const auto byte = static_cast<unsigned char>(text[index]);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
            return true;
        const auto next = static_cast<unsigned char>(text[index + 1]);
        // U+0080 … U+009F, and U+2028 and U+2029.
        if (byte == 0xC2 && next >= 0x80 && next <= 0x9F)
            return true;
        if (byte == 0xE2 && next == 0x80 && index + 2 < length &&
            (static_cast<unsigned char>(text[index + 2]) == 0xA8 || static_cast<unsigned char>(text[index + 2]) == 0xA9))
            return true;
    }
    return false;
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
