#include "QRVCommon/StageBox/FollowPanSettingsBase.h"

#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

sFollowPanSetting FollowPan(eChannelStripType type, UBYTE number, bool follow, bool invert)
{
    sFollowPanSetting setting;
    setting.mChannelStripKey.mChannelStripType = type;
    setting.mChannelStripKey.mChannelStripTypeNumber = number;
    setting.mFollow = follow;
    setting.mInvert = invert;
    return setting;
}

cKVNetMessage MessageOf(std::initializer_list<UBYTE> bytes)
{
    cKVNetMessage message(UWORD(bytes.size()));
    int offset = 0;
    for (UBYTE byte : bytes)
        message.SetDataBufferUBYTE(byte, offset++);
    return message;
}

std::vector<UBYTE> BytesOf(const cKVNetMessage& message)
{
    const UBYTE* bytes = message.GetDataBufferPointer();
    return bytes != nullptr ? std::vector<UBYTE>(bytes, bytes + message.GetLength()) : std::vector<UBYTE>();
}

class FollowPanSettingsBaseTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem;
    cFollowPanSettingsBase mSettings{"Follow Pan Settings", 1, false, false};
    const cFollowPanSettingsBase::containerType mUntouched{FollowPan(CST_STEREO_AUX, 9, true, true)};
};

TEST_F(FollowPanSettingsBaseTest, ListTravelsAsFourBytesPerEntryInOrder)
{
    const cFollowPanSettingsBase::containerType list = {
        FollowPan(CST_STEREO_MATRIX, 3, false, true),
        FollowPan(CST_STEREO_AUX, 0, true, false),
        FollowPan(CST_STEREO_FX_SEND, 15, true, true),
        FollowPan(CST_STEREO_AUX, 0, true, false),
    };
    cKVNetMessage message(100);
    EXPECT_TRUE(mSettings.PackKVNetMessage(message, list));
    EXPECT_EQ(BytesOf(message), (std::vector<UBYTE>{11, 3, 0, 1, 5, 0, 1, 0, 7, 15, 1, 1, 5, 0, 1, 0}));

    cFollowPanSettingsBase::containerType read = mUntouched;
    EXPECT_TRUE(mSettings.UnpackKVNetMessage(read, message));
    EXPECT_EQ(read, list);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(FollowPanSettingsBaseTest, EmptyListIsAnEmptyMessageThatClearsTheTarget)
{
    cKVNetMessage message(12);
    EXPECT_TRUE(mSettings.PackKVNetMessage(message, {}));
    EXPECT_EQ(message.GetLength(), 0);
    cFollowPanSettingsBase::containerType read = mUntouched;
    EXPECT_TRUE(mSettings.UnpackKVNetMessage(read, message));
    EXPECT_TRUE(read.empty());
}

TEST_F(FollowPanSettingsBaseTest, LengthNotAMultipleOfFourIsRefusedAndLeavesTheList)
{
    for (UWORD length : {1, 3, 6, 7}) {
        cKVNetMessage message(length);
        cFollowPanSettingsBase::containerType read = mUntouched;
        EXPECT_FALSE(mSettings.UnpackKVNetMessage(read, message)) << length;
        EXPECT_EQ(read, mUntouched) << length;
    }
    EXPECT_EQ(mSystem.Log().CountErrors("Unexpected message length"), 4);
}

TEST_F(FollowPanSettingsBaseTest, EntriesOfNoTypeAreDroppedAndUnknownTypesTraced)
{
    const cKVNetMessage message = MessageOf({0, 1, 1, 1, 20, 2, 1, 0, 17, 0, 0, 0, 5, 4, 0, 1, 16, 31, 1, 1});
    cFollowPanSettingsBase::containerType read = mUntouched;
    EXPECT_TRUE(mSettings.UnpackKVNetMessage(read, message));
    EXPECT_EQ(read, (cFollowPanSettingsBase::containerType{FollowPan(CST_STEREO_AUX, 4, false, true),
                                                           FollowPan(CST_MIDI_STRIP, 31, true, true)}));
    EXPECT_EQ(mSystem.Log().CountErrors("Invalid channel type"), 2);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 2);
}

TEST_F(FollowPanSettingsBaseTest, AnyNonZeroFlagByteReadsTrueAndPacksAgainAsOne)
{
    const cKVNetMessage message = MessageOf({5, 2, 2, 0xFF});
    cFollowPanSettingsBase::containerType read;
    EXPECT_TRUE(mSettings.UnpackKVNetMessage(read, message));
    EXPECT_EQ(read, cFollowPanSettingsBase::containerType{FollowPan(CST_STEREO_AUX, 2, true, true)});
    EXPECT_EQ(mSystem.Log().CountErrors("Bad conversion to boolean for UBYTE with value 0x2"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Bad conversion to boolean for UBYTE with value 0xFF"), 1);

    cKVNetMessage packed;
    mSettings.PackKVNetMessage(packed, read);
    EXPECT_EQ(BytesOf(packed), (std::vector<UBYTE>{5, 2, 1, 1}));
}

TEST_F(FollowPanSettingsBaseTest, ListTooLongForOneMessageIsRefused)
{
    cKVNetMessage message;
    const cFollowPanSettingsBase::containerType tooLong(16384, FollowPan(CST_STEREO_AUX, 0, true, false));
    EXPECT_FALSE(mSettings.PackKVNetMessage(message, tooLong));
    EXPECT_EQ(message.GetLength(), 0);
    EXPECT_EQ(mSystem.Log().CountErrors("Message length not correct"), 1);

    const cFollowPanSettingsBase::containerType longest(16383, FollowPan(CST_STEREO_AUX, 0, true, false));
    EXPECT_TRUE(mSettings.PackKVNetMessage(message, longest));
    EXPECT_EQ(message.GetLength(), 65532);
    EXPECT_EQ(message.GetDataBufferUBYTE(65528), 5);
}

} // namespace
