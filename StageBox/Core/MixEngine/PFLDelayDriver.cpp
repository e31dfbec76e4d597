#include "StageBox/Core/MixEngine/PFLDelayDriver.h"

#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"

namespace {

constexpr ULONG kPFLDelayMuteAddress = 0x8AA;
constexpr ULONG kPFLDelayLineAddress = 0x1050;
constexpr ULONG kPFLDelayUnity = 0x7FFFFF;

} // namespace

cPFLDelayDriver::cPFLDelayDriver(UBYTE line, cDSPM5637x* dsp)
    : mLine(line)
    , mSecondLine(UWORD(line + 2))
    , mDSP(dsp)
{
}

cPFLDelayDriver::~cPFLDelayDriver()
{
    DestroyAudioObject();
}

void cPFLDelayDriver::MuteDelay(GAIN gain)
{
    if (mDSP != nullptr)
        mDSP->WriteULONGYMem(kPFLDelayMuteAddress + mLine, ULONG(COEFF_LOOKUP.GetCoeffSd23(gain, 0, 0)));
}

void cPFLDelayDriver::UnMuteDelay()
{
    if (mDSP != nullptr)
        mDSP->WriteULONGYMem(kPFLDelayMuteAddress + mLine, kPFLDelayUnity);
}

// The two words always add up to samples + 2: the first line takes all it can, the second the
// rest, each at least one sample.
void cPFLDelayDriver::SetDelay(UWORD samples)
{
    if (mDSP == nullptr)
        return;
    ULONG first = ULONG(samples) + 1;
    ULONG second = 1;
    if (samples >= kLongestLine) {
        first = kLongestLine;
        second = ULONG(samples) - (kLongestLine - 1) + 1;
    }
    mDSP->WriteULONGXMem(kPFLDelayLineAddress + mLine, first);
    mDSP->WriteULONGXMem(kPFLDelayLineAddress + mSecondLine, second);
}
