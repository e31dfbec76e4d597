#include "StageBox/Core/Hardware/IPCtlrStageBoxManagerHolder.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/Common/GPIOUnitManager.h"
#include "IPController/Common/IPCtlrLCDScreenManager.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/Hardware/IPCtlrStageBoxManager.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

class IPCtlrStageBoxManagerHolderTest : public ::testing::Test
{
protected:
    IPCtlrStageBoxManagerHolderTest()
        : mStorage(mFile.Path(), 0x80000, false, true)
        , mRecallFilter(std::make_unique<cStageBoxSceneSafesOrRecallFilter>())
        , mUpdateFilter(std::make_unique<cStageBoxSceneSafesOrRecallFilter>())
    {
    }

    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
    cNonVolatileStorageManager mStorage;
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mRecallFilter;
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mUpdateFilter;
};

// Remta, Remvo and Remko 01 to 16, then GPIO units 01 to 08, each with its kind's screens and
// controllers; all of it goes with the holder.
TEST_F(IPCtlrStageBoxManagerHolderTest, HoldsAManagerForEveryPossibleController)
{
    auto holder = std::make_unique<cIPCtlrStageBoxManagerHolder>("StageBox IP Ctlr Manager Holder", mStorage,
                                                                  *mRecallFilter, *mUpdateFilter);
    ASSERT_EQ(holder->GetNumberOfManagers(), 56);
    const struct
    {
        int mPlace;
        const char* mName;
        eIPControllerManagerType mType;
        UWORD mIndex;
        UWORD mParameters;
        int mScreens;
        int mContinuous;
    } cases[] = {
        {0, "StageBox Remta Manager 01", IP_CONTROLLER_REMTA, 0, 397, 6, 12},
        {15, "StageBox Remta Manager 16", IP_CONTROLLER_REMTA, 15, 397, 6, 12},
        {16, "StageBox Remvo Manager 01", IP_CONTROLLER_REMVO, 0, 405, 8, 8},
        {47, "StageBox Remko Manager 16", IP_CONTROLLER_REMKO, 15, 21, 1, 2},
        {48, "StageBox IP GPIO Manager 01", IP_CONTROLLER_GPIO_UNIT, 0, 37, 0, 0},
        {55, "StageBox IP GPIO Manager 08", IP_CONTROLLER_GPIO_UNIT, 7, 37, 0, 0},
    };
    for (const auto& c : cases) {
        const cIPCtlrManagerBase* manager = holder->GetManager(c.mPlace);
        ASSERT_NE(manager, nullptr) << c.mPlace;
        EXPECT_STREQ(manager->GetName(), c.mName);
        EXPECT_EQ(manager->GetManagerType(), c.mType) << c.mName;
        EXPECT_EQ(manager->GetManagerIndex(), c.mIndex) << c.mName;
        EXPECT_EQ(manager->GetNumberOfParameters(), c.mParameters) << c.mName;
        if (c.mType == IP_CONTROLLER_GPIO_UNIT) {
            // A GPIO unit's manager is an IP controller manager of its own kind, not a controller's.
            EXPECT_EQ(dynamic_cast<const cIPCtlrManager*>(manager), nullptr) << c.mName;
            const auto* gpio = dynamic_cast<const cGPIOUnitManager*>(manager);
            ASSERT_NE(gpio, nullptr) << c.mName;
            EXPECT_EQ(std::string(gpio->GetControlNamePrefix()), "Stagebox GPIO - " + std::to_string(c.mIndex + 1));
            continue;
        }
        const auto* controller = dynamic_cast<const cIPCtlrManager*>(manager);
        ASSERT_NE(controller, nullptr) << c.mName;
        EXPECT_EQ(controller->GetNumberOfLCDScreens(), c.mScreens) << c.mName;
        EXPECT_EQ(controller->GetNumberOfSoftContinuousControllers(), c.mContinuous) << c.mName;
        EXPECT_EQ(controller->GetOwnerUnitName(), "Stagebox");
    }
    const auto* remvo = dynamic_cast<const cIPCtlrManager*>(holder->GetManager(16));
    const auto* remta = dynamic_cast<const cIPCtlrManager*>(holder->GetManager(0));
    ASSERT_NE(remvo, nullptr);
    ASSERT_NE(remta, nullptr);
    EXPECT_STREQ(remvo->GetLCDScreen(7)->GetName(), "Stagebox Remvo - 1 LCD Screen Manager 08");
    EXPECT_STREQ(remta->GetMeteringRepeaterName(), "StageBox Metering Repeater");
    // The rack's controllers work their keys and LEDs too: a fresh Remta's view key and its light.
    ASSERT_NE(remta->GetSoftSwitch(18), nullptr);
    ASSERT_NE(remta->GetSoftLED(18), nullptr);
    EXPECT_EQ(remta->GetSoftSwitch(18)->GetSetting().GetFunction(), SF_LCD_VIEW);
    // Every manager listens for short FX changes: a control may hide behind a short FX send.
    EXPECT_EQ(holder->GetHelper().GetShortFXListeners().size(), 56u);
    EXPECT_STREQ(holder->GetHelper().GetName(), "StageBox IP Controller Soft Assignement Helper");

    mRecallFilter->mGPIOController[3].mInput[2] = true;
    const auto* gpio = dynamic_cast<const cGPIOUnitManager*>(holder->GetManager(51));
    ASSERT_NE(gpio, nullptr);
    EXPECT_TRUE(gpio->GetRecallFilter().mInput[2]) << "unit 4 follows its own entry of the rack's safes";

    holder.reset();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("StageBox Remta Manager 01"), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("StageBox IP Ctlr Manager Holder"), nullptr);
}

