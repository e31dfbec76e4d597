#include "StageBox/Core/MixEngine/MonitorMixerDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"
#include "StageBox/Core/MixEngine/MonitorMixer.h"

cMonitorMixerDriver::cMonitorMixerDriver(cDSPM5637x* core0, cDSPM5637x* core1, cNonVolatileStorageManager& storage,
                                         cDCALevelsAndMutes* dcaLevelsAndMutes)
    : mCores{core0, core1}
{
    mMonitorMixer = new cMonitorMixer(storage, this, dcaLevelsAndMutes);
    SetAudioObject(mMonitorMixer);
}

cMonitorMixerDriver::~cMonitorMixerDriver()
{
    DestroyAudioObject();
    mMonitorMixer = nullptr;
}

ULONG cMonitorMixerDriver::OutputCoefficient(GAIN gain)
{
    if (gain < kMonitorOutputFloor)
        return 0;
    return ULONG(COEFF_LOOKUP.GetCoeffSd23(SWORD(gain - kMonitorOutputOffset), 0, 0));
}

void cMonitorMixerDriver::SetWedgeGain(GAIN gain)
{
    if (mCores[0] != nullptr)
        mCores[0]->WriteULONGYMem(kWedgeAddress, OutputCoefficient(gain));
}

void cMonitorMixerDriver::SetIEMGain(GAIN gain)
{
    if (mCores[0] != nullptr)
        mCores[0]->WriteULONGYMem(kIEMAddress, OutputCoefficient(gain));
}

void cMonitorMixerDriver::SetPFLTrimAtten(UBYTE paflBus, GAIN gain)
{
    if (paflBus >= 2) {
        DebugErrTrace(TRACE_HERE, "PAFL bus %d has no PFL trim", int(paflBus));
        return;
    }
    if (mCores[paflBus] != nullptr)
        mCores[paflBus]->WriteULONGYMem(kPFLTrimAddress, ULONG(COEFF_LOOKUP.GetCoeffSd23(gain, 0, 0)));
}
