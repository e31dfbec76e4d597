// The touch screen's library cache: listing the keys of 250 cached user libraries, as a library
// form does when it opens or its location changes, against one lookup of a library's data by
// key, the baseline a form pays to show one entry.
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(BM_List250CachedLibraries|BM_LookUpOneCachedLibrary)(/|$)'

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kLibraries = cLibraryManagerClient::kMaximumUserLibraries;

sLibraryKey Key(int i)
{
    return {QStringLiteral("Library %1").arg(i), LIBRARY_LOCATION_USER, LIBRARY_TYPE_INPUT};
}

// A client whose user location holds 250 input libraries of a few hundred bytes each, as the
// file manager sends them.
std::unique_ptr<cLibraryManagerClient> FilledClient()
{
    std::unique_ptr<cLibraryManagerClient> client;
    {
        cMessagesPollLocker locker;
        client = std::make_unique<cLibraryManagerClient>(QString());
    }
    // No file manager here: its links would be retried without end.
    gSystemBuilder.Load()->AbortAllLinksAndExitbusy();
    BenchDeliver();
    const cNetObject* object = gRegistryRouter->FindObjectByName(cLibraryManagerClient::kObjectName);
    for (int i = 0; i < kLibraries; ++i) {
        cLibraryData library(Key(i));
        QList<QList<UBYTE>> slots;
        for (int slot = 0; slot < library.GetSlotCount(); ++slot)
            slots.append(QList<UBYTE>::fromVector(QVector<UBYTE>(40, UBYTE(slot))));
        library.AddAllLibraryData(slots);
        cKVNetMessage message;
        library.PutLibraryInMessage(message, 0x1002);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = object->GetHandle();
        message.mSource = INVALID_HANDLE;
        SyscallSendMessage(message);
        BenchDeliver();
    }
    return client;
}

void BM_List250CachedLibraries(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    std::unique_ptr<cLibraryManagerClient> client = FilledClient();
    for (auto _ : state) {
        QList<sLibraryKey> keys;
        client->GetLibraries(keys, LIBRARY_LOCATION_USER);
        benchmark::DoNotOptimize(keys);
    }
    state.counters["libraries"] = kLibraries;
    BenchTearDown(client);
}
BENCHMARK(BM_List250CachedLibraries)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

void BM_LookUpOneCachedLibrary(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    std::unique_ptr<cLibraryManagerClient> client = FilledClient();
    // The last of the list: the longest walk a lookup takes.
    const sLibraryKey key = Key(kLibraries - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(client->GetLibraryData(key));
    BenchTearDown(client);
}
BENCHMARK(BM_LookUpOneCachedLibrary)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

} // namespace
