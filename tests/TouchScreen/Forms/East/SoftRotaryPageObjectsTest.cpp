#include "TouchScreen/Forms/East/EastPeakIntermediate.h"
#include "TouchScreen/Forms/East/EastSwitchIntermediate.h"
#include "TouchScreen/Forms/East/SoftRotaryControlPageNetObject.h"

#include "KVNet/Core/KVNetMessage.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UWORD kPage = cSoftRotaryControlPageNetObject::kPage;

class cRecordingPageParent : public iSoftRotaryControlPageNetObjectParent
{
public:
    void PageUpdated(UWORD sourceParam) override { mUpdates.push_back(sourceParam); }
    std::vector<UWORD> mUpdates;
};

sSoftControlPage GateAndCompressorPage()
{
    sSoftControlPage page;
    page.TopBlock.BlockType = SRBT_GATE_PART1;
    page.TopBlock.Behaviour = SRBB_FOLLOW_SEL;
    page.TopBlock.RotaryColours[1] = RGB_LED_RED;
    page.BottomBlock.BlockType = SRBT_COMP_PART1;
    page.BottomBlock.Behaviour = SRBB_CHANNEL_LOCKED;
    page.BottomBlock.Channel = {CST_STEREO_AUX, 2};
    page.BottomBlock.FXUnit = 15;
    page.BottomBlock.SendChannels[2] = {CST_MAIN, 1};
    page.BottomBlock.RotaryColours[2] = RGB_LED_WHITE;
    return page;
}

std::vector<UBYTE> PageBytes(const sSoftControlPage& page)
{
    cKVNetMessage message(sSoftControlPage::kMessageLength);
    UWORD offset = 0;
    PutSoftControlBlockInMessage(message, offset, page.TopBlock);
    PutSoftControlBlockInMessage(message, offset, page.BottomBlock);
    return PayloadOf(message);
}

class SoftRotaryPageObjectsTest : public ::testing::Test
{
protected:
    SoftRotaryPageObjectsTest()
    {
        mSystem.DeliverAll();
        AddListener(mSystem, mPageObject, kPage, mSurface, PARAMETER_BASE, false);
    }

    std::vector<cKVNetMessage> Pages() const { return mSurface.ReceivedWithMethod(PARAMETER_BASE); }

    cKVNetTestSystem mSystem{false};
    cRecordingPageParent mParent;
    cSoftRotaryControlPageNetObject mPageObject{&mParent, "East Page 2 Un"};
    cRecordingNetObject mSurface{"Surface Page Store", 1};
};

TEST_F(SoftRotaryPageObjectsTest, APageGoesAtTheTickAndOnlyTheLastOfSeveral)
{
    sSoftControlPage first = GateAndCompressorPage();
    sSoftControlPage second = first;
    second.BottomBlock.FXUnit = 3;
    mPageObject.SendSoftPage(first);
    mPageObject.SendSoftPage(second);
    mSystem.DeliverAll();
    EXPECT_TRUE(Pages().empty()) << "nothing before the tick";

    mSystem.Tick();
    ASSERT_EQ(Pages().size(), 1u);
    const std::vector<UBYTE> bytes = PayloadOf(Pages()[0]);
    EXPECT_EQ(bytes, PageBytes(second));
    EXPECT_EQ(bytes, (std::vector<UBYTE>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0,
                                         3, 0, 5, 2, 3, 0, 0, 0, 0, 8, 1, 0, 0, 7}));
    EXPECT_EQ(mPageObject.GetCurrentPage(), second);

    mSurface.ClearReceived();
    mPageObject.SendSoftPage(second);
    mSystem.Tick(2);
    EXPECT_TRUE(Pages().empty()) << "a page equal to the current one is not sent";
    EXPECT_TRUE(mParent.mUpdates.empty()) << "the owner hears only of received pages";
}

