#include "QRVCommon/USBManager.h"
#include "QRVCommon/WordClockBNCController.h"
#include "QRVCommon/ZerodBInput.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr qint64 kSharedObjectsStorageSize = 4096;
constexpr UBYTE kBNCPin = 69;

class WordClockBNCControllerTest : public ::testing::Test
{
protected:
    // The storage opened again, as after a restart, and the controller built on it.
    void Restart()
    {
        mController.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), kSharedObjectsStorageSize, false, true);
        mController = std::make_unique<cWordClockBNCController>(mUSB, "Test Word Clock BNC controller", kBNCPin,
                                                                *mStorage);
        mSystem.DeliverAll();
    }

    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
    cUSBManager mUSB;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cWordClockBNCController> mController;
};

TEST_F(WordClockBNCControllerTest, BadSentinelsStartAsOutputAndAStoredFlagSurvivesARestart)
{
    Restart();
    EXPECT_TRUE(mController->GetStatus());
    EXPECT_EQ(mUSB.GetPortPin(kBNCPin), false) << "the pin is the inverse of the flag";

    cRecordingNetObject listener("BNC Listener");
    mSystem.DeliverAll();
    AddListener(mSystem, *mController, cWordClockBNCController::kDirection, listener, PARAMETER_BASE, true);
    EXPECT_EQ(listener.Value(0), 1) << "a new link is told the flag";

    SendParameterBytes(mSystem, *mController, cWordClockBNCController::kDirection, {0});
    EXPECT_FALSE(mController->GetStatus());
    EXPECT_EQ(mUSB.GetPortPin(kBNCPin), true);
    EXPECT_EQ(listener.Value(0), 0);

    Restart();
    EXPECT_FALSE(mController->GetStatus()) << "the sentinels held, so the stored flag is used";
    EXPECT_EQ(mUSB.GetPortPin(kBNCPin), true);
}

TEST_F(WordClockBNCControllerTest, StoreRecordsOfAnotherVersionAreRefused)
{
    Restart();
    cRecordingNetObject listener("BNC Listener");
    cRecordingNetObject requester("BNC Requester");
    mSystem.DeliverAll();
    AddListener(mSystem, *mController, cWordClockBNCController::kDirection, listener, PARAMETER_BASE, false);

    PostToObject(mSystem, *mController, M_ALL_SET_CURRENT_STORE, {2, 0});
    EXPECT_TRUE(mController->GetStatus());
    EXPECT_EQ(mSystem.Log().CountErrors("Mismatch version numbers"), 1);
    PostToObject(mSystem, *mController, M_ALL_SET_CURRENT_STORE, {1});
    EXPECT_TRUE(mController->GetStatus()) << "a record without its flag changes nothing";
    EXPECT_TRUE(listener.ReceivedWithMethod(PARAMETER_BASE).empty());

    PostToObject(mSystem, *mController, M_ALL_SET_CURRENT_STORE, {1, 0});
    EXPECT_FALSE(mController->GetStatus());
    EXPECT_EQ(mUSB.GetPortPin(kBNCPin), true);
    ASSERT_EQ(listener.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(listener.Value(0), 0);

    const auto reply = LastReplyOf(RequestFromObject(mSystem, *mController, M_ALL_GET_CURRENT_STORE, {}, requester));
    EXPECT_EQ(reply.first, M_REPLY_OK);
    EXPECT_EQ(reply.second, (std::vector<UBYTE>{1, 0}));
}

TEST(USBManagerTest, IsNamedAfterItsDeviceOrDummy)
{
    const std::string longPath(300, 'p');
    struct sCase
    {
        const char* mPath;
        std::string mName;
    };
    const sCase cases[] = {
        {nullptr, "Dummy"},
        {"/dev/kvusb1", "/dev/kvusb1"},
        {longPath.c_str(), longPath.substr(0, 255)},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cUSBManager(c.mPath).GetDevicePath(), c.mName);
    EXPECT_EQ(cUSBManager().GetDevicePath(), "Dummy");
}

TEST(ZerodBInputTest, AValueOtherThanTheConstantIsAnsweredWithTheConstant)
{
    cKVNetTestSystem system;
    cZerodBInput input("Zero dB Mic-Pre");
    cRecordingNetObject first("Zero dB Listener 1");
    cRecordingNetObject second("Zero dB Listener 2");
    system.DeliverAll();
    AddListener(system, input, cZerodBInput::kPad, first, PARAMETER_BASE, true);
    AddListener(system, input, cZerodBInput::kPad, second, PARAMETER_BASE, false);
    EXPECT_EQ(first.Value(0), 1) << "a new link is sent the constant";
    first.ClearReceived();
    second.ClearReceived();

    SendParameterBytes(system, input, cZerodBInput::kPad, {1});
    EXPECT_TRUE(first.Received().empty()) << "the constant itself changes nothing";
    EXPECT_TRUE(second.Received().empty());

    SendParameterBytes(system, input, cZerodBInput::kPad, {0});
    ASSERT_EQ(second.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(second.Value(0), 1);
    EXPECT_EQ(first.Value(0), 1);
    first.ClearReceived();
    second.ClearReceived();

    // A linked object that sends another value keeps it; the others are given the constant.
    AddListener(system, input, cZerodBInput::kGain, second, PARAMETER_BASE + 1, false);
    AddListener(system, input, cZerodBInput::kGain, first, PARAMETER_BASE + 1, false);
    second.ClearReceived();
    PostToObject(system, input, cZerodBInput::kGain, WordBytes(0x8800), first.GetHandle());
    EXPECT_TRUE(first.ReceivedWithMethod(PARAMETER_BASE + 1).empty());
    ASSERT_EQ(second.ReceivedWithMethod(PARAMETER_BASE + 1).size(), 1u);
    EXPECT_EQ(PayloadOf(second.ReceivedWithMethod(PARAMETER_BASE + 1)[0]), WordBytes(0x9400));
}

} // namespace
