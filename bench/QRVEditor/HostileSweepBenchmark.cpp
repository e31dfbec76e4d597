// The editor, as a person starts it (offline, on a virtual display, a fresh home), swept by a
// hostile unit: it says HELLO and sends 216 seeded random messages to every handle from 1 to
// 30,000 (methods 2 to 8, 0x100 to 0x1FF and 0x1000 to 0x13FF; payloads of 0, 1, 2, 4, 8, 30, 64
// or 300 bytes of zeros, 0xFF or random bytes), as fast as the socket takes them, then the same
// again with another seed. After each sweep a well-behaved unit's HELLO and lookup must be
// answered within 5 s, and within the quiet time after it the program must have stopped working
// and tracing: objects of its own passing messages among themselves would keep it busy for ever.
//
//   BM_TwoSweepsThenAUnit    the two sweeps; counters: the seconds to the answers after each
//                            sweep (-1: not answered in time), the processor and output figures
//                            of the quiet time, the system builder's busy spells
//
// A third unit, linked to the system builder's busy flag, prints each change of it. The program's
// whole output is kept in HostileSweepOutput.log in the working folder.
//
// Run it as root (it makes the namespace), with nothing else of the editor running. To narrow a
// fault down, the environment picks part of the sweep:
//   VANTOR_SWEEP_METHODS  ranges of methods, e.g. "2-8,0x100-0x1ff" (default: all three ranges)
//   VANTOR_SWEEP_HANDLES  a range of handles, e.g. "3000-4000" (default 1-30000)
//   VANTOR_SWEEP_SEEDS    the seeds of the sweeps, e.g. "1,2" (default "1,2")
//   VANTOR_SWEEP_QUIET    seconds of quiet measured after the last sweep (default 20)
//   VANTOR_SWEEP_ATTACK_BUILDER  1: while the builder is busy, found and not-found replies go to
//                         it from another connection, as a sweep's messages to its handle do when
//                         they come while it links
// A runaway can take the machine's memory: bound the program's, e.g. VANTOR_PROGRAM naming a
// script that sets `ulimit -v` and starts the program.
//   build/bench/QRVEditor/HostileSweepBenchmark

#include "bench/QRVEditor/RunningProgram.h"
#include "bench/support/BenchOnce.h"
#include "tests/support/VirtualDisplay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <string>
#include <utility>
#include <vector>

namespace {

using tBytes = std::vector<unsigned char>;

constexpr unsigned short kKVNetPort = 51321;
constexpr int kMessagesPerHandle = 216;
constexpr int kAnswerGoalSeconds = 5;
constexpr size_t kPayloadLengths[] = {0, 1, 2, 4, 8, 30, 64, 300};
// Where a HELLO says the unit's datagrams go; nothing listens there.
constexpr unsigned short kUnitUDPPort = 40001;
// A HELLO ACK of protocol version 3: start, length 4, HELLO ACK, version.
const tBytes kHelloAckStart = {0xE0, 0x00, 0x04, 0x02, 0x03};
// Found on every rack the editor builds offline.
constexpr const char* kLookedUpName = "Highpass Filter Input Channel 16 - Intermediate";

struct sRange
{
    unsigned first;
    unsigned last;
};

std::vector<sRange> RangesFrom(const char* text, std::vector<sRange> fallback)
{
    if (text == nullptr || *text == '\0')
        return fallback;
    std::vector<sRange> ranges;
    std::string rest = text;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string item = rest.substr(0, comma);
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
        const size_t dash = item.find('-');
        const unsigned first = unsigned(std::strtoul(item.c_str(), nullptr, 0));
        const unsigned last = dash == std::string::npos ? first : unsigned(std::strtoul(item.c_str() + dash + 1, nullptr, 0));
        ranges.push_back({first, last});
    }
    return ranges;
}

std::vector<unsigned> ValuesOf(const std::vector<sRange>& ranges)
{
    std::vector<unsigned> values;
    for (const sRange& range : ranges)
        for (unsigned value = range.first; value <= range.last; ++value)
            values.push_back(value);
    return values;
}

int Connect()
{
    const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(kKVNetPort);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

bool WriteAll(int descriptor, const tBytes& bytes)
{
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::send(descriptor, bytes.data() + written, bytes.size() - written, MSG_NOSIGNAL);
        if (count <= 0)
            return false;
        written += size_t(count);
    }
    return true;
}

void AppendMessage(tBytes& out, unsigned destination, unsigned source, unsigned method, const tBytes& payload)
{
    const unsigned header[] = {0, destination, source, method, unsigned(payload.size())};
    out.push_back(0xF0);
    for (unsigned field : header) {
        out.push_back((unsigned char)(field >> 8));
        out.push_back((unsigned char)field);
    }
    out.insert(out.end(), payload.begin(), payload.end());
    out.push_back(0xF7);
}

