#include "tests/StageBox/FXSendMixerTestSystem.h"

#include "tests/support/ParameterMessaging.h"

#include <QByteArray>

#include <cstring>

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
    : mListener("FX Send Test Listener", cFXSendMixer::kNumberOfParameters)
    , mRequester("FX Send Test Requester", 1)
{
    mRack = std::make_unique<cCoreTestRack>(mFile.Path(), configuration, sIPStereoConfigurationData{},
                                            cCoreTestRack::CTR_BUILD_LATER);
    Restart();
}

cFXSendMixerTestSystem::~cFXSendMixerTestSystem()
{
    mRack.reset();
}

void cFXSendMixerTestSystem::Restart()
{
    mRack->Build();
    mRecallFilter = &mRack->RecallFilter();
    mUpdateFilter = &mRack->UpdateFilter();
    Mixer().SetMIDIManager(&mMIDI);
    mSystem.DeliverAll();
}

void cFXSendMixerTestSystem::ChangeConfiguration(const sMixerConfigurationSettings& configuration)
{
    mRack->Identity().SetMixerConfiguration(configuration);
    cCoreTestRack::DeliverAll(cCoreTestRack::kBuildMessages);
}

int cFXSendMixerTestSystem::StoredBlockOffset() const
{
    // The start sentinel, the records from the next 8-byte boundary, the end sentinel after them.
    const QByteArray image = mFile.Contents();
    const int recordsLength = cFXSendMixer::kNumberOfFXSends * int(sizeof(sFXSendAttributes));
    auto wordAt = [&image](int offset) {
        UWORD word = 0;
        std::memcpy(&word, image.constData() + offset, sizeof(word));
        return word;
    };
    for (int offset = 0; offset + 8 + recordsLength + 2 <= image.size(); offset += 2) {
        const int records = (offset + 2 + 7) / 8 * 8;
        if (wordAt(offset) == cFXSendMixer::kStartSentinel && wordAt(records + recordsLength) == cFXSendMixer::kEndSentinel)
            return offset;
    }
    return -1;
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
    const cDSPM5637x* dsp = mRack->DSPs().GetFxDSP(UBYTE(send / 2));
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
        count += mRack->DSPs().GetFxDSP(n)->GetYMemWrites().size();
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
