#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cDCALevelsAndMutes;
class cDSPM5637x;
class cMonitorMixer;
class cNonVolatileStorageManager;

// The engine end of the "Monitor Mixer": it creates and owns the mixer and writes the wedge and
// IEM output levels and the PFL trims of PAFL buses 0 and 1 as 0.23 coefficients into the Y
// memory of the two monitor DSP cores. Nothing is written to a core that is missing.
class cMonitorMixerDriver : public cAudioDriver
{
public:
    static constexpr ULONG kPFLTrimAddress = 0x8AD;
    static constexpr ULONG kWedgeAddress = 0x8AE;
    static constexpr ULONG kIEMAddress = 0x8AF;
    // The wedge and IEM outputs run this far (about 24.08 dB) below their gain value; gains
    // under the floor are written as silence.
    static constexpr SWORD kMonitorOutputOffset = 6164;
    static constexpr GAIN kMonitorOutputFloor = -26603;

    cMonitorMixerDriver(cDSPM5637x* core0, cDSPM5637x* core1, cNonVolatileStorageManager& storage,
                        cDCALevelsAndMutes* dcaLevelsAndMutes);
    ~cMonitorMixerDriver() override;

    cMonitorMixer* GetMonitorMixer() const { return mMonitorMixer; }

    void SetWedgeGain(GAIN gain);
    void SetIEMGain(GAIN gain);
    // The trim of PAFL bus 0 goes to core 0, that of bus 1 to core 1.
    void SetPFLTrimAtten(UBYTE paflBus, GAIN gain);

private:
    static ULONG OutputCoefficient(GAIN gain);

    cDSPM5637x* mCores[2];
    cMonitorMixer* mMonitorMixer = nullptr;
};
