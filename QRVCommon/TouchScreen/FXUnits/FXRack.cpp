#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"

#include <cstdio>

cFXRack::cFXRack(cAudioSendReceivePointManager* pointManager)
    : mPointManager(pointManager)
{
    for (int n = 0; n < kNumberOfFXUnits; ++n) {
        char name[16];
        std::snprintf(name, sizeof(name), "FX Unit %02d", n + 1);
        cMessagesPollLocker lock;
        mFXUnits[n] = new cFXUnit(UBYTE(n), name, pointManager);
    }
}

cFXRack::~cFXRack()
{
    for (cFXUnit*& unit : mFXUnits) {
        cMessagesPollLocker lock;
        delete unit;
        unit = nullptr;
    }
}

void cFXRack::CreateAssignments(const char* hostName)
{
    for (cFXUnit* unit : mFXUnits)
        unit->CreateAssignments(hostName);
}

void cFXRack::ReCheckIfDualMonoInsert()
{
    for (cFXUnit* unit : mFXUnits)
        unit->ReCheckIfDualMonoInsert();
}

cFXUnit* cFXRack::GetFXUnit(UBYTE n) const
{
    // Refused: a number past the last unit would read beyond the array.
    if (n >= kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "FX unit %d out of range", int(n));
        return nullptr;
    }
    return mFXUnits[n];
}
