// The archive pass of the show's clock, metering, signal generator and processing option members
// (the record members asking their objects and writing their files, the mirror members writing
// theirs), request to last file, beside writing the same files with plain QFile.

#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/MeteringRepeaterBase.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "bench/support/BenchMain.h"
#include "tests/Surface/ShowManagement/RackStandIns.h"
#include "tests/support/KVNetTestSystem.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

struct sWorld
{
    sWorld()
    {
        mDiscovery = std::make_unique<cStageBoxDiscoveryObject>("", nullptr, false, 12);
        mRack = std::make_unique<cRackStandIns>("", mDiscovery->GetMixerConfiguration());
        mRepeater = std::make_unique<cMeteringRepeaterBase>("Metering Repeater", true,
                                                            cMeteringRepeaterBase::kNumberOfParameters);
        mMembers = CreateOptionMembers(*mDiscovery);
        mSystem.DeliverAll();
    }
    ~sWorld()
    {
        mMembers = sShowMembers();
        mRepeater.reset();
        mRack.reset();
        mDiscovery.reset();
        mSystem.DeliverAll();
    }
    // Archives every member into the tree and delivers the answers until all are complete.
    bool Archive(const QDir& tree)
    {
        for (auto* set : {&mMembers.mMainSet, &mMembers.mRemainingSet}) {
            for (const auto& member : *set)
                member->Archive(tree);
        }
        mSystem.DeliverAll();
        for (auto* set : {&mMembers.mMainSet, &mMembers.mRemainingSet}) {
            for (const auto& member : *set) {
                if (!member->GetArchiveComplete() || member->GetArchiveFailed())
                    return false;
            }
        }
        return true;
    }

    cKVNetTestSystem mSystem;
    std::unique_ptr<cStageBoxDiscoveryObject> mDiscovery;
    std::unique_ptr<cRackStandIns> mRack;
    std::unique_ptr<cMeteringRepeaterBase> mRepeater;
    sShowMembers mMembers;
};

std::unique_ptr<sWorld> gWorld;

sWorld& World()
{
    if (gWorld == nullptr) {
        gWorld = std::make_unique<sWorld>();
        // Gone before the application that its objects need.
        qAddPostRoutine([] { gWorld.reset(); });
    }
    return *gWorld;
}

void BM_OptionMembersArchive(benchmark::State& state)
{
    sWorld& world = World();
    QTemporaryDir tree;
    for (auto _ : state) {
        if (!world.Archive(QDir(tree.path()))) {
            state.SkipWithError("a member did not archive");
            return;
        }
    }
}
BENCHMARK(BM_OptionMembersArchive)->Unit(benchmark::kMicrosecond);

void BM_SameFilesWithQFile(benchmark::State& state)
{
    sWorld& world = World();
    QTemporaryDir tree;
    if (!world.Archive(QDir(tree.path()))) {
        state.SkipWithError("a member did not archive");
        return;
    }
    std::map<QString, QByteArray> files;
    for (QDirIterator it(tree.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        files[QDir(tree.path()).relativeFilePath(file.fileName())] = file.readAll();
    }
    QTemporaryDir plain;
    for (auto _ : state) {
        for (const auto& entry : files) {
            const QString path = plain.path() + '/' + entry.first;
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
            file.write(entry.second);
        }
    }
    state.counters["files"] = double(files.size());
}
BENCHMARK(BM_SameFilesWithQFile)->Unit(benchmark::kMicrosecond);

} // namespace
