// The receiver datagrams and the registry's status record, each against copying its bytes: a
// DMP event datagram of 20 properties parsed property by property, alone and as the ACN layer
// receives it from a session member (the target: within five times the copy and no
// allocation), and a status record of fifty devices packed and unpacked.

#include "StageBox/Core/ExternalDevices/Acn/AcnDatagram.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnDatagramParser.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnLibrary.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceStatusRecord.h"
#include "bench/support/BenchMain.h"
#include "tests/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kEventProperties = 20;

class cCountingHandler final : public cAcnDatagramHandler
{
public:
    void OnAdvertise(const CCid&, const CCid&) override {}
    void OnSessionMessage(const CCid&, eAcnVector, UWORD) override {}
    void OnDmpProperty(const CCid&, UWORD, UBYTE, ULONG address, const UBYTE* value, UWORD size) override
    {
        mSum += address + (size > 0 ? value[0] : 0);
    }
    UWORD GetDataSize(ULONG address) override { return (address & 1) != 0 ? 2 : 4; }

    ULONG mSum = 0;
};

// Meter and RF levels of four channels, as a connected receiver sends them.
std::vector<UBYTE> EventDatagram()
{
    CCid sender;
    sender.Bytes()[0] = 0x1A;
    cAcnDatagramWriter writer(eAcnVector::Dmp, sender);
    writer.AddUWORD(1);
    writer.BeginCommand(DmpEvent);
    for (int n = 0; n < kEventProperties; ++n) {
        const ULONG address = 0x2000812 + ULONG(n % 4) * 0x10000 + ULONG(n / 4) * 2 + ULONG(n % 2);
        writer.AddAddress(address);
        const UBYTE value[4] = {0xFF, 0xAB, 0x00, UBYTE(n)};
        writer.AddValue(value, (address & 1) != 0 ? 2 : 4, false);
    }
    std::size_t length = 0;
    const UBYTE* bytes = writer.Finish(length);
    return std::vector<UBYTE>(bytes, bytes + length);
}

void BM_ParseDmpEventDatagram(benchmark::State& state)
{
    const std::vector<UBYTE> datagram = EventDatagram();
    cCountingHandler handler;
    cAllocationCounter::Start();
    for (auto _ : state) {
        ParseAcnDatagramWith(datagram.data(), datagram.size(), handler);
        benchmark::DoNotOptimize(handler.mSum);
    }
    cAllocationCounter::Stop();
    state.counters["allocations"] =
        benchmark::Counter(double(cAllocationCounter::Count()), benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(datagram.size()));
}
BENCHMARK(BM_ParseDmpEventDatagram)->Setup(LeaveBenchEnvironment);

// A connected member of the layer's session, whose DMP properties a counting callback takes.
class cLayerWithMember
{
public:
    static constexpr ULONG kAddress = 0x0200000A;
    static constexpr UWORD kPort = 5000;

    cLayerWithMember()
    {
        sdt_init();
        sdt_startup(1);
        dmp_register_cb(&cLayerWithMember::Property, &cLayerWithMember::Size, this);
        CCid own;
        own.Bytes()[0] = 0xC0;
        mMember.Bytes()[0] = 0x1A;
        component_s* local = sdt_add_component(own, own, 1, 3, &callBack_for_DMP);
        slp_fa_cb(mMember, mMember, kAddress, kPort);
        mSession = sdt_create_session(local, sdt_find_component(mMember.Bytes().data()), kAcnProtocolDmp, 0);
        cAcnDatagramWriter accepted(eAcnVector::JoinAccepted, mMember);
        accepted.AddUWORD(sdt_session_number(mSession));
        std::size_t length = 0;
        const UBYTE* bytes = accepted.Finish(length);
        netx_handle_datagram(bytes, length, kAddress, kPort);
    }
    ~cLayerWithMember()
    {
        dmp_deregister_cb();
        sdt_shutdown();
    }

