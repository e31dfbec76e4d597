#pragma once

#include "Surface/Core/ShowManagement/RecordArchiverRestorer.h"

// The rack's global metering sources in a show: the record of the rack's "Global Metering
// Sources" (version 3 and its three source settings) in
// "MeteringSourcesGlobal/MeteringSourcesGlobal.dat".
class cMeteringSourcesGlobalArchiverRestorer final : public cRecordArchiverRestorer
{
public:
    static constexpr const char* kObjectName = "Metering Sources Global Archiver Restorer";
    static constexpr const char* kTargetName = "Global Metering Sources";

    explicit cMeteringSourcesGlobalArchiverRestorer(const char* rackPrefix);
};
