// One tick of an expander link's device manager with ten devices present and its pending queue
// and awaiting-reply list full: the timeout walk, the discovery and status work, the link
// supervision and one send step. Compare with BM_ExpanderLinkBaselineCopy of the same run, the
// cost of copying one queue's worth of messages.

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/USBManager.h"
#include "QRVCommon/Expanders/QSnakeDeviceManager.h"
#include "QRVCommon/Expanders/QSnakeDriver.h"
#include "bench/support/BenchMain.h"
#include "tests/support/KVNetTestSystem.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_ExpanderLinkBaselineCopy(benchmark::State& state)
{
    std::vector<sQSnakeMessage> queue(cQSnakeDeviceManager::kQueueBound);
    std::vector<sQSnakeMessage> copy;
    copy.reserve(queue.size());
    for (auto _ : state) {
        copy.assign(queue.begin(), queue.end());
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_ExpanderLinkBaselineCopy)->Setup(LeaveBenchEnvironment);

void BM_ExpanderLinkTickWithFullQueues(benchmark::State& state)
{
    cKVNetTestSystem system;
    cNonVolatileStorageManager storage(QString(), 0x100, false, true);
    cUSBManager usb("/dev/bench-expander");
    cQSnakeDriver link(usb, "Bench QSnake NetObject", storage, 0x0102030405, 33, false, false);
    cQSnakeDeviceManager manager(link, false, 0, nullptr, true);
    link.SetDeviceManager(&manager);
    auto placeDevices = [&] {
        for (UBYTE position = 0; position < cQSnakeDeviceManager::kNumberOfDevices; ++position) {
            sDiscoveredQSnakeDevice device;
            device.mState = 2;
            device.mModelCode = position >= 8 ? 9 : 1;
            device.mModelRow = position >= 8 ? 4 : 1;
            device.mDeviceID = position;
            device.mPosition = position;
            device.mCardTypes[0] = 1;
            for (UBYTE port = 0; port < 4; ++port)
                device.mHubPortLinks[port] = 1;
            manager.SetDeviceDetails(position, device);
        }
    };
    auto fill = [&] {
        // A retry holds sending until the next tick, so the list is filled as far as it goes.
        for (int n = 0; n < 256 && manager.GetMessagesAwaitingReply().size() < cQSnakeDeviceManager::kQueueBound;
             ++n) {
            manager.AddGetDeviceStatusMessage(UBYTE(n % 10));
            manager.AddDiscoveryMessage();
            manager.SetupUSBMessageIfRequired(false);
        }
        // Room is left for what the tick itself queues, so no message is refused.
        while (manager.GetPendingMessages().size() < cQSnakeDeviceManager::kQueueBound - 16)
            manager.AddDiscoveryMessage();
    };
    for (auto _ : state) {
        state.PauseTiming();
        // The link has no Velox card, so each tick loses the hub and its devices: put them back.
        placeDevices();
        fill();
        state.ResumeTiming();
        benchmark::DoNotOptimize(manager.SetupUSBMessageIfRequired(true));
    }
    system.DeliverAll();
}
BENCHMARK(BM_ExpanderLinkTickWithFullQueues)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

} // namespace
