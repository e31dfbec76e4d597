#include "StageBox/Core/Scenes/SceneSafeManager.h"

#include "KVNet/Core/KVNetMethods.h"
#include "tests/StageBox/Scenes/RackScenesFixture.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class SceneSafeManagerTest : public RackScenesFixture
{
protected:
    SceneSafeManagerTest()
    {
        mManager = std::make_unique<cSceneSafeManager>("Scene safe manager", *mStorage);
        mSystem.DeliverAll();
    }
    ~SceneSafeManagerTest() override { mManager.reset(); }

    void Listen(UWORD parameter, bool sync = false)
    {
        AddListener(mSystem, *mManager, parameter, *mListener, UWORD(PARAMETER_BASE + (parameter & 0x3FF)), sync);
    }
    std::vector<cKVNetMessage> HeardOn(UWORD parameter) const
    {
        return mListener->ReceivedWithMethod(UWORD(PARAMETER_BASE + (parameter & 0x3FF)));
    }
    const cStageBoxSceneSafesOrRecallFilter& Safes() const { return mManager->GetSceneSafes(); }

    std::unique_ptr<cSceneSafeManager> mManager;
};

TEST_F(SceneSafeManagerTest, FreshStorageSafesOnlyTheVirtualSoundcheckAndKeepsSafesAcrossARestart)
{
    EXPECT_TRUE(Safes().mOther.mChannelMapper.mVirtualSoundcheck);
    EXPECT_FALSE(Safes().mInput[0].mGain);
    EXPECT_EQ(Safes().mMixerConfiguration, mIdentity.GetMixerConfiguration());

    PostToObject(mSystem, *mManager, cSceneSafeManager::kInputAllSafeParameter + 5, {1});
    mManager.reset();
    OpenStorage();
    mManager = std::make_unique<cSceneSafeManager>("Scene safe manager", *mStorage);
    EXPECT_TRUE(Safes().mInput[5].mGain);
    EXPECT_TRUE(Safes().mInput[5].mDirectOut);
    EXPECT_FALSE(Safes().mInput[4].mGain);
}

TEST_F(SceneSafeManagerTest, AllSafesOfAStereoInputReachTheRightSideOnlyFromTheLeft)
{
    SetStereoPair(1); // inputs 2 and 3
    Listen(cSceneSafeManager::kInputAllSafeParameter + 2);
    Listen(cSceneSafeManager::kInputAllSafeParameter + 3);

    PostToObject(mSystem, *mManager, cSceneSafeManager::kInputAllSafeParameter + 3, {1});
    EXPECT_TRUE(Safes().mInput[3].mGain);
    EXPECT_TRUE(Safes().mInput[3].mSendOn[10]);
    EXPECT_FALSE(Safes().mInput[2].mGain);
    EXPECT_FALSE(Safes().mInput[2].mTrim);

    PostToObject(mSystem, *mManager, cSceneSafeManager::kInputAllSafeParameter + 2, {1});
    EXPECT_TRUE(Safes().mInput[2].mTrim);
    EXPECT_TRUE(mManager->GetReportedInputAllSafe(2));
    ASSERT_FALSE(HeardOn(cSceneSafeManager::kInputAllSafeParameter + 2).empty());
    EXPECT_EQ(HeardOn(cSceneSafeManager::kInputAllSafeParameter + 2).back().GetDataBufferUBYTE(0), 1);

    PostToObject(mSystem, *mManager, cSceneSafeManager::kInputAllSafeParameter + 2, {0});
    EXPECT_FALSE(Safes().mInput[2].mTrim);
    EXPECT_FALSE(Safes().mInput[3].mTrim);
}

