#pragma once

#include "Surface/Core/ShowManagement/MirrorArchiverRestorer.h"

// The processing order (parametric EQ before or after the compressor) of each of the 128 inputs,
// mirrored from the rack's "Processing Ordering Select, Input Channel %02d" objects and kept in
// "ProcessingOrdering/InputProcessingOrdering.dat".
class cProcessingOrderingArchiverRestorer final : public cFlagMirrorArchiverRestorer
{
public:
    static constexpr const char* kObjectName = "Processing Ordering Archiver Restorer";
    static constexpr int kInputs = 128;

    explicit cProcessingOrderingArchiverRestorer(const char* rackPrefix);

    void InformOtherObjectsOfNewProcessingOrdering(UBYTE value, UWORD parameter)
    {
        InformOtherObjectsOfNewFlag(value, parameter);
    }
};
