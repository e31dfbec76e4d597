#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/CompressorTypes.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"

class cCompressor;
class cFPGAAudioProc;
class cNonVolatileStorageManager;

// One row of a ratio table: what the front ends show and the ratio the gain computer uses.
struct sCompressorRatio
{
    const char* mLabel;
    double mValue;
};

// The hardware end of a channel's compressor: the words of the FPGA processor's level detector,
// gain computer, attack and release, ducking and gain stages, and the two side-chain biquads.
// Without a processor every operation writes nothing. Creates and owns its cCompressor.
class cCompressorDriver : public cAudioDriver
{
public:
    static constexpr UWORD kNumberOfRatios = 41;
    static constexpr UWORD kHighestRatio = kNumberOfRatios - 1;
    // The log level of -90 dB: the neutral ratio and feedback level.
    static constexpr ULONG kNeutralLevel = 0xF5A36C05;
    // Thresholds are written relative to the detector's reference.
    static constexpr int kThresholdReference = 7690;

    enum eEntry {
        CE_HOLD = 0,
        CE_PEAK_HOLD_DECAY = 1,
        CE_DETECTOR_A = 2,
        CE_DETECTOR_B = 3,
        CE_THRESHOLD = 4,
        CE_DUCK_HOLD = 5,
        CE_DUCK_DEPTH = 6,
        CE_KNEE_A = 7,
        CE_KNEE_B = 8,
        CE_KNEE_C = 9,
        CE_RATIO_SLOPE = 10,
        CE_RATIO_LEVEL = 11,
        CE_EXP_RELEASE = 12,
        CE_RELEASE_BURN = 13,
        CE_TRANSIENT_RELEASE = 14,
        CE_EXP_ATTACK = 15,
        CE_LIN_RELEASE = 16,
        CE_MAKEUP_A = 17,
        CE_MAKEUP_B = 18,
        CE_DRY = 19,
        CE_WET = 20,
        CE_IN_GAIN = 21,
        CE_FEEDBACK_FACTOR = 22,
        CE_FEEDBACK_CONSTANT = 23,
        CE_FEEDBACK_BIT = 24,
        CE_FEEDBACK_LEVEL = 25,
    };

    cCompressorDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* fpga,
                      const sCompressorParamAddressList& addresses, ULONG sideChainBase, UWORD channel,
                      bool loadDefaults);
    ~cCompressorDriver() override;

    void Reset();
    void SetRecallFilter(bool safe);
    cCompressor* GetCompressor() const;

    void ChangeHold(ULONG word);
    void ChangePKHoldDecay(ULONG word);
    void ChangeRMSPk(ULONG a, ULONG b);
    void ChangeThreshold(SWORD threshold);
    void ChangeDuckHold(ULONG samples);
    void ChangeDuckDepth(SWORD depth);
    void ChangeKnee(bool on);
    // An index above the tables is refused with a trace; callers check it first.
    void ChangeRatio(UWORD index, UBYTE model);
    void ChangeEvenorPeak(SWORD threshold, double ratio, ULONG level);
    void ChangeLinRelease(ULONG word);
    void ChangeExpRelease(ULONG word);
    void ChangeReleaseBurn(ULONG word);
    void ChangeTransientRelease(ULONG word);
    void ChangeExpAttack(ULONG word);
    void ChangeMakeupGain(SWORD a, SWORD b);
    void ChangeInGain(SWORD gain);
    void ChangeWetDry(SWORD dry, SWORD wet);
    void ChangeFeedbackFactorRatioAndThreshold(double factor, double constant, double level, double ratio,
                                               SWORD threshold);
    void ChangeCompUsesFeedback(bool on);
    // Band b's words k0 to k4 (b0, b1, b2, -a1, -a2) at base + count x band, in the processor's
    // order.
    void UpdateSideChainCoefficients(UBYTE band, UBYTE count, ULONG k0, ULONG k1, ULONG k2, ULONG k3, ULONG k4);

    // The ratio row of a model (models outside 2 to 4 use the first table); none above 40.
    static const sCompressorRatio* GetRatio(UWORD index, UBYTE model);
    // The word formats: x x 2^28; ln(amplitude) / 16 of a level in 1/256 dB, as a fraction.
    static ULONG Fraction(double x);
    static ULONG LogLevel(double level);

private:
    void Write(eEntry entry, ULONG word);

    cFPGAAudioProc* mFPGA;
    sCompressorParamAddressList mAddresses;
    ULONG mSideChainBase;
    UWORD mChannel;
};
