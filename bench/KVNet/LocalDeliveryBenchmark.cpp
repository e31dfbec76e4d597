// Local message delivery: from SyscallSendMessage through the registry's queue to the target's
// EntrypointMessage on the syscall thread, beside a Qt queued signal/slot connection and a
// ZeroMQ inproc PUSH/PULL pair (16-byte messages) between the same two kinds of thread; and the
// fan-out of one parameter change to its links. Compare the rates within one run, pinned with
// taskset to one core and to two; VANTOR_BENCH_LOAD_OTHER_CORES=2 keeps two other cores busy
// meanwhile (OtherCoresLoad.h), as on a host whose other cores are taken:
//   VANTOR_BENCH_LOAD_OTHER_CORES=2 taskset -c 0,1 build/bench/KVNet/KVNetBenchmarks \
//     --benchmark_filter='LocalDelivery|ZeroMQInproc'

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/BenchOnce.h"
#include "bench/support/RatioReporter.h"
#include "bench/KVNet/OtherCoresLoad.h"

#include <QObject>
#include <QThread>

#include <benchmark/benchmark.h>
#include <zmq.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kBatch = 20000;

class cCountingSink : public cNetObject
{
public:
    explicit cCountingSink(const char* name)
        : cNetObject(name, 1, false, false)
    {
    }
    ~cCountingSink() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (IsOwnParameter(message.mMethod)) {
            mLastValue = message.GetDataBufferUWORD(0);
            mReceived.fetch_add(1, std::memory_order_release);
            InformOtherObjects(message);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    std::atomic<long> mReceived{0};
    UWORD mLastValue = 0;
};

// Only the registry, the builder and the syscall thread: no server, heartbeat or ticks.
sMessagingRunTimeSettings LocalMessaging(bool createSystemBuilder)
{
    sMessagingRunTimeSettings settings = BenchMessaging();
    settings.mCreateSystemBuilder = createSystemBuilder;
    return settings;
}

void WaitForCount(const std::atomic<long>& counter, long target)
{
    while (counter.load(std::memory_order_acquire) < target)
        QThread::yieldCurrentThread();
}

// A parameter message of six bytes: UWORD value, ULONG extra.
cKVNetMessage SixByteParameterMessage(UWORD destination)
{
    cKVNetMessage message(6);
    message.mConnectionId = 0;
    message.mDestination = destination;
    message.mSource = 0;
    message.mMethod = PARAMETER_BASE;
    message.SetDataBufferUWORD(0x8000, 0);
    message.SetDataBufferULONG(0, 2);
    return message;
}

void BM_KVNetLocalDelivery(benchmark::State& state)
{
    cMessagingRunTime messaging(LocalMessaging(false));
    messaging.Initialise();
    {
        cCountingSink sink("Sink");
        messaging.StartThreads();
        cKVNetMessage message = SixByteParameterMessage(sink.GetHandle());
        long sent = 0;
        for (auto _ : state) {
            for (int i = 0; i < kBatch; ++i)
                SyscallSendMessage(message);
            sent += kBatch;
            WaitForCount(sink.mReceived, sent);
        }
        state.SetItemsProcessed(sent);
        messaging.StopThreads();
    }
}

struct sSixBytes
{
    UWORD mValue;
    ULONG mExtra;
};

class cQtSender : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void ParameterChanged(sSixBytes value);
};

class cQtReceiver : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void OnParameterChanged(sSixBytes value)
    {
        mLastValue = value.mValue;
        mReceived.fetch_add(1, std::memory_order_release);
    }

public:
    std::atomic<long> mReceived{0};
    UWORD mLastValue = 0;
};

void BM_QtQueuedSignal(benchmark::State& state)
{
    QThread receiverThread;
    cQtSender sender;
    auto* receiver = new cQtReceiver;
    receiver->moveToThread(&receiverThread);
    QObject::connect(&sender, &cQtSender::ParameterChanged, receiver, &cQtReceiver::OnParameterChanged,
                     Qt::QueuedConnection);
    QObject::connect(&receiverThread, &QThread::finished, receiver, &QObject::deleteLater);
    receiverThread.start();
    const sSixBytes value{0x8000, 0};
    long sent = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            Q_EMIT sender.ParameterChanged(value);
        sent += kBatch;
        WaitForCount(receiver->mReceived, sent);
    }
    state.SetItemsProcessed(sent);
    receiverThread.quit();
    receiverThread.wait();
}