TEST_F(SoftRotaryPageObjectsTest, AReceivedPageIsStoredAndToldWhileAPendingOneStillGoes)
{
    const sSoftControlPage wanted = GateAndCompressorPage();
    mPageObject.SendSoftPage(wanted);

    sSoftControlPage fromSurface;
    fromSurface.TopBlock.BlockType = SRBT_SEND_LEVELS;
    fromSurface.TopBlock.SendChannels[0] = {CST_MAIN, 0};
    fromSurface.BottomBlock.BlockType = SRBT_SEND_LEVELS;
    std::vector<UBYTE> bytes = PageBytes(fromSurface);
    bytes[5] = CST_UNUSED; // the strip type older surfaces sent for mains
    PostToObject(mSystem, mPageObject, kPage, bytes);
    EXPECT_EQ(mPageObject.GetCurrentPage(), fromSurface);
    EXPECT_EQ(mParent.mUpdates.size(), 1u);

    mSystem.Tick();
    ASSERT_EQ(Pages().size(), 1u);
    EXPECT_EQ(PayloadOf(Pages()[0]), PageBytes(wanted));
}

TEST_F(SoftRotaryPageObjectsTest, APageTheBlocksCannotShowIsRefusedAndTheLastOneKept)
{
    const sSoftControlPage kept = GateAndCompressorPage();
    PostToObject(mSystem, mPageObject, kPage, PageBytes(kept));
    mParent.mUpdates.clear();

    struct sBadPage
    {
        const char* mWhat;
        int mByte;
        UBYTE mValue;
    };
    const sBadPage cases[] = {
        {"block type above scenes", 14, 9},
        {"behaviour above follow mix", 1, 3},
        {"locked strip type beyond the last", 16, 17},
        {"send strip type beyond the last", 23, 0xFF},
        {"short page", 27, 0},
    };
    for (const sBadPage& bad : cases) {
        std::vector<UBYTE> bytes = PageBytes(kept);
        bytes[0] = SRBT_FX_PART1;
        bytes[size_t(bad.mByte)] = bad.mValue;
        if (bad.mByte == 27)
            bytes.pop_back();
        const int errors = mSystem.Log().CountErrors("refused a page");
        PostToObject(mSystem, mPageObject, kPage, bytes);
        EXPECT_EQ(mPageObject.GetCurrentPage(), kept) << bad.mWhat;
        EXPECT_EQ(mSystem.Log().CountErrors("refused a page"), errors + 1) << bad.mWhat;
    }
    EXPECT_TRUE(mParent.mUpdates.empty());
}

TEST(SoftRotaryPageObjectsSourceTest, EachScreenKindHasItsThreePages)
{
    EXPECT_EQ(cSoftRotaryControlPageNetObject::SourceParameterFor(TOUCH_SCREEN_PROCESSING, 0), 0x1000);
    EXPECT_EQ(cSoftRotaryControlPageNetObject::SourceParameterFor(TOUCH_SCREEN_UNIFIED, 2), 0x1002);
    EXPECT_EQ(cSoftRotaryControlPageNetObject::SourceParameterFor(TOUCH_SCREEN_SETTINGS, 1), 0x1004);
    EXPECT_EQ(cSoftRotaryControlPageNetObject::SourceParameterFor(TOUCH_SCREEN_EXTERNAL, 2), 0x1005);
}

class EastIntermediatesTest : public ::testing::Test
{
protected:
    EastIntermediatesTest() { mSystem.DeliverAll(); }

    std::vector<UBYTE> Sent(cRecordingNetObject& listener)
    {
        std::vector<UBYTE> values;
        for (const cKVNetMessage& message : listener.ReceivedWithMethod(PARAMETER_BASE))
            values.push_back(message.GetDataBufferUBYTE(0));
        return values;
    }
    static std::vector<UBYTE> Level(SWORD level)
    {
        return {UBYTE(UWORD(level) >> 8), UBYTE(UWORD(level) & 0xFF)};
    }

    cKVNetTestSystem mSystem{false};
    cRecordingNetObject mListener{"LED", 1};
};

