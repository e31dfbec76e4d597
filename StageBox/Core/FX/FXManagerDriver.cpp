#include "StageBox/Core/FX/FXManagerDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/FX/FXManager.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"

#include <cstdio>

namespace {

constexpr ULONG kReturnUnmuted = 0x7FFFFF;
constexpr GAIN kGainOff = -32767;

// Region words handed to the program through the configuration block, even unit then odd.
constexpr ULONG kRegionWords[2][sFXUnitAddresses::kNumberOfRegionWords] = {
    {0x2000, 0x4000, 0x4000, 0xC80, 0xD80, 0x1000, 0x1000},
    {0x2000, 0x6000, 0x8000, 0xD00, 0xDC0, 0x1800, 0x8000},
};

} // namespace

sFXUnitAddresses cFXManagerDriver::AddressesOf(UBYTE fxUnit)
{
    if (fxUnit >= kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "FX unit %d out of range", int(fxUnit));
        fxUnit = kNumberOfFXUnits - 1;
    }
    const bool odd = (fxUnit & 1) != 0;
    sFXUnitAddresses a;
    a.mParameterBase = odd ? 0x290 : 0x200;
    a.mRampBlock = odd ? 0x890 : 0x800;
    a.mConfigBlock = odd ? 0x270 : 0x240;
    a.mSecondRampBlock = odd ? 0x9B0 : 0x920;
    a.mReturnMute = odd ? 0x605 : 0x604;
    a.mDryWord = odd ? 0x610 : 0x60E;
    a.mWetWord = odd ? 0x611 : 0x60F;
    a.mProgramRunWord = odd ? 0x003 : 0x002;
    a.mBandBlock = odd ? 0x580 : 0x500;
    for (UBYTE i = 0; i < sFXUnitAddresses::kNumberOfRegionWords; ++i)
        a.mRegionWords[i] = kRegionWords[odd ? 1 : 0][i];
    // The four units of two neighbouring cores share the delay memory, a quarter each.
    a.mExternalRegionStart = 0x40000 + 0x40000 * ULONG(fxUnit % 4);
    a.mExternalRegionEnd = a.mExternalRegionStart + 0x20000;
    a.mExternalPointerWord = odd ? 0x058 : 0x057;
    a.mProgramCodeAddress = odd ? 3072 : 2048;
    return a;
}

cFXManagerDriver::cFXManagerDriver(cDSPM5637x* dsp, UBYTE fxUnit, cFXGlobalTapTempo* tapTempo,
                                   cNonVolatileStorageManager& storage, cMonitorManager* monitorManager)
    : mDSP(dsp)
    , mFXUnit(fxUnit)
    , mAddresses(AddressesOf(fxUnit))
{
    BypassWetDry(true);
    char name[32];
    std::snprintf(name, sizeof(name), "FX Manager %02d", int(fxUnit) + 1);
    mNetObject = new cFXManagerNetObject(name, this, dsp, fxUnit, tapTempo, storage, monitorManager);
    mUnit = mNetObject;
    SetAudioObject(mNetObject);
}

cFXManagerDriver::cFXManagerDriver(cFXUnitAccess& unit, cNonVolatileStorageManager& storage)
    : cFXManagerDriver(nullptr, unit.GetFXNum(), nullptr, storage, nullptr)
{
    mUnit = &unit;
}

cFXManagerDriver::~cFXManagerDriver()
{
    DestroyAudioObject();
    mNetObject = nullptr;
}

void cFXManagerDriver::SetRecallFilter(bool safe)
{
    if (mNetObject != nullptr)
        mNetObject->SetRecallFilter(safe);
}

bool cFXManagerDriver::GetRecallFilter() const
{
    return mNetObject != nullptr && mNetObject->GetRecallFilter();
}

void cFXManagerDriver::BypassWetDry(bool bypass)
{
    mWetDryBypassed = bypass;
    if (bypass) {
        (void)(WriteY(mAddresses.mDryWord, ULONG(COEFF_LOOKUP.GetCoeffSd23(kGainOff, 0, 0))) &&
               WriteY(mAddresses.mWetWord, ULONG(COEFF_LOOKUP.GetCoeffSd23(0, 0, 0))));
    } else if (mNetObject != nullptr) {
        mNetObject->RestoreWetDry();
    }
}

