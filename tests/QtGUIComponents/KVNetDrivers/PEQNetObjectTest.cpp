#include "DriverTestSystem.h"

#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/KVNetDrivers/PEQNetObject.h"
#include "QtGUIComponents/KVNetDrivers/PEQQmlDriverWrapper.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <tuple>

namespace {
constexpr int kBands = 4;

// Keeps the link requests instead of queueing them, so their order and direction can be read.
class cLinkRecordingPEQNetObject : public cPEQNetObject
{
public:
    using cPEQNetObject::cPEQNetObject;
    struct sLink
    {
        UWORD mSource;
        UWORD mDestination;
        bool mBidirectional;
        UBYTE mRemove;
    };
    std::vector<sLink> mLinks;

protected:
    void QueueLinkCommand(const sParameterLinkingCommand& command, bool bidirectional) override
    {
        mLinks.push_back({command.mSourceParam, command.mDestParam, bidirectional, command.mRemove});
    }
};

} // namespace

class PEQNetObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<UBYTE>("UBYTE");
        qRegisterMetaType<UWORD>("UWORD");
        qRegisterMetaType<GAIN>("GAIN");
        mPeq = MakeNetObject<cPEQNetObject>(nullptr, "Test PEQ", kBands);
    }
    void TearDown() override { DeleteNetObject(mPeq); }

    cDriverTestSystem mSystem;
    std::unique_ptr<cPEQNetObject> mPeq;
};

TEST_F(PEQNetObjectTest, PlacesNetworkValuesByGroupAndBand)
{
    EXPECT_EQ(mPeq->GetNumberOfParameters(), 33);
    cGuiSignalLog<uint, bool> bypass(mPeq.get(), &cPEQDriverInterface::BypassChanged);
    cGuiSignalLog<uint, GAIN> gain(mPeq.get(), &cPEQDriverInterface::GainChanged);
    cGuiSignalLog<uint, UWORD, UWORD> range(mPeq.get(), &cPEQDriverInterface::FreqRangeChanged);

    PostToNamedObject("Test PEQ", 0x101E, {1});             // bypass of band 1
    PostToNamedObject("Test PEQ", 0x1003, {0x00, 0x00});    // gain of band 2: 0 means off
    PostToNamedObject("Test PEQ", 0x1016, {0x12, 0x34, 0x56, 0x78});  // range of band 1
    PostToNamedObject("Test PEQ", 0x1012, {0x01});          // constant Q of band 1
    PostToNamedObject("Test PEQ", 0x101A, {0x01});          // width ranges of band 1
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return bypass.Count() == 1 && gain.Count() == 1 && range.Count() == 1; }));
    mSystem.WaitTicks();

    EXPECT_EQ(bypass.Last(), std::make_tuple(1u, true));
    EXPECT_TRUE(mPeq->IsBypassed(1));
    EXPECT_FALSE(mPeq->IsBypassed(0));
    EXPECT_EQ(gain.Last(), std::make_tuple(2u, GAIN(-32767)));
    EXPECT_EQ(std::get<0>(range.Last()), 1u);
    EXPECT_EQ(mPeq->GetFreqMin(1), std::get<1>(range.Last()));
    EXPECT_EQ(mPeq->GetFreqMax(1), std::get<2>(range.Last()));
    EXPECT_TRUE(mSystem.Log().HasError("EQ Graph Driver ConstQ. Handling NYI"));
    EXPECT_TRUE(mSystem.Log().HasError("EQ Graph Driver QRanges. Handling NYI"));
    EXPECT_EQ(mPeq->GetWidth(1), 0);
}

TEST_F(PEQNetObjectTest, RefusesShortPayloadsAndForeignBands)
{
    cGuiSignalLog<uint, UWORD> freq(mPeq.get(), &cPEQDriverInterface::FreqChanged);
    PostToNamedObject("Test PEQ", 0x1005, {0x12});          // frequency of band 0, one byte short
    PostToNamedObject("Test PEQ", 0x1015, {0x12, 0x34});    // range of band 0, two words needed
    PostToNamedObject("Test PEQ", 0x1021, {0x01});          // past the last bypass
    mSystem.WaitTicks(3);
    EXPECT_EQ(freq.Count(), 0);
    EXPECT_EQ(mPeq->GetFreq(0), 0);
    EXPECT_EQ(mPeq->GetFreqMax(0), 0);
    EXPECT_GE(mSystem.Log().CountErrors("refused"), 2);

    EXPECT_EQ(mPeq->GetGain(kBands), 0);
    // The refusal in its own words alone, then where it was said.
    EXPECT_TRUE(mSystem.Log().HasError("Band index out of range\t("));
}

