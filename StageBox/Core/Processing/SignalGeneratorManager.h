#pragma once

#include "StageBox/Core/AudioObjects/SingleRecordObject.h"
#include "StageBox/Core/Processing/StoredValue.h"

class cSignalGeneratorDriver;

// The kinds of test signal.
enum eSignalType : ULONG {
    ST_SINE = 0,
    ST_WHITE_NOISE = 1,
    ST_PINK_NOISE = 2,
    ST_BAND_PASS_NOISE = 3,
};

// "Signal Generator Manager": the rack's test signal on monitor DSP 1, a sine or one of three
// noises, with a frequency, a level and a mute, stored and turned into DSP words. It has no
// scene safe: a record sent with method 14 is traced, since it does not follow the mix
// configuration, and applied all the same.
class cSignalGeneratorManager : public cSingleRecordObject
{
public:
    static constexpr const char* kObjectName = "Signal Generator Manager";
    static constexpr UWORD kNumberOfParameters = 4;
    static constexpr UWORD kSignalTypeMethod = PARAMETER_BASE + 0;
    static constexpr UWORD kFrequencyMethod = PARAMETER_BASE + 1;
    static constexpr UWORD kGainMethod = PARAMETER_BASE + 2;
    static constexpr UWORD kMuteMethod = PARAMETER_BASE + 3;
    static constexpr UBYTE kStatusRecordVersion = 1;
    static constexpr UWORD kStatusRecordLength = 7;
    static constexpr UWORD kDefaultFrequency = 31249;
    // The stored gain lies this far (30.04 dB) below the parameter's.
    static constexpr GAIN kGainOffset = 7690;

    cSignalGeneratorManager(cSignalGeneratorDriver& driver, cNonVolatileStorageManager& storage);
    ~cSignalGeneratorManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void OnSignalTypeChange();
    void OnFrequencyChange();
    void OnGainChange();
    void OnMute();

    ULONG GetSignalType() const { return mSignalType.Get(); }
    UWORD GetFrequency() const { return mFrequency.Get(); }
    GAIN GetStoredGain() const { return mGain.Get(); }
    bool GetMute() const { return mMute.Get() != 0; }
    // The gain as the parameter carries it: off travels as 0.
    UWORD GetParameterGain() const;

    static void FillCoeffsWhiteNoise(SLONG words[10]);
    static void FillCoeffsPinkNoise(SLONG words[10]);
    static void FillCoeffsBandPassNoise(SLONG words[10], UWORD frequency);
    static SLONG OscCoef(UWORD frequency);
    static SLONG OscTapInit(UWORD frequency);

protected:
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;

private:
    // A parameter's new value from a message: stored, then written.
    void ProcessSignalType(UBYTE type);
    void ProcessFrequencyControl(UWORD frequency);
    void ProcessGainControl(UWORD value);
    void ProcessMuteControl(UBYTE mute);
    void InformAll();

    cSignalGeneratorDriver& mDriver;
    cStoredSentinels mSentinels;
    tStoredValue<ULONG> mSignalType;
    tStoredValue<UWORD> mFrequency;
    tStoredValue<GAIN> mGain;
    tStoredValue<UBYTE> mMute;
};
