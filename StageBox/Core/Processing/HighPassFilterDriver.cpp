#include "StageBox/Core/Processing/HighPassFilterDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/Processing/HighPassFilter.h"

cHighPassFilterDriver::cHighPassFilterDriver(const char* name, cNonVolatileStorageManager& storage,
                                             cFPGAAudioProc* fpga, UWORD coefficientBase,
                                             const sInputFlagAddressList& flags, UBYTE channel)
    : mFPGA(fpga)
    , mCoefficientBase(coefficientBase)
    , mFlags(flags)
    , mChannel(channel)
{
    SetAudioObject(new cHighPassFilter(name, *this, storage));
}

cHighPassFilterDriver::~cHighPassFilterDriver()
{
    DestroyAudioObject();
}

cHighPassFilter* cHighPassFilterDriver::GetHighPassFilter() const
{
    return static_cast<cHighPassFilter*>(GetAudioObject());
}

void cHighPassFilterDriver::Reset()
{
    if (GetHighPassFilter() != nullptr)
        GetHighPassFilter()->Reset();
}

void cHighPassFilterDriver::SetRecallFilter(bool safe)
{
    if (GetHighPassFilter() != nullptr)
        GetHighPassFilter()->SetRecallFilter(safe);
}

void cHighPassFilterDriver::UpdateCoefficients(const ULONG words[10])
{
    if (mFPGA == nullptr) {
        DebugErrTrace(TRACE_HERE, "No audio processing device specified");
        return;
    }
    for (int k = 0; k < 2; ++k) {
        const ULONG* w = words + 5 * k;
        mFPGA->WriteOneBiquad(UWORD(mCoefficientBase + 5 * k), w[0], w[1], w[2], w[3], w[4]);
    }
}

void cHighPassFilterDriver::SetBypassState(bool on)
{
    if (mFPGA == nullptr) {
        DebugErrTrace(TRACE_HERE, "No audio processing device specified");
        return;
    }
    mFPGA->SetFlagMemory(mChannel, mFlags.mHighPassBypass, on);
}
