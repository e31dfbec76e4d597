#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"

class cDSPM5637x;
class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cParametricEQ;

// What a parametric EQ block is built from: its unit's arguments and where its words go.
struct sParametricEQSetup
{
    UBYTE mNumberOfBands = 4;
    double mDivisor = 1.0;
    double mPeriod = 1.0 / 96000.0;
    double mRate = 96000.0;
    ULONG mScale = 0x10000000;
    // Band b's five words from base + 5 x b.
    ULONG mCoefficientBase = 0;
    cDSPM5637x* mDSP = nullptr;
    ULONG mDSPMailbox = 0;
    // Takes precedence over the DSP.
    cFPGAAudioProc* mFPGA = nullptr;
    bool mLoadDefaults = false;
    // An input's low-pass filter, whose bypass is a flag of the channel.
    bool mLowPassMode = false;
    sInputFlagAddressList mFlags{};
    UBYTE mChannel = 0;
};

// The hardware end of a parametric EQ: the biquad memory of an FPGA processor, or a DSP's
// coefficient mailbox. Creates and owns its cParametricEQ.
class cParametricEQDriver : public cAudioDriver
{
public:
    cParametricEQDriver(const char* name, cNonVolatileStorageManager& storage, const sParametricEQSetup& setup);
    ~cParametricEQDriver() override;

    void Reset();
    void SetRecallFilter(bool safe);
    void UpdateCoefficients(UBYTE band, ULONG b0, ULONG b1, ULONG b2, ULONG minusA1, ULONG minusA2);
    void SetLPFBypassState(bool on);

    cParametricEQ* GetParametricEQ() const;

private:
    sParametricEQSetup mSetup;
};
