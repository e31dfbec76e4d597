// The south setup's Apply: replaying the compacted change list of an edit (a meter view's bank
// chosen twice and a view moved, then both undone) on a stack of five views that exist, against
// deleting the stack and building every view again from the chosen list, as often. The views are
// plain stand-ins of the south form's, a panel of sixteen value labels each, reconfigured through
// their record copies.

#include "QRVCommon/Surface/SouthConfig/SouthConfigViews.h"
#include "TouchScreen/Forms/South/SouthConfigChange.h"
#include "TouchScreen/Forms/South/SouthConfigModel.h"
#include "TouchScreen/Forms/South/SouthConfigurable.h"
#include "TouchScreen/Forms/South/SouthMeterConfig.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"

#include <QGridLayout>
#include <QLabel>
#include <QList>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
namespace SouthConfigBenchmarks {

constexpr int kLabels = 16;

// A south view as the form stacks it: a panel of value read-outs that shows its record.
class cStandInView : public QWidget, public cSouthConfigurable
{
public:
    explicit cStandInView(const cSouthConfigDataBase& record)
        : cSouthConfigurable(record)
    {
        auto* grid = new QGridLayout(this);
        for (int i = 0; i < kLabels; ++i) {
            auto* label = new QLabel(this);
            grid->addWidget(label, i / 8, i % 8);
            mLabels.append(label);
        }
        resize(1024, 163);
        Reconfigure();
    }

    bool ShowsPEQ() const override { return GetConfig().GetViewType() != cSouthConfigDataBase::SOUTH_VIEW_METERS; }
    void Reconfigure() override
    {
        QString text = QString::number(int(GetConfig().GetViewType()));
        if (GetConfig().GetViewType() == cSouthConfigDataBase::SOUTH_VIEW_METERS)
            text += QString::number(int(static_cast<const cSouthMeterConfigData&>(GetConfig()).mBank));
        for (QLabel* label : mLabels)
            label->setText(text);
    }

private:
    QList<QLabel*> mLabels;
};

using tStack = QList<cStandInView*>;

void Replay(const QList<cSouthConfigChange>& changes, tStack& stack)
{
    for (const cSouthConfigChange& change : cSouthConfigChange::Compact(changes)) {
        switch (change.GetTask()) {
        case cSouthConfigChange::TASK_ADD: stack.insert(change.GetIndex(), new cStandInView(change.GetConfig())); break;
        case cSouthConfigChange::TASK_REMOVE: delete stack.takeAt(change.GetIndex()); break;
        case cSouthConfigChange::TASK_MOVE: stack.insert(change.GetSecondIndex(), stack.takeAt(change.GetIndex())); break;
        case cSouthConfigChange::TASK_CHANGE: stack.at(change.GetIndex())->SetConfig(change.GetConfig()); break;
        }
    }
}

void Rebuild(const QList<cSouthConfigBase*>& configs, tStack& stack)
{
    qDeleteAll(stack);
    stack.clear();
    for (const cSouthConfigBase* config : configs)
        stack.append(new cStandInView(config->GetConfigData()));
}

// An edit of five views and its undo, recorded by the setup model: mModel holds the list before
// the edit (and again after the undo), mEdited the list after it.
class cEditSession
{
public:
    cEditSession()
        : mModel(cControlData())
        , mEdited(cControlData())
    {
        for (cSouthConfigModel* model : {&mModel, &mEdited})
            for (int type : {0, 1, 2, 3, 3})
                model->insertView(model->count(), type);
        mModel.AcknowledgeChanges();
        auto* meters = static_cast<cSouthMeterConfig*>(mModel.at(3));
        meters->setBank(SOUTH_METER_BANK_FX);
        meters->setBank(SOUTH_METER_BANK_MIXES);
        mModel.moveView(0, 3);
        mForward = mModel.GetChanges();
        mModel.AcknowledgeChanges();
        static_cast<cSouthMeterConfig*>(mEdited.at(3))->setBank(SOUTH_METER_BANK_MIXES);
        mEdited.moveView(0, 3);
        mModel.moveView(2, 0);
        static_cast<cSouthMeterConfig*>(mModel.at(3))->setBank(SOUTH_METER_BANK_INPUTS);
        mBack = mModel.GetChanges();
    }

    cSouthConfigModel mModel;
    cSouthConfigModel mEdited;
    QList<cSouthConfigChange> mForward;
    QList<cSouthConfigChange> mBack;
};

void ReplayChangeList(benchmark::State& state)
{
    cEditSession session;
    tStack stack;
    Rebuild(session.mModel.toList(), stack);
    for (auto _ : state) {
        Replay(session.mForward, stack);
        Replay(session.mBack, stack);
        benchmark::DoNotOptimize(stack.first());
    }
    state.counters["changes"] = session.mForward.size() + session.mBack.size();
    qDeleteAll(stack);
}

// What the benchmarks run in, made before the first of them runs.
struct sSouthConfigBench : cTouchScreenBench
{
    sSouthConfigBench()
        : cTouchScreenBench(eTouchScreenBench::kPlain)
    {
    }
};

BENCHMARK(ReplayChangeList)->Setup(EnterBenchEnvironment<sSouthConfigBench>)->Unit(benchmark::kMicrosecond);

void RebuildStack(benchmark::State& state)
{
    cEditSession session;
    tStack stack;
    for (auto _ : state) {
        Rebuild(session.mEdited.toList(), stack);
        Rebuild(session.mModel.toList(), stack);
        benchmark::DoNotOptimize(stack.first());
    }
    state.counters["views"] = stack.size();
    qDeleteAll(stack);
}
BENCHMARK(RebuildStack)->Setup(EnterBenchEnvironment<sSouthConfigBench>)->Unit(benchmark::kMicrosecond);

} // namespace SouthConfigBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("south setup apply: rebuilding five views / replaying the change list", "RebuildStack",
                        "ReplayChangeList");
});
