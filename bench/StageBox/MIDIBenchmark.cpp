// A Note On from one MIDI-over-TCP client through the whole rack: the input's mute applied by the
// mixer and the note passed on to a second client, counted in ticks of the rack's 20 ms tick,
// beside the same note reaching the MIDI Manager as an off-node message (no network).
//
// And what one tick of a client's program changes costs the delivery thread on the whole rack
// with a stored scene: the 1,024 bytes a connection hands over in one tick, a Program Change and
// 1,023 programs in running status, beside a single Program Change.

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "QRVCommon/MIDIManager.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "StageBox/Core/MIDI/TCPMidiServer.h"
#include "StageBox/Core/MIDI/TCPMidiServerThread.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/MixEngine/InputMixerDriver.h"
#include "StageBox/Core/Scenes/QRVStageBoxSceneManager.h"
#include "StageBox/Core/Root/RKBox.h"
#include "tests/StageBox/RackTestApplication.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kTickMs = 20;
constexpr int kMaximumTicks = 50;
constexpr UBYTE kInput = 5;
// The most messages one delivery or tick takes on this rack.
constexpr ULONG kMostMessages = 100000;

// One tick of the rack, a tick period after the previous one.
void Tick(QElapsedTimer& clock, qint64& nextTickMs)
{
    const qint64 wait = nextTickMs - clock.elapsed();
    if (wait > 0)
        QThread::msleep(static_cast<unsigned long>(wait));
    nextTickMs = clock.elapsed() + kTickMs;
    BenchTick(kMostMessages);
}

// The rack side as the editor builds it, with its MIDI-over-TCP server.
struct sMIDIBenchRack
{
    sMIDIBenchRack()
        : mMessaging(BenchMessaging())
    {
        mMessaging.Initialise();
        sRKBoxSettings& settings = mApplication.mSettings;
        settings.mDataDirectory = mFolder.path() + "/Data/";
        settings.mAudioCoreSRAMFilePath = mFolder.filePath("Rack.nvs");
        settings.mStageBoxScenesDirectory = mFolder.path() + "/Data/Scenes/StageBox/";
        mRoot = std::make_unique<cRKBox>(mApplication);
        mApplication.mRack = mRoot.get();
        BenchDeliver(kMostMessages);
        mMixer = mRoot->GetAudioCore()->mInputMixerDriver->GetInputMixer();
    }
    ~sMIDIBenchRack()
    {
        mRoot->DestroyTCPMIDIServerThread();
        BenchTearDown(mRoot);
        mMessaging.Uninitialise();
    }

    cMessagingRunTime mMessaging;
    QTemporaryDir mFolder;
    cRackTestApplication mApplication;
    std::unique_ptr<cRKBox> mRoot;
    cInputMixer* mMixer = nullptr;
};

void PostOffNodeMIDI(const cNetObject& manager, const std::vector<UBYTE>& bytes)
{
    cKVNetMessage message{UWORD(bytes.size())};
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = manager.GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = cMIDIManager::kOffNodeMIDIParameter;
    message.SetDataBufferBytes(bytes.data(), int(bytes.size()), 0);
    SyscallSendMessage(message);
}

QByteArray NoteOn(bool mute)
{
    const char bytes[3] = {char(0x9B), char(kInput), char(mute ? 0x64 : 0x28)};
    return QByteArray(bytes, 3);
}

void BM_TCPNoteOnToMuteAndEcho(benchmark::State& state)
{
    sMIDIBenchRack rack;
    QElapsedTimer waiting;
    waiting.start();
    while (!rack.mRoot->GetTCPMidiServerThread()->IsListening() && waiting.elapsed() < 5000)
        QThread::msleep(1);
    QTcpSocket sender, receiver;
    for (QTcpSocket* client : {&sender, &receiver}) {
        client->connectToHost(QHostAddress::LocalHost, cTCPMidiServer::kPort);
        if (!client->waitForConnected(5000)) {
            state.SkipWithError("no MIDI over TCP on the loopback");
            return;
        }
    }
    cStageBoxMIDIManager* manager = rack.mRoot->GetMIDIManager();
    while (manager->GetNumberOfInformListItems(cMIDIManager::kOffNodeMIDIParameter) < 2 && waiting.elapsed() < 5000)
        BenchDeliver(kMostMessages);

    QElapsedTimer clock;
    clock.start();
    qint64 nextTickMs = 0;
    bool mute = true;
    int mostTicks = 0;
    long long allTicks = 0;
    for (auto _ : state) {
        sender.write(NoteOn(mute));
        sender.waitForBytesWritten(1000);
        int ticks = 0;
        QByteArray echoed;
        while (ticks < kMaximumTicks && (rack.mMixer->GetInputMute(kInput) != mute || echoed.size() < 3)) {
            Tick(clock, nextTickMs);
            ++ticks;
            if (receiver.bytesAvailable() > 0 || receiver.waitForReadyRead(1))
                echoed += receiver.readAll();
        }
        if (ticks >= kMaximumTicks || echoed != NoteOn(mute)) {
            state.SkipWithError("the note did not arrive");
            return;
        }
        mostTicks = std::max(mostTicks, ticks);
        allTicks += ticks;
        mute = !mute;
    }
    state.counters["ticks_most"] = mostTicks;
    state.counters["ticks_mean"] = double(allTicks) / double(state.iterations());
}