    UWORD SessionNumber() const { return sdt_session_number(mSession); }
    const CCid& Member() const { return mMember; }
    ULONG mSum = 0;

private:
    static void Property(void* context, dmp_command_type, component_s*, component_s*, sdt_session_s*, ULONG address,
                         const UBYTE* value, UWORD size)
    {
        static_cast<cLayerWithMember*>(context)->mSum += address + (size > 0 ? value[0] : 0);
    }
    static UWORD Size(void*, ULONG address, const UBYTE*, const UBYTE*) { return (address & 1) != 0 ? 2 : 4; }

    CCid mMember;
    sdt_session_s* mSession = nullptr;
};

void BM_ReceiveDmpEventDatagram(benchmark::State& state)
{
    cLayerWithMember layer;
    std::vector<UBYTE> datagram = EventDatagram();
    // From the member, in its session.
    std::memcpy(datagram.data() + 4, layer.Member().Bytes().data(), CCid::kSize);
    datagram[kAcnHeaderLength] = UBYTE(layer.SessionNumber() >> 8);
    datagram[kAcnHeaderLength + 1] = UBYTE(layer.SessionNumber());
    cAllocationCounter::Start();
    for (auto _ : state) {
        netx_handle_datagram(datagram.data(), datagram.size(), cLayerWithMember::kAddress, cLayerWithMember::kPort);
        benchmark::DoNotOptimize(layer.mSum);
    }
    cAllocationCounter::Stop();
    state.counters["allocations"] =
        benchmark::Counter(double(cAllocationCounter::Count()), benchmark::Counter::kAvgIterations);
    state.counters["properties"] = benchmark::Counter(double(layer.mSum != 0 ? kEventProperties : 0));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(datagram.size()));
}
BENCHMARK(BM_ReceiveDmpEventDatagram)->Setup(LeaveBenchEnvironment);

void BM_CopyDmpEventDatagram(benchmark::State& state)
{
    const std::vector<UBYTE> datagram = EventDatagram();
    UBYTE copy[kAcnMaximumDatagram];
    for (auto _ : state) {
        benchmark::DoNotOptimize(datagram.data());
        std::memcpy(copy, datagram.data(), datagram.size());
        benchmark::DoNotOptimize(copy);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(datagram.size()));
}
BENCHMARK(BM_CopyDmpEventDatagram)->Setup(LeaveBenchEnvironment);

sExternalDeviceStatus FiftyDevices()
{
    sExternalDeviceStatus status;
    status.mActive = true;
    status.mNumberOfDevices = kNumberOfExternalDevices;
    for (int k = 0; k < kNumberOfExternalDevices; ++k) {
        sExternalDeviceRecord& device = status.mDevices[std::size_t(k)];
        std::snprintf(device.mNodeName, sizeof(device.mNodeName), "%08X", unsigned(k));
        device.mCategory = 3;
        device.mChannelCount = 4;
        for (std::size_t ch = 0; ch < kExternalDeviceChannels; ++ch)
            device.mSources[ch] = sAudioSource{SOURCE_LOCAL_INPUT, UWORD(4 * k + int(ch))};
    }
    return status;
}

void BM_PackAndUnpackStatusRecord(benchmark::State& state)
{
    const sExternalDeviceStatus status = FiftyDevices();
    sExternalDeviceStatus read;
    UBYTE bytes[sExternalDeviceStatus::kMaximumLength];
    for (auto _ : state) {
        const std::size_t length = PackExternalDeviceStatus(status, bytes);
        benchmark::DoNotOptimize(UnpackExternalDeviceStatus(bytes, length, read));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(sizeof(bytes)));
}
BENCHMARK(BM_PackAndUnpackStatusRecord)->Setup(LeaveBenchEnvironment);

void BM_CopyStatusRecord(benchmark::State& state)
{
    UBYTE bytes[sExternalDeviceStatus::kMaximumLength] = {};
    UBYTE copy[sExternalDeviceStatus::kMaximumLength];
    for (auto _ : state) {
        // There and back, as the pack and unpack are.
        benchmark::DoNotOptimize(bytes);
        std::memcpy(copy, bytes, sizeof(bytes));
        benchmark::DoNotOptimize(copy);
        std::memcpy(bytes, copy, sizeof(bytes));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(sizeof(bytes)));
}
BENCHMARK(BM_CopyStatusRecord)->Setup(LeaveBenchEnvironment);

} // namespace
