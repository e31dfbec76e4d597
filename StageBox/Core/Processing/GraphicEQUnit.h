#pragma once

#include "StageBox/Core/AudioObjects/SingleRecordObject.h"
#include "StageBox/Core/Processing/GraphicEQCalculation.h"
#include "StageBox/Core/Processing/StoredValue.h"

class cGraphicEQDriver;

// The 28-band graphic EQ of a mix channel. Fader moves are collected until the next action tick;
// then every band's gain is lowered by what its neighbours add at its centre (three sweeps across
// the bands), and only the bands whose gain changed are designed, written and reported. The
// second leg of a stereo mix designs nothing: it takes the first leg's words.
class cGraphicEQUnit : public cSingleRecordObject
{
public:
    static constexpr UWORD kNumberOfParameters = 60;
    static constexpr UWORD kBypassMethod = PARAMETER_BASE + 0;
    static constexpr UWORD kSettingsMethod = PARAMETER_BASE + 1;
    static constexpr UWORD kTypeMethod = PARAMETER_BASE + 2;
    static constexpr UWORD kBandCoefficientsMethod = PARAMETER_BASE + 3;
    // Fader and words of band i from the other leg, at + i.
    static constexpr UWORD kFirstBandRelayMethod = PARAMETER_BASE + 4;
    // Fader of band i, at + i.
    static constexpr UWORD kFirstFaderMethod = PARAMETER_BASE + 0x20;
    static constexpr UBYTE kStatusRecordVersion = 1;
    static constexpr UWORD kBandBlockLength = 22;
    static constexpr UWORD kBandCoefficientsLength = 21;
    static constexpr UWORD kSettingsLength = 2 + kBandBlockLength * kGraphicEQNumberOfBands;
    static constexpr UWORD kStatusRecordLength = 1 + kBandBlockLength * kGraphicEQNumberOfBands + 2;
    static constexpr UWORD kZeroDecibelFader = 0x8000;
    // A type change holds the EQ out of the signal until the tenth tick, while the new bells settle.
    static constexpr UBYTE kTemporaryBypassTicks = 9;

    struct sBand
    {
        UWORD mFader = kZeroDecibelFader;
        ULONG mWords[5] = {};
    };

    cGraphicEQUnit(const char* name, cGraphicEQDriver& driver, cNonVolatileStorageManager& storage,
                   bool loadDefaults);
    ~cGraphicEQUnit() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    void Reset();
    void LoadDefaults(bool resetType);
    void SetOffline(bool offline);

    sBand GetBand(UBYTE band) const;
    bool GetBypass() const { return mBypass.Get() != 0; }
    UBYTE GetType() const { return mType.Get(); }
    bool IsTemporarilyBypassed() const { return mTemporaryBypass; }
    // The gain in dB the band was last designed at.
    float GetDesignGain(UBYTE band) const { return band < kGraphicEQNumberOfBands ? mDesignGains[band] : 0.0f; }

    // The band's default words: its constant-Q bell at 0 dB.
    static void DefaultWords(UBYTE band, ULONG words[5]);
    static sBand ReadBandBlock(const cKVNetMessage& message, int offset);
    static void WriteBandBlock(cKVNetMessage& message, int offset, const sBand& band);

protected:
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;
    void LoadDefaultsOnRequest() override { LoadDefaults(false); }

private:
    struct sStoredBand
    {
        tStoredValue<ULONG> mWords[5];
        tStoredValue<UWORD> mFader;
    };
    struct sSnapshot
    {
        sBand mBands[kGraphicEQNumberOfBands];
        UBYTE mBypass = 0;
        UBYTE mType = 0;
    };

    void ProcessFader(const cKVNetMessage& message);
    void SetBypassed(const cKVNetMessage& message);
    void SetType(const cKVNetMessage& message);
    void SetGraphic(const cKVNetMessage& message);
    void SetBandFaderAndCoeffAndInform(const cKVNetMessage& message);
    void ModifyGainsForCombinationalGainReduction();
    float ApproxTotalBandError(int band, int reach) const;
    void CalculateNewCoeffs();
    void SendSettings(cKVNetMessage& message) const;
    void InformSettings();
    void StartTemporaryBypass();
    void StoreBand(UBYTE band, const sBand& value);
    void WriteBandToDriver(UBYTE band);
    void WriteAllBandsToDriver();
    // Words that came from elsewhere (a record, the other leg, the storage): the next
    // recalculation designs the band whatever its gain.
    void ForgetDesignGain(UBYTE band);
    // The band's fader in dB, within the faders' travel.
    float FaderGain(UBYTE band) const;

    cGraphicEQDriver& mDriver;
    cStoredSentinels mSentinels;
    sStoredBand mBands[kGraphicEQNumberOfBands];
    tStoredValue<UBYTE> mBypass;
    tStoredValue<UBYTE> mType;

    float mWorkingGains[kGraphicEQNumberOfBands] = {};
    float mDesignGains[kGraphicEQNumberOfBands] = {};
    UBYTE mBellTypes[kGraphicEQNumberOfBands] = {};
    UBYTE mRows[kGraphicEQNumberOfBands] = {};
    bool mMarked[kGraphicEQNumberOfBands] = {};
    bool mRecalculationPending = false;
    bool mTemporaryBypass = false;
    UBYTE mTemporaryBypassCount = 0;
    sSnapshot mSnapshot;
};
