#pragma once

#include "Surface/Core/ShowManagement/RecordArchiverRestorer.h"

// The direction of a word clock BNC connector in a show: the record of the surface's "Surface
// Word Clock BNC controller" or of the rack's "StageBox Word Clock BNC controller" (version 1 and
// the direction flag). Both instances share "WordClockBNCController", each with a file of its
// own; the surface's is restored by a partial recall too.
class cWordClockBNCControllerArchiverRestorer final : public cRecordArchiverRestorer
{
public:
    static constexpr const char* kSurfaceTargetName = "Surface Word Clock BNC controller";
    static constexpr const char* kRackTargetName = "StageBox Word Clock BNC controller";

    // The rack's prefix is used only by the rack's instance.
    cWordClockBNCControllerArchiverRestorer(const char* ownName, bool surface, const char* rackPrefix);
};
