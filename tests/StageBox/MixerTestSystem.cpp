#include "tests/StageBox/MixerTestSystem.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"
#include "tests/support/ParameterMessaging.h"

namespace {

constexpr qint64 kMixerTestStorageSize = 0x20000;

constexpr sMixerMethodBases kTestMixerMethodBases = {
    cTestMixer::kRawGainBase,       cTestMixer::kMainGainBase,   cTestMixer::kMainOnBase,
    cTestMixer::kMainMonoOnBase,    cTestMixer::kMuteBase,       cTestMixer::kImageControl1Base,
    cTestMixer::kImageControl2Base, cTestMixer::kLCRModeBase,    cTestMixer::kDivergenceBase,
    cTestMixer::kLFESendBase,       cTestMixer::kNonLFELevelBase, cTestMixer::kPAFLStateBase,
    cTestMixer::kGroupOnBase,       cTestMixer::kAuxOnBase,      cTestMixer::kAuxPreBase,
    cTestMixer::kAuxGainBase,       cTestMixer::kAuxPanBase,     cTestMixer::kInDCAGroupBase,
    0,                              cTestMixer::kWedgeBase,      cTestMixer::kIEMBase,
    0,                              0,                           0,
    cTestMixer::kMatrixOnBase,      cTestMixer::kMatrixPreBase,  cTestMixer::kMatrixGainBase,
    cTestMixer::kMatrixPanBase,
};

} // namespace

cTestMixer::cTestMixer(cNonVolatileStorageManager& storage, UBYTE numberOfInputs, cMixerDriver* driver,
                       const sMixerConfigurationSettings& configuration, cDCALevelsAndMutes* dca,
                       const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                       const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFollowPanSettings* followPanSettings,
                       const std::vector<bool>& stereoPairs)
    : cMixer("Test Mixer", kNumberOfParameters, kTestMixerMethodBases, storage, numberOfInputs, driver, configuration, dca,
             recallFilter, updateFilter, followPanSettings)
    , mStereoPairs(stereoPairs)
{
    if (dca != nullptr)
        dca->AddControlGroupMember(this);
    if (followPanSettings != nullptr)
        followPanSettings->RegisterListener(this);
    ConfigureInputStereoStatus();
    ConfigureGainsOnStartUp();
}

cTestMixer::~cTestMixer()
{
    Unregister();
}

// A pair whose pairing changes starts from the defaults, a stereo one at 0 dB image gains, as the
// input mixer does it.
void cTestMixer::ConfigureInputStereoStatus()
{
    sInputAttributes* attributes = GetAttributes();
    for (UBYTE input = 0; input < GetNumberOfInputs(); ++input) {
        const size_t pair = input / 2;
        const bool stereo = pair < mStereoPairs.size() && mStereoPairs[pair];
        sInputAttributes& a = attributes[input];
        if (stereo != a.mStereo) {
            if (stereo)
                a.ResetStereo(GetMixerConfiguration().mMainMixMode);
            else
                a.Reset(GetMixerConfiguration().mMainMixMode);
        }
        a.mStereo = stereo;
        a.mLeftOfPair = stereo && input % 2 == 0;
    }
}

void cTestMixer::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= kMainGainBase && method < kMainGainBase + GetNumberOfInputs()) {
        if (message.GetLength() < 2)
            return;
        const UWORD frames = message.GetLength() >= 4 ? message.GetDataBufferUWORD(2) : 0;
        SetMainGain(UBYTE(method - kMainGainBase), UWORDToGain(message.GetDataBufferUWORD(0)), frames);
        InformOtherObjects(message);
        return;
    }
    cMixer::EntrypointMessage(message);
}

cTestMixerDriver::cTestMixerDriver(cNonVolatileStorageManager& storage, UBYTE numberOfInputs,
                                   const sMixerConfigurationSettings& configuration, cDCALevelsAndMutes* dca,
                                   const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                                   const cStageBoxSceneSafesOrRecallFilter& updateFilter,
                                   cFollowPanSettings* followPanSettings, const std::vector<bool>& stereoPairs)
{
    SetMixer(new cTestMixer(storage, numberOfInputs, this, configuration, dca, recallFilter, updateFilter,
                            followPanSettings, stereoPairs));
}

cTestMixerDriver::~cTestMixerDriver()
{
    DestroyAudioObject();
}

void cTestMixerDriver::SetMatrixGain(UBYTE input, UBYTE bus, GAIN gain, UBYTE)
{
    mWrites.push_back({input, bus, gain});
}

sMixerConfigurationSettings cMixerTestSystem::StandardConfiguration()
{
    return StandardTestMixerConfiguration();
}