// The baseline: the same note handed to the MIDI Manager as an off-node message.
void BM_OffNodeNoteOnToMute(benchmark::State& state)
{
    sMIDIBenchRack rack;
    cStageBoxMIDIManager* manager = rack.mRoot->GetMIDIManager();
    QElapsedTimer clock;
    clock.start();
    qint64 nextTickMs = 0;
    bool mute = true;
    int mostTicks = 0;
    long long allTicks = 0;
    for (auto _ : state) {
        const QByteArray note = NoteOn(mute);
        PostOffNodeMIDI(*manager, std::vector<UBYTE>(note.begin(), note.end()));
        BenchDeliver(kMostMessages);
        int ticks = 0;
        while (ticks < kMaximumTicks && rack.mMixer->GetInputMute(kInput) != mute) {
            Tick(clock, nextTickMs);
            ++ticks;
        }
        mostTicks = std::max(mostTicks, ticks);
        allTicks += ticks;
        mute = !mute;
    }
    state.counters["ticks_most"] = mostTicks;
    state.counters["ticks_mean"] = double(allTicks) / double(state.iterations());
}

// Counts the recalls of user scenes the scene manager starts.
class cRecallCounter : public cNetObject
{
public:
    cRecallCounter()
        : cNetObject("Program Change Bench Recalls", 0x20, false, false)
    {
    }
    ~cRecallCounter() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == cSceneManager::kSceneRecallStartedParameter)
            ++mRecalls;
        else
            cNetObject::EntrypointMessage(message);
    }

    long mRecalls = 0;
};

// Delivers until nothing is queued: a recall keeps posting its own steps.
void DeliverEverything()
{
    while (BenchDeliver(kBenchMostMessages) > 0) {
    }
}

// state.range(0): how many bytes the client sent in the tick, the Program Change's status first.
void BM_ProgramChangesOfOneTick(benchmark::State& state)
{
    sMIDIBenchRack rack;
    cQRVStageBoxSceneManager* scenes = rack.mRoot->GetSceneManager();
    cKVNetMessage store{2};
    store.mConnectionId = LOCAL_CONNECTION_ID;
    store.mDestination = scenes->GetHandle();
    store.mSource = INVALID_HANDLE;
    store.mMethod = cSceneManager::kAddAllObjectsToScene;
    store.SetDataBufferUWORD(0, 0);
    SyscallSendMessage(store);
    DeliverEverything();
    cRecallCounter recalls;
    BenchLink(*scenes, cSceneManager::kSceneRecallStartedParameter, recalls);

    std::vector<UBYTE> bytes(size_t(state.range(0)), 0);
    bytes[0] = 0xCB;
    for (auto _ : state) {
        PostOffNodeMIDI(*rack.mRoot->GetMIDIManager(), bytes);
        // The tick that hands the bytes over, and the next: program changes wait for a tick.
        DeliverEverything();
        for (int tick = 0; tick < 2; ++tick) {
            BenchTick(kBenchMostMessages);
            DeliverEverything();
        }
    }
    if (!scenes->IsIdle() || scenes->GetRecallQueueLength() != 0)
        state.SkipWithError("the recalls did not end");
    state.counters["recalls"] = double(recalls.mRecalls) / double(state.iterations());
}

} // namespace

BENCHMARK(BM_ProgramChangesOfOneTick)
    ->Setup(LeaveBenchEnvironment)
    ->Arg(2)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_OffNodeNoteOnToMute)
    ->Setup(LeaveBenchEnvironment)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(25)
    ->UseRealTime();
BENCHMARK(BM_TCPNoteOnToMuteAndEcho)
    ->Setup(LeaveBenchEnvironment)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(25)
    ->UseRealTime();
