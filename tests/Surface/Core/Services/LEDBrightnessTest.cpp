#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/USBManager.h"
#include "Surface/Core/Services/LEDBrightness.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/RecordingUSBDevice.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace {

using Lines = std::array<UWORD, cLEDBrightnessNetObject::kNumberOfLines>;

class LEDBrightnessTest : public ::testing::Test
{
protected:
    LEDBrightnessTest() { Restart(); }
    ~LEDBrightnessTest() override
    {
        mDriver.reset();
        mStorage.reset();
    }

    void Restart()
    {
        mDriver.reset();
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), 0x1000, false, true);
        mDriver = std::make_unique<cLEDBrightnessUSBDriver>(mUSB, *mStorage);
        mSystem.DeliverAll();
    }

    cLEDBrightnessNetObject& Object() { return mDriver->GetNetObject(); }
    Lines Duties() const
    {
        Lines duties = {};
        for (UBYTE line = 0; line < duties.size(); ++line)
            duties[line] = mDriver->GetDutyCycle(line);
        return duties;
    }
    void Set(UWORD value, UWORD brightness)
    {
        PostToObject(mSystem, Object(), UWORD(PARAMETER_BASE + value), {UBYTE(brightness >> 8), UBYTE(brightness)});
    }
    std::pair<UWORD, std::vector<UBYTE>> Request(UWORD method, const std::vector<UBYTE>& payload = {})
    {
        return LastReplyOf(RequestFromObject(mSystem, Object(), method, payload, mRequester));
    }
    static std::vector<UBYTE> Record(std::array<UWORD, 6> values, UBYTE version = 1)
    {
        std::vector<UBYTE> record{version};
        for (UWORD value : values) {
            record.push_back(UBYTE(value >> 8));
            record.push_back(UBYTE(value));
        }
        return record;
    }

    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
    cUSBManager mUSB;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cLEDBrightnessUSBDriver> mDriver;
    cRecordingNetObject mRequester{"Brightness Test Requester", 4};
};

TEST_F(LEDBrightnessTest, FirstStartStoresDefaultsAndKeepsChangesAcrossARestart)
{
    EXPECT_EQ(Request(M_ALL_GET_CURRENT_STORE), std::make_pair(UWORD(M_REPLY_OK), Record({512, 20, 512, 512, 512, 512})));
    EXPECT_EQ(Duties(), (Lines{512, 512, 512, 512, 20, 1024, 512, 0, 512, 512}));
    EXPECT_TRUE(mDriver->IsPWMEnabled());
    EXPECT_TRUE(mDriver->IsPWMChangePending());
    EXPECT_TRUE(mDriver->IsLinePending(0));

    Set(cLEDBrightnessNetObject::TOUCH_SCREENS, 300);
    Restart();
    EXPECT_EQ(Object().GetValue(cLEDBrightnessNetObject::TOUCH_SCREENS), 300);
    EXPECT_EQ(mDriver->GetDutyCycle(8), 300);
    EXPECT_EQ(mDriver->GetDutyCycle(9), 300);
}

TEST_F(LEDBrightnessTest, ValuesMapOntoTheLinesWithinTheirLimits)
{
    struct Case
    {
        UWORD value, brightness;
        UBYTE line;
        UWORD duty;
    };
    const Case cases[] = {
        {cLEDBrightnessNetObject::STRIP_DISPLAYS, 5, 1, 0},    // below the displays' minimum
        {cLEDBrightnessNetObject::STRIP_DISPLAYS, 9, 1, 9},
        {cLEDBrightnessNetObject::LEDS, 2000, 0, 1024},
        {cLEDBrightnessNetObject::LEDS, 2000, 2, 1024},
        {cLEDBrightnessNetObject::LEDS, 2000, 3, 1024},
        {cLEDBrightnessNetObject::SWITCH_BACKLIGHTS, 0, 4, 0},
    };
    for (const Case& c : cases) {
        Set(c.value, c.brightness);
        EXPECT_EQ(mDriver->GetDutyCycle(c.line), c.duty) << "value " << c.value << " = " << c.brightness;
    }

    const std::array<UWORD, 6> balanced = {512, 20, 512, 512, 512, 1024};
    EXPECT_EQ(cLEDBrightnessNetObject::LinesFor(balanced.data())[5], 512);
    EXPECT_EQ(cLEDBrightnessNetObject::LinesFor(balanced.data())[6], 511);
    const std::array<UWORD, 6> leftDimmed = {512, 20, 512, 512, 512, 256};
    EXPECT_EQ(cLEDBrightnessNetObject::LinesFor(leftDimmed.data())[5], 1024) << "the first half fully dimmed";
    EXPECT_EQ(cLEDBrightnessNetObject::LinesFor(leftDimmed.data())[6], 512);
}

