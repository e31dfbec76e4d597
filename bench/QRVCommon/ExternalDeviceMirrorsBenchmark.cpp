// The fifty wireless receiver mirrors of the touch screen taking a full report burst from the
// rack (every value of every slot, the levels changing between bursts) and announcing it on the
// GUI thread, against copying the same values out of the messages into a plain table. The
// allocations per value are counted: the mirrors hand a burst over in one queued call each and
// make no string of an unchanged text.
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(BM_FiftyMirrorsTakeAReportBurst|BM_CopyTheSameValuesIntoATable)(/|$)'

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "TouchScreen/Core/UIExternalDevice.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "tests/support/AllocationCounter.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kDevices = 50;
constexpr int kVariants = 2;

// A rack receiver slot that only lets the mirror link to it.
class cRackSlot : public cNetObject
{
public:
    explicit cRackSlot(const char* name)
        : cNetObject(name, 72, false, false)
    {
    }
    ~cRackSlot() override { Unregister(); }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};

cKVNetMessage Text(UWORD method, const char* text)
{
    cKVNetMessage message(UWORD(std::strlen(text) + 1));
    message.SetDataBufferString(text, 0);
    message.mMethod = method;
    return message;
}

cKVNetMessage Value(UWORD method, int width, SLONG value)
{
    cKVNetMessage message{UWORD(width)};
    if (width == 1)
        message.SetDataBufferUBYTE(UBYTE(value), 0);
    else if (width == 2)
        message.SetDataBufferUWORD(UWORD(value), 0);
    else
        message.SetDataBufferSLONG(value, 0);
    message.mMethod = method;
    return message;
}

// One slot's whole report: the identity, then every channel's values; the levels and the
// battery differ between the variants, the texts do not.
std::vector<cKVNetMessage> Report(int variant)
{
    using D = cUIExternalDevice;
    std::vector<cKVNetMessage> report = {
        Text(D::kNodeName, "A1B2C3D4"), Value(D::kDeviceCategory, 1, D::DEVICE_CATEGORY_AD),
        Value(D::kConnected, 1, 1),     Value(D::kLocate, 1, 0),
        Text(D::kModelName, "AD4Q"),    Text(D::kDeviceName, "Stage Left"),
        Value(D::kQuadversityMode, 1, 1),
    };
    for (UWORD ch = 0; ch < D::kNumberOfChannels; ++ch) {
        cKVNetMessage source(3);
        source.SetDataBufferUBYTE(1, 0);
        source.SetDataBufferUWORD(UWORD(ch + 4 * variant), 1);
        source.mMethod = UWORD(D::kAudioSource + ch);
        report.push_back(source);
        report.push_back(Value(UWORD(D::kChannelValidity + ch), 1, 1));
        report.push_back(Text(UWORD(D::kChannelName + ch), "Vocal"));
        report.push_back(Value(UWORD(D::kBatteryBars + ch), 1, 3 + variant));
        report.push_back(Value(UWORD(D::kRFLevel + ch), 2, -60 - variant));
        report.push_back(Value(UWORD(D::kRMSAudioLevel + ch), 4, -30 - variant));
        report.push_back(Value(UWORD(D::kPeakAudioLevel + ch), 4, -12 - variant));
        report.push_back(Value(UWORD(D::kGain + ch), 1, 10 + variant));
        report.push_back(Value(UWORD(D::kMute + ch), 1, variant));
        report.push_back(Value(UWORD(D::kClip + ch), 1, 0));
        report.push_back(Value(UWORD(D::kFrequency + ch), 4, 584125 + variant));
        report.push_back(Value(UWORD(D::kBatteryType + ch), 1, 2));
        report.push_back(Value(UWORD(D::kBatteryMins + ch), 2, 300 - variant));
        report.push_back(Value(UWORD(D::kPowerSource + ch), 1, 1));
    }
    return report;
}

void BM_FiftyMirrorsTakeAReportBurst(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    std::vector<std::unique_ptr<cRackSlot>> slots;
    std::vector<std::unique_ptr<cUIExternalDevice>> mirrors;
    for (int i = 0; i < kDevices; ++i) {
        char name[40];
        std::snprintf(name, sizeof(name), "External Device %03d", i + 1);
        slots.push_back(std::make_unique<cRackSlot>(name));
        std::snprintf(name, sizeof(name), "UI External Device %d", i + 1);
        mirrors.push_back(std::make_unique<cUIExternalDevice>(name, UBYTE(i)));
    }
    BenchDeliver();
    QCoreApplication::processEvents();
    std::array<std::vector<cKVNetMessage>, kVariants> reports = {Report(0), Report(1)};
    long announced = 0;
    for (const auto& mirror : mirrors)
        QObject::connect(mirror.get(), &cUIExternalDevice::RFLevelChanged, [&announced] { ++announced; });
    int variant = 0;
    long allocations = 0;
    long values = 0;
    for (auto _ : state) {
        cAllocationCounter::Start();
        for (const auto& mirror : mirrors) {
            for (cKVNetMessage& message : reports[size_t(variant)]) {
                message.mSource = slots[mirror->GetDeviceIndex()]->GetHandle();
                mirror->EntrypointMessage(message);
            }
        }
        QCoreApplication::processEvents();
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
        values += long(kDevices) * long(reports[size_t(variant)].size());
        variant = (variant + 1) % kVariants;
    }
    state.counters["allocations per burst"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    state.counters["allocations per value"] = benchmark::Counter(values > 0 ? double(allocations) / double(values) : 0);
    state.counters["RF changes per burst"] = benchmark::Counter(double(announced), benchmark::Counter::kAvgIterations);
    mirrors.clear();
    slots.clear();
    BenchDeliver();
}
BENCHMARK(BM_FiftyMirrorsTakeAReportBurst)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

// The least a burst can do: every value of every message copied into one slot per parameter.
void BM_CopyTheSameValuesIntoATable(benchmark::State& state)
{
    const std::array<std::vector<cKVNetMessage>, kVariants> reports = {Report(0), Report(1)};
    std::vector<std::array<SLONG, cUIExternalDevice::kNumberOfParameters>> table(kDevices);
    int variant = 0;
    for (auto _ : state) {
        for (auto& device : table) {
            for (const cKVNetMessage& message : reports[size_t(variant)]) {
                const UBYTE* bytes = message.GetDataBufferPointer();
                SLONG value = 0;
                for (int i = 0; i < message.GetLength() && i < 4; ++i)
                    value = value << 8 | bytes[i];
                device[size_t(message.mMethod - PARAMETER_BASE)] = value;
            }
        }
        benchmark::DoNotOptimize(table.data());
        benchmark::ClobberMemory();
        variant = (variant + 1) % kVariants;
    }
}
BENCHMARK(BM_CopyTheSameValuesIntoATable)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

} // namespace
