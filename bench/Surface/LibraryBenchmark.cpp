// One change to a user library list of 500 input libraries through the "Library File Manager"
// (an add request that replaces one library's data, which rewrites the whole "Library.dat"),
// beside writing the same bytes with QSaveFile alone: the price of the text form and the request
// over the replaced file itself.
//
// Then a drive plugged in with a "Library.dat" of 1,000, 11,000 (a thousand of every type, the
// most the manager takes) and 40,000 libraries (refused: too many of a type), from the drive's
// message to its list announced, in parts: "loadMs" against the goal of 1 s, and
// "longestPollLockHoldMs", the longest anything held the messages-poll lock meanwhile, against
// 50 ms. The anchor reads the same files as they were read before: in the message handler, each
// key looked for in the list.

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Shows/LibraryFile.h"
#include "Surface/Core/Libraries/LibraryFileManager.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOnce.h"
#include "bench/support/RatioReporter.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/PollLockProbe.h"
#include "tests/support/RecordingNetObject.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

constexpr int kLibraries = 500;
// About what an input channel's stored blocks hold.
constexpr int kBytesPerSlot = 60;

std::unique_ptr<cLibraryData> InputLibrary(int index, UBYTE fill)
{
    auto library = std::make_unique<cLibraryData>(QStringLiteral("Input %1").arg(index), LIBRARY_LOCATION_USER,
                                                  LIBRARY_TYPE_INPUT);
    QList<QList<UBYTE>> slots;
    for (int slot = 0; slot < library->GetSlotCount(); ++slot) {
        QList<UBYTE> bytes;
        for (int i = 0; i < kBytesPerSlot; ++i)
            bytes.append(UBYTE(fill + slot * 7 + i));
        slots.append(bytes);
    }
    library->AddAllLibraryData(slots);
    return library;
}

LibraryFile::tLibraries Libraries()
{
    LibraryFile::tLibraries libraries;
    for (int i = 0; i < kLibraries; ++i)
        libraries.push_back(InputLibrary(i, UBYTE(i)));
    return libraries;
}

void BM_LibraryFileRewriteOnOneChange(benchmark::State& state)
{
    cKVNetTestSystem system(false);
    QTemporaryDir folder;
    const QString userFile = folder.filePath("User/Library.dat");
    LibraryFile::Write(userFile, Libraries());
    cLibraryFileManager manager({folder.filePath("Factory/Library.dat"), userFile, "Libraries/Library.dat"},
                                [] { return QString(); });
    system.DeliverAll();
    // The requests as a client sends them, each replacing one library's data.
    std::vector<std::vector<UBYTE>> requests;
    for (int i = 0; i < kLibraries; ++i) {
        cKVNetMessage message;
        InputLibrary(i, UBYTE(i + 1))->PutLibraryInMessage(message, cLibraryFileManager::P_USER_ADDED);
        requests.push_back(PayloadOf(message));
    }
    size_t change = 0;
    for (auto _ : state)
        PostToObject(system, manager, cLibraryFileManager::P_USER_ADDED, requests[change++ % requests.size()]);
    state.counters["fileBytes"] = double(QFile(userFile).size());
}
BENCHMARK(BM_LibraryFileRewriteOnOneChange)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveFileOfTheSameBytes(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Library.dat");
    const QByteArray bytes = LibraryFile::Text(Libraries());
    for (auto _ : state) {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        benchmark::DoNotOptimize(file.commit());
    }
    state.counters["fileBytes"] = double(bytes.size());
}
BENCHMARK(BM_SaveFileOfTheSameBytes)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond)->UseRealTime();

// A drive's libraries: of every type in turn, each with a few bytes in every slot, as a drive
// that collected a studio's libraries would hold them.
LibraryFile::tLibraries DriveLibraries(int count)
{
    LibraryFile::tLibraries libraries;
    for (int i = 0; i < count; ++i) {
        const auto type = eLibraryType(LIBRARY_TYPE_GATE + i % LIBRARY_TYPE_TESSA);
        auto library = std::make_unique<cLibraryData>(QStringLiteral("Drive %1").arg(i), LIBRARY_LOCATION_USB, type);
        QList<QList<UBYTE>> slots;
        for (int slot = 0; slot < library->GetSlotCount(); ++slot)
            slots.append(QList<UBYTE>{UBYTE(i), UBYTE(slot), 0x40, 0x7f});
        library->AddAllLibraryData(slots);
        libraries.push_back(std::move(library));
    }
    return libraries;
}

