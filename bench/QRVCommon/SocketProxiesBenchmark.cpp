// The touch screen's socket proxies beside a baseline measured in the same run:
// - a topology change retargeting every proxy of every location with its assignment texts, from
//   no link to the rack's main link and back, against building the same number of QStrings (one
//   per proxy, of a socket name's length).
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(RetargetEveryProxy|BuildTheSameNumberOfStrings)(/|$)'

#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

std::vector<cSocketProxyList*> AllLists(const cSocketProxyManager& proxies)
{
    std::vector<cSocketProxyList*> lists;
    for (int location = 0; location < cSocket::NUMBER_OF_SOCKET_LOCATIONS; ++location) {
        for (cSocket::eDirection direction : {cSocket::Input, cSocket::Output}) {
            if (cSocketProxyList* list = proxies.GetSockets(direction, cSocket::eSocketLocation(location)))
                lists.push_back(list);
        }
    }
    return lists;
}

int CountProxies(const std::vector<cSocketProxyList*>& lists)
{
    int count = 0;
    for (const cSocketProxyList* list : lists)
        count += list->size();
    return count;
}

void RetargetEveryProxy(benchmark::State& state)
{
    cMessagingRunTime messaging{BenchMessaging()};
    messaging.Initialise();
    auto sockets = std::make_unique<cSocketManager>();
    auto proxies = std::make_unique<cSocketProxyManager>(sockets.get(), VELOX_CONNECTION_NONE, nullptr);
    const std::vector<cSocketProxyList*> lists = AllLists(*proxies);
    bool linked = false;
    for (auto _ : state) {
        linked = !linked;
        const eVeloxConnection topology = linked ? VELOX_CONNECTION_KORVO_MAIN : VELOX_CONNECTION_NONE;
        for (cSocketProxyList* list : lists)
            list->TopologyChanged(topology);
    }
    state.counters["proxies"] = CountProxies(lists);
    proxies.reset();
    sockets.reset();
}
BENCHMARK(RetargetEveryProxy)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

void BuildTheSameNumberOfStrings(benchmark::State& state)
{
    cMessagingRunTime messaging{BenchMessaging()};
    messaging.Initialise();
    auto sockets = std::make_unique<cSocketManager>();
    auto proxies = std::make_unique<cSocketProxyManager>(sockets.get(), VELOX_CONNECTION_NONE, nullptr);
    const int count = CountProxies(AllLists(*proxies));
    proxies.reset();
    sockets.reset();
    for (auto _ : state) {
        for (int n = 0; n < count; ++n) {
            QString text = QStringLiteral("Korvo Input, ") + QString::number(n + 1);
            benchmark::DoNotOptimize(text);
        }
    }
    state.counters["strings"] = count;
}
BENCHMARK(BuildTheSameNumberOfStrings)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

} // namespace
