// One archive pass of the show's whole member set without the scenes (every member writes its
// files into a fresh show tree, the members that ask other objects for their records answered by
// stand-ins), beside writing the same files with plain QFile. Members that do not carry their
// area yet write nothing and cost nothing.

#include "Surface/Core/ShowManagement/SceneMiscArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SceneArchiverRestorer.h"
#include "bench/support/BenchMain.h"
#include "tests/Surface/ShowManagement/HolderStandIn.h"
#include "tests/Surface/ShowManagement/ShowFixture.h"
#include "tests/Surface/ShowManagement/StoreTargetStandIn.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>

#include <cstdio>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

void WriteMemberFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray ReadMemberFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The show's members over the objects whose records they keep, and the live files they copy.
class cMemberSet
{
public:
    cMemberSet()
    {
        const QString data = mShows.Folder("Data/");
        mShows.mSurfaceFiles.mCustomMetersDirectory = data + "CustomMetering/";
        mShows.mSurfaceFiles.mQuickNameDirectory = data + "QuickName/";
        mShows.mSurfaceFiles.mPreferencesFilePath = data + "Preferences/Preferences.dat";
        mShows.mSurfaceFiles.mExternalAppTypePath = data + "ExternalAppSetting.dat";
        mShows.mSurfaceFiles.mVGAViewportPositionPath = data + "VGAPosition";
        for (int number = 1; number <= 4; ++number)
            WriteMemberFile(data + QString("CustomMetering/Custom%1.dat").arg(number),
                            QByteArray("2\n1,1;1,2;1,3;\n").repeated(4));
        WriteMemberFile(data + "QuickName/ChannelQuickName.dat", QByteArray("1\nVox\n").repeated(15));
        WriteMemberFile(data + "Preferences/Preferences.dat",
                        QByteArray("1\n") + QByteArray("true\n").repeated(20));
        WriteMemberFile(data + "ExternalAppSetting.dat", "3\n");
        WriteMemberFile(data + "VGAPosition", "1\n");
        for (cHolderStandIn* holder : {&mSurfaceHolder, &mRackHolder}) {
            holder->mAnswers = std::numeric_limits<int>::max();
            for (std::string& name : holder->mNames)
                name = "10.0.0.1";
        }
        mShows.Build([this](cShowFileManager& manager) {
            sShowMembers set = CreateShowMembers(manager);
            for (const auto& member : set.mMainSet) {
                const bool scenes = dynamic_cast<cSceneArchiverRestorer*>(member.get()) != nullptr ||
                                    dynamic_cast<cSceneMiscArchiverRestorer*>(member.get()) != nullptr;
                if (!scenes)
                    mMembers.push_back(member.get());
            }
            return set;
        });
    }

    QString Tree() const { return mShows.Folder("Show"); }
    // Archives every member into an empty tree and delivers until all are complete.
    bool Archive()
    {
        QDir(Tree()).removeRecursively();
        QDir().mkpath(Tree());
        for (cArchiverRestorerBase* member : mMembers)
            member->Archive(QDir(Tree()));
        for (int round = 0; round < 100; ++round) {
            mShows.mSystem.DeliverAll();
            bool complete = true;
            for (const cArchiverRestorerBase* member : mMembers)
                complete = complete && member->GetArchiveComplete();
            if (complete)
                return true;
        }
        for (const cArchiverRestorerBase* member : mMembers) {
            if (!member->GetArchiveComplete())
                std::fprintf(stderr, "%s did not complete\n", member->GetMemberName());
        }
        return false;
    }
    // Every file of the last archived tree, relative, with its bytes.
    std::vector<std::pair<QString, QByteArray>> Files() const
    {
        std::vector<std::pair<QString, QByteArray>> files;
        QDirIterator iterator(Tree(), QDir::Files, QDirIterator::Subdirectories);
        while (iterator.hasNext()) {
            const QString path = iterator.next();
            files.emplace_back(QDir(Tree()).relativeFilePath(path), ReadMemberFile(path));
        }
        return files;
    }

    cShowFixture mShows;
    cHolderStandIn mSurfaceHolder{"Surface IP Ctlr Manager Holder"};
    cHolderStandIn mRackHolder{"StageBox IP Ctlr Manager Holder"};
    cStoreTargetStandIn mBankSwitcher{"Bank Switcher Manager", std::vector<UBYTE>(34, 3)};
    cStoreTargetStandIn mSouthProcessing{"South Processing Config Manager", {2, 3, 2, 5, 15, 0, 1, 1}};
    cStoreTargetStandIn mSouthSettings{"South Settings Config Manager", {2, 3, 1, 5, 15}};
    cStoreTargetStandIn mDevices{"External Device Manager", std::vector<UBYTE>(27, 9)};
    cStoreTargetStandIn mRackRoles{"Role Manager", std::vector<UBYTE>(66, 1)};
    cStoreTargetStandIn mSurfaceRole{"Surface Role Manager", {1, 2}};
    std::vector<cArchiverRestorerBase*> mMembers;
};

std::unique_ptr<cMemberSet> gSet;

cMemberSet& Set()
{
    if (gSet == nullptr) {
        gSet = std::make_unique<cMemberSet>();
        qAddPostRoutine([] { gSet.reset(); });
    }
    return *gSet;
}

void BM_ArchiveMemberSet(benchmark::State& state)
{
    cMemberSet& set = Set();
    for (auto _ : state) {
        if (!set.Archive()) {
            state.SkipWithError("a member did not complete");
            return;
        }
    }
    state.counters["files"] = double(set.Files().size());
}

void BM_WriteSameFilesWithQFile(benchmark::State& state)
{
    cMemberSet& set = Set();
    if (!set.Archive()) {
        state.SkipWithError("a member did not complete");
        return;
    }
    const std::vector<std::pair<QString, QByteArray>> files = set.Files();
    const QString tree = set.Tree() + "/";
    for (auto _ : state) {
        QDir(set.Tree()).removeRecursively();
        for (const auto& file : files) {
            QDir().mkpath(QFileInfo(tree + file.first).absolutePath());
            QFile out(tree + file.first);
            out.open(QIODevice::WriteOnly | QIODevice::Truncate);
            out.write(file.second);
        }
    }
    state.counters["files"] = double(files.size());
}

} // namespace

BENCHMARK(BM_ArchiveMemberSet)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_WriteSameFilesWithQFile)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond)->UseRealTime();
