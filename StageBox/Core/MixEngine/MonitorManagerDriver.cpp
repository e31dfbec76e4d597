#include "StageBox/Core/MixEngine/MonitorManagerDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/Hardware/FPGADynProc.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/FPGAMixProc.h"
#include "StageBox/Core/Hardware/FPGAMixer.h"
#include "StageBox/Core/MixEngine/MonitorManager.h"

namespace {

// Where in an input's and a mix's processing each channel point taps, by point (HPF to Comp);
// Insert Ret has no tap.
struct sMonitorDriverChannelOffsets
{
    ULONG mInput;
    ULONG mMix;
};

constexpr sMonitorDriverChannelOffsets kMonitorDriverChannelOffsets[] = {
    {384, 0},     // HPF
    {496, 0},     // LPF
    {48, 16},     // Preamp
    {80, 32},     // Trim
    {656, 0},     // Gate SCF
    {768, 0},     // Gate
    {0, 0},       // Insert Ret
    {816, 352},   // PEQ
    {0, 1872},    // GEQ
    {976, 2064},  // Comp SCF
    {1440, 2256}, // Comp
};

// Where in a dynamics unit each band point taps: MBC bands 1 to 4, then DynEQ bands 1 to 4.
constexpr ULONG kMonitorDriverBandOffsets[] = {1952, 1984, 2016, 2048, 2144, 2256, 2368, 2480};

} // namespace

cMonitorManagerDriver::cMonitorManagerDriver(cInputMixer* inputMixer, cFXMixerDriver* fxReturnMixerDriver,
                                             cMixMixer* mixMixer, cFXSendMixerDriver* fxSendMixerDriver,
                                             cFPGAInputProc* fpgaInputProc, cFPGAMixProc* fpgaMixProc,
                                             cFPGADynProc* fpgaDynProc, cFPGAMixer* fpgaMixer, cDSPManager* dspManager)
    : mFPGAInputProc(fpgaInputProc)
    , mFPGAMixProc(fpgaMixProc)
    , mFPGADynProc(fpgaDynProc)
    , mFPGAMixer(fpgaMixer)
    , mDSPManager(dspManager)
{
    mMonitorManager = new cMonitorManager(this, inputMixer, fxReturnMixerDriver, mixMixer, fxSendMixerDriver);
    SetAudioObject(mMonitorManager);
}

cMonitorManagerDriver::~cMonitorManagerDriver()
{
    DestroyAudioObject();
    mMonitorManager = nullptr;
}

UWORD cMonitorManagerDriver::ChannelWord(UBYTE channel)
{
    return UWORD(((channel % 8) * 32 + channel / 8) * 16);
}

ULONG cMonitorManagerDriver::FXTapAddress(UBYTE effectUnit, eMonitorSourcePoint point, UBYTE paflBus)
{
    const ULONG base = effectUnit % 2 == 0 ? kEvenUnitTapBase : kOddUnitTapBase;
    return base + (point - MSP_PT_1) + (paflBus == 1 ? 4 : 0);
}

bool cMonitorManagerDriver::GetListenChannels(UBYTE paflBus, UBYTE& first) const
{
    if (paflBus >= kNumberOfListenPointBuses) {
        DebugErrTrace(TRACE_HERE, "PAFL Number out of range for listen");
        return false;
    }
    first = UBYTE(2 * paflBus);
    return true;
}

