#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/FollowPanSettings.h"
#include "StageBox/Core/MixEngine/Mixer.h"
#include "StageBox/Core/MixEngine/MixerDriver.h"
#include "tests/StageBox/TestRackFoundation.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <array>
#include <memory>
#include <vector>

// A channel mixer for the base's tests: the FX return mixer's parameter numbers (so at most 32
// inputs), inputs paired as the test says, and every call the base makes recorded.
class cTestMixer : public cMixer
{
public:
    static constexpr UWORD kRawGainBase = 0x1000;
    static constexpr UWORD kMainGainBase = 0x1800;
    static constexpr UWORD kMainOnBase = 0x1820;
    static constexpr UWORD kMainMonoOnBase = 0x1840;
    static constexpr UWORD kMuteBase = 0x1860;
    static constexpr UWORD kImageControl1Base = 0x1880;
    static constexpr UWORD kImageControl2Base = 0x18A0;
    static constexpr UWORD kLCRModeBase = 0x18C0;
    static constexpr UWORD kDivergenceBase = 0x18E0;
    static constexpr UWORD kLFESendBase = 0x1900;
    static constexpr UWORD kNonLFELevelBase = 0x1920;
    static constexpr UWORD kPAFLStateBase = 0x1940;
    static constexpr UWORD kGroupOnBase = 0x1A80;
    static constexpr UWORD kAuxOnBase = 0x2280;
    static constexpr UWORD kAuxPreBase = 0x2A80;
    static constexpr UWORD kAuxGainBase = 0x3280;
    static constexpr UWORD kAuxPanBase = 0x3A80;
    static constexpr UWORD kInDCAGroupBase = 0x4280;
    static constexpr UWORD kWedgeBase = 0x46A0;
    static constexpr UWORD kIEMBase = 0x46C0;
    static constexpr UWORD kMatrixOnBase = 0x47A0;
    static constexpr UWORD kMatrixPreBase = 0x4FA0;
    static constexpr UWORD kMatrixGainBase = 0x57A0;
    static constexpr UWORD kMatrixPanBase = 0x5FA0;
    static constexpr UWORD kNumberOfParameters = 22432;

    cTestMixer(cNonVolatileStorageManager& storage, UBYTE numberOfInputs, cMixerDriver* driver,
               const sMixerConfigurationSettings& configuration, cDCALevelsAndMutes* dca,
               const cStageBoxSceneSafesOrRecallFilter& recallFilter, const cStageBoxSceneSafesOrRecallFilter& updateFilter,
               cFollowPanSettings* followPanSettings, const std::vector<bool>& stereoPairs);
    ~cTestMixer() override;

    // Main gain messages (the fader path); the rest goes to the base.
    void EntrypointMessage(cKVNetMessage& message) override;

    void SyncFollowPans(UWORD frames) override { cMixer::SyncFollowPans(frames, GetNumberOfInputs()); }
    void ConfigureInputStereoStatus() override;
    void MuteChanged(UBYTE input) override { mMuteChanged.push_back(input); }
    void MutedByDCAChanged(UBYTE input, bool muted) override { mMutedByDCAChanged.push_back({input, muted}); }
    void InformObjectsOfNewSettings() override { ++mSettingsInformed; }
    void InformObjectsOfNewTotalGain(UBYTE input) override { mTotalGainsInformed.push_back(input); }
    const sInputSceneSafeRecallFilterBase& GetSceneSafesRecallFilters(const cStageBoxSceneSafesOrRecallFilter& filter,
                                                                      UBYTE input) const override
    {
        return filter.mInput[input];
    }

    sInputAttributes* GetAttributesForTest() { return GetAttributes(); }

    std::vector<bool> mStereoPairs;
    std::vector<UBYTE> mMuteChanged;
    std::vector<std::pair<UBYTE, bool>> mMutedByDCAChanged;
    std::vector<UBYTE> mTotalGainsInformed;
    int mSettingsInformed = 0;
};

// One crosspoint write as the engine received it.
struct sTestCrosspoint
{
    UBYTE mInput;
    UBYTE mBus;
    GAIN mGain;

    bool operator==(const sTestCrosspoint& other) const
    {
        return mInput == other.mInput && mBus == other.mBus && mGain == other.mGain;
    }
};

class cTestMixerDriver : public cMixerDriver
{
public:
    cTestMixerDriver(cNonVolatileStorageManager& storage, UBYTE numberOfInputs,
                     const sMixerConfigurationSettings& configuration, cDCALevelsAndMutes* dca,
                     const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                     const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFollowPanSettings* followPanSettings,
                     const std::vector<bool>& stereoPairs);
    ~cTestMixerDriver() override;

