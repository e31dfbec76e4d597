#include "StageBox/Core/Processing/GateDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/Processing/Gate.h"

namespace {

constexpr int kGateDriverUpperThresholdReference = 7690;
constexpr int kGateDriverLowerThresholdReference = 8458;
constexpr ULONG kGateDriverUnity = 0x10000000;

ULONG GateDriverGain(GAIN gain)
{
    return ULONG(COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0));
}

} // namespace

cGateDriver::cGateDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* fpga,
                         const sGateParamAddressList& addresses)
    : mFPGA(fpga)
    , mAddresses(addresses)
{
    SetAudioObject(new cGate(name, *this, storage));
}

cGateDriver::~cGateDriver()
{
    DestroyAudioObject();
}

cGate* cGateDriver::GetGate() const
{
    return static_cast<cGate*>(GetAudioObject());
}

void cGateDriver::Reset()
{
    if (GetGate() != nullptr)
        GetGate()->Reset();
}

void cGateDriver::SetRecallFilter(bool safe)
{
    if (GetGate() != nullptr)
        GetGate()->SetRecallFilter(safe);
}

void cGateDriver::Write(UWORD address, ULONG word)
{
    if (mFPGA != nullptr)
        mFPGA->WriteCoefficientMemory(address, word);
}

void cGateDriver::ChangeThreshold(GAIN threshold)
{
    Write(mAddresses.mUpperThreshold, GateDriverGain(GAIN(threshold - kGateDriverUpperThresholdReference)));
    Write(mAddresses.mLowerThreshold, GateDriverGain(GAIN(threshold - kGateDriverLowerThresholdReference)));
}

void cGateDriver::ChangeDepth(UBYTE type, GAIN depth)
{
    const ULONG attenuation = GateDriverGain(GAIN(-depth));
    switch (type) {
    case GT_GATE:
        Write(mAddresses.mDepthA, kGateDriverUnity);
        Write(mAddresses.mDepthB, attenuation);
        return;
    case GT_DUCKER:
        Write(mAddresses.mDepthA, attenuation);
        Write(mAddresses.mDepthB, kGateDriverUnity);
        return;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled Tpye: %d", int(type));
    }
}

void cGateDriver::ChangeAttack(ULONG coefficient)
{
    Write(mAddresses.mAttack, coefficient);
}

void cGateDriver::ChangeHold(ULONG samples)
{
    Write(mAddresses.mHold, samples << 4);
}

void cGateDriver::ChangeRelease(ULONG coefficient)
{
    Write(mAddresses.mRelease, coefficient);
}

void cGateDriver::ChangeBypass(bool in)
{
    Write(mAddresses.mIn, in ? kGateDriverUnity : 0);
}
