// The cost of making the remote links of a connection to a surface and its rack:
//
//   BM_QueueConnectionLinkSet   every link request of the connection built by the link manager
//                               and queued with the system builder, on the rack's full mixer
//                               configuration
//   BM_CommandRecordsInVector   the baseline: as many link requests, with their paths and
//                               parameters, built into a vector
//
// The "requests" counter is the number of requests per iteration; the queue must stay within
// twice the baseline. Both keep the memory they free between iterations (glibc would otherwise
// hand the queue's freed nodes back to the system after every iteration, and not the vector's
// block, whose size raises its thresholds), so both measure the building and not page faults.

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/BenchMixerConfiguration.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <vector>

namespace {

// The rack discovery object holding the configuration the links are made for, as when the
// connection has synchronised it.
class cBenchRackConfiguration
{
public:
    cBenchRackConfiguration()
    {
        cDiscovery::Instance()->Connect("", nullptr, false);
        BenchDeliver();
        cKVNetMessage message(sMixerConfigurationSettings::GetKVNetMessageLength() + 1);
        BenchFullConfiguration().PackKVNetMessage(message, 0);
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(message);
    }
    ~cBenchRackConfiguration() { cDiscovery::DeleteInstance(); }
};

void KeepFreedMemory()
{
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}

// The requests of one connection's link set, counted once.
ULONG ConnectionLinkRequests()
{
    cRemoteParameterLinkManager manager(nullptr);
    ULONG count = 0;
    manager.SetLinkRequestRecorder([&count](const sParameterLinkingCommand&, bool) { ++count; });
    manager.CreateAssignments("Korvo/", "Desk/", false, true);
    return count;
}

void BM_QueueConnectionLinkSet(benchmark::State& state)
{
    KeepFreedMemory();
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    cBenchRackConfiguration rack;
    cSystemBuilder* builder = gSystemBuilder.Load();
    ULONG requests = 0;
    for (auto _ : state) {
        cRemoteParameterLinkManager manager(nullptr);
        const ULONG before = builder->GetLinksRequested();
        manager.CreateAssignments("Korvo/", "Desk/", false, true);
        requests = builder->GetLinksRequested() - before;
        state.PauseTiming();
        builder->AbortAllLinksAndExitbusy();
        gRegistryRouter->DiscardQueuedMessages();
        state.ResumeTiming();
    }
    state.counters["requests"] = double(requests);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(requests));
    messaging.Uninitialise();
}
BENCHMARK(BM_QueueConnectionLinkSet)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);

void BM_CommandRecordsInVector(benchmark::State& state)
{
    KeepFreedMemory();
    ULONG requests = 0;
    {
        cMessagingRunTime messaging(BenchMessaging());
        messaging.Initialise();
        {
            cBenchRackConfiguration rack;
            requests = ConnectionLinkRequests();
        }
        messaging.Uninitialise();
    }
    for (auto _ : state) {
        std::vector<sParameterLinkingCommand> commands;
        commands.reserve(requests);
        for (ULONG i = 0; i < requests; ++i) {
            sParameterLinkingCommand command;
            command.SetSourcePath("Korvo/Input Mixer");
            command.SetDestinationPath("Input Mixer");
            command.mSourceParam = UWORD(0x1000 + i % 0x1000);
            command.mDestParam = command.mSourceParam;
            command.mSync = 1;
            command.mBidirect = 1;
            commands.push_back(command);
        }
        benchmark::DoNotOptimize(commands.data());
        benchmark::ClobberMemory();
    }
    state.counters["requests"] = double(requests);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(requests));
}
BENCHMARK(BM_CommandRecordsInVector)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);

} // namespace
