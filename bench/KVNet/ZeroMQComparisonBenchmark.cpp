// KVNet between two units beside ZeroMQ's TCP transport, on loopback, in the same run: parameter
// messages per second over one KVNet TCP connection against 16-byte ZeroMQ messages over one
// ZeroMQ PAIR socket pair, the round trip of a set-and-echo on each, and the message rate again
// while every message is matched by a change of one of 64 levels sent to a slow reader that takes
// about 2 MB/s: KVNet loses nothing on a connection that stays up, so a newer level takes the
// place of an older one still waiting for that reader, which ends with every level at its last
// value; ZeroMQ sends to it without waiting and drops at its high-water mark.
//
// Run it only inside a network namespace of its own, so that nothing touches a real interface
// and the fixed ports (KVNet 51321 and 51325 on, ZeroMQ 51400 and 51401) are free:
//   unshare --net bash -c 'ip link set lo up; build/bench/KVNet/KVNetZeroMQComparison'
// On two cores with two others kept busy (OtherCoresLoad.h), as on a loaded host, the two
// transports' rates measured in turns, so that both meet the same state of the host:
//   unshare --net bash -c 'ip link set lo up; taskset -c 0,1 \
//     build/bench/KVNet/KVNetZeroMQComparison --load_other_cores=2 --benchmark_repetitions=3 \
//     --benchmark_enable_random_interleaving=true'
// A KVNet round trip is timed as two units' objects exchange: the sending unit's client sets the
// echoed parameter again from its handler of the echo before, on its syscall thread, as ZeroMQ's
// sets follow their answers on the thread that receives them; the benchmark's thread starts a
// batch of exchanges and sleeps until its end. Beside the round trips it measures a bare TCP
// ping-pong of 16 bytes between two threads of the sending process, one on each of the first two
// cores: the floor a round trip between two units stands on.
//
// The program forks before any Qt or KVNet start-up: the child is the receiving unit (a KVNet
// TCP server on 127.0.0.1 with a "Bench Sink" net object, and a ZeroMQ receiver thread), the
// parent the sending unit that runs the benchmarks and hosts the slow readers on 127.0.0.2 (the
// KVNet one answers HELLO and beats as a unit does). A run in which either unit traces an error
// fails.

#include "KVNet/Core/ConnectionTerminatedBehaviour.h"
#include "KVNet/Core/EventLogger.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/ConnectionBaseQt.h"
#include "KVNet/QT/FrameReader.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/TCPConnection.h"
#include "KVNet/QT/UtilityPayload.h"
#include "bench/KVNet/OtherCoresLoad.h"
#include "bench/support/BenchOnce.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QThread>

#include <benchmark/benchmark.h>
#include <zmq.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kPayloadBytes = 16;
constexpr int kBatch = 20000;
constexpr const char* kSinkName = "Bench Sink";
constexpr const char* kZeroMQServerEndpoint = "tcp://127.0.0.1:51400";
// The slow readers live in the sending process, on a second loopback address.
constexpr const char* kSlowReaderHost = "127.0.0.2";
constexpr const char* kReceivingUnitHost = "127.0.0.1";
constexpr const char* kZeroMQSlowReaderEndpoint = "tcp://127.0.0.2:51401";
// What a slow reader takes every kSlowReadPeriodMs: about 2 MB/s, some 70000 messages a second.
constexpr int kSlowReadBytes = 4096;
constexpr int kSlowReadMessages = kSlowReadBytes / 28;
constexpr int kSlowReadPeriodMs = 2;
// As often as a unit beats.
constexpr int kSlowReaderHeartbeatMs = 1000;
// The levels the slow reader follows, and the handle its links name.
constexpr UWORD kSlowLevels = 64;
constexpr UWORD kSlowReaderHandle = 0x0077;
// Parameter 0 is only counted; parameter 1 is answered to its setter.
constexpr UWORD kCountedParameter = PARAMETER_BASE;
constexpr UWORD kEchoedParameter = PARAMETER_BASE + 1;
// ZeroMQ has no methods: the first payload byte tells the two kinds apart.
constexpr unsigned char kZeroMQCounted = 0;
constexpr unsigned char kZeroMQEchoed = 1;
// Both receivers answer an echo with the value set, its last four bytes replaced by how many
// counted messages they have taken, so that a lost message shows.
constexpr int kCountOffset = kPayloadBytes - 4;

void WriteCount(unsigned char* payload, ULONG count)
{
    for (int i = 0; i < 4; ++i)
        payload[kCountOffset + i] = static_cast<unsigned char>(count >> (24 - 8 * i));
}

ULONG ReadCount(const unsigned char* payload)
{
    ULONG count = 0;
    for (int i = 0; i < 4; ++i)
        count = (count << 8) | payload[kCountOffset + i];
    return count;
}

// What KVNet is to reach beside ZeroMQ and the bare ping-pong, printed with the figures.
constexpr double kTCPGoalRatio = 2;
constexpr double kRoundTripGoalOfZeroMQ = 0.5;
constexpr double kRoundTripGoalOfPingPong = 1.5;

cOtherCoresLoad gLoad;

// Counts the error traces of its process, so that a run that printed an ERROR fails; each
// one is told to the reporting descriptor too, when there is one (the receiving unit's to the
// sending unit).
class cErrorCountingLogger : public cEventLogger
{
public:
    explicit cErrorCountingLogger(int reportDescriptor = -1)
        : mReportDescriptor(reportDescriptor)
    {
        SetInstance(this);
    }
    ~cErrorCountingLogger() override { SetInstance(nullptr); }

