#pragma once

#include "StageBox/Core/AudioObjects/SingleRecordObject.h"
#include "StageBox/Core/Processing/StoredValue.h"

class cDirectOutputDriver;

// The direct output of one input channel: a copy of the channel's signal at a source point, with
// a trim of its own that can follow the channel's main fader, go off with its main mute and move
// against its preamp gain. "Global Direct Outputs" sets the source point and the three follow
// switches for every channel; until its follow-mute setting has arrived nothing is written.
class cDirectOutput : public cSingleRecordObject
{
public:
    static constexpr UWORD kNumberOfParameters = 5;
    static constexpr UWORD kSourcePointMethod = PARAMETER_BASE + 0;
    static constexpr UWORD kTrimMethod = PARAMETER_BASE + 1;
    static constexpr UWORD kFollowFaderMethod = PARAMETER_BASE + 2;
    static constexpr UWORD kFollowMuteMethod = PARAMETER_BASE + 3;
    static constexpr UWORD kFollowPreampMethod = PARAMETER_BASE + 4;
    static constexpr UWORD kFaderGainMethod = NON_PARAMETER_BASE + 0;
    static constexpr UWORD kChannelMuteMethod = NON_PARAMETER_BASE + 1;
    static constexpr UWORD kPreampGainMethod = NON_PARAMETER_BASE + 2;
    static constexpr UBYTE kStatusRecordVersion = 1;
    static constexpr UWORD kStatusRecordLength = 3;
    // "Post Gate".
    static constexpr ULONG kDefaultSourcePoint = 2;
    static constexpr GAIN kLowestPreampTrim = -25600;
    static constexpr GAIN kHighestPreampTrim = 2560;
    // The input mixer's parameters of an input's main fader gain and main mute.
    static constexpr UWORD kInputMixerFaderBase = 0x3000;
    static constexpr UWORD kInputMixerMuteBase = 0x3180;
    static constexpr const char* kInputMixerName = "Input Mixer";

    cDirectOutput(const char* name, cDirectOutputDriver& driver, UBYTE channel, cNonVolatileStorageManager& storage);
    ~cDirectOutput() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void Reset();
    void LoadDefaults();
    void SetSource(ULONG sourcePoint);
    void UpdateDriverSource();
    void SetTrim(GAIN trim);
    void UpdateDriverTrim();
    // Re-links to the input mixer when the channel's pairing changed.
    void NewInputStereoConfiguration();
    // The two input mixer links of the current pairing, or their removal.
    void CreateAssignments(UBYTE remove);

    GAIN GetTrim() const { return mTrim.Get(); }
    ULONG GetSourcePoint() const { return mSourcePoint; }
    bool IsArmed() const { return mArmed; }

protected:
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;
    void LoadDefaultsOnRequest() override { LoadDefaults(); }

private:
    bool ReadFlag(const cKVNetMessage& message, bool& flag);
    void NewPreAmpGain(const cKVNetMessage& message);
    bool IsPairedNow() const;

    cDirectOutputDriver& mDriver;
    UBYTE mChannel;
    cStoredSentinels mSentinels;
    tStoredValue<GAIN> mTrim;
    ULONG mSourcePoint = kDefaultSourcePoint;
    bool mStereo = false;
    bool mFollowFader = true;
    bool mFollowMute = true;
    bool mChannelMuted = true;
    GAIN mFaderGain = GAIN_OFF;
    bool mFollowPreamp = false;
    bool mFirstPreampGainPending = true;
    GAIN mLastPreampGain = 0;
    bool mArmed = false;
};
