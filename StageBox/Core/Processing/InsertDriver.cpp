#include "StageBox/Core/Processing/InsertDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/Hardware/FPGAAudioProc.h"
#include "StageBox/Core/Processing/InsertNetObject.h"

namespace {

// Send +12.041 dB, or +0.255 dB into a -10 dBV device.
constexpr ULONG kInsertSendLevel = 0x40000000;
constexpr ULONG kInsertSendLevelMinus10dBV = 276439356;
constexpr ULONG kInsertUnity = 0x10000000;
// Return per level mode: -12.041, -16.257 and -4.216 dB.
constexpr ULONG kInsertReturnLevels[cInsertNetObject::kNumberOfLevelModes] = {0x4000000, 41302837, 165211349};

} // namespace

cInsertDriver::cInsertDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                             UWORD sendAddress, UWORD returnAddress, UWORD bypassAddress, bool loadDefaults)
    : mProcessor(processor)
    , mSendAddress(sendAddress)
    , mReturnAddress(returnAddress)
    , mBypassAddress(bypassAddress)
{
    SetAudioObject(new cInsertNetObject(name, *this, storage, loadDefaults));
}

cInsertDriver::~cInsertDriver()
{
    DestroyAudioObject();
}

cInsertNetObject* cInsertDriver::GetInsert() const
{
    return static_cast<cInsertNetObject*>(GetAudioObject());
}

void cInsertDriver::AssignInsert(bool assigned, bool internalReturn)
{
    if (GetInsert() != nullptr)
        GetInsert()->SetAssigned(assigned, internalReturn);
}

void cInsertDriver::Reset()
{
    if (GetInsert() != nullptr)
        GetInsert()->Reset();
}

void cInsertDriver::SetRecallFilter(bool safe)
{
    if (GetInsert() != nullptr)
        GetInsert()->SetRecallFilter(safe);
}

void cInsertDriver::MuteReturn(SWORD gain)
{
    if (mProcessor == nullptr)
        return;
    const ULONG word = ULONG(COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0));
    mProcessor->SetAttenuationCoefficient(mReturnAddress, word);
    mProcessor->SetAttenuationCoefficient(mBypassAddress, word);
}

void cInsertDriver::SetBypassAndLevel(bool assigned, bool bypassed, UBYTE levelMode)
{
    if (mProcessor == nullptr)
        return;
    if (levelMode >= cInsertNetObject::kNumberOfLevelModes) {
        DebugErrTrace(TRACE_HERE, "Unknown insert level mode %d", int(levelMode));
        return;
    }
    const ULONG send = levelMode == ILM_MINUS_10_DBV ? kInsertSendLevelMinus10dBV : kInsertSendLevel;
    // Bypassed, the send still feeds the device in the loop; only the return is switched.
    const bool in = assigned && !bypassed;
    mProcessor->SetAttenuationCoefficient(mReturnAddress, in ? kInsertReturnLevels[levelMode] : 0);
    mProcessor->SetAttenuationCoefficient(mBypassAddress, in ? 0 : kInsertUnity);
    mProcessor->SetAttenuationCoefficient(mSendAddress, send);
}
