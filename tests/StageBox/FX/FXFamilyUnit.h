#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManager.h"
#include "tests/support/TemporaryStorageFile.h"

#include <memory>

// The family handler of a program and the driver's family operations, run on a unit the test or
// benchmark keeps (a recorder): a driver made over that unit, whose unit object dispatches the
// parameters and constants as the rack does. No messaging runs: the unit object is never
// registered and its links are dropped (traced).
class cFXFamilyUnit
{
public:
    explicit cFXFamilyUnit(cFXUnitAccess& unit);
    ~cFXFamilyUnit();

    cFXFamilyUnit(const cFXFamilyUnit&) = delete;
    cFXFamilyUnit& operator=(const cFXFamilyUnit&) = delete;

    // One parameter of the unit's program, as the unit hands it to its family; a program with
    // constants only takes it up without a handler.
    void ProcessParameter(sIFXCCParameter parameter);
    // The constants of the program's DSP configuration.
    void ConstIni();

    cFXManagerDriver& Driver() { return *mDriver; }
    cFXManagerNetObject& NetObject() { return *mDriver->GetNetObject(); }

    // A program with a family handler or constants of its own.
    static bool HasFamily(ULONG program);

private:
    cFXUnitAccess& mUnit;
    cTemporaryStorageFile mFile;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cFXManagerDriver> mDriver;
};
