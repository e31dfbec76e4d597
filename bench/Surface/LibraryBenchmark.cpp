// One change to a user library list of 500 input libraries through the "Library File Manager"
// (an add request that replaces one library's data, which rewrites the whole "Library.dat"),
// beside writing the same bytes with QSaveFile alone: the price of the text form and the request
// over the replaced file itself.

#include "QRVCommon/Shows/LibraryFile.h"
#include "Surface/Core/Libraries/LibraryFileManager.h"
#include "bench/support/BenchMain.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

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

} // namespace
