#pragma once

#include "QRVCommon/EventLog/TraceEvent.h"

#include <QByteArray>
#include <QString>

class QTextStream;

// The text form of an event, one line of the log file and of the log server's messages:
//   Tue Dec 15 2026 21:54:46.123 :: text :: level :: value
// Day and month names are the C locale's. In the text "&" is written "&amp;" and " :: "
// "&delim;", so a line always splits into its four fields, and a line break or other control
// character "&#" code ";" ("&#10;"), so a text, whatever it holds, stays one line.

QString EscapeEventlogCharacters(const QString& text);
QString UnescapeEventlogCharacters(const QString& text);

// "ddd MMM d yyyy hh:mm:ss.zzz" in the C locale; empty for an invalid date-time.
QByteArray FormatEventDateTime(const QDateTime& dateTime);
// Appends the event's line, with its line end, as UTF-8.
void AppendEventLine(QByteArray& lines, const sTraceEvent& event);
// Reads one line (without its line end) into the event. Two to four fields set the date-time,
// the text, the level (0 when missing) and the value (-1 when missing); any other number of
// fields sets only the text, to empty.
void ParseEventLine(const QString& line, sTraceEvent& event);

QTextStream& operator<<(QTextStream& stream, const sTraceEvent& event);
QTextStream& operator>>(QTextStream& stream, sTraceEvent& event);
