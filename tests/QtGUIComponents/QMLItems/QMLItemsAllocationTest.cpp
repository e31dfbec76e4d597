#include "KVNet/Core/MeterDriverBase.h"
#include "KVNet/Core/MeterNet.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/QMLItems/HPFQmlBand.h"
#include "QtGUIComponents/QMLItems/PEQQmlBackEnd.h"
#include "QtGUIComponents/QMLItems/PEQQmlBand.h"
#include "tests/QtGUIComponents/KVNetDrivers/DriverTestSystem.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <string>

TEST(QMLItemsAllocationTest, GraphTickAllocatesNothingAfterTheFirst)
{
    cPEQQmlBackEnd graph;
    cHPFQmlBand hpf;
    cPEQQmlBand bands[5];
    auto list = graph.bandList();
    list.append(&list, &hpf);
    for (cPEQQmlBand& band : bands)
        list.append(&list, &band);
    graph.setQMLPEQObjectAndStart(nullptr);
    for (int i = 0; i < 5; ++i) {
        bands[i].SetFrequency(FreqToUWORD(100.0 * (i + 1)));
        bands[i].SetType(UBYTE(i));
    }
    graph.InternalActionTick();

    cAllocationCounter::Start();
    for (int tick = 0; tick < 10; ++tick) {
        hpf.SetType(UBYTE(tick % 4));
        for (cPEQQmlBand& band : bands)
            band.SetGain(UWORD(GAIN((tick % 3) * 512)));
        graph.InternalActionTick();
    }
    cAllocationCounter::Stop();
    EXPECT_EQ(cAllocationCounter::Count(), 0);
    EXPECT_FALSE(graph.CombinedCurve().empty());
}

namespace {
class cStoringMeter : public cMeterDriverBase
{
public:
    void NewMeterValueLog(SWORD level, SWORD) override { mLevel = level; }
    void SetName(const char*) override {}
    bool UseDisplayValueNoBallistics() override { return false; }
    SWORD mLevel = 0;
};
} // namespace

TEST(QMLItemsAllocationTest, MetersFedThroughTheirDriversAllocateNothingPerValue)
{
    cDriverTestSystem system;
    constexpr int kSides = 256;
    std::vector<cStoringMeter> meters(kSides);
    std::vector<std::unique_ptr<cMeterWidgetDisplayDriver>> drivers;
    {
        cMessagesPollLocker lock;
        for (int i = 0; i < kSides; ++i)
            drivers.push_back(std::make_unique<cMeterWidgetDisplayDriver>(
                &meters[size_t(i)], ("Un Alloc Meter " + std::to_string(i)).c_str(), 256, -64, false, 0));
    }
    cKVNetMessage message(3);
    message.mMethod = cMeterNet::kLevelParameter;
    message.SetDataBufferUBYTE(0, 2);

    cAllocationCounter::Start();
    {
        cMessagesPollLocker lock;
        for (int value = 0; value < 50; ++value) {
            message.SetDataBufferSWORD(SWORD(-256 * value), 0);
            for (auto& driver : drivers)
                driver->MeterObject()->EntrypointMessage(message);
        }
    }
    cAllocationCounter::Stop();
    EXPECT_EQ(cAllocationCounter::Count(), 0);
    EXPECT_LT(meters.front().mLevel, 0);

    cMessagesPollLocker lock;
    drivers.clear();
}