    void EventLoggerReportEvent(const char*) override {}
    void EventLoggerReportNotification(const char*) override {}
    void EventLoggerReportErrorEvent(const char*) override { Count(); }
    void EventLoggerReportExplicitErrorEvent(const char*) override { Count(); }
    void EventLoggerReportHistory(const char*) override {}
    bool HasErrorEvents() override { return mErrors.load() > 0; }
    void PermanentlyRemoveAllLogs() override {}
    void CopyEventLogs() override {}
    void ArchiveEventLogs(const char*) override {}

    int Errors() const { return mErrors.load(); }

private:
    void Count()
    {
        mErrors.fetch_add(1);
        const char error = 'E';
        if (mReportDescriptor >= 0 && write(mReportDescriptor, &error, 1) != 1)
            mReportDescriptor = -1;
    }

    std::atomic<int> mErrors{0};
    int mReportDescriptor;
};

// ---- the receiving unit ----

class cBenchSink : public cNetObject
{
public:
    cBenchSink()
        : cNetObject(kSinkName, 2, false, false)
    {
    }
    ~cBenchSink() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == kCountedParameter) {
            message.GetDataBufferBytes(mValue, kPayloadBytes, 0);
            ++mCounted;
            return;
        }
        if (message.mMethod == kEchoedParameter) {
            message.GetDataBufferBytes(mValue, kPayloadBytes, 0);
            WriteCount(mValue, mCounted);
            mMessage.SetLength(kPayloadBytes);
            mMessage.SetDataBufferBytes(mValue, kPayloadBytes, 0);
            mMessage.mConnectionId = message.mConnectionId;
            mMessage.mDestination = message.mSource;
            mMessage.mSource = GetHandle();
            mMessage.mMethod = kEchoedParameter;
            SyscallSendMessage(mMessage);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

private:
    UBYTE mValue[kPayloadBytes] = {};
    ULONG mCounted = 0;
};

class cZeroMQReceiver
{
public:
    ~cZeroMQReceiver()
    {
        if (mThread.joinable())
            mThread.detach();
    }

    bool Start()
    {
        mContext = zmq_ctx_new();
        mSocket = zmq_socket(mContext, ZMQ_PAIR);
        if (mSocket == nullptr || zmq_bind(mSocket, kZeroMQServerEndpoint) != 0) {
            std::fprintf(stderr, "ZeroMQ bind failed: %s\n", zmq_strerror(zmq_errno()));
            return false;
        }
        mThread = std::thread([this] { Run(); });
        return true;
    }

private:
    void Run()
    {
        unsigned char payload[kPayloadBytes];
        ULONG counted = 0;
        while (zmq_recv(mSocket, payload, sizeof(payload), 0) >= 0) {
            if (payload[0] == kZeroMQEchoed) {
                WriteCount(payload, counted);
                zmq_send(mSocket, payload, sizeof(payload), 0);
            } else {
                ++counted;
            }
        }
    }

    void* mContext = nullptr;
    void* mSocket = nullptr;
    std::thread mThread;
};

// The KVNet TCP server bound to 127.0.0.1 only, so that the sending process can listen on the
// KVNet port of 127.0.0.2 for its slow reader.
class cLoopbackKVNetServer : public QTcpServer
{
protected:
    void incomingConnection(qintptr socketDescriptor) override
    {
        if (cNetworkConnection* table = cNetworkConnection::Instance())
            table->IncomingRemoteConnection(socketDescriptor);
    }
};

// The registry, the connection table with its heartbeat and the syscall thread. Each unit
// listens on loopback with its own server rather than the run's, which listens on every
// interface; there are no ticks and no builder.
sMessagingRunTimeSettings BenchMessaging()
{
    sMessagingRunTimeSettings settings;
    settings.mCreateSystemBuilder = false;
    settings.mListen = false;
    settings.mActionTicks = false;
    return settings;
}

int RunReceivingUnit(int readyDescriptor, int errorDescriptor)
{
    // The receiving unit ends with the benchmark, however the benchmark ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    int argc = 1;
    char programName[] = "KVNetZeroMQComparison-receiver";
    char* argv[] = {programName, nullptr};
    QCoreApplication application(argc, argv);
    cErrorCountingLogger errors(errorDescriptor);
    cMessagingRunTime messaging(BenchMessaging());
    if (!messaging.Initialise())
        return 1;
    cBenchSink sink;
    messaging.StartThreads();
    cLoopbackKVNetServer server;
    server.listen(QHostAddress::LocalHost, cTCPConnection::kKVNetTCPPort);
    cZeroMQReceiver zeroMQ;
    if (!server.isListening() || !zeroMQ.Start()) {
        std::fprintf(stderr, "The receiving unit cannot listen; run inside its own network namespace.\n");
        return 1;
    }
    const char ready = 'R';
    if (write(readyDescriptor, &ready, 1) != 1)
        return 1;
    close(readyDescriptor);
    return application.exec();
}

// ---- the sending unit ----