cMixerTestSystem::cMixerTestSystem(UBYTE numberOfInputs, const sMixerConfigurationSettings& configuration,
                                   const std::vector<bool>& stereoPairs)
    : mConfiguration(configuration)
    , mRecallFilter(std::make_unique<cStageBoxSceneSafesOrRecallFilter>())
    , mUpdateFilter(std::make_unique<cStageBoxSceneSafesOrRecallFilter>())
    , mNumberOfInputs(numberOfInputs)
    , mStereoPairs(stereoPairs)
    , mFoundation(mFile, kMixerTestStorageSize, *mRecallFilter, *mUpdateFilter, mConfiguration,
                  cTestRackFoundation::TRF_WITH_FOLLOW_PAN_SETTINGS, cTestRackFoundation::TRF_BUILD_LATER)
    , mListener("Mixer Test Listener", 0x6800)
    , mRequester("Mixer Test Requester", 1)
{
    Restart();
}

cMixerTestSystem::~cMixerTestSystem()
{
    mDriver.reset();
    mFoundation.TearDown();
}

void cMixerTestSystem::Restart()
{
    mDriver.reset();
    mFoundation.Build();
    mDriver = std::make_unique<cTestMixerDriver>(mFoundation.Storage(), mNumberOfInputs, mConfiguration, &DCA(),
                                                 *mRecallFilter, *mUpdateFilter, &FollowPanSettings(), mStereoPairs);
    mSystem.DeliverAll();
}

void cMixerTestSystem::ChangeConfiguration(const sMixerConfigurationSettings& configuration)
{
    mConfiguration = configuration;
    mDriver->NewMixerConfiguration();
    mSystem.DeliverAll();
}

void cMixerTestSystem::Listen(UWORD method)
{
    AddListener(mSystem, Mixer(), method, mListener, method, false);
}

std::vector<cKVNetMessage> cMixerTestSystem::Sent(UWORD method)
{
    mSystem.DeliverAll();
    return mListener.ReceivedWithMethod(method);
}

void cMixerTestSystem::SendToMixer(UWORD method, const std::vector<UBYTE>& payload)
{
    PostToObject(mSystem, Mixer(), method, payload);
}

std::pair<UWORD, std::vector<UBYTE>> cMixerTestSystem::Request(UWORD method, const std::vector<UBYTE>& payload)
{
    return LastReplyOf(RequestFromObject(mSystem, Mixer(), method, payload, mRequester));
}

void cTestRecordWriter::Version2Header(const sMixerConfigurationSettings& configuration)
{
    cKVNetMessage packed(sMixerConfigurationSettings::GetKVNetMessageLength());
    configuration.PackKVNetMessage(packed, 0);
    mBytes.push_back(2);
    const UBYTE* bytes = packed.GetDataBufferPointer();
    mBytes.insert(mBytes.end(), bytes, bytes + packed.GetLength());
}

void cTestRecordWriter::Version1Header(UBYTE monoGroups, UBYTE stereoGroups, UBYTE monoFXSends, UBYTE stereoFXSends,
                                       UBYTE monoAuxes, UBYTE stereoAuxes)
{
    mBytes.insert(mBytes.end(), {1, monoGroups, stereoGroups, monoFXSends, stereoFXSends, monoAuxes, stereoAuxes});
}

void cTestRecordWriter::Gain(GAIN gain)
{
    mBytes.push_back(UBYTE(UWORD(gain) >> 8));
    mBytes.push_back(UBYTE(UWORD(gain) & 0xFF));
}

void cTestRecordWriter::Send(bool on, bool pre, GAIN gain)
{
    Byte(on ? 1 : 0);
    Byte(pre ? 1 : 0);
    Gain(gain);
}

void cTestRecordWriter::StereoSend(bool on, bool pre, GAIN gain, UBYTE panIndex)
{
    Send(on, pre, gain);
    Byte(panIndex);
}

void cTestRecordWriter::Main(const sTestMainBlock& block)
{
    Byte(block.mMainOn ? 1 : 0);
    Byte(block.mMainMonoOn ? 1 : 0);
    Byte(block.mMute ? 1 : 0);
    Gain(block.mGain);
    Byte(block.mImageControl1);
    Byte(block.mImageControl2);
    Byte(block.mLCRMode);
    Byte(block.mDivergence);
    Gain(block.mLFESend);
    Gain(block.mNonLFELevel);
    Byte(block.mWedgeOn ? 1 : 0);
    Byte(block.mIEMOn ? 1 : 0);
    for (bool assigned : block.mInDCAGroup)
        Byte(assigned ? 1 : 0);
}
