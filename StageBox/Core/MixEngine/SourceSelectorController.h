#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "StageBox/Core/AudioObjects/SingleRecordObject.h"
#include "StageBox/Core/AudioObjects/XFade.h"

class cNonVolatileStorageManager;

// "Source Select Controller %02d": feeds one aux or matrix (the output) from one of up to 20
// source channels at a time by driving the sources' send levels to it. The selected source's
// send goes to the level stored for it, every other source's send to off, optionally as a
// crossfade (fade-in for the selected source, fade-out for the others) stepped every fourth
// action tick. The sends are reached through two-way links from this object's send level
// parameters to the "Input Mixer", the "Input to Matrix Proxy" and the "Mix Mixer"; a send level
// changed there comes back into the send's ramp.
//
// Sources fill the slots from 0 without gaps; only indexes below the number of sources can be
// selected. Settings are kept in non-volatile storage. Runs on the syscall thread.
class cSourceSelectorController : public cSingleRecordObject
{
public:
    static constexpr UBYTE kNumberOfSources = 20;
    static constexpr UBYTE kNameLength = 8;
    static constexpr UWORD kNumberOfParameters = 86;
    static constexpr UWORD kSourcesMethod = 0x1000;
    static constexpr UWORD kOutputMethod = 0x1001;
    static constexpr UWORD kLevelBase = 0x1002;
    static constexpr UWORD kNameBase = 0x1016;
    static constexpr UWORD kColourBase = 0x102A;
    static constexpr UWORD kFadeInTimeMethod = 0x103E;
    static constexpr UWORD kFadeOutTimeMethod = 0x103F;
    static constexpr UWORD kNumberOfSourcesMethod = 0x1040;
    static constexpr UWORD kSelectedSourceMethod = 0x1041;
    static constexpr UWORD kSendLevelBase = 0x1042;
    static constexpr UWORD kStartSentinel = 0xD5AD;
    static constexpr UWORD kEndSentinel = 0x4BAC;
    static constexpr UBYTE kStatusRecordVersion = 1;
    static constexpr UWORD kStatusRecordLength = 288;
    // Ramps advance on every fourth action tick.
    static constexpr UBYTE kTicksPerRampStep = 4;

    cSourceSelectorController(const char* name, cNonVolatileStorageManager& storage);
    ~cSourceSelectorController() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // After the rack identity's configurations changed: the links are made again for them.
    void NewMixerConfiguration();
    void NewInputStereoConfiguration();

    // Sends ramp n's current value on its send level parameter.
    void SendLevel(UBYTE source);
    // Store as the messages do, sending nothing.
    void StoreChannelName(UBYTE source, const char* name);
    void StoreChannelColour(UBYTE source, UBYTE colour);
    // The handlers of 0x1000 and 0x1001 without passing the message on; false when refused.
    bool SetSourceSelectSources(const cKVNetMessage& message);
    bool SetSourceSelectOutputChannel(const cKVNetMessage& message);

    sChannelStripKey GetOutput() const { return mSettings.mOutput; }
    sChannelStripKey GetSource(UBYTE source) const;
    GAIN GetLevel(UBYTE source) const;
    const char* GetSourceName(UBYTE source) const;
    UBYTE GetSourceColour(UBYTE source) const;
    UWORD GetFadeInTime() const { return mSettings.mFadeInTime; }
    UWORD GetFadeOutTime() const { return mSettings.mFadeOutTime; }
    UBYTE GetSelectedSource() const { return mSettings.mSelectedSource; }
    UBYTE GetNumberOfSources() const { return mNumberOfSources; }
    const sGainXFade& GetSendRamp(UBYTE source) const;
    bool IsRampActive() const { return mRampActive; }

    // A fade time t in frames of the action tick: t * 50 / 256.
    static UWORD FramesOfFadeTime(UWORD time);

private:
    // The stored settings, kept here and copied to the storage block after each change.
    struct sSourceName
    {
        char mName[kNameLength + 1];
        UBYTE mColour;
    };
    struct sSettings
    {
        sChannelStripKey mOutput;
        sChannelStripKey mSources[kNumberOfSources];
        GAIN mLevels[kNumberOfSources];
        UWORD mFadeInTime;
        UWORD mFadeOutTime;
        UBYTE mSelectedSource;
        sSourceName mNames[kNumberOfSources];
    };

    void LoadDefaults();
    void SaveSettings();
    // Repairs what a stored block may hold that cannot be used as it is.
    void CheckLoadedSettings();
    void TakeConfigurations();

    // Makes (0) or removes (1) the links of the 20 send levels.
    void CreateAssignments(UBYTE remove);
    void SetSource(UBYTE source);
    void UpdateNumberOfSources();
    bool CheckForAndRemoveStereoRHS();
    bool IsRightLegOfStereoInput(const sChannelStripKey& key) const;

    bool IsSourceIndexValid(UBYTE source) const;
    // False, with a trace, for a key that names no strip (or no input) that exists.
    bool IsKeyValid(const sChannelStripKey& key) const;
    sChannelStripKey ReadKey(const cKVNetMessage& message, int offset) const;
    void CopyName(UBYTE source, const char* text, int length);
    bool HandleParameter(cKVNetMessage& message);
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;

    void SendUBYTE(UWORD method, UBYTE value);
    void SendUWORD(UWORD method, UWORD value);
    void SendSources();
    void SendName(UBYTE source);
    void WriteSourceList(cKVNetMessage& message) const;

    UWORD* mStartSentinel;
    UBYTE* mStoredSettings;
    UWORD* mEndSentinel;
    sSettings mSettings;
    sMixerConfigurationSettings mMixerConfiguration;
    sIPStereoConfigurationData mInputStereoConfiguration;
    UBYTE mNumberOfSources;
    sGainXFade mRamps[kNumberOfSources];
    bool mRampActive;
    UBYTE mRampTickCounter;
};
