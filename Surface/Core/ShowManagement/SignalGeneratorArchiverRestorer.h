#pragma once

#include "Surface/Core/ShowManagement/RecordArchiverRestorer.h"

class cStageBoxDiscoveryObjectBase;

// The rack's signal generator in a show: the record of the rack's "Signal Generator Manager"
// (version, signal type, frequency, gain, mute) in "SignalGenerator/SignalGenerator.dat", followed
// by the 64 signal generator assign flags as the surface keeps them in the rack's discovery
// object, one "true" or "false" per line.
class cSignalGeneratorArchiverRestorer final : public cRecordArchiverRestorer
{
public:
    static constexpr const char* kObjectName = "Signal Generator Archiver Restorer";
    static constexpr const char* kTargetName = "Signal Generator Manager";
    static constexpr int kAssignFlags = 64;

    cSignalGeneratorArchiverRestorer(const char* rackPrefix, cStageBoxDiscoveryObjectBase& rackDiscovery);

protected:
    void WriteRecord(QTextStream& out, const QByteArray& record) override;
    bool SetStatus(cMemberLineReader& reader) override;
    const char* UnreadableFileTrace() const override { return "Unable to open file"; }

private:
    cStageBoxDiscoveryObjectBase& mRackDiscovery;
};