TEST_F(SceneSafeManagerTest, ASingleSafeSetsThatFlagAloneWithItsPartnerAndInformsNobody)
{
    SetStereoPair(1); // inputs 2 and 3
    Listen(cSceneSafeManager::kInputAllSafeParameter + 2);
    mListener->ClearReceived();

    mManager->SetInputHPFSceneSafe(2, true);
    EXPECT_TRUE(Safes().mInput[2].mFilters);
    EXPECT_TRUE(Safes().mInput[3].mFilters) << "the stereo partner";
    EXPECT_FALSE(Safes().mInput[2].mPEQ);
    mManager->SetInputNameColourSceneSafe(3, true);
    EXPECT_TRUE(Safes().mInput[3].mNameColour);
    EXPECT_FALSE(Safes().mInput[2].mNameColour) << "the right side sets itself only";

    mManager->SetFXReturnImageControlsSafe(4, true);
    EXPECT_TRUE(Safes().mFXReturn[4].mImageControls);
    EXPECT_TRUE(Safes().mFXReturn[5].mImageControls);
    mManager->SetFXReturnGainSafe(7, true);
    EXPECT_TRUE(Safes().mFXReturn[7].mGain);
    EXPECT_FALSE(Safes().mFXReturn[6].mGain);

    mManager->SetFXSendSendSourceSelectSafe(3, true);
    EXPECT_TRUE(Safes().mFXSend[3].mSendSourceSelect);
    EXPECT_FALSE(Safes().mFXSend[4].mSendSourceSelect) << "an FX send has no partner";
    mManager->SetSendSourceSelectSafe(0, true);
    EXPECT_TRUE(Safes().mMix[0].mSendSourceSelect);
    EXPECT_FALSE(Safes().mMix[0].mGain);
    mManager->SetDCANameAndColourSafe(31, true);
    EXPECT_TRUE(Safes().mDCA[31].mNameColour);
    EXPECT_FALSE(Safes().mDCA[31].mMute);
    mManager->SetDCAGainSafe(32, true); // beyond the last: nothing

    mSystem.DeliverAll();
    EXPECT_TRUE(mListener->Received().empty()) << "a single safe informs nobody";
    EXPECT_FALSE(mManager->GetReportedInputAllSafe(2));
}

TEST_F(SceneSafeManagerTest, PreampSafesAreAddressedFromTheirOwnParameters)
{
    struct sCase
    {
        UWORD mParameter;
        UWORD mPreamp;
    };
    const sCase cases[] = {
        {0x1118, 0},                // local analogue input 1
        {0x1157, 63},               // local analogue input 64
        {0x1158, 64},               // expander analogue input 1
        {0x1198, 128},              // port B slot 1 input 1
        {0x1317, 128 + 2 * 128 + 127}, // port B slot 3 input 128
    };
    Listen(cSceneSafeManager::kOtherPartParameter);
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mParameter);
        mListener->ClearReceived();
        PostToObject(mSystem, *mManager, c.mParameter, {1});
        EXPECT_TRUE(Safes().mPreamp[c.mPreamp].mSafe);
        // Everyone showing the whole other area hears of it.
        EXPECT_EQ(HeardOn(cSceneSafeManager::kOtherPartParameter).size(), 1u);
    }
    // A newly linked object reads the safe back on the same parameter.
    mListener->ClearReceived();
    Listen(0x1317, true);
    ASSERT_EQ(HeardOn(0x1317).size(), 1u);
    EXPECT_EQ(HeardOn(0x1317)[0].GetDataBufferUBYTE(0), 1);
}

TEST_F(SceneSafeManagerTest, AllSafesOfAMixReachTheSendsIntoItByItsKind)
{
    const sMixerConfigurationSettings& configuration = mIdentity.GetMixerConfiguration();
    const UBYTE group = configuration.GetBusNumberForMix(CST_MONO_GROUP, 0);
    const UBYTE aux = configuration.GetBusNumberForMix(CST_MONO_AUX, 0);
    const UBYTE main = configuration.GetBusNumberForMix(CST_MAIN, 0);

    PostToObject(mSystem, *mManager, cSceneSafeManager::kMixAllSafeParameter + main, {1});
    EXPECT_TRUE(Safes().mMix[main].mGain);
    EXPECT_TRUE(Safes().mMix[main + 1].mGain) << "the right side of the stereo main";
    for (UBYTE m = 0; m < kSceneSafeNumberOfMixes; ++m) {
        EXPECT_FALSE(Safes().mInput[0].mGroupOn[m]);
        EXPECT_FALSE(Safes().mInput[0].mSendOn[m]);
    }

    PostToObject(mSystem, *mManager, cSceneSafeManager::kMixAllSafeParameter + group, {1});
    EXPECT_TRUE(Safes().mInput[0].mGroupOn[group]);
    EXPECT_TRUE(Safes().mFXReturn[31].mGroupOn[group]);
    EXPECT_FALSE(Safes().mInput[0].mSendOn[group]);

    PostToObject(mSystem, *mManager, cSceneSafeManager::kMixAllSafeParameter + aux, {1});
    EXPECT_TRUE(Safes().mInput[127].mSendGain[aux]);
    EXPECT_TRUE(Safes().mMix[group].mSendPan[aux]);
    EXPECT_FALSE(Safes().mInput[127].mGroupOn[aux]);
}