TEST_F(IPCtlrStageBoxManagerHolderTest, HandsTheHelperTheRackIdentitysNewConfigurations)
{
    cRKIdentification identity;
    gRKIdentification = &identity;
    cIPCtlrStageBoxManagerHolder holder("StageBox IP Ctlr Manager Holder", mStorage, *mRecallFilter, *mUpdateFilter);
    sIPStereoConfigurationData pairs;
    pairs.mIsStereo[5] = 1;
    identity.SetInputStereoConfiguration(pairs);
    EXPECT_EQ(holder.GetHelper().GetInputConfiguration().mIsStereo[5], 0);
    // What the audio core calls on a configuration change: every manager around the helper.
    holder.InputConfigurationChanged();
    EXPECT_EQ(holder.GetHelper().GetInputConfiguration().mIsStereo[5], 1);
    holder.MixerConfigurationChanging();
    EXPECT_EQ(std::memcmp(&holder.GetHelper().GetMixerConfiguration(), &identity.GetMixerConfiguration(),
                          sizeof(sMixerConfigurationSettings)),
              0);
    gRKIdentification = nullptr;
}

// A slot is addressed by type and index; its status goes out on 0x1000 + 16 x type + index on
// the tick after it changed.
TEST_F(IPCtlrStageBoxManagerHolderTest, ServesEachSlotsStatusAndCommands)
{
    cIPCtlrStageBoxManagerHolder holder("StageBox IP Ctlr Manager Holder", mStorage, *mRecallFilter, *mUpdateFilter);
    cRecordingNetObject status("IP Controller Status Client", 0x40);
    cRecordingNetObject form("IP Controller Setup Form", 1);
    for (UWORD parameter : {0x1012, 0x1037})
        AddListener(mSystem, holder, parameter, status, parameter, false);
    mSystem.Tick();
    status.ClearReceived();
    // Nothing changed: the holder rests, and a manager's change wakes it for the next tick.
    EXPECT_TRUE(holder.IsRestingFromTicks());

    PostToObject(mSystem, holder, cIPCtlrManagerHolder::SET_TARGET_HOST_NAME, {1, 2, 'R', 'e', 'm', 'v', 'o', '-', '3', 0});
    PostToObject(mSystem, holder, cIPCtlrManagerHolder::SET_TARGET_HOST_NAME, {3, 7, 'G', 'P', 'I', 'O', 0});
    PostToObject(mSystem, holder, cIPCtlrManagerHolder::SET_TARGET_HOST_NAME, {2, 16, 'X', 0});
    EXPECT_TRUE(status.Received().empty());
    mSystem.Tick();
    const auto remvo = status.ReceivedWithMethod(0x1012);
    ASSERT_EQ(remvo.size(), 1u);
    EXPECT_EQ(PayloadOf(remvo[0]), (std::vector<UBYTE>{0, 0, 'R', 'e', 'm', 'v', 'o', '-', '3', 0, 0}));
    EXPECT_EQ(status.ReceivedWithMethod(0x1037).size(), 1u);
    EXPECT_TRUE(holder.IsRestingFromTicks());
    mSystem.Tick();
    EXPECT_EQ(status.ReceivedWithMethod(0x1012).size(), 1u);

    auto replies = RequestFromObject(mSystem, holder, cIPCtlrManagerHolder::GET_TARGET_HOST_NAME, {1, 2}, form);
    EXPECT_EQ(LastReplyOf(replies).second, (std::vector<UBYTE>{'R', 'e', 'm', 'v', 'o', '-', '3', 0}));
    replies = RequestFromObject(mSystem, holder, cIPCtlrManagerHolder::GET_UNIT_NAME, {2, 16}, form);
    EXPECT_EQ(LastReplyOf(replies).first, M_REPLY_FAIL);
    replies = RequestFromObject(mSystem, holder, cIPCtlrManagerHolder::GET_NETWORK_SETTINGS, {0, 0}, form);
    EXPECT_EQ(LastReplyOf(replies).second.size(), 13u);
    EXPECT_STREQ(holder.GetManager(32 + 15)->GetTargetHostName(), "");
}

// Flag 20 of the controllers' recall filter is Remvo index 4: it keeps its settings at a recall
// that spares safe controllers.
TEST_F(IPCtlrStageBoxManagerHolderTest, ASafeControllerIgnoresASparingRecall)
{
    cIPCtlrStageBoxManagerHolder holder("StageBox IP Ctlr Manager Holder", mStorage, *mRecallFilter, *mUpdateFilter);
    cRecordingNetObject scenes("StageBox Scene Requester", 1);
    mSystem.DeliverAll();
    const auto& remvo = dynamic_cast<const cIPCtlrManager&>(*holder.GetManager(20));
    auto record = LastReplyOf(RequestFromObject(mSystem, remvo, M_ALL_GET_CURRENT_STORE, {}, scenes)).second;
    ASSERT_GE(record.size(), 6u);
    record[5] = 2;
    sIPControllersSceneSafeRecallFilter filter;
    filter.mController[20] = true;
    holder.SetRecallFilter(filter);
    PostToObject(mSystem, remvo, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    EXPECT_EQ(remvo.GetBrightnessLevel(), 4);
    holder.SetRecallFilter(sIPControllersSceneSafeRecallFilter());
    PostToObject(mSystem, remvo, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    EXPECT_EQ(remvo.GetBrightnessLevel(), 2);
}
