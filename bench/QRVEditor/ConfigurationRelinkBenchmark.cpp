// A configuration change while connected against the connection's first linking step, in the
// same run: the change takes every configuration-dependent link down and makes it again, and
// should cost no more than half as much again as making all links the first time.
//
//   BM_InitialCreation       the baseline: every link but the metering, made once
//   BM_MixerConfigChange     a mixer configuration value arriving at the local listener: its
//                            queued slot on the main thread runs the removal and creation passes
//
// The link requests are counted, not queued, so both measure the link tables alone.

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVEditor/RemoteConnection/ConfigurationDependentLinks.h"
#include "QRVEditor/RemoteConnection/ConfigurationRemoteConnection.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/BenchMixerConfiguration.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// The links are made for the rack discovery object's configuration: all 64 buses in use, as the
// connection has synchronised it.
class cSynchronisedRackConfiguration
{
public:
    cSynchronisedRackConfiguration()
    {
        cDiscovery::Instance()->Connect("", nullptr, false);
        BenchDeliver();
        cKVNetMessage message(sMixerConfigurationSettings::GetKVNetMessageLength() + 1);
        BenchFullConfiguration().PackKVNetMessage(message, 0);
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(message);
    }
    ~cSynchronisedRackConfiguration() { cDiscovery::DeleteInstance(); }
};

// The connection's link manager as the configuration objects reach it.
class cLinkManagerDependentLinks : public cConfigurationDependentLinks
{
public:
    explicit cLinkManagerDependentLinks(cRemoteParameterLinkManager& manager)
        : mManager(manager)
    {
    }
    void RemoveMixerConfigDependentAssignments() override { mManager.RemoveMixerConfigDependentAssignments(); }
    void CreateMixerConfigDependentAssignments() override { mManager.CreateMixerConfigDependentAssignments(); }
    void RemoveInputConfigDependentAssignments() override { mManager.RemoveInputConfigDependentAssignments(); }
    void CreateInputConfigDependentAssignments() override { mManager.CreateInputConfigDependentAssignments(); }

private:
    cRemoteParameterLinkManager& mManager;
};

struct sCountedRequests
{
    ULONG mRequests = 0;
    ULONG mRemovals = 0;
};

void CountRequests(cRemoteParameterLinkManager& manager, sCountedRequests& counted)
{
    manager.SetLinkRequestRecorder([&counted](const sParameterLinkingCommand& command, bool) {
        ++counted.mRequests;
        if (command.mRemove != 0)
            ++counted.mRemovals;
    });
}

void BM_InitialCreation(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    cSynchronisedRackConfiguration rack;
    sCountedRequests counted;
    for (auto _ : state) {
        cRemoteParameterLinkManager manager(nullptr);
        CountRequests(manager, counted);
        manager.CreateAssignments("rack-a/", "surface-a/", false, true);
    }
    state.counters["requests"] = benchmark::Counter(double(counted.mRequests), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_InitialCreation)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

void BM_MixerConfigChange(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    cSynchronisedRackConfiguration rack;
    sCountedRequests counted;
    cRemoteParameterLinkManager manager(nullptr);
    manager.CreateAssignments("rack-a/", "surface-a/", false, true);
    CountRequests(manager, counted);
    cLinkManagerDependentLinks links(manager);
    cMixerConfigurationRemoteConnection mixer;
    mixer.SetDependentLinks(&links);
    mixer.MixerConfigurationReceived();

    cKVNetMessage message(UWORD(sMixerConfigurationSettings::GetKVNetMessageLength() + 1));
    BenchFullConfiguration().PackKVNetMessage(message, 0);
    message.SetDataBufferUBYTE(0, sMixerConfigurationSettings::GetKVNetMessageLength());
    message.mMethod = cConfigurationRemoteConnection::kListeningParameter;
    for (auto _ : state) {
        cKVNetMessage value = message;
        mixer.EntrypointMessage(value);
        QCoreApplication::processEvents();
    }
    state.counters["requests"] = benchmark::Counter(double(counted.mRequests), benchmark::Counter::kAvgIterations);
    state.counters["removals"] = benchmark::Counter(double(counted.mRemovals), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MixerConfigChange)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

} // namespace