class cBenchClient : public cNetObject
{
public:
    cBenchClient()
        : cNetObject("Bench Client", 2, false, false)
    {
    }
    ~cBenchClient() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK) {
            mSinkHandle.store(message.GetDataBufferUWORD(0));
            return;
        }
        if (message.mMethod == kEchoedParameter) {
            UBYTE payload[kPayloadBytes] = {};
            message.GetDataBufferBytes(payload, kPayloadBytes, 0);
            mSinkCount.store(ReadCount(payload));
            EchoArrived();
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    // Sets the echoed parameter count times in a row, each set after the first sent by the
    // handler of the echo before it, as one unit's object exchanges with another's; the calling
    // thread sleeps meanwhile. False when an echo does not come.
    bool RunExchanges(long count, const cKVNetMessage& set)
    {
        mSet = set;
        {
            std::lock_guard<std::mutex> locker(mExchangeMutex);
            mExchangesLeft = count;
        }
        cKVNetMessage first = set;
        SyscallSendMessage(first);
        std::unique_lock<std::mutex> locker(mExchangeMutex);
        return mExchangeDone.wait_for(locker, std::chrono::seconds(10), [this] { return mExchangesLeft == 0; });
    }

    std::atomic<UWORD> mSinkHandle{INVALID_HANDLE};
    std::atomic<ULONG> mSinkCount{0};

private:
    void EchoArrived()
    {
        std::unique_lock<std::mutex> locker(mExchangeMutex);
        if (mExchangesLeft == 0)
            return;
        if (--mExchangesLeft == 0) {
            mExchangeDone.notify_all();
            return;
        }
        locker.unlock();
        SyscallSendMessage(mSet);
    }

    // Syscall thread only while exchanges run.
    cKVNetMessage mSet;
    std::mutex mExchangeMutex;
    std::condition_variable mExchangeDone;
    long mExchangesLeft = 0;
};

// Levels whose every change carries the whole value, linked to the slow reader.
class cBenchLevels : public cNetObject
{
public:
    cBenchLevels()
        : cNetObject("Bench Levels", kSlowLevels, false, false)
        , mChange(2)
    {
        for (UWORD level = 0; level < kSlowLevels; ++level)
            MarkWholeValueParameter(UWORD(PARAMETER_BASE + level));
    }
    ~cBenchLevels() override { Unregister(); }

    // Under the messages-poll lock.
    void Set(UWORD level, UWORD value)
    {
        mChange.mConnectionId = LOCAL_CONNECTION_ID;
        mChange.mSource = GetHandle();
        mChange.mMethod = UWORD(PARAMETER_BASE + level);
        mChange.SetDataBufferUWORD(value, 0);
        mLast[level] = value;
        InformOtherObjects(mChange);
    }
    UWORD Last(UWORD level) const { return mLast[level]; }

private:
    cKVNetMessage mChange;
    UWORD mLast[kSlowLevels] = {};
};

// The slow reader's view of the levels: the last value of each that reached it.
class cLevelFollower : public cFrameReader
{
public:
    cLevelFollower()
        : cFrameReader([this](cKVNetMessage& message) { Follow(message); })
    {
    }
    UWORD Value(UWORD level) const { return mValues[level].load(); }

private:
    void Follow(const cKVNetMessage& message)
    {
        if (message.mDestination != kSlowReaderHandle || message.mMethod < PARAMETER_BASE
            || message.mMethod >= PARAMETER_BASE + kSlowLevels || message.GetLength() < 2)
            return;
        mValues[message.mMethod - PARAMETER_BASE].store(message.GetDataBufferUWORD(0));
    }

    std::atomic<UWORD> mValues[kSlowLevels] = {};
};

// Takes a little of what arrives every few milliseconds, over a plain TCP socket (KVNet) or a
// ZeroMQ PAIR socket, until stopped; the KVNet reader follows the levels.
class cSlowReaders
{
public:
    ~cSlowReaders() { Stop(); }

