#pragma once

#include "StageBox/Core/AudioObjects/SingleRecordObject.h"
#include "StageBox/Core/Processing/StoredValue.h"

class cDigitalAttenuatorDriver;

// The trim and polarity stage of a channel: a gain, a polarity switch, a mute and a switch that
// lets the trim follow preamp gain changes (command 0x100 carries each change as a delta).
class cDigitalAttenuator : public cSingleRecordAudioObject
{
public:
    static constexpr UWORD kNumberOfParameters = 4;
    static constexpr UWORD kGainMethod = PARAMETER_BASE + 0;
    static constexpr UWORD kPolarityMethod = PARAMETER_BASE + 1;
    static constexpr UWORD kMuteMethod = PARAMETER_BASE + 2;
    static constexpr UWORD kFollowPreampMethod = PARAMETER_BASE + 3;
    static constexpr UWORD kPreampCompensationMethod = NON_PARAMETER_BASE + 0;
    static constexpr UBYTE kStatusRecordVersion = 1;
    static constexpr UWORD kStatusRecordLength = 7;
    // How far preamp compensation moves the trim, either way.
    static constexpr GAIN kCompensationLimit = 6144;

    cDigitalAttenuator(const char* name, cDigitalAttenuatorDriver& driver, cNonVolatileStorageManager& storage,
                       bool loadDefaults);
    ~cDigitalAttenuator() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Clears the safe and the follow-preamp switch, then loads the defaults.
    void Reset();
    void LoadDefaults();
    // Writes the current state to the driver again: off when muted.
    void Refresh();
    void InformObjectsOfNewSettings();

    GAIN GetGain() const { return mGain.Get(); }
    bool GetPolarity() const { return mPolarity.Get() != 0; }
    bool GetMute() const { return mMute.Get() != 0; }
    bool GetFollowPreamp() const { return mFollowPreamp.Get() != 0; }

protected:
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;
    void LoadDefaultsOnRequest() override { LoadDefaults(); }

private:
    void SetAttenuation(cKVNetMessage& message);
    void SetPhase(cKVNetMessage& message);
    void SetMute(cKVNetMessage& message);
    void NewPreAmpCompensationDelta(const cKVNetMessage& message);

    cDigitalAttenuatorDriver& mDriver;
    cStoredSentinels mSentinels;
    tStoredValue<GAIN> mGain;
    tStoredValue<UBYTE> mPolarity;
    tStoredValue<UBYTE> mMute;
    tStoredValue<UBYTE> mFollowPreamp;
    // The gain before limiting, to which compensation deltas add.
    GAIN mCompensationSum = 0;
};
