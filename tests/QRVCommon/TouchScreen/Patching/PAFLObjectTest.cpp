#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/PAFLManager.h"
#include "QRVCommon/TouchScreen/Patching/PAFLObject.h"
#include "tests/support/KVNetTestSystem.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The PAFL legs over a point manager, with a rack whose configuration has a given PAFL count.
class PAFLObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cDiscovery::Instance()->Connect("", nullptr, false);
        SetRackPAFLCount(2);
        mPAFL = std::make_unique<cPAFLManager>(&mPoints);
    }
    void TearDown() override
    {
        mPAFL.reset();
        cDiscovery::DeleteInstance();
    }
    void SetRackPAFLCount(UBYTE count)
    {
        sMixerConfigurationSettings mixer{};
        mixer.mMainMixMode = MAIN_MIX_MODE_LR;
        mixer.mMainLRStereo = true;
        mixer.mNumberOfPAFLs = count;
        cKVNetMessage message(sMixerConfigurationSettings::GetKVNetMessageLength() + 1);
        mixer.PackKVNetMessage(message, 0);
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(message);
    }

    cKVNetTestSystem mSystem{false};
    cAudioSendReceivePointManager mPoints;
    std::unique_ptr<cPAFLManager> mPAFL;
};

TEST_F(PAFLObjectTest, SixtyFourLegsNamedByBusAndOwningTheirPoints)
{
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
    ASSERT_NE(mPAFL->GetPAFLObject(0), nullptr);
    EXPECT_EQ(mPAFL->GetPAFLObject(64), nullptr);

    const cPAFLObject& right32 = *mPAFL->GetPAFLObject(63);
    EXPECT_EQ(right32.GetName(), "PAFL 32");
    EXPECT_EQ(right32.GetShortName(), "32");
    EXPECT_FALSE(right32.IsLeftHandSide());
    EXPECT_TRUE(mPAFL->GetPAFLObject(0)->IsLeftHandSide());
    EXPECT_EQ(mPAFL->GetPAFLObject(1)->GetName(), "PAFL 1");

    for (UBYTE index = 0; index < cPAFLManager::kNumberOfPAFLObjects; ++index) {
        cPAFLObject* object = mPAFL->GetPAFLObject(index);
        EXPECT_EQ(mPoints.GetSendPoint(SOURCE_PAFL_OUTPUT, index)->GetParent(), static_cast<cAudioSendPointParent*>(object));
        EXPECT_EQ(object->cAudioReceivePointParent::GetReceivePoints().size(), index < 4 ? 1 : 0) << int(index);
    }
    EXPECT_EQ(mPoints.GetReceivePoint(PAFL_INPUT_TARGET, 3)->GetParent(),
              static_cast<cAudioReceivePointParent*>(mPAFL->GetPAFLObject(3)));
    EXPECT_TRUE(mPoints.GetReceivePoint(PAFL_INPUT_TARGET, 3)->IsValidating());
}

TEST_F(PAFLObjectTest, ValidityFollowsTheRacksPAFLCount)
{
    for (UBYTE index = 0; index < cPAFLManager::kNumberOfPAFLObjects; ++index)
        EXPECT_EQ(mPAFL->GetPAFLObject(index)->IsValid(), index < 4) << int(index);

    // Every object is told, changed or not.
    QSignalSpy unchanged(mPAFL->GetPAFLObject(40), &cPAFLObject::IsValidChanged);
    SetRackPAFLCount(0);
    mPAFL->NewMixerConfiguration();
    ASSERT_EQ(unchanged.size(), 1);
    EXPECT_FALSE(unchanged.first().first().toBool());
    for (UBYTE index = 0; index < cPAFLManager::kNumberOfPAFLObjects; ++index)
        EXPECT_FALSE(mPAFL->GetPAFLObject(index)->IsValid());
}

TEST_F(PAFLObjectTest, ExternalInputIsTheSourceFeedingItAndTracedWhereThereIsNone)
{
    cPAFLObject& first = *mPAFL->GetPAFLObject(0);
    EXPECT_FALSE(first.HasExtInputAssigned());
    QSignalSpy assigned(&first, &cPAFLObject::HasExtInputAssignedChanged);
    mPoints.PerformTaskSetTargetToHaveSource(PAFL_INPUT_TARGET, 0, SOURCE_KORVO_INPUT, 5);
    EXPECT_EQ(first.GetExtInputSendPoint(), mPoints.GetSendPoint(SOURCE_KORVO_INPUT, 5));
    EXPECT_TRUE(first.HasExtInputAssigned());
    ASSERT_GE(assigned.size(), 1);
    EXPECT_TRUE(assigned.last().first().toBool());
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);

    // A leg above the first two buses has no external input.
    EXPECT_FALSE(mPAFL->GetPAFLObject(4)->HasExtInputAssigned());
    EXPECT_EQ(mPAFL->GetPAFLObject(4)->GetExtInputSendPoint(), mPoints.GetDefaultSendPoint());
    EXPECT_EQ(mSystem.Log().CountErrors("no input source found"), 2);
}

TEST_F(PAFLObjectTest, AssignedToOutputUntilTheLastOutputIsUnpatched)
{
    cPAFLObject& leg = *mPAFL->GetPAFLObject(5);
    EXPECT_FALSE(leg.IsAssignedToOutput());
    QSignalSpy assigned(&leg, &cPAFLObject::IsAssignedToOutputChanged);
    QSignalSpy updated(&leg, qOverload<cPAFLObject*>(&cPAFLObject::SendPointUpdated));

    mPoints.PerformTaskSetTargetToHaveSource(KORVO_OUTPUT_TARGET, 2, SOURCE_PAFL_OUTPUT, 5);
    mPoints.PerformTaskSetTargetToHaveSource(KORVO_OUTPUT_TARGET, 3, SOURCE_PAFL_OUTPUT, 5);
    EXPECT_TRUE(leg.IsAssignedToOutput());
    EXPECT_EQ(leg.GetOutputReceivePoints().size(), 2);
    ASSERT_FALSE(assigned.isEmpty());
    EXPECT_TRUE(assigned.last().first().toBool());

    // The patch is accepted as it is.
    EXPECT_EQ(mPoints.GetReceivePoint(KORVO_OUTPUT_TARGET, 2)->GetSendPoint(), mPoints.GetSendPoint(SOURCE_PAFL_OUTPUT, 5));

    mPoints.PerformTaskUnassignReceivePoint(KORVO_OUTPUT_TARGET, 2);
    EXPECT_TRUE(leg.IsAssignedToOutput());
    mPoints.PerformTaskUnassignReceivePoint(KORVO_OUTPUT_TARGET, 3);
    EXPECT_FALSE(leg.IsAssignedToOutput());
    EXPECT_FALSE(assigned.last().first().toBool());
    EXPECT_EQ(updated.size(), assigned.size());
    EXPECT_EQ(updated.last().first().value<cPAFLObject*>(), &leg);
}

} // namespace