void cMonitorManagerDriver::NewMonitorSettings(eAudioChannelType type, UBYTE a, UBYTE b, UBYTE effectUnit,
                                               eMonitorSourcePoint point, UBYTE paflBus)
{
    UBYTE first = 0;
    if (!GetListenChannels(paflBus, first))
        return;

    if (point == MSP_NONE) {
        if (mFPGAMixer != nullptr) {
            mFPGAMixer->SetListenOff(first);
            mFPGAMixer->SetListenOff(UBYTE(first + 1));
        }
        return;
    }

    if (IsFXMonitorSourcePoint(point)) {
        if (effectUnit >= kNumberOfFXUnits) {
            DebugErrTrace(TRACE_HERE, "Effects unit %d out of range for listen", int(effectUnit));
            return;
        }
        cDSPM5637x* dsp = mDSPManager != nullptr ? mDSPManager->GetFxDSP(UBYTE(effectUnit / 2)) : nullptr;
        if (dsp != nullptr)
            dsp->WriteULONGYMem(FXTapAddress(effectUnit, point, paflBus), kTapOn);
        return;
    }

    if (IsDynamicsMonitorSourcePoint(point)) {
        const ULONG offset = kMonitorDriverBandOffsets[point - MSP_MBC_BAND_1];
        if (mFPGADynProc != nullptr) {
            mFPGADynProc->WriteConstantsMemoryAsULONG(mFPGADynProc->GetListenUnitPtr(first), ChannelWord(a));
            mFPGADynProc->WriteConstantsMemoryAsULONG(mFPGADynProc->GetListenUnitPtr(UBYTE(first + 1)), ChannelWord(b));
            mFPGADynProc->WriteConstantsMemoryAsULONG(mFPGADynProc->GetListenPointPtr(first), offset);
            mFPGADynProc->WriteConstantsMemoryAsULONG(mFPGADynProc->GetListenPointPtr(UBYTE(first + 1)), offset);
        }
        if (mFPGAMixer != nullptr) {
            mFPGAMixer->SetListenOn(first, LST_DYNAMICS_PROCESSOR);
            mFPGAMixer->SetListenOn(UBYTE(first + 1), LST_DYNAMICS_PROCESSOR);
        }
        return;
    }

    if (!IsChannelMonitorSourcePoint(point)) {
        DebugErrTrace(TRACE_HERE, "Unknown Monitor Select Type");
        return;
    }
    cFPGAAudioProc* processor = nullptr;
    UWORD unitFirst = 0;
    UWORD unitSecond = 0;
    if (type == ACT_INPUT_CHANNEL && mFPGAInputProc != nullptr) {
        processor = mFPGAInputProc;
        unitFirst = mFPGAInputProc->GetListenUnitPtr(first);
        unitSecond = mFPGAInputProc->GetListenUnitPtr(UBYTE(first + 1));
    } else if (type == ACT_MIX_CHANNEL && mFPGAMixProc != nullptr) {
        processor = mFPGAMixProc;
        unitFirst = mFPGAMixProc->GetListenUnitPtr(first);
        unitSecond = mFPGAMixProc->GetListenUnitPtr(UBYTE(first + 1));
    } else if (type != ACT_INPUT_CHANNEL && type != ACT_MIX_CHANNEL) {
        return;
    }
    if (processor != nullptr) {
        processor->WriteConstantsMemoryAsULONG(unitFirst, ChannelWord(a));
        processor->WriteConstantsMemoryAsULONG(unitSecond, ChannelWord(b));
    }
    if (point == MSP_INSERT_RET)
        DebugErrTrace(TRACE_HERE, "Unknown Monitor Select Type");
    WriteChannelPoint(type, point, first);
}

// Both listen channels of the bus tap the channel processor at the point and feed the bus.
void cMonitorManagerDriver::WriteChannelPoint(eAudioChannelType type, eMonitorSourcePoint point, UBYTE first)
{
    const sMonitorDriverChannelOffsets& offsets = kMonitorDriverChannelOffsets[point - MSP_HPF];
    const bool input = type == ACT_INPUT_CHANNEL;
    const ULONG offset = input ? offsets.mInput : offsets.mMix;
    for (UBYTE channel = first; channel < first + 2; ++channel) {
        if (input && mFPGAInputProc != nullptr)
            mFPGAInputProc->WriteConstantsMemoryAsULONG(mFPGAInputProc->GetListenPointPtr(channel), offset);
        else if (!input && mFPGAMixProc != nullptr)
            mFPGAMixProc->WriteConstantsMemoryAsULONG(mFPGAMixProc->GetListenPointPtr(channel), offset);
        if (mFPGAMixer != nullptr)
            mFPGAMixer->SetListenOn(channel, input ? LST_INPUT_PROCESSOR : LST_MIX_PROCESSOR);
    }
}

void cMonitorManagerDriver::ClearFXMonitorSettings(UBYTE effectUnit, eMonitorSourcePoint point, UBYTE paflBus)
{
    if (!IsFXMonitorSourcePoint(point)) {
        DebugErrTrace(TRACE_HERE, "ClearFXMonitorSettings: Bad switch value: %d", int(point));
        return;
    }
    if (paflBus >= kNumberOfListenPointBuses) {
        DebugErrTrace(TRACE_HERE, "PAFLNumber Out of Range");
        return;
    }
    if (effectUnit >= kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "Effects unit %d out of range for listen", int(effectUnit));
        return;
    }
    cDSPM5637x* dsp = mDSPManager != nullptr ? mDSPManager->GetFxDSP(UBYTE(effectUnit / 2)) : nullptr;
    if (dsp != nullptr)
        dsp->WriteULONGYMem(FXTapAddress(effectUnit, point, paflBus), 0);
}

void cMonitorManagerDriver::ClearFPGAProcessorListenPoints(UBYTE paflBus)
{
    if (paflBus >= kNumberOfListenPointBuses) {
        DebugErrTrace(TRACE_HERE, "PAFLNumber Out of Range");
        return;
    }
    if (mFPGAMixer == nullptr)
        return;
    mFPGAMixer->SetListenOff(UBYTE(2 * paflBus));
    mFPGAMixer->SetListenOff(UBYTE(2 * paflBus + 1));
}
