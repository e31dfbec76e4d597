// The on-screen surface's cost in the editor:
//
//   BM_BackEndOfThreeBanks      a back end of a VaroC (three banks of 12 strips, 26 soft keys) with
//                               every driver, its net object and its queued links, built and
//                               taken down
//   BM_PlainQObjectsAsMany      the baseline: as many plain QObjects made and deleted
//   BM_FaderValueToTheProperty  one fader value from the surface delivered to the strip's fader
//                               driver, up to the change of the property QML binds
//   BM_DirectPropertyWrite      the baseline: the same property written directly
//
// The "allocations" counter is per iteration; the fader's path must keep it at 0.

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "QRVEditor/OnScreenSurface/QmlAssignmentsUtility.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlBackEnd.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlBank.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlStrip.h"
#include "bench/support/BenchCounters.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "tests/support/AllocationCounter.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Queued links are dropped, not made: a reset alone keeps them.
void ClearDelayedAssignments()
{
    cQmlAssignmentsUtility::SetLinkCommandSink([](const sParameterLinkingCommand&, bool) {});
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    cQmlAssignmentsUtility::SetLinkCommandSink({});
    cQmlAssignmentsUtility::ResetDelayedAssignments();
}

// The QObjects of a VaroC's back end: per strip the strip, its rotary list and 30 drivers; per
// bank the bank, three lists and 12 layer and peak drivers; the back end, its three lists, 52
// soft key drivers and the rotary function and spill drivers.
constexpr int kStrips = 36;
constexpr int kBanks = 3;
constexpr int kObjectsOfThreeBanks = kStrips * 32 + kBanks * 16 + 58;

// The settings the back end reads and writes, in a folder of the run's own.
class cBenchSettings
{
public:
    cBenchSettings()
    {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mFolder.path());
    }

private:
    QTemporaryDir mFolder;
};

void BM_BackEndOfThreeBanks(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    cBenchSettings settings;
    ClearDelayedAssignments();
    int links = 0;
    for (auto _ : state) {
        std::unique_ptr<cSurfaceQmlBackEnd> backEnd;
        {
            cMessagesPollLocker lock;
            backEnd = std::make_unique<cSurfaceQmlBackEnd>(UNIT_TYPE_VARO_C);
        }
        links = cQmlAssignmentsUtility::GetDelayedAssignmentCount();
        BenchTearDown(backEnd);
        ClearDelayedAssignments();
    }
    state.counters["queued links"] = links;
    state.counters["objects"] = kObjectsOfThreeBanks;
}
BENCHMARK(BM_BackEndOfThreeBanks)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);

void BM_PlainQObjectsAsMany(benchmark::State& state)
{
    std::vector<std::unique_ptr<QObject>> objects(kObjectsOfThreeBanks);
    for (auto _ : state) {
        for (auto& object : objects)
            object = std::make_unique<QObject>();
        for (auto& object : objects)
            object.reset();
    }
    state.counters["objects"] = kObjectsOfThreeBanks;
}
BENCHMARK(BM_PlainQObjectsAsMany)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);

void BM_FaderValueToTheProperty(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    cBenchSettings settings;
    ClearDelayedAssignments();
    std::unique_ptr<cSurfaceQmlBackEnd> backEnd;
    {
        cMessagesPollLocker lock;
        backEnd = std::make_unique<cSurfaceQmlBackEnd>(UNIT_TYPE_VARO_C);
    }
    cQtSignalSlotContinuousControllerDriver* fader = backEnd->bankList()->at(0)->channelStripList()->at(0)->faderDriver();
    long changes = 0;
    QObject::connect(fader, &cQtSignalSlotContinuousControllerDriver::ValuePropertyChanged, [&changes] { ++changes; });
    const cNetObject* object = gRegistryRouter->FindObjectByName(fader->GetObjectName());
    // The message the surface's motor fader object sends its link: one UWORD at 0x1000.
    cKVNetMessage message(2);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mSource = INVALID_HANDLE;
    message.mDestination = object->GetHandle();
    message.mMethod = 0x1000;
    UWORD value = 0;
    cAllocationCounter::Start();
    for (auto _ : state) {
        value = UWORD(value + 0x100);
        message.SetDataBufferUWORD(value, 0);
        SyscallSendMessage(message);
        BenchDeliver();
    }
    cAllocationCounter::Stop();
    CountAllocations(state, cAllocationCounter::Count());
    state.counters["property changes"] = benchmark::Counter(double(changes), benchmark::Counter::kAvgIterations);
    BenchTearDown(backEnd);
    ClearDelayedAssignments();
}
BENCHMARK(BM_FaderValueToTheProperty)->Setup(LeaveBenchEnvironment);

void BM_DirectPropertyWrite(benchmark::State& state)
{
    cQtSignalSlotContinuousControllerDriver fader(nullptr, 0, 0xFFFF);
    long changes = 0;
    QObject::connect(&fader, &cQtSignalSlotContinuousControllerDriver::ValuePropertyChanged, [&changes] { ++changes; });
    UWORD value = 0;
    cAllocationCounter::Start();
    for (auto _ : state) {
        value = UWORD(value + 0x100);
        fader.SetNetworkValue(value);
    }
    cAllocationCounter::Stop();
    CountAllocations(state, cAllocationCounter::Count());
    state.counters["property changes"] = benchmark::Counter(double(changes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DirectPropertyWrite)->Setup(LeaveBenchEnvironment);

} // namespace
