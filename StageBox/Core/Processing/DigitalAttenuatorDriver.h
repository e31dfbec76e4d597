#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cDigitalAttenuator;
class cDSPM5637x;
class cFPGAAudioProc;
class cNonVolatileStorageManager;

// The hardware end of a trim: a word in a DSP's Y memory, or a coefficient of an FPGA
// processor (the other pair null and 0). It creates and owns its cDigitalAttenuator.
class cDigitalAttenuatorDriver : public cAudioDriver
{
public:
    // Gains within this of 0 dB are written as exactly 0 dB.
    static constexpr GAIN kDeadBand = 51;
    // Below this a DSP trim is written as 0.
    static constexpr GAIN kLowestDSPGain = -26603;
    // The DSP stage adds about 24 dB after the coefficient.
    static constexpr GAIN kDSPHeadroom = 6164;

    cDigitalAttenuatorDriver(const char* name, cDSPM5637x* dsp, ULONG dspAddress, cNonVolatileStorageManager& storage,
                             cFPGAAudioProc* fpga, UWORD fpgaAddress, bool loadDefaults = false);
    ~cDigitalAttenuatorDriver() override;

    void Reset();
    void SetRecallFilter(bool safe);

    void ChangeDatt(GAIN gain, bool polarity);
    // The hardware only, for a mix's external input: the given gain without dead band, floor or
    // polarity; the stored settings again; 0 dB.
    void Mute(GAIN gain);
    void UnMute();
    void TemporarilySetToZerodB();

    cDigitalAttenuator* GetDigitalAttenuator() const;

private:
    void Write(GAIN gain, bool polarity);

    cDSPM5637x* mDSP;
    ULONG mDSPAddress;
    cFPGAAudioProc* mFPGA;
    UWORD mFPGAAddress;
};