struct sDrive
{
    explicit sDrive(int count)
    {
        const QString file = DriveFolder() + "Libraries/Library.dat";
        QDir().mkpath(DriveFolder() + "Libraries");
        LibraryFile::Write(file, DriveLibraries(count));
        mFileBytes = QFile(file).size();
    }
    QString DriveFolder() const { return mFolder.filePath("Drive/"); }
    QTemporaryDir mFolder;
    qint64 mFileBytes = 0;
};

void BM_DriveLibrariesLoaded(benchmark::State& state)
{
    cKVNetTestSystem system(false);
    const sDrive drive(int(state.range(0)));
    bool present = false;
    const QString driveFolder = drive.DriveFolder();
    cLibraryFileManager manager({drive.mFolder.filePath("Factory/Library.dat"), drive.mFolder.filePath("User/Library.dat"),
                                 "Libraries/Library.dat"},
                                [&] { return present ? driveFolder : QString(); });
    // Two touch screens follow the drive's list.
    cRecordingNetObject first("First Library Client", cLibraryFileManager::kNumberOfParameters);
    cRecordingNetObject second("Second Library Client", cLibraryFileManager::kNumberOfParameters);
    for (cRecordingNetObject* client : {&first, &second}) {
        for (UWORD method : {cLibraryFileManager::P_USB_CLEARED, cLibraryFileManager::P_USB_ADDED})
            AddListener(system, manager, method, *client, method, false);
    }
    system.DeliverAll();
    double longestHoldMs = 0;
    double loadMs = 0;
    size_t loaded = 0;
    for (auto _ : state) {
        first.ClearReceived();
        second.ClearReceived();
        present = true;
        QElapsedTimer timer;
        timer.start();
        {
            cPollLockProbe probe;
            PostToObject(system, manager, cLibraryFileManager::P_USB_DRIVE, {1});
            system.RunUntil([&] { return !manager.IsReading(); });
            longestHoldMs = std::max(longestHoldMs, probe.LongestWaitMs());
        }
        loadMs = std::max(loadMs, double(timer.nsecsElapsed()) / 1e6);
        loaded = manager.GetLibrariesList(LIBRARY_LOCATION_USB)->size();
        // The clients' copies of the announcement are delivered outside the figure.
        system.DeliverAll();
        present = false;
        PostToObject(system, manager, cLibraryFileManager::P_USB_DRIVE, {0});
    }
    state.counters["loadMs"] = loadMs;
    state.counters["longestPollLockHoldMs"] = longestHoldMs;
    state.counters["libraries"] = double(loaded);
    state.counters["fileBytes"] = double(drive.mFileBytes);
}
BENCHMARK(BM_DriveLibrariesLoaded)->Arg(1000)->Arg(11000)->Arg(40000)->Setup(LeaveBenchEnvironment)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(3));

// The anchor: the file read in the message handler, under the lock, with a search of the list
// for every key.
void BM_DriveLibrariesReadUnderTheLock(benchmark::State& state)
{
    cKVNetTestSystem system(false);
    const sDrive drive(int(state.range(0)));
    double longestHoldMs = 0;
    for (auto _ : state) {
        cPollLockProbe probe;
        {
            cMessagesPollLocker locker;
            QFile file(drive.DriveFolder() + "Libraries/Library.dat");
            file.open(QIODevice::ReadOnly | QIODevice::Text);
            QTextStream stream(&file);
            LibraryFile::ReadVersion(stream);
            LibraryFile::tLibraries list;
            LibraryFile::ReadLibraries(stream, LIBRARY_LOCATION_USB, false, [&list](std::unique_ptr<cLibraryData> library) {
                const bool unique = std::none_of(list.begin(), list.end(), [&library](const std::unique_ptr<cLibraryData>& other) {
                    return other->GetKey() == library->GetKey();
                });
                if (unique)
                    list.push_back(std::move(library));
            });
            benchmark::DoNotOptimize(list.size());
        }
        longestHoldMs = std::max(longestHoldMs, probe.LongestWaitMs());
    }
    state.counters["longestPollLockHoldMs"] = longestHoldMs;
}
BENCHMARK(BM_DriveLibrariesReadUnderTheLock)->Arg(1000)->Arg(11000)->Setup(LeaveBenchEnvironment)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("a drive of 11,000 libraries, read under the lock over read off it",
                        "BM_DriveLibrariesReadUnderTheLock/11000/iterations:1/real_time",
                        "BM_DriveLibrariesLoaded/11000/iterations:3/real_time");
    reporter.PrintAgainstGoal("a drive of 40,000 libraries refused", "BM_DriveLibrariesLoaded/40000/iterations:3/real_time",
                              1000);
});

} // namespace
