#include "tests/StageBox/RackMixerTestSystem.h"

#include "KVNet/Core/Syscall.h"
#include "tests/support/ParameterMessaging.h"

namespace {

constexpr qint64 kRackMixerTestStorageSize = 0x200000;
constexpr UWORD kRackMixerTestListenerParameters = 0xDD40;

} // namespace

sRackMixerTestIdentity::sRackMixerTestIdentity(const sMixerConfigurationSettings& configuration,
                                                 std::initializer_list<UBYTE> stereoPairs)
{
    mIdentity.SetMixerConfiguration(configuration);
    sIPStereoConfigurationData pairs;
    for (UBYTE pair : stereoPairs)
        pairs.mIsStereo[pair] = 1;
    mIdentity.SetInputStereoConfiguration(pairs);
    gRKIdentification = &mIdentity;
}

sRackMixerTestIdentity::~sRackMixerTestIdentity()
{
    gRKIdentification = nullptr;
}

cTestChannelGanging::cTestChannelGanging()
{
    for (sChannelGang& gang : mGangs) {
        gang = sChannelGang{};
        gang.mChannelStripType = CST_NONE;
        for (UBYTE& member : gang.mMembers)
            member = sChannelGang::kEmptyMember;
        gang.mAttributes.mFader = true;
        gang.mAttributes.mMute = true;
    }
}

bool cTestChannelGanging::IsInputInGang(UBYTE input) const
{
    if (mPreventLinking)
        return false;
    for (const sChannelGang& gang : mGangs) {
        if (gang.mChannelStripType != CST_INPUT)
            continue;
        for (UBYTE member : gang.mMembers) {
            if (member == input)
                return true;
        }
    }
    return false;
}

UBYTE cTestChannelGanging::GetInputGangNumber(UBYTE input) const
{
    for (UBYTE number = 0; number < 16; ++number) {
        if (mGangs[number].mChannelStripType != CST_INPUT)
            continue;
        for (UBYTE member : mGangs[number].mMembers) {
            if (member == input)
                return number;
        }
    }
    return 0;
}

const sChannelGang* cTestChannelGanging::GetGang(UBYTE gang) const
{
    return gang < 16 ? &mGangs[gang] : nullptr;
}

void cTestChannelGanging::SetInputGang(UBYTE number, std::initializer_list<UBYTE> members, bool fader, bool mute,
                                       bool pans, bool routing)
{
    sChannelGang& gang = mGangs[number];
    gang = sChannelGang{};
    gang.mChannelStripType = CST_INPUT;
    for (UBYTE& member : gang.mMembers)
        member = sChannelGang::kEmptyMember;
    int slot = 0;
    for (UBYTE member : members)
        gang.mMembers[slot++] = member;
    gang.mAttributes.mFader = fader;
    gang.mAttributes.mMute = mute;
    gang.mAttributes.mPans = pans;
    gang.mAttributes.mRouting = routing;
}

sMixerConfigurationSettings cRackMixerTestSystem::StandardConfiguration()
{
    return StandardTestMixerConfiguration();
}

cRackMixerTestSystem::cRackMixerTestSystem(const sMixerConfigurationSettings& configuration,
                                           std::initializer_list<UBYTE> stereoPairs)
    : cRackMixerTestSystem(configuration, stereoPairs, RMTS_NO_FOUNDATION)
{
    mRecallFilter = std::make_unique<cStageBoxSceneSafesOrRecallFilter>();
    mUpdateFilter = std::make_unique<cStageBoxSceneSafesOrRecallFilter>();
    mFoundation = std::make_unique<cTestRackFoundation>(
        mFile, kRackMixerTestStorageSize, *mRecallFilter, *mUpdateFilter, mIdentity.mIdentity.GetMixerConfiguration(),
        cTestRackFoundation::TRF_WITH_FOLLOW_PAN_SETTINGS, cTestRackFoundation::TRF_BUILD_NOW);
    mFPGAMixer = std::make_unique<cFPGAMixer>();
}

cRackMixerTestSystem::cRackMixerTestSystem(const sMixerConfigurationSettings& configuration,
                                           std::initializer_list<UBYTE> stereoPairs, eFoundation)
    : mIdentity(configuration, stereoPairs)
    , mListener("Rack Mixer Test Listener", kRackMixerTestListenerParameters)
    , mSender("Rack Mixer Test Sender", kRackMixerTestListenerParameters)
    , mRequester("Rack Mixer Test Requester", 1)
{
}

cRackMixerTestSystem::~cRackMixerTestSystem()
{
    if (mFoundation)
        mFoundation->TearDown();
}

void cRackMixerTestSystem::Deliver()
{
    mSystem.DeliverAll();
}

cInputMixerGangTestSystem::cInputMixerGangTestSystem(const sMixerConfigurationSettings& configuration,
                                                     std::initializer_list<UBYTE> stereoPairs)
    : cRackMixerTestSystem(configuration, stereoPairs)
    , mAutoMicMixer(cInputMixer::kAutoMicMixerName, 0x81)
{
    mDriver = std::make_unique<cInputMixerDriver>(Storage(), &DCA(), &mGangs, RecallFilter(), UpdateFilter(), FPGA(),
                                                  &FollowPanSettings());
    Mixer().SetMIDIManager(&MIDI());
    Deliver();
}

cInputMixerGangTestSystem::~cInputMixerGangTestSystem()
{
    mDriver.reset();
}

void cRackMixerTestSystem::ListenTo(const cNetObject& object, UWORD method)
{
    AddListener(mSystem, object, method, mListener, method, false);
}

void cRackMixerTestSystem::LinkSender(const cNetObject& object, UWORD method)
{
    AddListener(mSystem, object, method, mSender, method, false);
}

void cRackMixerTestSystem::Send(const cNetObject& object, UWORD method, const std::vector<UBYTE>& payload, bool fromSender)
{
    PostToObject(mSystem, object, method, payload, fromSender ? mSender.GetHandle() : INVALID_HANDLE);
}

std::vector<cKVNetMessage> cRackMixerTestSystem::Sent(UWORD method)
{
    Deliver();
    return mListener.ReceivedWithMethod(method);
}

void cRackMixerTestSystem::ClearSent()
{
    Deliver();
    mListener.ClearReceived();
    mSender.ClearReceived();
}

std::pair<UWORD, std::vector<UBYTE>> cRackMixerTestSystem::Request(const cNetObject& object, UWORD method,
                                                                    const std::vector<UBYTE>& payload)
{
    return LastReplyOf(RequestFromObject(mSystem, object, method, payload, mRequester));
}

void cRackMixerTestSystem::SetFollowPans(const std::vector<UBYTE>& entries)
{
    Send(FollowPanSettings(), cFollowPanSettings::kSettingsMethod, entries);
}

ULONG InputMixerTestWord(ULONG coefficient, ULONG source)
{
    return coefficient * 16 + source;
}