TEST_F(SceneSafeManagerTest, AStereoFXSendSafesBothItsBusesAndNoOtherFXSend)
{
    sMixerConfigurationSettings configuration = mIdentity.GetMixerConfiguration();
    configuration.mNumberOfMonoFXSends = 1;
    configuration.mNumberOfStereoFXSends = 1;
    ASSERT_TRUE(mIdentity.SetMixerConfiguration(configuration));
    mManager->NewMixerConfiguration();
    const sChannelStripKey stereoKey{CST_STEREO_FX_SEND, 0};
    const UBYTE fxSend = configuration.GetFXNumberFromChannelStripKey(stereoKey);
    const UBYTE bus = configuration.GetBusNumberForMix(stereoKey);
    const UBYTE group = configuration.GetBusNumberForMix(CST_MONO_GROUP, 0);
    const UBYTE aux = configuration.GetBusNumberForMix(CST_MONO_AUX, 0);

    PostToObject(mSystem, *mManager, cSceneSafeManager::kFXSendAllSafeParameter + fxSend, {1});
    EXPECT_TRUE(Safes().mFXSend[fxSend].mGain);
    for (UBYTE side : {bus, UBYTE(bus + 1)}) {
        EXPECT_TRUE(Safes().mInput[0].mSendOn[side]);
        EXPECT_TRUE(Safes().mFXReturn[0].mSendGain[side]);
        EXPECT_TRUE(Safes().mMix[group].mSendPan[side]) << "groups send into FX sends";
        EXPECT_FALSE(Safes().mMix[aux].mSendPan[side]) << "auxes do not";
    }
    for (UBYTE other = 0; other < cStageBoxSceneSafesOrRecallFilter::kNumberOfFXSends; ++other) {
        if (other != fxSend) {
            EXPECT_FALSE(Safes().mFXSend[other].mGain) << int(other);
        }
    }
}

TEST_F(SceneSafeManagerTest, DCAAllSafeReachesEveryMembership)
{
    PostToObject(mSystem, *mManager, cSceneSafeManager::kDCAAllSafeParameter + 4, {1});
    EXPECT_TRUE(Safes().mDCA[4].mGain);
    EXPECT_TRUE(Safes().mInput[90].mDCAMember[4]);
    EXPECT_TRUE(Safes().mMix[3].mDCAMember[4]);
    EXPECT_TRUE(Safes().mFXSend[15].mDCAMember[4]);
    EXPECT_TRUE(Safes().mFXReturn[7].mDCAMember[4]);
    EXPECT_FALSE(Safes().mInput[90].mDCAMember[5]);
}

TEST_F(SceneSafeManagerTest, StoreProtocolCarriesTheSafesToAnotherManagerInNineCountedMessages)
{
    cRecordingNetObject requester("Scene Safe Requester", 4);
    mSystem.DeliverAll();
    SetStereoPair(0);
    PostToObject(mSystem, *mManager, cSceneSafeManager::kInputAllSafeParameter + 0, {1});
    PostToObject(mSystem, *mManager, cSceneSafeManager::kPortBPreampSafeParameter + 17, {1});
    PostToObject(mSystem, *mManager, cSceneSafeManager::kDCAAllSafeParameter + 30, {1});
    const std::vector<cKVNetMessage> replies = RequestFromObject(mSystem, *mManager, M_ALL_GET_CURRENT_STORE, {}, requester);
    ASSERT_EQ(replies.size(), 9u);
    EXPECT_EQ(PayloadOf(replies[0]), std::vector<UBYTE>{1});
    const UWORD lengths[] = {1, 63488, 27456, 32, 592, 15552, 96, 787, 11};
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(replies[i].GetLength(), lengths[i]) << i;

    cSceneSafeManager copy("Role Scene Safe Manager 2", *mStorage);
    mSystem.DeliverAll();
    // A wrong version does not start the sequence.
    PostToObject(mSystem, copy, M_ALL_SET_CURRENT_STORE, {2});
    PostToObject(mSystem, copy, M_ALL_SET_CURRENT_STORE, PayloadOf(replies[0]));
    EXPECT_NE(copy.GetSceneSafes(), mManager->GetSceneSafes());
    for (size_t i = 1; i < 9; ++i)
        PostToObject(mSystem, copy, M_ALL_SET_CURRENT_STORE, PayloadOf(replies[i]));
    EXPECT_EQ(copy.GetSceneSafes(), mManager->GetSceneSafes());
    EXPECT_TRUE(copy.GetReportedInputAllSafe(1));
}

TEST_F(SceneSafeManagerTest, ShortOrStrayMessagesChangeNothing)
{
    const cStageBoxSceneSafesOrRecallFilter before = Safes();
    PostToObject(mSystem, *mManager, cSceneSafeManager::kInputPartParameter, {1, 1, 1});
    PostToObject(mSystem, *mManager, cSceneSafeManager::kOtherPartParameter, {1});
    PostToObject(mSystem, *mManager, cSceneSafeManager::kInputAllSafeParameter, {});
    PostToObject(mSystem, *mManager, 0x1318, {1});
    EXPECT_EQ(Safes(), before);
}

} // namespace