    bool Start(void* zeroMQContext)
    {
        mListener = ::socket(AF_INET, SOCK_STREAM, 0);
        const int reuse = 1;
        ::setsockopt(mListener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(cTCPConnection::kKVNetTCPPort);
        ::inet_pton(AF_INET, kSlowReaderHost, &address.sin_addr);
        if (::bind(mListener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0
            || ::listen(mListener, 1) != 0)
            return false;
        // Its heartbeats leave from a port of its own address, which its HELLO ACK announces.
        mHeartbeatSocket = ::socket(AF_INET, SOCK_DGRAM, 0);
        address.sin_port = 0;
        socklen_t length = sizeof(address);
        if (::bind(mHeartbeatSocket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0
            || ::getsockname(mHeartbeatSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return false;
        mHeartbeatPort = ntohs(address.sin_port);
        mZeroMQSocket = zmq_socket(zeroMQContext, ZMQ_PAIR);
        if (mZeroMQSocket == nullptr || zmq_bind(mZeroMQSocket, kZeroMQSlowReaderEndpoint) != 0)
            return false;
        mKVNetThread = std::thread([this] { ReadKVNet(); });
        mZeroMQThread = std::thread([this] { ReadZeroMQ(); });
        return true;
    }

    const cLevelFollower& Levels() const { return mLevels; }

    void Stop()
    {
        if (mStopping.exchange(true))
            return;
        ::shutdown(mListener, SHUT_RDWR);
        if (mKVNetThread.joinable())
            mKVNetThread.join();
        if (mZeroMQThread.joinable())
            mZeroMQThread.join();
        if (mZeroMQSocket != nullptr)
            zmq_close(mZeroMQSocket);
        ::close(mListener);
        ::close(mHeartbeatSocket);
    }

private:
    void ReadKVNet()
    {
        const int connection = ::accept(mListener, nullptr, nullptr);
        if (connection < 0)
            return;
        // Answered as another unit answers, so that the connection completes HELLO within its
        // deadline and its heartbeat keeps it up however long the run.
        sockaddr_in unitUdp{};
        if (!AnswerHello(connection, unitUdp)) {
            ::close(connection);
            return;
        }
        auto nextHeartbeat = std::chrono::steady_clock::now();
        UBYTE bytes[kSlowReadBytes];
        while (!mStopping.load()) {
            if (std::chrono::steady_clock::now() >= nextHeartbeat) {
                SendHeartbeat(unitUdp);
                nextHeartbeat += std::chrono::milliseconds(kSlowReaderHeartbeatMs);
            }
            const ssize_t count = ::recv(connection, bytes, sizeof(bytes), MSG_DONTWAIT);
            if (count == 0)
                break;
            if (count > 0)
                mLevels.MessageReceived(bytes, ULONG(count));
            std::this_thread::sleep_for(std::chrono::milliseconds(kSlowReadPeriodMs));
        }
        ::close(connection);
    }

    // Reads the unit's HELLO, which comes first, and answers with HELLO ACK; unitUdp is where
    // the unit takes its datagrams.
    bool AnswerHello(int connection, sockaddr_in& unitUdp)
    {
        UBYTE hello[8];
        if (::recv(connection, hello, sizeof(hello), MSG_WAITALL) != ssize_t(sizeof(hello)))
            return false;
        sHelloPayload unitHello;
        if (!ParseHelloPayload(hello + 3, HELLO_PAYLOAD_LENGTH, unitHello))
            return false;
        unitUdp.sin_family = AF_INET;
        unitUdp.sin_port = htons(unitHello.mUDPPort);
        ::inet_pton(AF_INET, "127.0.0.1", &unitUdp.sin_addr);
        UBYTE payload[HELLO_PAYLOAD_LENGTH];
        MakeHelloPayload(UTILITY_HELLO_ACK, mHeartbeatPort, payload);
        const sTransmitFrame ack = cConnectionBaseQt::PackageMessage(payload, HELLO_PAYLOAD_LENGTH);
        return ::send(connection, ack.mBuffer.get(), ack.mLength, 0) == ssize_t(ack.mLength);
    }

    void SendHeartbeat(const sockaddr_in& unitUdp)
    {
        const UBYTE heartbeat = UTILITY_HEARTBEAT;
        const sTransmitFrame frame = cConnectionBaseQt::PackageMessage(&heartbeat, 1);
        ::sendto(mHeartbeatSocket, frame.mBuffer.get(), frame.mLength, 0, reinterpret_cast<const sockaddr*>(&unitUdp),
                 sizeof(unitUdp));
    }

    void ReadZeroMQ()
    {
        unsigned char payload[kPayloadBytes];
        while (!mStopping.load()) {
            for (int i = 0; i < kSlowReadMessages; ++i) {
                if (zmq_recv(mZeroMQSocket, payload, sizeof(payload), ZMQ_DONTWAIT) < 0)
                    break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(kSlowReadPeriodMs));
        }
    }

    int mListener = -1;
    int mHeartbeatSocket = -1;
    UWORD mHeartbeatPort = 0;
    cLevelFollower mLevels;
    void* mZeroMQSocket = nullptr;
    std::atomic<bool> mStopping{false};
    std::thread mKVNetThread;
    std::thread mZeroMQThread;
};

struct sSendingUnit
{
    UWORD mConnectionId = INVALID_CONNECTION_ID;
    UWORD mSlowConnectionId = INVALID_CONNECTION_ID;
    cBenchClient* mClient = nullptr;
    cBenchLevels* mLevels = nullptr;
    cSlowReaders* mSlowReaders = nullptr;
    void* mZeroMQSocket = nullptr;
    void* mZeroMQSlowSocket = nullptr;
};

sSendingUnit gSendingUnit;
pid_t gReceivingUnitPid = 0;

template <typename Predicate>
bool SpinUntil(Predicate predicate, int timeoutMs = 10000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QThread::yieldCurrentThread();
    }
    return true;
}

cKVNetMessage MessageToSink(UWORD method)
{
    cKVNetMessage message(kPayloadBytes);
    message.mConnectionId = gSendingUnit.mConnectionId;
    message.mDestination = gSendingUnit.mClient->mSinkHandle.load();
    message.mSource = gSendingUnit.mClient->GetHandle();
    message.mMethod = method;
    return message;
}

// Sets the echoed parameter and waits for the sink's answer; false when none comes.
bool KVNetSetAndEcho(cKVNetMessage& echo)
{
    return gSendingUnit.mClient->RunExchanges(1, echo);
}

void BM_KVNetTCPMessages(benchmark::State& state)
{
    cKVNetMessage message = MessageToSink(kCountedParameter);
    cKVNetMessage echo = MessageToSink(kEchoedParameter);
    const ULONG countBefore = gSendingUnit.mClient->mSinkCount.load();
    long sent = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            message.SetDataBufferULONG(ULONG(i), 0);
            SyscallSendMessage(message);
        }
        sent += kBatch;
        // The sink takes a connection's messages in order: its answer comes after the batch.
        if (!KVNetSetAndEcho(echo)) {
            state.SkipWithError("no echo from the receiving unit");
            return;
        }
    }
    const ULONG counted = gSendingUnit.mClient->mSinkCount.load() - countBefore;
    if (counted != ULONG(sent))
        state.SkipWithError("the receiving unit did not take every message");
    state.SetItemsProcessed(sent);
}

void BM_KVNetTCPMessagesBesideSlowReader(benchmark::State& state)
{
    cKVNetMessage message = MessageToSink(kCountedParameter);
    cKVNetMessage echo = MessageToSink(kEchoedParameter);
    cNetworkConnection* table = cNetworkConnection::Instance();
    if (table->GetConnectionThreadFromConnectionID(gSendingUnit.mSlowConnectionId) == nullptr) {
        state.SkipWithError("no connection to the slow reader");
        return;
    }
    cBenchLevels& levels = *gSendingUnit.mLevels;
    const ULONG countBefore = gSendingUnit.mClient->mSinkCount.load();
    ULONG largestBacklog = 0;
    long sent = 0;
    UWORD value = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            message.SetDataBufferULONG(ULONG(i), 0);
            SyscallSendMessage(message);
            cMessagesPollLocker lock;
            levels.Set(UWORD(i % kSlowLevels), ++value);
        }
        sent += kBatch;
        largestBacklog = std::max(largestBacklog, table->GetTransmitBacklogBytes(gSendingUnit.mSlowConnectionId));
        if (!KVNetSetAndEcho(echo)) {
            state.SkipWithError("no echo from the receiving unit");
            return;
        }
    }
    if (gSendingUnit.mClient->mSinkCount.load() - countBefore != ULONG(sent))
        state.SkipWithError("the receiving unit did not take every message");
    state.SetItemsProcessed(sent);