TEST_F(EastIntermediatesTest, APeakHoldsForNineteenLevelsAndALoudOneRestartsTheCount)
{
    cEastPeakIntermediate peak("East Page 1 Bottom Peak LED");
    mSystem.DeliverAll();
    AddListener(mSystem, peak, cEastPeakIntermediate::kPeakState, mListener, PARAMETER_BASE, true);
    EXPECT_EQ(Sent(mListener), std::vector<UBYTE>{0}) << "a new link hears the state";
    mListener.ClearReceived();

    PostToObject(mSystem, peak, cEastPeakIntermediate::kLevel, Level(-767));
    EXPECT_EQ(Sent(mListener), std::vector<UBYTE>{1});
    for (int i = 1; i <= 18; ++i)
        PostToObject(mSystem, peak, cEastPeakIntermediate::kLevel, Level(-800));
    EXPECT_EQ(Sent(mListener), std::vector<UBYTE>{1}) << "held through 18 quiet levels";
    PostToObject(mSystem, peak, cEastPeakIntermediate::kLevel, Level(-800));
    EXPECT_EQ(Sent(mListener), (std::vector<UBYTE>{1, 0})) << "off at the 19th";

    mListener.ClearReceived();
    PostToObject(mSystem, peak, cEastPeakIntermediate::kLevel, Level(-100));
    for (int i = 0; i < 10; ++i)
        PostToObject(mSystem, peak, cEastPeakIntermediate::kLevel, Level(-800));
    PostToObject(mSystem, peak, cEastPeakIntermediate::kLevel, Level(-500));
    for (int i = 0; i < 18; ++i)
        PostToObject(mSystem, peak, cEastPeakIntermediate::kLevel, Level(-800));
    EXPECT_EQ(Sent(mListener), std::vector<UBYTE>{1}) << "the -500 started the 19 again";
    PostToObject(mSystem, peak, cEastPeakIntermediate::kLevel, Level(-800));
    EXPECT_EQ(Sent(mListener), (std::vector<UBYTE>{1, 0}));
}

TEST_F(EastIntermediatesTest, AStereoPeakTakesTheLouderLeg)
{
    cEastPeakIntermediate peak("Stereo Peak");
    peak.SetStereo(true);
    mSystem.DeliverAll();
    AddListener(mSystem, peak, cEastPeakIntermediate::kPeakState, mListener, PARAMETER_BASE, false);
    PostToObject(mSystem, peak, cEastPeakIntermediate::kSecondLevel, Level(-600));
    EXPECT_TRUE(Sent(mListener).empty()) << "the second leg is only stored";
    PostToObject(mSystem, peak, cEastPeakIntermediate::kLevel, Level(-900));
    EXPECT_EQ(Sent(mListener), std::vector<UBYTE>{1});
    EXPECT_TRUE(peak.IsPeakOn());
}

TEST_F(EastIntermediatesTest, TheInKeyTogglesOnlyOnANonZeroPress)
{
    cEastSwitchIntermediate in("East Page 1 Top In Switch");
    mSystem.DeliverAll();
    AddListener(mSystem, in, cEastSwitchIntermediate::kState, mListener, PARAMETER_BASE, true);
    EXPECT_EQ(Sent(mListener), std::vector<UBYTE>{0});
    mListener.ClearReceived();

    PostToObject(mSystem, in, cEastSwitchIntermediate::kToggle, {0});
    EXPECT_TRUE(Sent(mListener).empty());
    EXPECT_FALSE(in.GetState());
    PostToObject(mSystem, in, cEastSwitchIntermediate::kToggle, {1});
    PostToObject(mSystem, in, cEastSwitchIntermediate::kToggle, {7});
    EXPECT_EQ(Sent(mListener), (std::vector<UBYTE>{1, 0}));
    EXPECT_FALSE(in.GetState());

    PostToObject(mSystem, in, cEastSwitchIntermediate::kState, {1});
    EXPECT_TRUE(in.GetState());
    EXPECT_EQ(Sent(mListener), (std::vector<UBYTE>{1, 0, 1})) << "the processing's state is passed on";
}

} // namespace
