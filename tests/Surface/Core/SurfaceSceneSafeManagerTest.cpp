#include "Surface/Core/SurfaceSceneSafeManager.h"

#include "KVNet/Core/KVNetMethods.h"
#include "tests/Surface/Core/SurfaceSceneFixture.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UWORD kAllSettings = cSurfaceSceneSafeManager::SSSM_ALL_SETTINGS;

class SurfaceSceneSafeManagerTest : public SurfaceSceneFixture
{
protected:
    cSurfaceSceneSafeManager& Manager() const { return *mSurface->GetSceneSafeManager(); }
    const cSurfaceSceneSafesOrRecallFilter& Safes() const { return Manager().GetSceneSafes(); }

    void Listen(UWORD parameter, bool sync = false)
    {
        AddListener(mSystem, Manager(), parameter, *mClient, parameter, sync);
    }
    std::vector<cKVNetMessage> Heard(UWORD parameter) const { return mClient->ReceivedWithMethod(parameter); }

    static std::vector<UBYTE> Image(const cSurfaceSceneSafesOrRecallFilter& filter, int offset = 0)
    {
        cKVNetMessage message(UWORD(offset + cSurfaceSceneSafesOrRecallFilter::GetMessageLength()));
        filter.AddSceneSafesOrRecallFilterToKVNetMessage(message, offset);
        return PayloadOf(message);
    }
};

TEST_F(SurfaceSceneSafeManagerTest, AMIDIStripAllSafeSetsBothFlagsAndPublishesTheWholeFilter)
{
    Listen(kAllSettings);
    Listen(0x1000);

    PostToObject(mSystem, Manager(), 0x1000, {1});
    EXPECT_TRUE(Safes().mMIDIStrip[0].mMIDI);
    EXPECT_TRUE(Safes().mMIDIStrip[0].mNameColour);
    ASSERT_EQ(Heard(kAllSettings).size(), 1u);
    std::vector<UBYTE> expected(576, 0);
    expected[34] = 1;
    expected[35] = 1;
    EXPECT_EQ(PayloadOf(Heard(kAllSettings)[0]), expected);
    ASSERT_EQ(Heard(0x1000).size(), 1u) << "the write itself goes on to the strip's links";

    // The strip's published state moves only with a whole-filter write or a store.
    cRecordingNetObject late("Late Safes Listener", 4);
    mSystem.DeliverAll();
    AddListener(mSystem, Manager(), 0x1000, late, PARAMETER_BASE, true);
    ASSERT_EQ(late.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(late.ReceivedWithMethod(PARAMETER_BASE)[0].GetDataBufferUBYTE(0), 0);
    std::vector<UBYTE> store{1};
    const std::vector<UBYTE> image = Image(Safes());
    store.insert(store.end(), image.begin(), image.end());
    mClient->ClearReceived();
    PostToObject(mSystem, Manager(), M_ALL_SET_CURRENT_STORE, store);
    ASSERT_EQ(Heard(0x1000).size(), 1u);
    EXPECT_EQ(Heard(0x1000)[0].GetDataBufferUBYTE(0), 1);
}

TEST_F(SurfaceSceneSafeManagerTest, EachSocketParameterAddressesItsOwnPreampSafe)
{
    struct sCase
    {
        UWORD mParameter;
        UWORD mPreamp;
    };
    const sCase cases[] = {
        {0x1020, 0},   {0x1027, 7},   // the surface's own inputs
        {0x1028, 8},   {0x1047, 39},  // its expander link
        {0x1048, 40},  {0x10C7, 167}, // the expander on port 4
        {0x10C8, 168}, {0x1147, 295}, // the expander on port 5
    };
    Listen(kAllSettings);
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mParameter);
        mClient->ClearReceived();
        PostToObject(mSystem, Manager(), c.mParameter, {1});
        EXPECT_TRUE(Safes().mPreamp[c.mPreamp].mSafe);
        ASSERT_EQ(Heard(kAllSettings).size(), 1u);
        EXPECT_EQ(PayloadOf(Heard(kAllSettings)[0])[98 + c.mPreamp], 1);
        Listen(c.mParameter, true);
        ASSERT_EQ(Heard(c.mParameter).size(), 1u) << "a newly linked object reads the safe back";
        EXPECT_EQ(Heard(c.mParameter)[0].GetDataBufferUBYTE(0), 1);
    }
}