TEST_F(PEQNetObjectTest, SendsGraphEditsAtOnceAsWireWords)
{
    auto listener = MakeNetObject<cRecordingNetObject>("PEQ Listener", 4);
    CreateAssignmentsUtility("Test PEQ", 0x1001, "PEQ Listener", 0x1000, false, 0, 0);  // gain of band 0
    CreateAssignmentsUtility("Test PEQ", 0x1005, "PEQ Listener", 0x1001, false, 0, 0);  // frequency of band 0
    mSystem.WaitForLinks();

    mPeq->SetBandGain(0, GAIN(-32767));
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return listener->ReceivedWithMethod(0x1000).size() == 1; }));
    EXPECT_EQ(listener->Value(0), 0);
    mPeq->SetBandGain(0, 256);
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return listener->Value(0) == 0x8100; }));

    mPeq->SetBandFreq(kBands, 1234);
    mPeq->SetBandFreq(0, 20000);
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return listener->Value(1) == 20000; }));
    EXPECT_EQ(listener->ReceivedWithMethod(0x1001).size(), 1u);
    EXPECT_TRUE(mSystem.Log().HasError("Band index out of range"));
    DeleteNetObject(listener);
}

TEST_F(PEQNetObjectTest, LinkBandQueuesSixLinksInOrderOrAppliesDefaults)
{
    auto peq = MakeNetObject<cLinkRecordingPEQNetObject>(nullptr, "Linking PEQ", kBands);
    peq->LinkBand(1, "Rack EQ", 0x1010, 0x1011, 0x1012, 0x1013, 0x1014, 0x1015, 0, false, 0, 0, 0, 0, 0, 0);
    const std::vector<std::tuple<UWORD, UWORD, bool>> expected = {
        {0x1010, 0x101E, true},  {0x1011, 0x1016, false}, {0x1012, 0x1006, true},
        {0x1013, 0x100A, true},  {0x1014, 0x1002, true},  {0x1015, 0x100E, false}};
    ASSERT_EQ(peq->mLinks.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(peq->mLinks[i].mSource, std::get<0>(expected[i])) << i;
        EXPECT_EQ(peq->mLinks[i].mDestination, std::get<1>(expected[i])) << i;
        EXPECT_EQ(peq->mLinks[i].mBidirectional, std::get<2>(expected[i])) << i;
    }

    // A source without a gain: the band takes the default, and says so only on a change.
    QSignalSpy gains(peq.get(), &cPEQDriverInterface::GainChanged);
    peq->mLinks.clear();
    peq->LinkBand(2, "Rack EQ", 0x1010, 0x1011, 0x1012, 0x1013, 0, 0x1015, 255, false, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(gains.count(), 0);
    EXPECT_EQ(peq->mLinks.size(), 5u);
    EXPECT_EQ(peq->mLinks[0].mRemove, 255);
    peq->LinkBand(2, "Rack EQ", 0x1010, 0x1011, 0x1012, 0x1013, 0, 0x1015, 0, false, 0, 0, 0, 0, 0x0300, 0);
    ASSERT_EQ(gains.count(), 1);
    EXPECT_EQ(gains.at(0).at(0).toUInt(), 2u);
    EXPECT_EQ(peq->GetGain(2), 0x0300);
    DeleteNetObject(peq);
}

TEST_F(PEQNetObjectTest, RefusesMoreBandsThanAByteCounts)
{
    auto tooMany = MakeNetObject<cPEQNetObject>(nullptr, "Huge PEQ", 256);
    EXPECT_EQ(tooMany->NumberOfBands(), 0);
    EXPECT_EQ(tooMany->GetNumberOfParameters(), 1);
    EXPECT_TRUE(mSystem.Log().HasError("refuses 256 bands"));
    DeleteNetObject(tooMany);
}

TEST_F(PEQNetObjectTest, WrapperMakesItsObjectOnceBothNameAndBandsAreKnown)
{
    cPEQQmlDriverWrapper wrapper;
    QSignalSpy driverChanges(&wrapper, &cPEQQmlDriverWrapper::driverChanged);
    wrapper.setNetObjectName("Wrapped PEQ");
    EXPECT_EQ(wrapper.driver(), nullptr);
    wrapper.setNumberOfBands(3);
    ASSERT_NE(wrapper.driver(), nullptr);
    EXPECT_EQ(driverChanges.count(), 1);
    EXPECT_EQ(wrapper.driver()->NumberOfBands(), 3);
    EXPECT_STREQ(wrapper.driver()->GetName(), "Wrapped PEQ");

    wrapper.setNumberOfBands(5);
    wrapper.setNetObjectName("Other");
    EXPECT_EQ(wrapper.driver()->NumberOfBands(), 3);
    EXPECT_TRUE(mSystem.Log().HasError("Cannot change number of bands once net object has been created"));
    EXPECT_TRUE(mSystem.Log().HasError("Cannot change net object name once set"));

    cPEQQmlDriverWrapper unnamed;
    unnamed.setNumberOfBands(4);
    EXPECT_EQ(unnamed.driver(), nullptr);
}
