#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "KVNet/Core/KVNetMessage.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using cSetting = cIPCtlrContinuousControllerSetting;

} // namespace

// Older records lack the later fields: version 1 has no taper flag, which follows from the
// function; version 2 has no source selector and no audio level.
TEST(IPCtlrContinuousControllerSettingTest, ReadsEveryVersionOfTheRecord)
{
    const struct
    {
        std::vector<UBYTE> mBytes;
        eIPCtlrContinuousControllerFunction mFunction;
        bool mTaper;
        UBYTE mSelector;
        bool mAudioLevel;
        UWORD mLength;
    } cases[] = {
        {{1, 12, 1, 4, 0, 0, 0x45, 0x00, 0x8A, 0x00}, CCF_SOURCE_SELECTOR_LEVEL, true, 0, false, 10},
        {{1, 7, 1, 4, 0, 0, 0, 0, 0, 74}, CCF_PAN, false, 0, false, 10},
        {{2, 1, 1, 4, 0, 0, 0x45, 0x00, 0x8A, 0x00, 0}, CCF_INPUT_LEVEL, false, 0, false, 11},
        {{3, 12, 1, 4, 0, 0, 0x45, 0x00, 0x8A, 0x00, 1, 5}, CCF_SOURCE_SELECTOR_LEVEL, true, 5, false, 12},
        {{4, 2, 2, 1, 0, 0, 0x45, 0x00, 0x8A, 0x00, 1, 0, 1}, CCF_MIX_LEVEL, true, 0, true, 13},
    };
    for (const auto& c : cases) {
        const cKVNetMessage message = MessageWithPayload(c.mBytes);
        UWORD offset = 0;
        const auto setting = cIPCtlrCCSettingUtility::FromKVNetMessage(message, offset);
        ASSERT_NE(setting, nullptr) << int(c.mBytes[0]);
        EXPECT_EQ(setting->GetFunction(), c.mFunction);
        EXPECT_EQ(setting->GetUseAudioTaper(), c.mTaper) << int(c.mBytes[0]);
        EXPECT_EQ(setting->GetSourceSelector(), c.mSelector) << int(c.mBytes[0]);
        EXPECT_EQ(setting->GetUseAudioLevel(), c.mAudioLevel) << int(c.mBytes[0]);
        EXPECT_EQ(offset, c.mLength);
    }
}

TEST(IPCtlrContinuousControllerSettingTest, RoundTripsThroughMessageAndStoredForm)
{
    const cSetting setting(CCF_AUX_SEND_LEVEL, {CST_INPUT, 7}, {CST_STEREO_AUX, 2}, 0x4500, 0x8A00, true, 3, true);
    cKVNetMessage message;
    setting.SetLengthAndPackMessage(message);
    EXPECT_EQ(PayloadOf(message), (std::vector<UBYTE>{4, 4, 1, 7, 5, 2, 0x45, 0x00, 0x8A, 0x00, 1, 3, 1}));
    UWORD offset = 0;
    const auto fromMessage = cIPCtlrCCSettingUtility::FromKVNetMessage(message, offset);
    ASSERT_NE(fromMessage, nullptr);
    EXPECT_TRUE(*fromMessage == setting);

    // The stored form has no version and keeps the words in the machine's order; the rest of
    // the slot is cleared.
    std::vector<UBYTE> slot(16, 0xEE);
    UWORD at = 2;
    setting.WriteToBBSRAM(slot.data(), at, 14);
    UWORD minimum = 0;
    std::memcpy(&minimum, slot.data() + 2 + 5, sizeof(minimum));
    EXPECT_EQ(minimum, 0x4500);
    EXPECT_EQ(slot[2 + 12], 0);
    EXPECT_EQ(slot[0], 0xEE);
    const auto stored = cIPCtlrCCSettingUtility::FromBBSRAM(slot.data() + 2);
    EXPECT_TRUE(*stored == setting);
    EXPECT_TRUE(*stored != cSetting());
}

// Settings are read only inside the message: a short one gives nothing and moves nothing.
TEST(IPCtlrContinuousControllerSettingTest, RefusesARecordThatRunsPastTheMessage)
{
    for (const std::vector<UBYTE>& bytes : {std::vector<UBYTE>{}, std::vector<UBYTE>{1, 12, 1, 4, 0, 0, 0x45},
                                            std::vector<UBYTE>{4, 2, 2, 1, 0, 0, 0x45, 0x00, 0x8A, 0x00, 1, 0}}) {
        const cKVNetMessage message = MessageWithPayload(bytes);
        UWORD offset = 0;
        EXPECT_EQ(cIPCtlrCCSettingUtility::FromKVNetMessage(message, offset), nullptr) << bytes.size();
        EXPECT_EQ(offset, 0) << bytes.size();
    }
}
