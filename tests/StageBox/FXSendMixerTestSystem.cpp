#include "tests/StageBox/FXSendMixerTestSystem.h"

#include "tests/support/ParameterMessaging.h"

namespace {

constexpr qint64 kFXSendTestStorageSize = 0x20000;

} // namespace

sMixerConfigurationSettings cFXSendMixerTestSystem::StandardConfiguration()
{
    sMixerConfigurationSettings configuration{};
    configuration.mNumberOfMonoGroups = 2;
    configuration.mNumberOfMonoFXSends = 4;
    configuration.mNumberOfStereoFXSends = 2;
    configuration.mNumberOfMonoAuxes = 4;
    configuration.mMainMixMode = MAIN_MIX_MODE_LR;
    configuration.mMainLRStereo = true;
    configuration.mNumberOfPAFLs = 10;
    return configuration;
}

cFXSendMixerTestSystem::cFXSendMixerTestSystem(const sMixerConfigurationSettings& configuration)
    : mRecallFilter(std::make_unique<cStageBoxSceneSafesOrRecallFilter>())
    , mUpdateFilter(std::make_unique<cStageBoxSceneSafesOrRecallFilter>())
    , mPreviousIdentity(gRKIdentification)
    , mDSPs(std::make_unique<cDSPManager>())
    , mFoundation(mFile, kFXSendTestStorageSize, *mRecallFilter, *mUpdateFilter, mIdentity.GetMixerConfiguration(),
                  cTestRackFoundation::TRF_STORAGE_AND_CONTROL_GROUPS, cTestRackFoundation::TRF_BUILD_LATER)
    , mListener("FX Send Test Listener", cFXSendMixer::kNumberOfParameters)
    , mRequester("FX Send Test Requester", 1)
{
    mIdentity.SetMixerConfiguration(configuration);
    gRKIdentification = &mIdentity;
    Restart();
}

cFXSendMixerTestSystem::~cFXSendMixerTestSystem()
{
    mDriver.reset();
    mFoundation.TearDown();
    gRKIdentification = mPreviousIdentity;
}

void cFXSendMixerTestSystem::Restart()
{
    mDriver.reset();
    mFoundation.Build();
    mDriver = std::make_unique<cFXSendMixerDriver>(mFoundation.Storage(), &DCA(), *mRecallFilter, *mUpdateFilter, mDSPs.get());
    mDriver->GetMixer()->SetMIDIManager(&mMIDI);
    mSystem.DeliverAll();
}

void cFXSendMixerTestSystem::ChangeConfiguration(const sMixerConfigurationSettings& configuration)
{
    mIdentity.SetMixerConfiguration(configuration);
    mDriver->NewMixerConfiguration();
    mSystem.DeliverAll();
}

void cFXSendMixerTestSystem::Listen(UWORD method, bool sync)
{
    AddListener(mSystem, Mixer(), method, mListener, method, sync);
}

void cFXSendMixerTestSystem::ListenAs(UWORD method, UWORD listenerMethod, bool sync)
{
    AddListener(mSystem, Mixer(), method, mListener, listenerMethod, sync);
}

std::vector<cKVNetMessage> cFXSendMixerTestSystem::Sent(UWORD method)
{
    mSystem.DeliverAll();
    return mListener.ReceivedWithMethod(method);
}

void cFXSendMixerTestSystem::ClearSent()
{
    mSystem.DeliverAll();
    mListener.ClearReceived();
}

std::vector<cKVNetMessage> cFXSendMixerTestSystem::AllSent()
{
    mSystem.DeliverAll();
    return mListener.Received();
}

void cFXSendMixerTestSystem::Send(UWORD method, const std::vector<UBYTE>& payload)
{
    PostToObject(mSystem, Mixer(), method, payload);
}

std::pair<UWORD, std::vector<UBYTE>> cFXSendMixerTestSystem::Request(UWORD method, const std::vector<UBYTE>& payload)
{
    return LastReplyOf(RequestFromObject(mSystem, Mixer(), method, payload, mRequester));
}

std::optional<ULONG> cFXSendMixerTestSystem::WordPair(UBYTE send, ULONG base) const
{
    const cDSPM5637x* dsp = mDSPs->GetFxDSP(UBYTE(send / 2));
    const ULONG address = base + 2 * (send % 2);
    const std::optional<ULONG> first = dsp->GetLastYMemWord(address);
    if (first != dsp->GetLastYMemWord(address + 1))
        return std::nullopt;
    return first;
}

std::optional<ULONG> cFXSendMixerTestSystem::GainWord(UBYTE send) const
{
    return WordPair(send, cFXSendMixerDriver::kYMemoryBase);
}

std::optional<ULONG> cFXSendMixerTestSystem::PAFLWord(UBYTE send, UBYTE paflBus) const
{
    return WordPair(send, paflBus == 0 ? cFXSendMixerDriver::kPAFL0FeedAddress : cFXSendMixerDriver::kPAFL1FeedAddress);
}

size_t cFXSendMixerTestSystem::NumberOfDSPWrites() const
{
    size_t count = 0;
    for (UBYTE n = 0; n < cDSPManager::kNumberOfFxDSPs; ++n)
        count += mDSPs->GetFxDSP(n)->GetYMemWrites().size();
    return count;
}

std::vector<std::vector<UBYTE>> cFXSendMixerTestSystem::Images() const
{
    std::vector<std::vector<UBYTE>> images;
    for (UBYTE send = 0; send < cFXSendMixer::kNumberOfFXSends; ++send) {
        const auto* bytes = reinterpret_cast<const UBYTE*>(&Mixer().GetFXSendAttributes(send));
        images.emplace_back(bytes, bytes + sizeof(sFXSendAttributes));
    }
    return images;
}

std::vector<UBYTE> sTestFXSendRecord::Bytes() const
{
    std::vector<UBYTE> bytes{mVersion};
    for (const sSend& send : mSends) {
        bytes.push_back(UBYTE(UWORD(send.mGain) >> 8));
        bytes.push_back(UBYTE(UWORD(send.mGain) & 0xFF));
        bytes.push_back(send.mMute ? 1 : 0);
        bytes.push_back(send.mWedgeOn ? 1 : 0);
        bytes.push_back(send.mIEMOn ? 1 : 0);
        for (bool assigned : send.mInDCAGroup)
            bytes.push_back(assigned ? 1 : 0);
    }
    return bytes;
}
