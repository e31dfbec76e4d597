// A form's bindings from a table against the same wrappers and links made by hand: binding 200
// continuous controls, and a channel change that moves the links of 40. The relink also counts
// its allocations against the floor of the link commands themselves (each a node in the system
// builder's queue): the table must add none.

#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"
#include "tests/QtGUIComponents/support/TestUserControl.h"
#include "tests/support/AllocationCounter.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFormControls = 200;
constexpr int kRelinkedControls = 40;
constexpr int kChannels = 2;
constexpr const char* kChannelFormat = "Bench Rack Channel %02d";

// The rack's objects the controls link to: one per channel, a parameter per control.
class cRackStandIn : public cNetObject
{
public:
    explicit cRackStandIn(const char* name)
        : cNetObject(name, kFormControls, false, false)
    {
    }
    ~cRackStandIn() override { Unregister(); }
    // A new link's first value is the rack's business, not the benchmark's.
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
};

std::string BoundControlName(int index)
{
    return "Bench Control " + std::to_string(index);
}

// A form of controls and the rack's channels, in a messaging run of the benchmark's thread.
class cBenchForm
{
public:
    explicit cBenchForm(int controls)
        : mMessaging(BenchMessaging())
    {
        mMessaging.Initialise();
        cMessagesPollLocker lock;
        for (int channel = 1; channel <= kChannels; ++channel)
            mRack.push_back(std::make_unique<cRackStandIn>(QString::asprintf(kChannelFormat, channel).toLatin1()));
        for (int i = 0; i < controls; ++i) {
            mNames.push_back(BoundControlName(i));
            mControls.push_back(new cTestUserControl({}, &mForm));
        }
    }
    ~cBenchForm()
    {
        BenchDeliver();
        {
            cMessagesPollLocker lock;
            mRack.clear();
        }
        gRegistryRouter->DiscardQueuedMessages();
        mMessaging.Uninitialise();
    }
    // Every row of the table: the control's value from its parameter of the channel.
    std::vector<sBindingRow> Rows() const
    {
        std::vector<sBindingRow> rows(mControls.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].mControl = mControls[i];
            rows[i].mKind = eBindingKind::VALUE;
            rows[i].mObjectName = mNames[i].c_str();
            rows[i].mRemotePathFormat = kChannelFormat;
            rows[i].mParameter = UWORD(PARAMETER_BASE + i);
            rows[i].mDirection = eLinkDirection::FROM;
        }
        return rows;
    }

    cMessagingRunTime mMessaging;
    QWidget mForm;
    std::vector<std::unique_ptr<cRackStandIn>> mRack;
    std::vector<std::string> mNames;
    std::vector<cTestUserControl*> mControls;
};

// What a form writes without the table, control by control.
class cByHandBindings
{
public:
    explicit cByHandBindings(cBenchForm& form)
        : mForm(form)
    {
    }
    ~cByHandBindings() { Release(); }

    void Bind(int channel)
    {
        {
            cMessagesPollLocker lock;
            for (size_t i = 0; i < mForm.mControls.size(); ++i) {
                const sScreenObjectName name = cControlData::ApplyPrefix(TOUCH_SCREEN_UNIFIED, mForm.mNames[i].c_str());
                mWrappers.push_back(new cUserControlDriverWrapper(&FORMAT_NO_UNITS, mForm.mControls[i], name.mName, 0,
                                                                  0xFFFF, false, nullptr, cUserControl::LINEAR));
            }
        }
        Link(channel, 0);
    }
    void Relink(int channel)
    {
        Link(mChannel, 255);
        Link(channel, 0);
    }
    void Release()
    {
        cMessagesPollLocker lock;
        for (QPointer<cUserControlDriverWrapper>& wrapper : mWrappers)
            delete wrapper.data();
        mWrappers.clear();
    }

private:
    void Link(int channel, UBYTE remove)
    {
        mChannel = channel;
        const QByteArray path = QString::asprintf(kChannelFormat, channel + 1).toLatin1();
        for (size_t i = 0; i < mWrappers.size(); ++i)
            mWrappers[i]->Link(path.constData(), UWORD(PARAMETER_BASE + i), remove, false);
    }

    cBenchForm& mForm;
    std::vector<QPointer<cUserControlDriverWrapper>> mWrappers;
    int mChannel = 0;
};

void BM_BindFormFromTable(benchmark::State& state)
{
    cBenchForm form(kFormControls);
    const std::vector<sBindingRow> rows = form.Rows();
    for (auto _ : state) {
        cBindingTable table("Bench Form", TOUCH_SCREEN_UNIFIED);
        table.AddRows(rows.data(), int(rows.size()));
        benchmark::DoNotOptimize(table.Bind(&form.mForm, 0));
        state.PauseTiming();
        BenchDeliver();
        table.Release();
        BenchDeliver();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFormControls);
}

