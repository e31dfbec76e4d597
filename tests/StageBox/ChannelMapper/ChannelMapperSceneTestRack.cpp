#include "tests/StageBox/ChannelMapper/ChannelMapperSceneTestRack.h"

#include "KVNet/Core/KVNetMethods.h"
#include "StageBox/Core/ChannelMapper/ChannelMapperSceneRecord.h"
#include "tests/support/ParameterMessaging.h"

#include <array>

namespace {

constexpr qint64 kSceneTestStorageSize = 0x10000;

std::string SceneTestCall(const std::string& name, int a, int b = -1, int c = -1)
{
    std::string line = name + " " + std::to_string(a);
    if (b >= 0)
        line += " " + std::to_string(b);
    if (c >= 0)
        line += " " + std::to_string(c);
    return line;
}

} // namespace

void cSceneTestAudioCore::AssignInputInsert1(UBYTE input, bool assigned, bool internal)
{
    mCalls.push_back(SceneTestCall("AssignInputInsert1", input, assigned, internal));
}

void cSceneTestAudioCore::AssignInputInsert2(UBYTE input, bool assigned, bool internal)
{
    mCalls.push_back(SceneTestCall("AssignInputInsert2", input, assigned, internal));
}

void cSceneTestAudioCore::AssignMixInsert(UBYTE mix, bool assigned, bool internal)
{
    mCalls.push_back(SceneTestCall("AssignMixInsert", mix, assigned, internal));
}

void cSceneTestAudioCore::FXHasShortReturn(UBYTE unit, bool on)
{
    mCalls.push_back(SceneTestCall("FXHasShortReturn", unit, on));
}

void cSceneTestAudioCore::FXHasShortSend(UBYTE unit, bool on)
{
    mCalls.push_back(SceneTestCall("FXHasShortSend", unit, on));
}

void cSceneTestAudioCore::FXIsInserted(UBYTE unit, bool on)
{
    mCalls.push_back(SceneTestCall("FXIsInserted", unit, on));
}

void cSceneTestAudioCore::MuteExternalInput(UBYTE mix, SWORD gain)
{
    mCalls.push_back(SceneTestCall("MuteExternalInput", mix) + " " + std::to_string(gain));
}

void cSceneTestAudioCore::UnMuteExternalInput(UBYTE mix)
{
    mCalls.push_back(SceneTestCall("UnMuteExternalInput", mix));
}

std::vector<std::string> cSceneTestAudioCore::CallsStartingWith(const std::string& prefix) const
{
    std::vector<std::string> calls;
    for (const std::string& call : mCalls)
        if (call.compare(0, prefix.size(), prefix) == 0)
            calls.push_back(call);
    return calls;
}

sMixerConfigurationSettings cChannelMapperSceneTestRack::Configuration()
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

cChannelMapperSceneTestRack::cChannelMapperSceneTestRack(const std::vector<UBYTE>& stereoPairs)
    : mPreviousIdentity(gRKIdentification)
    , mListener("Scene Test Listener", cChannelMapper::kNumberOfParameters)
    , mRequester("Scene Test Requester")
{
    mIdentity.SetMixerConfiguration(Configuration());
    sIPStereoConfigurationData pairs;
    for (UBYTE pair : stereoPairs)
        pairs.mIsStereo[pair] = 1;
    mIdentity.SetInputStereoConfiguration(pairs);
    gRKIdentification = &mIdentity;
    mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), kSceneTestStorageSize, false, true);
    mMapper = std::make_unique<cChannelMapper>(*mStorage, &mAudioCore, nullptr, std::array<cQSnakeStatusManager*, 3>{},
                                               mUpdateFilter);
    mSystem.DeliverAll();
}

cChannelMapperSceneTestRack::~cChannelMapperSceneTestRack()
{
    mMapper.reset();
    mStorage.reset();
    gRKIdentification = mPreviousIdentity;
}

void cChannelMapperSceneTestRack::Send(UWORD method, const std::vector<UBYTE>& payload)
{
    PostToObject(mSystem, *mMapper, method, payload);
}

std::pair<UWORD, std::vector<UBYTE>> cChannelMapperSceneTestRack::Request(UWORD method,
                                                                          const std::vector<UBYTE>& payload)
{
    return LastReplyOf(RequestFromObject(mSystem, *mMapper, method, payload, mRequester));
}

std::vector<UBYTE> cChannelMapperSceneTestRack::Record()
{
    return Request(M_ALL_GET_CURRENT_STORE).second;
}

void cChannelMapperSceneTestRack::Patch(UWORD method, UWORD entry, const sAudioSource& source)
{
    UWORD count = 0;
    const size_t offset = SceneTestRecordOffset(method, count);
    const std::vector<UBYTE> record = Record();
    // The virtual soundcheck patch carries the virtual input patch and the outputs' feeds.
    const size_t entries = method == cChannelMapper::kVirtualSoundCheckPatchMethod ? 2u * count : count;
    std::vector<UBYTE> table(record.begin() + long(offset), record.begin() + long(offset + entries * 3u));
    SceneTestPutSource(table, entry * 3u, source);
    Send(method, table);
}

RouterStructures::sChannelMap cChannelMapperSceneTestRack::Route(UBYTE port, UWORD offset) const
{
    return mMapper->GetChannelMapEntry(UWORD(mMapper->GetChannelMapIndex(port) + offset));
}

void cChannelMapperSceneTestRack::Listen(UWORD method)
{
    AddListener(mSystem, *mMapper, method, mListener, method, false);
}

std::vector<std::vector<UBYTE>> cChannelMapperSceneTestRack::Heard(UWORD method)
{
    mSystem.DeliverAll();
    std::vector<std::vector<UBYTE>> payloads;
    for (const cKVNetMessage& message : mListener.ReceivedWithMethod(method))
        payloads.push_back(PayloadOf(message));
    return payloads;
}

void cChannelMapperSceneTestRack::ForgetHeard()
{
    mSystem.DeliverAll();
    mListener.ClearReceived();
}

std::vector<UBYTE> SceneTestSource(const sAudioSource& source)
{
    return {UBYTE(source.mSourceType), UBYTE(source.mSourceNumber >> 8), UBYTE(source.mSourceNumber & 0xFF)};
}

sAudioSource SceneTestSourceAt(const std::vector<UBYTE>& bytes, size_t offset)
{
    if (offset + AUDIO_SOURCE_WIRE_LENGTH > bytes.size())
        return {SOURCE_RESERVED_31, 0xFFFF};
    return {eAudioSourceType(bytes[offset]), UWORD(bytes[offset + 1] << 8 | bytes[offset + 2])};
}

void SceneTestPutSource(std::vector<UBYTE>& bytes, size_t offset, const sAudioSource& source)
{
    const std::vector<UBYTE> wire = SceneTestSource(source);
    for (size_t i = 0; i < wire.size() && offset + i < bytes.size(); ++i)
        bytes[offset + i] = wire[i];
}

size_t SceneTestRecordOffset(UWORD method, UWORD& count)
{
    UWORD blocks = 0;
    const cChannelMapperSceneRecord::sBlock* block = cChannelMapperSceneRecord::Blocks(blocks);
    size_t offset = 1;
    for (UWORD n = 0; n < blocks; ++n) {
        if (block[n].mMethod == method) {
            count = block[n].mCount;
            return offset;
        }
        offset += block[n].Length();
    }
    count = 0;
    return 0;
}
