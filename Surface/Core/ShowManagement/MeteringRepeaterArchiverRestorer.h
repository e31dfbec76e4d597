#pragma once

#include "Surface/Core/ShowManagement/RecordArchiverRestorer.h"

// The display ballistics of the local "Metering Repeater" in a show: its record (version, attack
// step, decay step, peak hold time) in "MeteringRepeater/MeteringRepeater.dat" as four numbers,
// the three ballistics as whole 16-bit values. A show without the file gives the repeater its
// default ballistics. Restored last, after the show's current settings.
class cMeteringRepeaterArchiverRestorer final : public cRecordArchiverRestorer
{
public:
    static constexpr const char* kObjectName = "Metering Repeater Archive Restorer";
    static constexpr const char* kTargetName = "Metering Repeater";
    static constexpr int kRecordLength = 7;

    cMeteringRepeaterArchiverRestorer();

protected:
    void WriteRecord(QTextStream& out, const QByteArray& record) override;
    bool SetStatus(cMemberLineReader& reader) override;
    void RestoreWithoutFile() override;
};