tBytes HelloFrame()
{
    return {0xE0, 0x00, 0x04, 0x01, 0x03, (unsigned char)(kUnitUDPPort >> 8), (unsigned char)kUnitUDPPort, 0xE7};
}

// Reads until the bytes read hold the pattern or the time is up.
bool ReadUntil(int descriptor, const tBytes& pattern, int timeoutMs, tBytes& received)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        pollfd wait{descriptor, POLLIN, 0};
        if (::poll(&wait, 1, 50) <= 0)
            continue;
        unsigned char buffer[65536];
        const ssize_t count = ::recv(descriptor, buffer, sizeof(buffer), 0);
        if (count <= 0)
            return false;
        received.insert(received.end(), buffer, buffer + count);
        if (std::search(received.begin(), received.end(), pattern.begin(), pattern.end()) != received.end())
            return true;
    }
    return false;
}

// A connection that has said HELLO and been answered, or -1.
int ConnectAndSayHello(int timeoutMs)
{
    const int descriptor = Connect();
    if (descriptor < 0)
        return -1;
    tBytes received;
    if (!WriteAll(descriptor, HelloFrame()) || !ReadUntil(descriptor, kHelloAckStart, timeoutMs, received)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// A well-behaved unit: HELLO, then a lookup of a rack object by name; the seconds until both are
// answered, or -1 when they were not within the goal.
double WellBehavedUnitAnswered()
{
    QElapsedTimer timer;
    timer.start();
    const int descriptor = ConnectAndSayHello(kAnswerGoalSeconds * 1000);
    if (descriptor < 0)
        return -1;
    constexpr unsigned kAsker = 7;
    tBytes lookup;
    tBytes name(kLookedUpName, kLookedUpName + std::strlen(kLookedUpName) + 1);
    AppendMessage(lookup, 0, kAsker, 4, name);
    // The answer to the asker: its header after the connection id, then M_REPLY_OK and length 2.
    const tBytes answer = {0x00, (unsigned char)kAsker, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02};
    tBytes received;
    const int left = int(kAnswerGoalSeconds * 1000 - timer.elapsed());
    const bool answered = WriteAll(descriptor, lookup) && left > 0 && ReadUntil(descriptor, answer, left, received);
    ::close(descriptor);
    return answered ? timer.nsecsElapsed() / 1e9 : -1;
}

// A unit linked to the system builder's busy flag (parameter 0x1000: busy, device), told each
// change as it comes: when links are made during a sweep, the builder's lookups are under way.
// With attack set, a second connection sends the builder found and not-found replies while it is
// busy, as a sweep's messages to its handle do.
class cBuilderWatch
{
public:
    explicit cBuilderWatch(bool attack)
        : mAttack(attack)
    {
        mDescriptor = ConnectAndSayHello(30000);
        if (mDescriptor < 0)
            return;
        mBuilder = LookUp(mDescriptor, "Orvex System Builder");
        if (mBuilder == 0xFFFF)
            return;
        tBytes link;
        AppendMessage(link, mBuilder, kWatcher, 6,
                      {0, 0, 0, kWatcher, 0x10, 0x00, 0x10, 0x00, 0, 1});
        WriteAll(mDescriptor, link);
        if (mAttack)
            mAttacker = ConnectAndSayHello(30000);
        mThread = std::thread([this] { Run(); });
    }
    ~cBuilderWatch()
    {
        mStop = true;
        if (mThread.joinable())
            mThread.join();
        if (mDescriptor >= 0)
            ::close(mDescriptor);
        if (mAttacker >= 0)
            ::close(mAttacker);
    }
    unsigned Builder() const { return mBuilder; }
    int BusySpells() const { return mBusySpells.load(); }
    long RepliesSent() const { return mRepliesSent.load(); }

private:
    static constexpr unsigned kWatcher = 9;

    // The handle of the named object, or 0xFFFF.
    static unsigned LookUp(int descriptor, const char* name)
    {
        tBytes lookup;
        AppendMessage(lookup, 0, kWatcher, 4, tBytes(name, name + std::strlen(name) + 1));
        const tBytes answer = {0x00, (unsigned char)kWatcher, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02};
        tBytes received;
        if (!WriteAll(descriptor, lookup) || !ReadUntil(descriptor, answer, 5000, received))
            return 0xFFFF;
        const auto at = std::search(received.begin(), received.end(), answer.begin(), answer.end()) + long(answer.size());
        return received.end() - at >= 2 ? unsigned(at[0] << 8 | at[1]) : 0xFFFF;
    }

    void Run()
    {
        tBytes pending;
        std::mt19937 random(7);
        QElapsedTimer since;
        since.start();
        while (!mStop) {
            pollfd wait{mDescriptor, POLLIN, 0};
            if (::poll(&wait, 1, mBusy ? 0 : 20) > 0) {
                unsigned char buffer[65536];
                const ssize_t count = ::recv(mDescriptor, buffer, sizeof(buffer), 0);
                if (count <= 0)
                    return;
                pending.insert(pending.end(), buffer, buffer + count);
                TakeFrames(pending, since);
            }
            if (mBusy && mAttacker >= 0) {
                tBytes replies;
                for (int i = 0; i < 4; ++i) {
                    const tBytes handle = {(unsigned char)(random() % 0x30), (unsigned char)random()};
                    AppendMessage(replies, mBuilder, 1 + random() % 30000, random() % 2 == 0 ? 2 : 3,
                                  random() % 2 == 0 ? handle : tBytes());
                }
                if (WriteAll(mAttacker, replies))
                    mRepliesSent += 4;
                unsigned char sink[65536];
                while (::recv(mAttacker, sink, sizeof(sink), MSG_DONTWAIT) > 0) {
                }
                QThread::usleep(200);
            }
        }
    }

    // Frames are F0, connection, destination, source, method, length (words), payload, F7.
    void TakeFrames(tBytes& pending, const QElapsedTimer& since)
    {
        size_t at = 0;
        while (at < pending.size()) {
            if (pending[at] == 0xE0 && pending.size() - at >= 3) {
                const size_t length = size_t(pending[at + 1] << 8 | pending[at + 2]);
                if (pending.size() - at < length + 4)
                    break;
                at += length + 4;
                continue;
            }
            if (pending[at] != 0xF0) {
                ++at;
                continue;
            }
            if (pending.size() - at < 11)
                break;
            const size_t length = size_t(pending[at + 9] << 8 | pending[at + 10]);
            if (pending.size() - at < 12 + length)
                break;
            const unsigned method = unsigned(pending[at + 7] << 8 | pending[at + 8]);
            if (method == 0x1000 && length >= 1) {
                const bool busy = pending[at + 11] != 0;
                if (busy != mBusy) {
                    mBusy = busy;
                    if (busy)
                        ++mBusySpells;
                    std::printf("  %.2f s: the builder is %s\n", since.nsecsElapsed() / 1e9, busy ? "busy" : "idle");
                    std::fflush(stdout);
                }
            }
            at += 12 + length;
        }
        pending.erase(pending.begin(), pending.begin() + long(at));
    }

    bool mAttack;
    int mDescriptor = -1;
    int mAttacker = -1;
    unsigned mBuilder = 0xFFFF;
    std::thread mThread;
    std::atomic<bool> mStop{false};
    bool mBusy = false;
    std::atomic<int> mBusySpells{0};
    std::atomic<long> mRepliesSent{0};
};

// One sweep of the hostile unit; reconnects (and says HELLO again) when the editor closes its
// connection. The number of messages sent.
long Sweep(unsigned seed, const std::vector<unsigned>& methods, const sRange& handles)
{
    std::mt19937 random(seed);
    int descriptor = ConnectAndSayHello(30000);
    long sent = 0;
    tBytes batch;
    tBytes payload;
    for (unsigned handle = handles.first; handle <= handles.last && descriptor >= 0; ++handle) {
        for (int message = 0; message < kMessagesPerHandle; ++message) {
            const unsigned method = methods[random() % methods.size()];
            payload.resize(kPayloadLengths[random() % (sizeof(kPayloadLengths) / sizeof(kPayloadLengths[0]))]);
            const unsigned fill = random() % 3;
            for (unsigned char& byte : payload)
                byte = fill == 0 ? 0x00 : fill == 1 ? 0xFF : (unsigned char)random();
            AppendMessage(batch, handle, 1 + random() % 30000, method, payload);
        }
        sent += kMessagesPerHandle;
        if (batch.size() < 256 * 1024 && handle != handles.last)
            continue;
        // Whatever the editor answers is read and thrown away, so that its queue to this unit
        // never holds the sweep up.
        unsigned char sink[65536];
        while (::recv(descriptor, sink, sizeof(sink), MSG_DONTWAIT) > 0) {
        }
        if (!WriteAll(descriptor, batch)) {
            ::close(descriptor);
            std::printf("  the sweep's connection ended at handle %u; connecting again\n", handle);
            std::fflush(stdout);
            descriptor = ConnectAndSayHello(30000);
        }
        batch.clear();
    }
    if (descriptor >= 0)
        ::close(descriptor);
    return sent;
}

void BM_TwoSweepsThenAUnit(benchmark::State& state)
{
    const std::vector<unsigned> methods =
        ValuesOf(RangesFrom(std::getenv("VANTOR_SWEEP_METHODS"), {{2, 8}, {0x100, 0x1FF}, {0x1000, 0x13FF}}));
    const sRange handles =
        RangesFrom(std::getenv("VANTOR_SWEEP_HANDLES"), {{1, BenchRunsOnce() ? 20u : 30000u}}).front();
    const std::vector<unsigned> seeds =
        ValuesOf(RangesFrom(std::getenv("VANTOR_SWEEP_SEEDS"), {{1, BenchRunsOnce() ? 1u : 2u}}));
    const char* quietText = std::getenv("VANTOR_SWEEP_QUIET");
    const int quietSeconds = quietText != nullptr ? std::atoi(quietText) : BenchSeconds(20);
    for (auto _ : state) {
        QTemporaryDir folder;
        cRunningEditor editor(folder);
        if (!editor.IsBooted()) {
            editor.PrintEnd();
            state.SkipWithError("the program did not boot");
            break;
        }
        QThread::sleep(5);
        const char* attackText = std::getenv("VANTOR_SWEEP_ATTACK_BUILDER");
        cBuilderWatch watch(attackText != nullptr && std::atoi(attackText) != 0);
        std::printf("the system builder is handle %u\n", watch.Builder());
        for (size_t index = 0; index < seeds.size(); ++index) {
            QElapsedTimer timer;
            timer.start();
            const long sent = Sweep(seeds[index], methods, handles);
            const double sweepSeconds = timer.nsecsElapsed() / 1e9;
            const double answered = WellBehavedUnitAnswered();
            const QByteArray answer =
                answered < 0 ? QByteArray("NOT within 5 s") : QByteArray::number(answered, 'f', 2) + " s later";
            std::printf("sweep %zu (seed %u): %ld messages in %.1f s; a unit answered %s\n", index + 1, seeds[index],
                        sent, sweepSeconds, answer.constData());
            std::fflush(stdout);
            state.counters["answer_s_after_sweep_" + std::to_string(index + 1)] = answered;
            if (ProcessTicks(editor.Pid()) < 0) {
                editor.PrintEnd();
                state.SkipWithError("the program ended during the sweeps");
                return;
            }
        }
        // Let the backlog be worked off, then measure a quiet time: the program should be idle.
        QThread::sleep(10);
        const long ticksBefore = ProcessTicks(editor.Pid());
        const qint64 outputBefore = editor.Output().size();
        QThread::sleep(quietSeconds);
        const long ticksAfter = ProcessTicks(editor.Pid());
        const QByteArray output = editor.Output();
        const double corePercent = 100.0 * double(ticksAfter - ticksBefore) / double(sysconf(_SC_CLK_TCK)) / quietSeconds;
        const double outputBytesPerSecond = double(output.size() - outputBefore) / quietSeconds;
        const double answeredAtEnd = WellBehavedUnitAnswered();
        std::printf("quiet %d s: %.1f %% of a core, %.0f bytes of output a second; a unit answered %s\n", quietSeconds,
                    corePercent, outputBytesPerSecond, answeredAtEnd < 0 ? "NOT within 5 s" : "in time");
        // The whole output stays beside the run, to be searched for what the objects passed on.
        QFile kept(QStringLiteral("HostileSweepOutput.log"));
        if (kept.open(QIODevice::WriteOnly))
            kept.write(output);
        std::printf("the last of the output (all of it in HostileSweepOutput.log):\n%s\n", output.right(1500).constData());
        std::fflush(stdout);
        state.counters["quiet_core_percent"] = corePercent;
        state.counters["quiet_output_bytes_per_s"] = outputBytesPerSecond;
        state.counters["answer_s_at_end"] = answeredAtEnd;
        state.counters["builder_busy_spells"] = watch.BusySpells();
        state.counters["replies_to_builder"] = double(watch.RepliesSent());
        state.SetIterationTime(1);
    }
}

} // namespace

BENCHMARK(BM_TwoSweepsThenAUnit)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv)
{
    if (!GoOffline())
        return 1;
    if (!StartVirtualDisplay()) {
        std::fprintf(stderr, "Xvfb could not start: the benchmark needs it (package xvfb)\n");
        return 1;
    }
    int result = 0;
    {
        QCoreApplication application(argc, argv);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
            result = 1;
        } else {
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
        }
    }
    StopVirtualDisplay();
    return result;
}