    void SetMatrixGain(UBYTE input, UBYTE bus, GAIN gain, UBYTE invert) override;

    cTestMixer* Mixer() const { return static_cast<cTestMixer*>(GetMixer()); }

    std::vector<sTestCrosspoint> mWrites;
};

// A mixer of the given size and configuration with everything it stands on: messaging, storage,
// filters, the DCA object, the follow-pan settings and a listener to link to its parameters.
class cMixerTestSystem
{
public:
    // Two mono groups, one stereo group, one mono FX send, two mono auxes, one stereo FX send,
    // one stereo aux, LR mains, two PAFL buses, one mono and one stereo matrix: buses 0..17 are
    // mono group 0, 1; stereo group 2/3; mono sends 4, 5, 6; stereo sends 7/8 (FX) and 9/10 (aux);
    // mains 11/12; PAFL 13/14 and 15/16; mono matrix 17; stereo matrix 18/19.
    static sMixerConfigurationSettings StandardConfiguration();

    explicit cMixerTestSystem(UBYTE numberOfInputs = 8,
                              const sMixerConfigurationSettings& configuration = StandardConfiguration(),
                              const std::vector<bool>& stereoPairs = {});
    ~cMixerTestSystem();

    cTestMixer& Mixer() const { return *mDriver->Mixer(); }
    cTestMixerDriver& Driver() const { return *mDriver; }
    cKVNetTestSystem& System() { return mSystem; }
    cRecordingEventLogger& Log() { return mSystem.Log(); }

    // Changes the rack's configuration in place and tells the mixer, as the audio core does.
    void ChangeConfiguration(const sMixerConfigurationSettings& configuration);
    // Builds a fresh mixer on the same storage, as a restart does.
    void Restart();

    // Links the listener's parameter of the same number to the mixer's parameter.
    void Listen(UWORD method);
    // Delivers what is queued, then gives the messages the listener was sent with that method,
    // oldest first.
    std::vector<cKVNetMessage> Sent(UWORD method);
    void ClearSent() { mListener.ClearReceived(); }

    // Sends a store-protocol request from the requester and delivers everything; returns the
    // reply, method and payload.
    std::pair<UWORD, std::vector<UBYTE>> Request(UWORD method, const std::vector<UBYTE>& payload);
    void SendToMixer(UWORD method, const std::vector<UBYTE>& payload);

    sMixerConfigurationSettings mConfiguration;
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mRecallFilter;
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mUpdateFilter;

private:
    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
    UBYTE mNumberOfInputs;
    std::vector<bool> mStereoPairs;
    cTestRackFoundation mFoundation;
    std::unique_ptr<cTestMixerDriver> mDriver;
    cRecordingNetObject mListener;
    cRecordingNetObject mRequester;

public:
    cDCALevelsAndMutes& DCA() const { return mFoundation.DCA(); }
    cFollowPanSettings& FollowPanSettings() const { return mFoundation.FollowPanSettings(); }
    cRecordingNetObject& Listener() { return mListener; }
};

// Scene records written by hand, for records of another configuration or version.
struct sTestMainBlock
{
    bool mMainOn = true;
    bool mMainMonoOn = true;
    bool mMute = false;
    GAIN mGain = GAIN_OFF;
    UBYTE mImageControl1 = 37;
    UBYTE mImageControl2 = 0;
    UBYTE mLCRMode = 1;
    UBYTE mDivergence = 74;
    GAIN mLFESend = GAIN_OFF;
    GAIN mNonLFELevel = 0;
    bool mWedgeOn = false;
    bool mIEMOn = false;
    std::array<bool, 32> mInDCAGroup{};
};

class cTestRecordWriter
{
public:
    void Version2Header(const sMixerConfigurationSettings& configuration);
    // Version 1: the six group and send counts.
    void Version1Header(UBYTE monoGroups, UBYTE stereoGroups, UBYTE monoFXSends, UBYTE stereoFXSends, UBYTE monoAuxes,
                        UBYTE stereoAuxes);
    void Byte(UBYTE value) { mBytes.push_back(value); }
    void Gain(GAIN gain);
    void Send(bool on, bool pre, GAIN gain);
    void StereoSend(bool on, bool pre, GAIN gain, UBYTE panIndex);
    void Main(const sTestMainBlock& block);

    std::vector<UBYTE> mBytes;
};
