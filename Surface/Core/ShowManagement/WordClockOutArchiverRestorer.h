#pragma once

#include "Surface/Core/ShowManagement/RecordArchiverRestorer.h"

// The rack's word clock output in a show: the record of the rack's "Word Clock Out" (version 1
// and the output setting) in "WordClockOut/WordClockOut.dat".
class cWordClockOutArchiverRestorer final : public cRecordArchiverRestorer
{
public:
    static constexpr const char* kObjectName = "Word Clock Out Archiver Restorer";
    static constexpr const char* kTargetName = "Word Clock Out";

    explicit cWordClockOutArchiverRestorer(const char* rackPrefix);
};