    // The slow reader catches up with what is left and ends with every level at its last value.
    const cLevelFollower& follower = gSendingUnit.mSlowReaders->Levels();
    auto levelsAtLast = [&] {
        int atLast = 0;
        for (UWORD level = 0; level < kSlowLevels; ++level)
            atLast += follower.Value(level) == levels.Last(level) ? 1 : 0;
        return atLast;
    };
    SpinUntil([&] { return levelsAtLast() == kSlowLevels; }, 30000);
    const sTransmitCounts counts = table->GetTransmitCounts(gSendingUnit.mSlowConnectionId);
    state.counters["slow_backlog_bytes"] = double(largestBacklog);
    state.counters["slow_levels_at_last_value"] = double(levelsAtLast());
    state.counters["slow_changes_replaced"] = double(counts.mReplaced);
    state.counters["slow_connection_up"] = table->GetConnectionThreadFromConnectionID(gSendingUnit.mSlowConnectionId) != nullptr;
}

// The exchanges of a batch follow one another on the syscall threads alone, as two units'
// objects exchange; the benchmark's thread only starts the batch and waits for its end.
constexpr long kExchangesPerBatch = 1000;

void BM_KVNetSetAndEchoRoundTrip(benchmark::State& state)
{
    cKVNetMessage echo = MessageToSink(kEchoedParameter);
    while (state.KeepRunningBatch(kExchangesPerBatch)) {
        if (!gSendingUnit.mClient->RunExchanges(kExchangesPerBatch, echo)) {
            state.SkipWithError("no echo from the receiving unit");
            return;
        }
    }
}

// How long the threads of a process have run, in nanoseconds, from the scheduler's own account
// (finer than the clock ticks of its CPU times).
uint64_t ProcessRunNanoseconds(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (folder == nullptr)
        return 0;
    uint64_t total = 0;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        uint64_t ran = 0;
        if (schedstat >> ran)
            total += ran;
    }
    closedir(folder);
    return total;
}

constexpr double kIdleGoalPercent = 0.5;
constexpr int kRoundTripsBeforeIdle = 2000;

// What the receiving unit costs once an exchange has stopped: its connection and syscall threads
// have just been watching for the next set, and must go back to sleep.
void BM_KVNetIdleAfterRoundTrips(benchmark::State& state)
{
    cKVNetMessage echo = MessageToSink(kEchoedParameter);
    double percentSum = 0;
    for (auto _ : state) {
        if (!gSendingUnit.mClient->RunExchanges(kRoundTripsBeforeIdle, echo)) {
            state.SkipWithError("no echo from the receiving unit");
            return;
        }
        const uint64_t ranBefore = ProcessRunNanoseconds(gReceivingUnitPid);
        const auto before = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const uint64_t ran = ProcessRunNanoseconds(gReceivingUnitPid) - ranBefore;
        const double elapsed = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - before).count();
        percentSum += 100.0 * double(ran) / elapsed;
    }
    state.counters["receiver_idle_cpu_percent"] = percentSum / double(state.iterations());
}

bool ZeroMQSetAndEcho(unsigned char* payload, ULONG& count)
{
    payload[0] = kZeroMQEchoed;
    if (zmq_send(gSendingUnit.mZeroMQSocket, payload, kPayloadBytes, 0) != kPayloadBytes)
        return false;
    if (zmq_recv(gSendingUnit.mZeroMQSocket, payload, kPayloadBytes, 0) != kPayloadBytes)
        return false;
    count = ReadCount(payload);
    return true;
}

