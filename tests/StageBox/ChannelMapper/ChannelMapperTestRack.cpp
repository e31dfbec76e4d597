#include "tests/StageBox/ChannelMapper/ChannelMapperTestRack.h"

#include "tests/support/ParameterMessaging.h"

#include <array>

namespace {

constexpr qint64 kChannelMapperTestStorageSize = 0x10000;

std::string ChannelMapperTestCall(const char* name, int a, int b, int c)
{
    return std::string(name) + " " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c);
}

} // namespace

void cRecordingChannelMapperAudioCore::AssignInputInsert1(UBYTE input, bool assigned, bool internal)
{
    mCalls.push_back(ChannelMapperTestCall("AssignInputInsert1", input, assigned, internal));
}

void cRecordingChannelMapperAudioCore::AssignInputInsert2(UBYTE input, bool assigned, bool internal)
{
    mCalls.push_back(ChannelMapperTestCall("AssignInputInsert2", input, assigned, internal));
}

void cRecordingChannelMapperAudioCore::AssignMixInsert(UBYTE mix, bool assigned, bool internal)
{
    mCalls.push_back(ChannelMapperTestCall("AssignMixInsert", mix, assigned, internal));
}

void cRecordingChannelMapperAudioCore::FXHasShortReturn(UBYTE unit, bool on)
{
    mCalls.push_back("FXHasShortReturn " + std::to_string(unit) + " " + std::to_string(on));
}

void cRecordingChannelMapperAudioCore::FXHasShortSend(UBYTE unit, bool on)
{
    mCalls.push_back("FXHasShortSend " + std::to_string(unit) + " " + std::to_string(on));
}

void cRecordingChannelMapperAudioCore::FXIsInserted(UBYTE unit, bool on)
{
    mCalls.push_back("FXIsInserted " + std::to_string(unit) + " " + std::to_string(on));
}

void cRecordingChannelMapperAudioCore::MuteExternalInput(UBYTE mix, SWORD gain)
{
    mCalls.push_back("MuteExternalInput " + std::to_string(mix) + " " + std::to_string(gain));
}

void cRecordingChannelMapperAudioCore::UnMuteExternalInput(UBYTE mix)
{
    mCalls.push_back("UnMuteExternalInput " + std::to_string(mix));
}

std::vector<std::string> cRecordingChannelMapperAudioCore::CallsStartingWith(const std::string& prefix) const
{
    std::vector<std::string> calls;
    for (const std::string& call : mCalls)
        if (call.compare(0, prefix.size(), prefix) == 0)
            calls.push_back(call);
    return calls;
}

sMixerConfigurationSettings cChannelMapperTestRack::Configuration()
{
    sMixerConfigurationSettings configuration = {};
    configuration.mNumberOfMonoGroups = 2;
    configuration.mNumberOfStereoGroups = 1;
    configuration.mNumberOfMonoFXSends = 1;
    configuration.mNumberOfStereoFXSends = 1;
    configuration.mNumberOfMonoAuxes = 2;
    configuration.mNumberOfStereoAuxes = 1;
    configuration.mMainMixMode = MAIN_MIX_MODE_LR;
    configuration.mMainLRStereo = true;
    configuration.mNumberOfStereoMatrices = 1;
    configuration.mNumberOfMonoMatrices = 1;
    configuration.mNumberOfPAFLs = 2;
    return configuration;
}

cChannelMapperTestRack::cChannelMapperTestRack()
    : mPreviousIdentity(gRKIdentification)
    , mListener("Channel Mapper Test Listener", cChannelMapper::kNumberOfParameters)
{
    mIdentity.SetMixerConfiguration(Configuration());
    gRKIdentification = &mIdentity;
    Restart();
}

cChannelMapperTestRack::~cChannelMapperTestRack()
{
    mDriver.reset();
    mStorage.reset();
    gRKIdentification = mPreviousIdentity;
}

void cChannelMapperTestRack::Restart()
{
    mDriver.reset();
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), kChannelMapperTestStorageSize, false, true);
    mDriver = std::make_unique<cChannelMapperUSBDriver>(mUSB, *mStorage, &mAudioCore, nullptr,
                                                        std::array<cQSnakeStatusManager*, 3>{}, mUpdateFilter);
    mSystem.DeliverAll();
}

RouterStructures::sChannelMap cChannelMapperTestRack::Entry(UBYTE port, UWORD offset) const
{
    return Mapper().GetChannelMapEntry(UWORD(Mapper().GetChannelMapIndex(port) + offset));
}

void cChannelMapperTestRack::Send(UWORD method, const std::vector<UBYTE>& payload)
{
    PostToObject(mSystem, Mapper(), method, payload);
}

std::vector<UBYTE> ChannelMapperTestSource(const sAudioSource& source)
{
    return {UBYTE(source.mSourceType), UBYTE(source.mSourceNumber >> 8), UBYTE(source.mSourceNumber & 0xFF)};
}

std::vector<UBYTE> cChannelMapperTestRack::Table(UWORD count, const sAudioSource& fill,
                                                 const std::vector<std::pair<UWORD, sAudioSource>>& entries)
{
    std::vector<sAudioSource> sources(count, fill);
    for (const auto& entry : entries)
        sources.at(entry.first) = entry.second;
    std::vector<UBYTE> bytes;
    for (const sAudioSource& source : sources) {
        const std::vector<UBYTE> wire = ChannelMapperTestSource(source);
        bytes.insert(bytes.end(), wire.begin(), wire.end());
    }
    return bytes;
}

std::vector<UBYTE> cChannelMapperTestRack::StoredTable(UWORD method)
{
    cRecordingNetObject asker("Channel Mapper Test Asker", cChannelMapper::kNumberOfParameters);
    AddListener(mSystem, Mapper(), method, asker, method, true);
    const std::vector<cKVNetMessage> answers = asker.ReceivedWithMethod(method);
    return answers.empty() ? std::vector<UBYTE>() : PayloadOf(answers.back());
}

void cChannelMapperTestRack::Listen(UWORD method, bool sync)
{
    AddListener(mSystem, Mapper(), method, mListener, method, sync);
}

std::vector<std::vector<UBYTE>> cChannelMapperTestRack::Heard(UWORD method)
{
    mSystem.DeliverAll();
    std::vector<std::vector<UBYTE>> payloads;
    for (const cKVNetMessage& message : mListener.ReceivedWithMethod(method))
        payloads.push_back(PayloadOf(message));
    return payloads;
}

void cChannelMapperTestRack::ForgetHeard()
{
    mSystem.DeliverAll();
    mListener.ClearReceived();
}

void cChannelMapperTestRack::Tick(int count)
{
    for (int tick = 0; tick < count; ++tick)
        Mapper().ActionTick();
    mSystem.DeliverAll();
}