TEST_F(SurfaceSceneSafeManagerTest, AWholeFilterWriteInformsOnlyTheSocketsThatChanged)
{
    Listen(kAllSettings);
    Listen(0x1048 + 160);
    Listen(0x1048 + 161);
    Listen(0x1003);
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mPreamp[200].mSafe = true;
    filter.mMIDIStrip[3].mMIDI = true;
    filter.mMIDIStrip[3].mNameColour = true;

    PostToObject(mSystem, Manager(), kAllSettings, Image(filter));
    EXPECT_EQ(Safes(), filter);
    ASSERT_EQ(Heard(0x1048 + 160).size(), 1u);
    EXPECT_EQ(Heard(0x1048 + 160)[0].GetDataBufferUBYTE(0), 1);
    EXPECT_TRUE(Heard(0x1048 + 161).empty());
    ASSERT_EQ(Heard(0x1003).size(), 1u) << "MIDI strip 4 became all safe";
    ASSERT_EQ(Heard(kAllSettings).size(), 1u);
    EXPECT_EQ(PayloadOf(Heard(kAllSettings)[0]), Image(filter));

    // A filter cut short is refused whole.
    mClient->ClearReceived();
    std::vector<UBYTE> cut(575, 0);
    PostToObject(mSystem, Manager(), kAllSettings, cut);
    EXPECT_EQ(Safes(), filter);
    EXPECT_TRUE(mClient->Received().empty());
}

TEST_F(SurfaceSceneSafeManagerTest, TheStoreProtocolCarriesTheVersionAndRefusesAnyOther)
{
    PostToObject(mSystem, Manager(), 0x1025, {1});
    const std::vector<cKVNetMessage> replies =
        RequestFromObject(mSystem, Manager(), M_ALL_GET_CURRENT_STORE, {}, *mClient);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mMethod, M_REPLY_OK);
    ASSERT_EQ(replies[0].GetLength(), 577);
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(PayloadOf(replies[0])[1 + 98 + 5], 1);

    Listen(kAllSettings);
    const cSurfaceSceneSafesOrRecallFilter before = Safes();
    cSurfaceSceneSafesOrRecallFilter other;
    other.mSoftkey[2].mSoftkey = true;
    for (const std::vector<UBYTE>& head : {std::vector<UBYTE>{2}, std::vector<UBYTE>{0}}) {
        std::vector<UBYTE> store = head;
        const std::vector<UBYTE> image = Image(other);
        store.insert(store.end(), image.begin(), image.end());
        mClient->ClearReceived();
        mSystem.Log().Clear();
        PostToObject(mSystem, Manager(), M_ALL_SET_CURRENT_STORE, store);
        EXPECT_TRUE(mSystem.Log().HasError("Version mismatch"));
        EXPECT_EQ(Safes(), before);
        EXPECT_TRUE(mClient->Received().empty());
    }
    PostToObject(mSystem, Manager(), M_ALL_SET_CURRENT_STORE, {1, 0, 0}); // version, but no filter
    EXPECT_EQ(Safes(), before);
}

TEST_F(SurfaceSceneSafeManagerTest, SafesSurviveARestartAndWrongSentinelsClearThem)
{
    PostToObject(mSystem, Manager(), 0x101F, {1});
    PostToObject(mSystem, Manager(), 0x1147, {1});
    StartSurface();
    EXPECT_TRUE(Safes().mMIDIStrip[31].mNameColour);
    EXPECT_TRUE(Safes().mPreamp[295].mSafe);
    Listen(0x101F, true);
    ASSERT_FALSE(Heard(0x101F).empty());
    EXPECT_EQ(Heard(0x101F).back().GetDataBufferUBYTE(0), 1) << "published again at start-up";

    mSurface.reset();
    QByteArray contents = mFile.Contents();
    ASSERT_GE(contents.size(), 2);
    // Every block's sentinels, the safes' among them.
    for (char& byte : contents)
        byte = char(byte ^ 0x5A);
    ASSERT_TRUE(mFile.WriteContents(contents));
    StartSurface();
    EXPECT_EQ(Safes(), cSurfaceSceneSafesOrRecallFilter());
}

TEST_F(SurfaceSceneSafeManagerTest, DirectSettersRangeCheckTheirSocketAndPublishTheWholeFilter)
{
    Listen(kAllSettings);
    Manager().SetPreampSafe(7, true);
    Manager().SetQSnakePreampSafe(31, true);
    Manager().SetPortBPlusQSnakePreampSafe(255, true);
    Manager().SetMIDIStripAllSafe(1, true);
    mSystem.DeliverAll();
    EXPECT_TRUE(Safes().mPreamp[7].mSafe);
    EXPECT_TRUE(Safes().mPreamp[39].mSafe);
    EXPECT_TRUE(Safes().mPreamp[295].mSafe);
    EXPECT_TRUE(Safes().mMIDIStrip[1].mMIDI);
    EXPECT_EQ(Heard(kAllSettings).size(), 4u);

    const cSurfaceSceneSafesOrRecallFilter before = Safes();
    mClient->ClearReceived();
    mSystem.Log().Clear();
    Manager().SetPreampSafe(8, true);
    Manager().SetQSnakePreampSafe(32, true);
    Manager().SetMIDIStripAllSafe(32, true);
    mSystem.DeliverAll();
    EXPECT_EQ(Safes(), before);
    EXPECT_TRUE(mClient->Received().empty());
    EXPECT_EQ(mSystem.Log().ErrorCount(), 3);
}

} // namespace