void BM_ZeroMQTCPMessages(benchmark::State& state)
{
    unsigned char payload[kPayloadBytes] = {};
    ULONG countBefore = 0;
    if (!ZeroMQSetAndEcho(payload, countBefore)) {
        state.SkipWithError("no echo from the ZeroMQ receiver");
        return;
    }
    ULONG count = countBefore;
    long sent = 0;
    for (auto _ : state) {
        payload[0] = kZeroMQCounted;
        for (int i = 0; i < kBatch; ++i) {
            std::memcpy(payload + 1, &i, sizeof(i));
            zmq_send(gSendingUnit.mZeroMQSocket, payload, kPayloadBytes, 0);
        }
        sent += kBatch;
        if (!ZeroMQSetAndEcho(payload, count)) {
            state.SkipWithError("no echo from the ZeroMQ receiver");
            return;
        }
    }
    if (count - countBefore != ULONG(sent))
        state.SkipWithError("the ZeroMQ receiver did not take every message");
    state.SetItemsProcessed(sent);
}

void BM_ZeroMQTCPMessagesBesideSlowReader(benchmark::State& state)
{
    unsigned char payload[kPayloadBytes] = {};
    ULONG countBefore = 0;
    if (!ZeroMQSetAndEcho(payload, countBefore)) {
        state.SkipWithError("no echo from the ZeroMQ receiver");
        return;
    }
    ULONG count = countBefore;
    long sent = 0;
    long dropped = 0;
    for (auto _ : state) {
        payload[0] = kZeroMQCounted;
        for (int i = 0; i < kBatch; ++i) {
            std::memcpy(payload + 1, &i, sizeof(i));
            zmq_send(gSendingUnit.mZeroMQSocket, payload, kPayloadBytes, 0);
            if (zmq_send(gSendingUnit.mZeroMQSlowSocket, payload, kPayloadBytes, ZMQ_DONTWAIT) < 0)
                ++dropped;
        }
        sent += kBatch;
        if (!ZeroMQSetAndEcho(payload, count)) {
            state.SkipWithError("no echo from the ZeroMQ receiver");
            return;
        }
    }
    if (count - countBefore != ULONG(sent))
        state.SkipWithError("the ZeroMQ receiver did not take every message");
    state.SetItemsProcessed(sent);
    state.counters["slow_dropped"] = double(dropped);
}

void BM_ZeroMQSetAndEchoRoundTrip(benchmark::State& state)
{
    unsigned char payload[kPayloadBytes] = {};
    ULONG count = 0;
    for (auto _ : state) {
        if (!ZeroMQSetAndEcho(payload, count)) {
            state.SkipWithError("no echo from the ZeroMQ receiver");
            return;
        }
    }
}

// Pins the calling thread to the index-th core the process may run on (the first when there is
// only one), so that the two ends of the ping-pong each have a core, and every exchange crosses
// between them as the units' threads do.
void PinToCore(int index)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof(allowed), &allowed);
    int first = -1;
    for (int core = 0, seen = 0; core < CPU_SETSIZE; ++core) {
        if (!CPU_ISSET(core, &allowed))
            continue;
        if (first < 0)
            first = core;
        if (seen++ == index) {
            first = core;
            break;
        }
    }
    if (first < 0)
        return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    sched_setaffinity(0, sizeof(one), &one);
}

// A 16-byte ping over loopback TCP answered by a thread that echoes it, with blocking reads on
// both ends and Nagle's delay off; the two threads on two cores.
class cPingPongEcho
{
public:
    ~cPingPongEcho()
    {
        if (mPinger >= 0)
            ::shutdown(mPinger, SHUT_RDWR);
        if (mThread.joinable())
            mThread.join();
        for (int descriptor : {mPinger, mEchoer, mListener})
            if (descriptor >= 0)
                ::close(descriptor);
    }

