// The I/O screen's output matrix on the offline rack and surface: building it (its regions, row
// and column headers, header cells and pooled crosspoint cells) against creating as many plain
// Qt Quick items; and one socket's patch change, which moves one pooled cell, against rebuilding
// every cell. The patch change counts its heap allocations, which must be none. Prints both
// ratios at the end.

#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Forms/IO/IOMatrixResources.h"
#include "TouchScreen/Forms/IO/IOMatrixTypes.h"
#include "TouchScreen/Forms/IO/QuickOutputMatrix.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/HolderOnOfflineSystem.h"
#include "tests/support/AllocationCounter.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

namespace {
namespace IOMatrixBenchmarks {

// The offline rack and surface with the UI models made, as the editor has them.
class cBenchSystem : public cHolderOnOfflineSystem
{
public:
    cBenchSystem()
    {
        cUINameColourManager::InstallInUIManagerHolder();
        cUINameColourManager::SetDisplayColourLookup(
            [](eLCDBacklightColours colour) { return cProjectUIUtility::GetQColour(colour); });
        Holder().InitialEnquiryComplete();
        Settle();
    }
    ~cBenchSystem()
    {
        cUIManagerHolder::SetNameColourManagerMaker(nullptr);
        cUINameColourManager::SetDisplayColourLookup(nullptr);
    }
    int InputCount() const { return Holder().GetChannelManager()->GetAllInputChannels().size(); }
};

cBenchSystem* gSystem = nullptr;

// What the benchmarks run in: the project's looks, the matrix's resources and QML types, and the
// offline system.
struct sIOMatrixBench
{
    sIOMatrixBench() { gSystem = &system; }
    ~sIOMatrixBench() { gSystem = nullptr; }
    static bool InstallMatrix()
    {
        InitIOMatrixResources();
        RegisterIOMatrixTypes();
        return true;
    }
    const cUILooks looks{ProjectLooks()};
    const bool matrixInstalled = InstallMatrix();
    cBenchSystem system;
};

// The matrix as its page holds it: in the screen's context, over its two header surfaces.
class cOutputMatrixHost
{
public:
    cOutputMatrixHost()
        : mContext(mEngine.rootContext())
    {
        mEngine.addImageProvider(QStringLiteral("graphicsfactory"), new cQMLFactoryImageProvider);
        mContext.setContextProperty(QStringLiteral("_ioCellSize"), 50);
        mContext.setContextProperty(QStringLiteral("_config"), &mConfig);
        mConfig.setProperty("RadioMode", false);
        QQmlEngine::setContextForObject(&mRoot, &mContext);
        mColumns.setParentItem(&mRoot);
        mRows.setParentItem(&mRoot);
        QQmlEngine::setContextForObject(&mColumns, &mContext);
        QQmlEngine::setContextForObject(&mRows, &mContext);
    }

    std::unique_ptr<cQuickOutputMatrix> Build()
    {
        auto matrix = std::make_unique<cQuickOutputMatrix>();
        QQmlEngine::setContextForObject(matrix.get(), &mContext);
        matrix->setParentItem(&mRoot);
        matrix->setColumnHeaderSurface(&mColumns);
        matrix->setRowHeaderSurface(&mRows);
        matrix->updateChildren();
        return matrix;
    }
    QQmlContext& Context() { return mContext; }
    QQuickItem& Root() { return mRoot; }

private:
    QQmlEngine mEngine;
    QQmlContext mContext;
    QObject mConfig;
    QQuickItem mRoot;
    QQuickItem mColumns;
    QQuickItem mRows;
};

int CountItems(const QQuickItem* item)
{
    int count = 1;
    for (const QQuickItem* child : item->childItems())
        count += CountItems(child);
    return count;
}

// How many items a built matrix and its headers make, measured once.
int MatrixItemCount()
{
    static const int count = [] {
        cOutputMatrixHost host;
        auto matrix = host.Build();
        return CountItems(&host.Root()) - 3;
    }();
    return count;
}

void BuildOutputMatrix(benchmark::State& state)
{
    cOutputMatrixHost host;
    for (auto _ : state) {
        auto matrix = host.Build();
        benchmark::DoNotOptimize(matrix.get());
        matrix.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["items"] = MatrixItemCount();
    state.counters["inputs"] = gSystem->InputCount();
}
BENCHMARK(BuildOutputMatrix)->Setup(EnterBenchEnvironment<sIOMatrixBench>)->Unit(benchmark::kMillisecond);

void PlainItems(benchmark::State& state)
{
    const int items = MatrixItemCount();
    QQuickItem root;
    for (auto _ : state) {
        for (int i = 0; i < items; ++i)
            (new QQuickItem())->setParentItem(&root);
        qDeleteAll(root.childItems());
    }
    state.counters["items"] = items;
}
BENCHMARK(PlainItems)->Setup(EnterBenchEnvironment<sIOMatrixBench>)->Unit(benchmark::kMillisecond);

// The matrix with its full rebuild in reach.
class cRebuildableOutputMatrix : public cQuickOutputMatrix
{
public:
    void Rebuild()
    {
        CleanupCells();
        CreateCells();
    }
};

cSocketProxy* FirstKorvoOutput()
{
    return cUIManagerHolder::Instance()->GetSocketProxyManager()->GetOutputSockets(cSocket::LOC_KORVO_LOCAL)->At(0);
}

void OnePatchChange(benchmark::State& state)
{
    cOutputMatrixHost host;
    auto matrix = host.Build();
    cSocketProxy* socket = FirstKorvoOutput();
    // The first change may still take a cell from the pool's first use.
    Q_EMIT socket->SocketAudioChanged();
    long allocations = 0;
    for (auto _ : state) {
        cAllocationCounter::Start();
        Q_EMIT socket->SocketAudioChanged();
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
    }
    state.counters["allocations per change"] =
        state.iterations() > 0 ? double(allocations) / double(state.iterations()) : 0.0;
}
BENCHMARK(OnePatchChange)->Setup(EnterBenchEnvironment<sIOMatrixBench>)->Unit(benchmark::kMicrosecond);

void AllCellsRebuilt(benchmark::State& state)
{
    cOutputMatrixHost host;
    auto matrix = std::make_unique<cRebuildableOutputMatrix>();
    QQmlEngine::setContextForObject(matrix.get(), &host.Context());
    matrix->setParentItem(&host.Root());
    matrix->updateChildren();
    for (auto _ : state)
        matrix->Rebuild();
    state.counters["pooled cells"] = matrix->GetPooledCellCount();
}
BENCHMARK(AllCellsRebuilt)->Setup(EnterBenchEnvironment<sIOMatrixBench>)->Unit(benchmark::kMicrosecond);

} // namespace IOMatrixBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("the output matrix: build / as many plain Qt Quick items", "BuildOutputMatrix",
                        "PlainItems");
    reporter.PrintRatio("cells: every cell rebuilt / one patch change", "AllCellsRebuilt", "OnePatchChange");
    reporter.PrintAgainstGoal("the output matrix: build", "BuildOutputMatrix", 50);
});
