// One frame of a safes grid of 128 input rows by 40 columns: the renderer's synchronisation (the
// cells' states, places and fades read from the node tree) and its update (the cells' centres
// worked out), against copying as many float triples. Prints the ratio at the end.

#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneSafesScene.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCellImpl.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"

#include <QCoreApplication>
#include <QVector>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {
namespace SceneSafesGridBenchmarks {

constexpr int kColumns = 40;
constexpr int kRows = 128;

using tColumnHeader = cSceneSafeColumnHeaderImpl<eInputSafeColumnType>;
using tRowHeader = cSceneSafeRowHeaderImpl<eInputSafeRowType>;
using tCell = cSceneSafeCellImpl<eInputSafeColumnType, eInputSafeRowType>;

// Columns and rows under their roots, every leaf visible, one cell per pair, a third of them On.
class cFullGrid : public cSafesModel
{
public:
    cFullGrid()
    {
        NodeList columns;
        for (int i = 0; i < kColumns; ++i)
            columns.append(mColumns[i] = new tColumnHeader(QStringLiteral("C"), QStringLiteral("C"), eInputSafeColumnType(1), UBYTE(i), this));
        NodeList rows;
        for (int i = 0; i < kRows; ++i)
            rows.append(mRows[i] = new tRowHeader(QStringLiteral("R"), QStringLiteral("R"), eInputSafeRowType(0), UBYTE(i), this));
        mColumnRoot = new tColumnHeader(QStringLiteral("Columns"), QStringLiteral("Columns"), columns, this);
        mRowRoot = new tRowHeader(QStringLiteral("Rows"), QStringLiteral("Rows"), rows, this);
        for (cSceneSafeHeader* root : {static_cast<cSceneSafeHeader*>(mColumnRoot), static_cast<cSceneSafeHeader*>(mRowRoot)}) {
            root->SetupSiblings();
            root->UpdateAllUnfoldedOrRoot();
            root->RecalculateOffsets();
        }
        for (int column = 0; column < kColumns; ++column) {
            for (int row = 0; row < kRows; ++row) {
                auto* cell = new tCell(mColumns[column], mRows[row], true, this);
                if ((column + row) % 3 == 0)
                    cell->setOnGS(cSceneSafeNode::On);
                mCells.insert(HashHeaderPair(mColumns[column], mRows[row]), cell);
            }
        }
    }

    QString name() const override { return QStringLiteral("Inputs"); }
    CellModel cells() const override { return mCells; }
    cSceneSafeNode* columns() const override { return mColumnRoot; }
    cSceneSafeNode* rows() const override { return mRowRoot; }
    cSceneSafeCell* allNode() const override { return nullptr; }
    void Rebuild(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&) override {}
    QString GetCellNameForHash(const QString&) const override { return QString(); }

private:
    tColumnHeader* mColumnRoot = nullptr;
    tRowHeader* mRowRoot = nullptr;
    tColumnHeader* mColumns[kColumns] = {};
    tRowHeader* mRows[kRows] = {};
    CellModel mCells;
};

void GridFrame(benchmark::State& state)
{
    cIOScreenCellSize::mIOScreenCellSize = 50;
    cFullGrid grid;
    QCoreApplication::sendPostedEvents();
    cSceneSafesScene scene(cSceneSafeNode::GlobalSafe);
    for (auto _ : state) {
        scene.SynchronizeModel(&grid, 1.0f, kColumns * 50.0f, kRows * 50.0f);
        scene.update();
    }
    state.counters["cells"] = double(scene.InstanceCount(eGridCellState::On) + scene.InstanceCount(eGridCellState::Partial)
                                     + scene.InstanceCount(eGridCellState::Off));
}
BENCHMARK(GridFrame)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

void CopyFloatTriples(benchmark::State& state)
{
    const QVector<float> from(3 * kColumns * kRows, 0.5f);
    QVector<float> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.constData(), size_t(from.size()) * sizeof(float));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopyFloatTriples)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

} // namespace SceneSafesGridBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("a full safes grid's frame / copying as many float triples", "GridFrame", "CopyFloatTriples");
});