void cFXManagerDriver::WetDry(GAIN dry, GAIN wet)
{
    if (mWetDryBypassed)
        return;
    (void)(WriteY(mAddresses.mDryWord, ULONG(COEFF_LOOKUP.GetCoeffSd23(dry, 0, 0))) &&
           WriteY(mAddresses.mWetWord, ULONG(COEFF_LOOKUP.GetCoeffSd23(wet, 0, 0))));
}

bool cFXManagerDriver::WriteX(ULONG address, ULONG value)
{
    if (mDSP == nullptr)
        return false;
    mDSP->WriteULONGXMem(address, value);
    return true;
}

bool cFXManagerDriver::WriteY(ULONG address, ULONG value)
{
    if (mDSP == nullptr)
        return false;
    mDSP->WriteULONGYMem(address, value);
    return true;
}

ULONG cFXManagerDriver::ReadX(ULONG address) const
{
    return mDSP != nullptr ? mDSP->ReadULONGXMem(address) : 0;
}

ULONG cFXManagerDriver::ReadY(ULONG address) const
{
    return mDSP != nullptr ? mDSP->ReadULONGYMem(address) : 0;
}

void cFXManagerDriver::LoadDSPCode(const ULONG* image, ULONG address, UWORD count)
{
    if (mDSP == nullptr || image == nullptr)
        return;
    mDSP->LoadPMemConst(image, address, count);
}

ULONG cFXManagerDriver::GetDSPFXCodeUpdateStatus() const
{
    return ReadX(sFXUnitAddresses::kCodeUpdateStatusWord);
}

void cFXManagerDriver::SetDSPFXCodeUpdateStatus(ULONG value)
{
    WriteX(sFXUnitAddresses::kCodeUpdateStatusWord, value);
}

void cFXManagerDriver::BeginDSPFXCodeUpdate(UBYTE fxUnit)
{
    SetDSPFXCodeUpdateStatus(GetDSPFXCodeUpdateStatus() & ~(ULONG(1) << (fxUnit & 1)));
    WriteX(mAddresses.mExternalPointerWord, mAddresses.mExternalRegionStart);
}

void cFXManagerDriver::EndDSPFXCodeUpdate(UBYTE fxUnit)
{
    SetDSPFXCodeUpdateStatus(GetDSPFXCodeUpdateStatus() | (ULONG(1) << (fxUnit & 1)));
}

void cFXManagerDriver::MuteDSPFXReturn()
{
    WriteY(mAddresses.mReturnMute, 0);
}

void cFXManagerDriver::UnMuteDSPFXReturn()
{
    WriteY(mAddresses.mReturnMute, kReturnUnmuted);
}

void cFXManagerDriver::CleanRampedMemory()
{
    for (ULONG i = 0; i < sFXUnitAddresses::kRampBlockLength; ++i) {
        if (!(WriteY(mAddresses.mRampBlock + i, 0) && WriteX(mAddresses.mRampBlock + i, 0) &&
              WriteY(mAddresses.mSecondRampBlock + i, 0) && WriteX(mAddresses.mSecondRampBlock + i, 0)))
            return;
    }
}

eRampState cFXManagerDriver::NewOffsetRampState()
{
    const eFXProgramState state = mNetObject != nullptr ? mNetObject->GetIFXProgramState() : PROGRAM_LOADING;
    switch (state) {
    case PROGRAM_IDLE:
        mNetObject->EnableParameterLoadingIfIdle();
        mRampState = RAMP_STATE_FIRST;
        return mRampState;
    case PROGRAM_PARAMETER_LOADING:
        switch (mRampState) {
        case RAMP_STATE_FIRST:
            mRampState = RAMP_STATE_SECOND;
            return mRampState;
        case RAMP_STATE_SECOND:
            mRampState = RAMP_STATE_THIRD;
            return mRampState;
        case RAMP_STATE_THIRD:
            mRampState = RAMP_STATE_FOURTH;
            return mRampState;
        case RAMP_STATE_FOURTH:
            return RAMP_STATE_FINISHED;
        default:
            DebugErrTrace(TRACE_HERE, "Invalid RampState %d", int(mRampState));
            return RAMP_STATE_IMMEDIATE;
        }
    case PROGRAM_LOADING:
        return RAMP_STATE_IMMEDIATE;
    }
    DebugErrTrace(TRACE_HERE, "Unknown State");
    return RAMP_STATE_IMMEDIATE;
}
