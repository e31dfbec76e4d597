#include "fuzz/QRVCommon/EventLog/EventLogLineFuzzEntry.h"

#include "QRVCommon/EventLog/EventLogText.h"
#include "QRVCommon/EventLog/TraceEvent.h"

#include <QByteArray>
#include <QString>

#include <cstring>

namespace {

sTraceEvent ReadLine(const QByteArray& bytes)
{
    QByteArray line = bytes;
    const int end = line.indexOf('\n');
    if (end >= 0)
        line.truncate(end);
    if (line.endsWith('\r'))
        line.chop(1);
    sTraceEvent event;
    ParseEventLine(QString::fromUtf8(line), event);
    return event;
}

} // namespace

bool RunEventLogLineFuzzInput(const UBYTE* data, size_t size)
{
    const sTraceEvent first = ReadLine(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    QByteArray written;
    AppendEventLine(written, first);
    const sTraceEvent second = ReadLine(written);
    return first.mDateTime == second.mDateTime && std::strcmp(first.mText, second.mText) == 0 &&
           first.mLevel == second.mLevel && first.mValue == second.mValue;
}
