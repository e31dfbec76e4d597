#pragma once

#include "Surface/Core/ShowManagement/MirrorArchiverRestorer.h"

// Whether each of the 128 inputs has its preamp trim on the surface, mirrored from the rack's
// "PreAmp Option Manager" and kept in "PreAmpOption/PreAmpOption.dat".
class cPreAmpOptionArchiverRestorer final : public cFlagMirrorArchiverRestorer
{
public:
    static constexpr const char* kObjectName = "PreAmp Option Archiver Restorer";
    static constexpr const char* kHolderName = "PreAmp Option Manager";
    static constexpr int kInputs = 128;

    explicit cPreAmpOptionArchiverRestorer(const char* rackPrefix);

    void InformOtherObjectsOfNewPreAmpOptionSetting(UBYTE value, UWORD parameter)
    {
        InformOtherObjectsOfNewFlag(value, parameter);
    }
};
