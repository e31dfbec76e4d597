// The channel mapper's heavy roads: a scene recall that repatches every target (the record
// applied through the patch handlers, the stereo rules checked on every stereo pair, the changed
// tables announced to a linked object and delivered), against two baselines measured in the
// same run: the same record applied again (every entry compared, nothing rewritten or
// announced) and the constructor's full configure pass over a fresh router image.

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/ChannelMapper/ChannelMapperSceneRecord.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/BenchMixerConfiguration.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

constexpr qint64 kMapperBenchStorageSize = 0x10000;

// Takes the mapper's announcements (counting them) and its store answers.
class cMapperBenchSink : public cNetObject
{
public:
    cMapperBenchSink()
        : cNetObject("Channel Mapper Bench Sink", cChannelMapper::kNumberOfParameters, false, false)
    {
    }
    ~cMapperBenchSink() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK) {
            const UBYTE* bytes = message.GetDataBufferPointer();
            mReply.assign(bytes, bytes + message.GetLength());
        } else if (IsOwnParameter(message.mMethod)) {
            ++mReceived;
        } else {
            cNetObject::EntrypointMessage(message);
        }
    }

    long mReceived = 0;
    std::vector<UBYTE> mReply;
};

void MapperBenchPost(const cNetObject& to, const cNetObject& from, UWORD method, const std::vector<UBYTE>& payload)
{
    cKVNetMessage message{UWORD(payload.size())};
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = to.GetHandle();
    message.mSource = from.GetHandle();
    message.mMethod = method;
    if (!payload.empty())
        message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
    SyscallSendMessage(message);
    gRegistryRouter->DeliverQueuedMessages(0);
}

// The channel mapper on the benchmark's thread, with a sink linked to every patch table: every
// bus in use, the mains a stereo pair, every input pair stereo.
class cMapperBenchRack
{
public:
    cMapperBenchRack()
        : mMessaging(BenchMessaging())
    {
        mMessaging.Initialise();
        mIdentity.SetMixerConfiguration(BenchFullConfiguration());
        sIPStereoConfigurationData pairs;
        for (UBYTE& pair : pairs.mIsStereo)
            pair = 1;
        mIdentity.SetInputStereoConfiguration(pairs);
        mPreviousIdentity = gRKIdentification;
        gRKIdentification = &mIdentity;
        mSink = std::make_unique<cMapperBenchSink>();
        Build();
        UWORD blocks = 0;
        const cChannelMapperSceneRecord::sBlock* block = cChannelMapperSceneRecord::Blocks(blocks);
        for (UWORD n = 0; n < blocks; ++n)
            if (block[n].mForm == cChannelMapperSceneRecord::FORM_SOURCES)
                BenchLink(*mMapper, block[n].mMethod, *mSink);
    }

    ~cMapperBenchRack()
    {
        mMapper.reset();
        mStorage.reset();
        mSink.reset();
        gRKIdentification = mPreviousIdentity;
    }

    // A new mapper on a new storage image: the constructor configures every route.
    void Build()
    {
        PrepareImage();
        Construct();
    }
    // Takes the mapper down and readies a fresh storage image for the next one.
    void PrepareImage()
    {
        mMapper.reset();
        mStorage.reset();
        gRegistryRouter->DeliverQueuedMessages(0);
        ++mGeneration;
        mStorage = std::make_unique<cNonVolatileStorageManager>(
            mFolder.filePath(QString("Rack%1.nvs").arg(mGeneration)), kMapperBenchStorageSize, true, true);
    }
    void Construct()
    {
        mMapper = std::make_unique<cChannelMapper>(*mStorage, nullptr, nullptr, std::array<cQSnakeStatusManager*, 3>{},
                                                   mUpdateFilter);
        gRegistryRouter->DeliverQueuedMessages(0);
    }

    std::vector<UBYTE> Record()
    {
        mSink->mReply.clear();
        MapperBenchPost(*mMapper, *mSink, M_ALL_GET_CURRENT_STORE, {});
        return mSink->mReply;
    }

    void Recall(const std::vector<UBYTE>& record)
    {
        MapperBenchPost(*mMapper, *mSink, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    }

    cChannelMapper& Mapper() const { return *mMapper; }
    long Announcements() const { return mSink->mReceived; }

private:
    // First member: it outlives every net object of the rack.
    cMessagingRunTime mMessaging;
    QTemporaryDir mFolder;
    cRKIdentification mIdentity;
    cRKIdentification* mPreviousIdentity = nullptr;
    cStageBoxSceneSafesOrRecallFilter mUpdateFilter;
    std::unique_ptr<cMapperBenchSink> mSink;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cChannelMapper> mMapper;
    int mGeneration = 0;
};

// A record whose every patch entry takes a Velox input from the given half of the inputs,
// aligned for every stereo pair; the virtual soundcheck bytes as they are.
std::vector<UBYTE> MapperBenchRecord(std::vector<UBYTE> record, UWORD half)
{
    UWORD blocks = 0;
    const cChannelMapperSceneRecord::sBlock* block = cChannelMapperSceneRecord::Blocks(blocks);
    size_t offset = 1;
    for (UWORD n = 0; n < blocks; ++n) {
        const bool feeds = block[n].mContent == cChannelMapperSceneRecord::BLOCK_VIRTUAL_SOUNDCHECK_OUTPUTS;
        if (block[n].mForm == cChannelMapperSceneRecord::FORM_SOURCES && !feeds) {
            for (UWORD entry = 0; entry < block[n].mCount; ++entry) {
                const UWORD number = UWORD(half * 256 + entry % 256);
                record[offset + 3u * entry] = UBYTE(SOURCE_VLX_INPUT);
                record[offset + 3u * entry + 1] = UBYTE(number >> 8);
                record[offset + 3u * entry + 2] = UBYTE(number);
            }
        }
        offset += block[n].Length();
    }
    return record;
}

// Each iteration recalls the record the rack does not hold: every target is patched anew.
void BM_ChannelMapperRecallRepatchingEveryTarget(benchmark::State& state)
{
    cMapperBenchRack rack;
    const std::vector<UBYTE> current = rack.Record();
    const std::vector<UBYTE> scenes[2] = {MapperBenchRecord(current, 0), MapperBenchRecord(current, 1)};
    rack.Recall(scenes[0]);
    int next = 1;
    const long announcedBefore = rack.Announcements();
    for (auto _ : state) {
        rack.Recall(scenes[next]);
        next ^= 1;
    }
    state.counters["tables announced per recall"] =
        double(rack.Announcements() - announcedBefore) / double(state.iterations());
}

void BM_ChannelMapperRecallSameRecord(benchmark::State& state)
{
    cMapperBenchRack rack;
    const std::vector<UBYTE> scene = MapperBenchRecord(rack.Record(), 0);
    rack.Recall(scene);
    const long announcedBefore = rack.Announcements();
    for (auto _ : state)
        rack.Recall(scene);
    state.counters["tables announced per recall"] =
        double(rack.Announcements() - announcedBefore) / double(state.iterations());
}

// The construction of a mapper on a fresh image: its storage blocks, the sequence words and
// coefficients, and the full configure pass; the image's creation and the teardown left out.
void BM_ChannelMapperConstructorConfigurePass(benchmark::State& state)
{
    cMapperBenchRack rack;
    for (auto _ : state) {
        state.PauseTiming();
        rack.PrepareImage();
        state.ResumeTiming();
        rack.Construct();
    }
}

} // namespace

BENCHMARK(BM_ChannelMapperRecallRepatchingEveryTarget)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChannelMapperRecallSameRecord)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChannelMapperConstructorConfigurePass)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
