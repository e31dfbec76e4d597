#include "Surface/Core/ShowManagement/SignalGeneratorArchiverRestorer.h"

#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/ShowManagement/MemberTextFile.h"

#include <QTextStream>

#include <array>

cSignalGeneratorArchiverRestorer::cSignalGeneratorArchiverRestorer(const char* rackPrefix,
                                                                   cStageBoxDiscoveryObjectBase& rackDiscovery)
    : cRecordArchiverRestorer(kObjectName, std::string(rackPrefix) + kTargetName,
                              {"cSignalGeneratorArchiverRestorer", QStringLiteral("SignalGenerator"),
                               QStringLiteral("SignalGenerator.dat"), 7, false})
    , mRackDiscovery(rackDiscovery)
{
}

void cSignalGeneratorArchiverRestorer::WriteRecord(QTextStream& out, const QByteArray& record)
{
    cRecordArchiverRestorer::WriteRecord(out, record);
    for (int assign = 0; assign < kAssignFlags; ++assign)
        out << FlagText(mRackDiscovery.GetSigGenAssign(UBYTE(assign))) << '\n';
}

bool cSignalGeneratorArchiverRestorer::SetStatus(cMemberLineReader& reader)
{
    // The whole file is read before anything is sent: a file longer than its form changes
    // nothing. A missing flag line reads as empty, so off.
    const QByteArray record = ParseRecordLine(reader.ReadLine());
    std::array<bool, kAssignFlags> assigns{};
    for (bool& assign : assigns)
        assign = IsTrueLine(reader.ReadLine());
    if (reader.IsSpoiled() || record.size() > Form().mLongestRecord || reader.HasMoreLines())
        return false;
    SendRecord(record);
    for (int assign = 0; assign < kAssignFlags; ++assign)
        mRackDiscovery.SetSigGenAssign(UBYTE(assign), assigns[size_t(assign)]);
    return true;
}
