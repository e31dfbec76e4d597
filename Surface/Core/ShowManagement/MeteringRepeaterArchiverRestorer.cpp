#include "Surface/Core/ShowManagement/MeteringRepeaterArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "Surface/Core/ShowManagement/MemberTextFile.h"

#include <QStringList>
#include <QTextStream>

namespace {

UWORD WordAt(const QByteArray& record, int offset)
{
    return UWORD(UBYTE(record[offset]) << 8 | UBYTE(record[offset + 1]));
}

} // namespace

cMeteringRepeaterArchiverRestorer::cMeteringRepeaterArchiverRestorer()
    : cRecordArchiverRestorer(kObjectName, kTargetName,
                              {"cMeteringRepeaterArchiverRestorer", QStringLiteral("MeteringRepeater"),
                               QStringLiteral("MeteringRepeater.dat"), kRecordLength, true})
{
}

void cMeteringRepeaterArchiverRestorer::WriteRecord(QTextStream& out, const QByteArray& record)
{
    // The repeater's record is always whole; a shorter one is written as zeros.
    QByteArray whole = record;
    whole.resize(kRecordLength);
    for (int index = record.size(); index < kRecordLength; ++index)
        whole[index] = 0;
    out << int(UBYTE(whole[0])) << ',' << WordAt(whole, 1) << ',' << WordAt(whole, 3) << ',' << WordAt(whole, 5) << ",\n";
}

bool cMeteringRepeaterArchiverRestorer::SetStatus(cMemberLineReader& reader)
{
    const QStringList parts = reader.ReadLine().split(QLatin1Char(','));
    // Parts after the fourth are not read; a file with lines after the record is refused like
    // every record member's.
    if (reader.IsSpoiled() || reader.HasMoreLines())
        return false;
    if (parts.size() < 4) {
        DebugErrTrace(TRACE_HERE, "Datalist is missing Data - number of items = %d", int(parts.size()));
        return true;
    }
    QByteArray record(kRecordLength, '\0');
    record[0] = char(UBYTE(parts[0].trimmed().toInt()));
    for (int value = 1; value < 4; ++value) {
        const UWORD word = UWORD(parts[value].trimmed().toInt());
        record[value * 2 - 1] = char(word >> 8);
        record[value * 2] = char(word & 0xFF);
    }
    SendRecord(record);
    return true;
}

void cMeteringRepeaterArchiverRestorer::RestoreWithoutFile()
{
    if (IsTargetFound())
        SendToTarget(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, QByteArray());
}
