#include "StageBox/Core/MixEngine/PFLDelayDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"

#include <cstdio>

namespace {

constexpr ULONG kPFLDelayMuteAddress = 0x8AA;
constexpr ULONG kPFLDelayLineAddress = 0x1050;
constexpr ULONG kPFLDelayUnity = 0x7FFFFF;

} // namespace

std::string cPFLDelayDriver::UnitName(UBYTE pflBus, UBYTE line)
{
    char name[32];
    std::snprintf(name, sizeof(name), "PFL %02d Delay %s", int(pflBus) + 1, line == 0 ? "Left" : "Right");
    return name;
}

cPFLDelayDriver::cPFLDelayDriver(UBYTE pflBus, UBYTE line, cDSPM5637x* dsp, cNonVolatileStorageManager& storage,
                                 bool loadDefaults)
    : cDelayDriver(UnitName(pflBus, line).c_str(), pflBus, line, storage, loadDefaults)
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
        mDSP->WriteULONGYMem(kPFLDelayMuteAddress + GetLine(), ULONG(COEFF_LOOKUP.GetCoeffSd23(gain, 0, 0)));
}

void cPFLDelayDriver::UnMuteDelay()
{
    if (mDSP != nullptr)
        mDSP->WriteULONGYMem(kPFLDelayMuteAddress + GetLine(), kPFLDelayUnity);
}

// Each line holds its length plus one: the first line takes all it can, the second the rest.
void cPFLDelayDriver::SetDelay(UWORD samples)
{
    if (samples > kLongestDelay) {
        DebugErrTrace(TRACE_HERE, "PFL delay of %d samples refused: the lines hold %d", int(samples), int(kLongestDelay));
        return;
    }
    if (mDSP == nullptr)
        return;
    ULONG first = ULONG(samples) + 1;
    ULONG second = 1;
    if (samples >= kLongestLine) {
        first = kLongestLine;
        second = ULONG(samples) - (kLongestLine - 1) + 1;
    }
    mDSP->WriteULONGXMem(kPFLDelayLineAddress + GetLine(), first);
    mDSP->WriteULONGXMem(kPFLDelayLineAddress + mSecondLine, second);
}