void BM_BindFormByHand(benchmark::State& state)
{
    cBenchForm form(kFormControls);
    for (auto _ : state) {
        cByHandBindings bindings(form);
        bindings.Bind(0);
        state.PauseTiming();
        BenchDeliver();
        bindings.Release();
        BenchDeliver();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFormControls);
}

// Both ways in every iteration, in turn first, so that the load of a shared machine weighs on
// both alike: the ratio of the summed times is the figure to read.
void BM_BindFormTableAgainstByHand(benchmark::State& state)
{
    cBenchForm form(kFormControls);
    const std::vector<sBindingRow> rows = form.Rows();
    double tableSeconds = 0;
    double handSeconds = 0;
    bool tableFirst = true;
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass) {
            const bool table = (pass == 0) == tableFirst;
            const auto start = std::chrono::steady_clock::now();
            if (table) {
                cBindingTable bindings("Bench Form", TOUCH_SCREEN_UNIFIED);
                bindings.AddRows(rows.data(), int(rows.size()));
                benchmark::DoNotOptimize(bindings.Bind(&form.mForm, 0));
                tableSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                BenchDeliver();
                bindings.Release();
            } else {
                cByHandBindings bindings(form);
                bindings.Bind(0);
                handSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                BenchDeliver();
                bindings.Release();
            }
            BenchDeliver();
        }
        tableFirst = !tableFirst;
    }
    state.counters["table/by hand"] = benchmark::Counter(handSeconds > 0 ? tableSeconds / handSeconds : 0);
}

void CountAllocationsPerLink(benchmark::State& state, long allocations)
{
    // Two commands a control: the old link's removal and the new link.
    const double links = double(state.iterations()) * kRelinkedControls * 2;
    state.counters["allocations/link"] = benchmark::Counter(double(allocations) / links);
}

void BM_RelinkFromTable(benchmark::State& state)
{
    cBenchForm form(kRelinkedControls);
    const std::vector<sBindingRow> rows = form.Rows();
    cBindingTable table("Bench Form", TOUCH_SCREEN_UNIFIED);
    table.AddRows(rows.data(), int(rows.size()));
    table.Bind(&form.mForm, 0);
    BenchDeliver();
    long allocations = 0;
    int channel = 0;
    for (auto _ : state) {
        channel = 1 - channel;
        cAllocationCounter::Start();
        table.Relink(channel);
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
        state.PauseTiming();
        BenchDeliver();
        state.ResumeTiming();
    }
    CountAllocationsPerLink(state, allocations);
    table.Release();
}

void BM_RelinkByHand(benchmark::State& state)
{
    cBenchForm form(kRelinkedControls);
    cByHandBindings bindings(form);
    bindings.Bind(0);
    BenchDeliver();
    long allocations = 0;
    int channel = 0;
    for (auto _ : state) {
        channel = 1 - channel;
        cAllocationCounter::Start();
        bindings.Relink(channel);
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
        state.PauseTiming();
        BenchDeliver();
        state.ResumeTiming();
    }
    CountAllocationsPerLink(state, allocations);
}

// The floor: the same 80 commands handed to the system builder with their paths ready.
void BM_RelinkCommandsAlone(benchmark::State& state)
{
    cBenchForm form(kRelinkedControls);
    cByHandBindings bindings(form);
    bindings.Bind(0);
    BenchDeliver();
    std::vector<std::string> drivers;
    for (int i = 0; i < kRelinkedControls; ++i)
        drivers.push_back(cControlData::ApplyPrefix(TOUCH_SCREEN_UNIFIED, form.mNames[size_t(i)].c_str()).mName);
    const QByteArray paths[kChannels] = {QString::asprintf(kChannelFormat, 1).toLatin1(),
                                         QString::asprintf(kChannelFormat, 2).toLatin1()};
    long allocations = 0;
    int channel = 0;
    for (auto _ : state) {
        const int old = channel;
        channel = 1 - channel;
        cAllocationCounter::Start();
        for (int i = 0; i < kRelinkedControls; ++i)
            CreateAssignmentsUtility(paths[old].constData(), UWORD(PARAMETER_BASE + i), drivers[size_t(i)].c_str(),
                                     PARAMETER_BASE, false, 255, 1);
        for (int i = 0; i < kRelinkedControls; ++i)
            CreateAssignmentsUtility(paths[channel].constData(), UWORD(PARAMETER_BASE + i),
                                     drivers[size_t(i)].c_str(), PARAMETER_BASE, false, 0, 1);
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
        state.PauseTiming();
        BenchDeliver();
        state.ResumeTiming();
    }
    CountAllocationsPerLink(state, allocations);
}

} // namespace

BENCHMARK(BM_BindFormFromTable)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BindFormByHand)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BindFormTableAgainstByHand)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RelinkFromTable)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RelinkByHand)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RelinkCommandsAlone)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