// The same traffic through ZeroMQ: the benchmark thread pushes, one receiver thread pulls and
// counts. An empty message ends the receiver.
void BM_ZeroMQInprocDelivery(benchmark::State& state)
{
    constexpr size_t kMessageSize = 16;
    void* context = zmq_ctx_new();
    void* pull = zmq_socket(context, ZMQ_PULL);
    void* push = zmq_socket(context, ZMQ_PUSH);
    if (zmq_bind(pull, "inproc://local-delivery") != 0 || zmq_connect(push, "inproc://local-delivery") != 0) {
        state.SkipWithError("cannot join the inproc pair");
        zmq_close(push);
        zmq_close(pull);
        zmq_ctx_term(context);
        return;
    }
    std::atomic<long> received{0};
    std::thread receiver([&] {
        char buffer[kMessageSize];
        for (;;) {
            const int size = zmq_recv(pull, buffer, sizeof(buffer), 0);
            if (size <= 0)
                break;
            received.fetch_add(1, std::memory_order_release);
        }
    });
    const char payload[kMessageSize] = {};
    long sent = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            zmq_send(push, payload, sizeof(payload), 0);
        sent += kBatch;
        WaitForCount(received, sent);
    }
    state.SetItemsProcessed(sent);
    zmq_send(push, nullptr, 0, 0);
    receiver.join();
    zmq_close(push);
    zmq_close(pull);
    zmq_ctx_term(context);
}

// One parameter change informing N linked objects, delivered on this thread.
void BM_KVNetFanOut(benchmark::State& state)
{
    const int links = int(state.range(0));
    cMessagingRunTime messaging(LocalMessaging(true));
    messaging.Initialise();
    {
        cCountingSink source("Fan Source");
        std::vector<std::unique_ptr<cCountingSink>> listeners;
        for (int i = 0; i < links; ++i) {
            const std::string name = "Fan Listener " + std::to_string(i);
            listeners.push_back(std::make_unique<cCountingSink>(name.c_str()));
            sParameterLinkingCommand command;
            command.SetSourcePath("Fan Source");
            command.SetDestinationPath(name.c_str());
            command.mSourceParam = PARAMETER_BASE;
            command.mDestParam = PARAMETER_BASE;
            gSystemBuilder->AddLinkCommandToList(command, false);
        }
        gRegistryRouter->SyscallPoll();
        cKVNetMessage message = SixByteParameterMessage(source.GetHandle());
        for (auto _ : state) {
            SyscallSendMessage(message);
            gRegistryRouter->SyscallPoll();
        }
        state.SetItemsProcessed(state.iterations());
        state.counters["deliveries_per_change"] = double(links + 1);
    }
}

// Started before main, as the program's main is the shared one; stopped at exit.
cOtherCoresLoad& BenchLoad()
{
    static cOtherCoresLoad load;
    return load;
}
const bool kLoadStarted [[maybe_unused]] = (BenchLoad().Start(), true);

} // namespace

Q_DECLARE_METATYPE(sSixBytes)

BENCHMARK(BM_KVNetLocalDelivery)->Setup(LeaveBenchEnvironment)->UseRealTime()->MinTime(BenchMinTime(1.0));
BENCHMARK(BM_QtQueuedSignal)->Setup(LeaveBenchEnvironment)->UseRealTime()->MinTime(BenchMinTime(1.0));
BENCHMARK(BM_ZeroMQInprocDelivery)->Setup(LeaveBenchEnvironment)->UseRealTime()->MinTime(BenchMinTime(1.0));
BENCHMARK(BM_KVNetFanOut)->Setup(LeaveBenchEnvironment)->Arg(1)->Arg(8)->Arg(64);

// The delivery's rate beside each baseline's, from the same run.
VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    const auto* kvnet = reporter.Find("BM_KVNetLocalDelivery");
    if (!kvnet || !kvnet->counters.count("items_per_second"))
        return;
    const double kvnetRate = kvnet->counters.at("items_per_second").value;
    for (const char* baseline : {"BM_QtQueuedSignal", "BM_ZeroMQInprocDelivery"}) {
        const auto* other = reporter.Find(baseline);
        if (!other || !other->counters.count("items_per_second"))
            continue;
        const double otherRate = other->counters.at("items_per_second").value;
        if (otherRate > 0) {
            std::printf("Local delivery: KVNet %.0f msg/s, %s %.0f msg/s, ratio %.2f%s (%s)\n", kvnetRate,
                        baseline + 3, otherRate, kvnetRate / otherRate,
                        std::strcmp(baseline, "BM_ZeroMQInprocDelivery") == 0 ? " (goal: at least 2)" : "",
                        BenchLoad().Description().c_str());
        }
    }
});

// The queued connection carries the message type by value.
static const int kSixBytesMetaType [[maybe_unused]] = qRegisterMetaType<sSixBytes>("sSixBytes");

#include "LocalDeliveryBenchmark.moc"