TEST_F(LEDBrightnessTest, RecallFilterTrackingAndBadRecords)
{
    cRecordingNetObject listener("Brightness Test Listener", 8);
    AddListener(mSystem, Object(), PARAMETER_BASE + cLEDBrightnessNetObject::LEDS, listener, PARAMETER_BASE, false);
    listener.ClearReceived();

    Object().SetRecallFilter(true);
    PostToObject(mSystem, Object(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Record({100, 20, 512, 512, 512, 512}));
    EXPECT_EQ(Object().GetValue(cLEDBrightnessNetObject::LEDS), 512) << "safe from recall";
    PostToObject(mSystem, Object(), M_ALL_SET_CURRENT_STORE, Record({100, 20, 512, 512, 512, 512}));
    EXPECT_EQ(Object().GetValue(cLEDBrightnessNetObject::LEDS), 100);
    EXPECT_EQ(mDriver->GetDutyCycle(0), 100);
    ASSERT_EQ(listener.Received().size(), 1u) << "only the value that moved is informed";
    EXPECT_EQ(listener.Value(0), 100);

    PostToObject(mSystem, Object(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), std::make_pair(UWORD(M_REPLY_FAIL), std::vector<UBYTE>{}));
    Set(cLEDBrightnessNetObject::LED_STRIP, 600);
    EXPECT_EQ(Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE),
              std::make_pair(UWORD(M_REPLY_OK), Record({100, 20, 512, 512, 600, 512})));

    listener.ClearReceived();
    std::vector<UBYTE> shortRecord = Record({7, 7, 7, 7, 7, 7});
    shortRecord.pop_back();
    PostToObject(mSystem, Object(), M_ALL_SET_CURRENT_STORE, Record({7, 7, 7, 7, 7, 7}, 2));
    PostToObject(mSystem, Object(), M_ALL_SET_CURRENT_STORE, shortRecord);
    PostToObject(mSystem, Object(), M_ALL_SET_CURRENT_STORE, {});
    PostToObject(mSystem, Object(), PARAMETER_BASE, {7});
    EXPECT_EQ(Object().GetValue(cLEDBrightnessNetObject::LEDS), 100);
    EXPECT_EQ(Object().GetValue(cLEDBrightnessNetObject::SWITCH_BACKLIGHTS), 20);
    EXPECT_TRUE(listener.Received().empty());
    EXPECT_TRUE(mSystem.Log().HasError("Version mismatch"));
}

TEST_F(LEDBrightnessTest, NewLinksGetTheValueAndTheBoardPacketsCarryTheDuty)
{
    Set(cLEDBrightnessNetObject::STRIP_DISPLAYS, 0x0123);
    cRecordingNetObject listener("Brightness Test Screen", 8);
    AddListener(mSystem, Object(), PARAMETER_BASE + cLEDBrightnessNetObject::STRIP_DISPLAYS, listener, PARAMETER_BASE,
                true);
    EXPECT_EQ(listener.Value(0), 0x0123);

    cRecordingUSBDevice device;
    mUSB.SetDevice(&device);
    EXPECT_TRUE(mDriver->USBWriteDutyCycle(1));
    EXPECT_TRUE(mDriver->USBWritePWMEnable());
    ASSERT_EQ(device.mFrames.size(), 2u);
    EXPECT_EQ(device.mFrames[0], (std::vector<UBYTE>{0x00, 0x06, 0x0D, 1, 0x01, 0x23}));
    EXPECT_EQ(device.mFrames[1], (std::vector<UBYTE>{0x00, 0x04, 0x13, 1}));
    device.mFailWrites = true;
    EXPECT_FALSE(mDriver->USBWritePWMEnable());
    EXPECT_TRUE(mSystem.Log().HasError("Error Tx File"));
    mUSB.SetDevice(nullptr);
}

} // namespace