    bool Start()
    {
        mListener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        socklen_t length = sizeof(address);
        if (::bind(mListener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0
            || ::listen(mListener, 1) != 0
            || ::getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return false;
        mPinger = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::connect(mPinger, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
            return false;
        mEchoer = ::accept(mListener, nullptr, nullptr);
        if (mEchoer < 0)
            return false;
        const int noDelay = 1;
        ::setsockopt(mPinger, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
        ::setsockopt(mEchoer, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
        mThread = std::thread([this] {
            PinToCore(1);
            unsigned char payload[kPayloadBytes];
            while (::recv(mEchoer, payload, sizeof(payload), MSG_WAITALL) == ssize_t(sizeof(payload))) {
                if (::send(mEchoer, payload, sizeof(payload), 0) != ssize_t(sizeof(payload)))
                    break;
            }
        });
        return true;
    }

    bool PingPong()
    {
        unsigned char payload[kPayloadBytes] = {};
        return ::send(mPinger, payload, sizeof(payload), 0) == ssize_t(sizeof(payload))
            && ::recv(mPinger, payload, sizeof(payload), MSG_WAITALL) == ssize_t(sizeof(payload));
    }

private:
    int mListener = -1;
    int mPinger = -1;
    int mEchoer = -1;
    std::thread mThread;
};

void BM_BareTCPPingPongRoundTrip(benchmark::State& state)
{
    cpu_set_t before;
    CPU_ZERO(&before);
    sched_getaffinity(0, sizeof(before), &before);
    PinToCore(0);
    cPingPongEcho echo;
    if (!echo.Start()) {
        state.SkipWithError("no loopback TCP pair");
        return;
    }
    for (auto _ : state) {
        if (!echo.PingPong()) {
            state.SkipWithError("the ping was not answered");
            break;
        }
    }
    sched_setaffinity(0, sizeof(before), &before);
}

// Prints the two rates, their ratio and the round trips after the usual console output.
class cComparisonReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // With repetitions, the median stands for them; the other aggregates are spreads.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const std::string name = run.run_name.function_name;
            auto idle = run.counters.find("receiver_idle_cpu_percent");
            if (idle != run.counters.end()) {
                mIdlePercent = idle->second.value;
                continue;
            }
            // Every rate benchmark reports items; a round trip has no counters but its time.
            auto rate = run.counters.find("items_per_second");
            if (rate != run.counters.end())
                mRates[name] = rate->second.value;
            else if (run.iterations > 0)
                mRoundTripsUs[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double kvnet = mRates["BM_KVNetTCPMessages"];
        const double zeroMQ = mRates["BM_ZeroMQTCPMessages"];
        if (kvnet > 0 && zeroMQ > 0)
            std::printf("\nMessages over TCP (16-byte payloads): KVNet %.0f msg/s, ZeroMQ %.0f msg/s, ratio %.2f (goal: at least %.0f)\n",
                        kvnet, zeroMQ, kvnet / zeroMQ, kTCPGoalRatio);
        const double kvnetSlow = mRates["BM_KVNetTCPMessagesBesideSlowReader"];
        const double zeroMQSlow = mRates["BM_ZeroMQTCPMessagesBesideSlowReader"];
        if (kvnetSlow > 0 && zeroMQSlow > 0)
            std::printf("Beside a slow reader: KVNet %.0f msg/s, ZeroMQ %.0f msg/s, ratio %.2f\n", kvnetSlow, zeroMQSlow,
                        kvnetSlow / zeroMQSlow);
        const double kvnetTrip = mRoundTripsUs["BM_KVNetSetAndEchoRoundTrip"];
        const double zeroMQTrip = mRoundTripsUs["BM_ZeroMQSetAndEchoRoundTrip"];
        const double pingPong = mRoundTripsUs["BM_BareTCPPingPongRoundTrip"];
        if (kvnetTrip > 0 && zeroMQTrip > 0)
            std::printf("Set-and-echo round trip: KVNet %.1f us, ZeroMQ %.1f us, ratio %.2f (goal: at most %.1f)\n",
                        kvnetTrip, zeroMQTrip, kvnetTrip / zeroMQTrip, kRoundTripGoalOfZeroMQ);
        if (kvnetTrip > 0 && pingPong > 0)
            std::printf("Beside a bare two-thread TCP ping-pong of %.1f us: ratio %.2f (goal: at most %.1f)\n", pingPong,
                        kvnetTrip / pingPong, kRoundTripGoalOfPingPong);
        std::printf("Run on %s\n", gLoad.Description().c_str());
        if (mIdlePercent >= 0)
            std::printf("Receiving unit idle after round trips: %.3f %% of a core (goal: at most %.1f %%)\n", mIdlePercent,
                        kIdleGoalPercent);
    }

private:
    std::map<std::string, double> mRates;
    std::map<std::string, double> mRoundTripsUs;
    double mIdlePercent = -1;
};

bool ConnectSendingUnit(void* zeroMQContext)
{
    gSendingUnit.mConnectionId = cNetworkConnection::Instance()->OutgoingRemoteConnection(kReceivingUnitHost);
    if (gSendingUnit.mConnectionId == INVALID_CONNECTION_ID)
        return false;
    gSendingUnit.mSlowConnectionId = cNetworkConnection::Instance()->OutgoingRemoteConnection(kSlowReaderHost);
    if (gSendingUnit.mSlowConnectionId == INVALID_CONNECTION_ID)
        return false;
    // The sink is found as the program finds another unit's object: by host and name through this
    // unit's own registry, which forwards the search on the connection and passes its answer back.
    // (The router drops an answer to a search it did not forward itself.)
    char path[128];
    std::snprintf(path, sizeof(path), "%s/%s", kReceivingUnitHost, kSinkName);
    cKVNetMessage find(UWORD(std::strlen(path) + 1));
    find.mConnectionId = LOCAL_CONNECTION_ID;
    find.mDestination = 0;
    find.mSource = gSendingUnit.mClient->GetHandle();
    find.mMethod = M_REG_FIND_OBJECT;
    find.SetDataBufferString(path, 0);
    SyscallSendMessage(find);
    if (!SpinUntil([] { return gSendingUnit.mClient->mSinkHandle.load() != INVALID_HANDLE; }))
        return false;

    // The slow reader follows every level, as a surface's linked display would.
    cKVNetMessage link;
    for (UWORD level = 0; level < kSlowLevels; ++level) {
        sInformListEntry entry;
        entry.mConnectionId = gSendingUnit.mSlowConnectionId;
        entry.mHandle = kSlowReaderHandle;
        entry.mDestinationMethod = entry.mSourceMethod = UWORD(PARAMETER_BASE + level);
        MakeInformListRequest(link, M_OBJECT_ADD_TO_INFORM_LIST, gSendingUnit.mSlowConnectionId,
                              gSendingUnit.mLevels->GetHandle(), kSlowReaderHandle, entry);
        gRegistryRouter->PostLocalMessage(link);
    }

    gSendingUnit.mZeroMQSocket = zmq_socket(zeroMQContext, ZMQ_PAIR);
    if (gSendingUnit.mZeroMQSocket == nullptr)
        return false;
    const int noLinger = 0;
    zmq_setsockopt(gSendingUnit.mZeroMQSocket, ZMQ_LINGER, &noLinger, sizeof(noLinger));
    if (zmq_connect(gSendingUnit.mZeroMQSocket, kZeroMQServerEndpoint) != 0)
        return false;
    gSendingUnit.mZeroMQSlowSocket = zmq_socket(zeroMQContext, ZMQ_PAIR);
    if (gSendingUnit.mZeroMQSlowSocket == nullptr)
        return false;
    zmq_setsockopt(gSendingUnit.mZeroMQSlowSocket, ZMQ_LINGER, &noLinger, sizeof(noLinger));
    return zmq_connect(gSendingUnit.mZeroMQSlowSocket, kZeroMQSlowReaderEndpoint) == 0;
}

} // namespace

BENCHMARK(BM_KVNetTCPMessages)->UseRealTime()->MinTime(BenchMinTime(1.0));
BENCHMARK(BM_ZeroMQTCPMessages)->UseRealTime()->MinTime(BenchMinTime(1.0));
BENCHMARK(BM_KVNetTCPMessagesBesideSlowReader)->UseRealTime()->MinTime(BenchMinTime(1.0));
BENCHMARK(BM_ZeroMQTCPMessagesBesideSlowReader)->UseRealTime()->MinTime(BenchMinTime(1.0));
BENCHMARK(BM_KVNetSetAndEchoRoundTrip)->UseRealTime()->MinTime(BenchMinTime(1.0))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZeroMQSetAndEchoRoundTrip)->UseRealTime()->MinTime(BenchMinTime(1.0))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareTCPPingPongRoundTrip)->UseRealTime()->MinTime(BenchMinTime(1.0))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KVNetIdleAfterRoundTrips)->UseRealTime()->Iterations(BenchIterations(2))->Unit(benchmark::kMillisecond);

// Runs the benchmarks against the receiving unit; the threads are stopped when it returns, so
// nothing is delivered to the client any more.
bool RunSendingUnit(cMessagingRunTime& messaging, int& argc, char** argv)
{
    cBenchClient client;
    cBenchLevels levels;
    gSendingUnit.mClient = &client;
    gSendingUnit.mLevels = &levels;
    messaging.StartThreads();
    void* zeroMQContext = zmq_ctx_new();
    cSlowReaders slowReaders;
    gSendingUnit.mSlowReaders = &slowReaders;
    bool ran = false;
    if (slowReaders.Start(zeroMQContext) && ConnectSendingUnit(zeroMQContext)) {
        benchmark::Initialize(&argc, argv);
        cComparisonReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        ran = true;
    } else {
        std::fprintf(stderr, "Could not reach the receiving unit over KVNet or ZeroMQ.\n");
    }
    if (gSendingUnit.mZeroMQSocket != nullptr)
        zmq_close(gSendingUnit.mZeroMQSocket);
    if (gSendingUnit.mZeroMQSlowSocket != nullptr)
        zmq_close(gSendingUnit.mZeroMQSlowSocket);
    slowReaders.Stop();
    zmq_ctx_term(zeroMQContext);
    messaging.StopThreads();
    gSendingUnit.mClient = nullptr;
    gSendingUnit.mLevels = nullptr;
    gSendingUnit.mSlowReaders = nullptr;
    return ran;
}

// The error traces the receiving unit has told so far.
int ReceivingUnitErrors(int errorDescriptor)
{
    int errors = 0;
    char buffer[256];
    ssize_t count;
    while ((count = read(errorDescriptor, buffer, sizeof(buffer))) > 0)
        errors += int(count);
    return errors;
}

int main(int argc, char** argv)
{
    int ready[2];
    int receiverErrors[2];
    if (pipe(ready) != 0 || pipe(receiverErrors) != 0)
        return 1;
    const pid_t receiver = fork();
    if (receiver < 0)
        return 1;
    if (receiver == 0) {
        close(ready[0]);
        close(receiverErrors[0]);
        return RunReceivingUnit(ready[1], receiverErrors[1]);
    }
    close(ready[1]);
    close(receiverErrors[1]);
    gReceivingUnitPid = receiver;
    fcntl(receiverErrors[0], F_SETFL, O_NONBLOCK);
    char readyByte = 0;
    const bool receiverReady = read(ready[0], &readyByte, 1) == 1;
    close(ready[0]);

    int status = 1;
    int errors = 0;
    if (receiverReady) {
        // After the fork: the receiving unit's process has no load threads of its own, and the
        // one load serves both units' cores.
        gLoad.Start(argc, argv);
        QCoreApplication application(argc, argv);
        cErrorCountingLogger sendingUnitErrors;
        cMessagingRunTime messaging(BenchMessaging());
        if (messaging.Initialise() && RunSendingUnit(messaging, argc, argv))
            status = 0;
        messaging.Uninitialise();
        errors = sendingUnitErrors.Errors();
    }
    gLoad.Stop();
    kill(receiver, SIGTERM);
    waitpid(receiver, nullptr, 0);
    errors += ReceivingUnitErrors(receiverErrors[0]);
    close(receiverErrors[0]);
    // Figures measured beside an error (a connection closed, a message lost) are not the system's.
    if (errors > 0) {
        std::fprintf(stderr, "FAILED: %d ERROR traces were printed during the run\n", errors);
        status = 1;
    }
    return status;
}
