#include "QRVCommon/Encryption.h"
#include "QRVCommon/UserProfile.h"

#include "KVNet/Core/KVNetMessage.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

cKVNetMessage PackedMessage(const cUserProfile& profile)
{
    cKVNetMessage message(profile.GetKVNetMessageLength());
    EXPECT_EQ(profile.PackKVNetMessage(message, 0), int(message.GetLength()));
    return message;
}

} // namespace

TEST(UserProfileTest, NewAndAdministratorRecords)
{
    const cUserProfile user;
    for (int i = USER_PERMISSION_FIRST; i <= USER_PERMISSION_LAST; ++i)
        EXPECT_EQ(user.HasPermission(static_cast<eUserPermissions>(i)), i <= 7 || i >= 48) << i;
    EXPECT_FALSE(user.IsEnabled());
    EXPECT_EQ(user.GetStartScene(), 0);
    EXPECT_NE(user.GetPasswordValue(), cEncryption::EncryptPassword("")) << "no login without a password";

    cUserProfile admin;
    admin.CreateAdminProfile(cEncryption::EncryptPassword(""));
    EXPECT_STREQ(admin.GetName(), "Admin");
    EXPECT_TRUE(admin.IsEnabled());
    EXPECT_EQ(admin.GetStartScene(), 0xFFFF);
    EXPECT_TRUE(admin.HasPermission(static_cast<eUserPermissions>(20)));

    cKVNetTestSystem system(false);
    EXPECT_FALSE(admin.HasPermission(static_cast<eUserPermissions>(50)));
    EXPECT_TRUE(system.Log().HasError("Unknown permission 50"));
}

TEST(UserProfileTest, BlankPasswordIsSixteenBlanksAndValuesDiffer)
{
    EXPECT_EQ(cEncryption::EncryptPassword(""), cEncryption::EncryptPassword("                "));
    EXPECT_EQ(cEncryption::EncryptPassword(nullptr), cEncryption::EncryptPassword(""));
    // Only the first 16 characters count.
    EXPECT_EQ(cEncryption::EncryptPassword("0123456789abcdefXYZ"), cEncryption::EncryptPassword("0123456789abcdef"));
    EXPECT_NE(cEncryption::EncryptPassword("secret"), cEncryption::EncryptPassword(""));
    EXPECT_NE(cEncryption::EncryptPassword("ab"), cEncryption::EncryptPassword("ba"));
}

TEST(UserProfileTest, MessageRoundTripsWithItsLength)
{
    cUserProfile profile;
    profile.SetName("Monitor engineer long name");
    profile.SetText("Line one\nline two");
    profile.SetPasswordValue(0xDEADBEEF);
    profile.SetEnabled(true);
    profile.SetStartScene(42);
    profile.SetPermission(static_cast<eUserPermissions>(30), true);
    profile.SetPermission(static_cast<eUserPermissions>(0), false);
    EXPECT_STREQ(profile.GetName(), "Monitor engineer");
    EXPECT_STREQ(profile.GetText(), "Line one line two");

    const cKVNetMessage message = PackedMessage(profile);
    EXPECT_EQ(message.GetLength(), 16 + 17 + 60);
    cUserProfile read;
    ASSERT_TRUE(read.UnpackKVNetMessage(message, 0));
    EXPECT_EQ(read, profile);

    // A flag byte above 1 still reads as set, and is traced as a bad boolean.
    cKVNetTestSystem system(false);
    cKVNetMessage odd = message;
    odd.SetDataBufferUBYTE(2, UWORD(message.GetLength() - 50 + 30));
    ASSERT_TRUE(read.UnpackKVNetMessage(odd, 0));
    EXPECT_TRUE(read.HasPermission(static_cast<eUserPermissions>(30)));
    EXPECT_TRUE(system.Log().HasError("Bad conversion to boolean for UBYTE with value 0x2"));
}

TEST(UserProfileTest, UnreadableMessagesGiveANewRecord)
{
    cKVNetTestSystem system(false);
    cUserProfile profile;
    profile.SetName("Name");
    const cKVNetMessage good = PackedMessage(profile);

    cKVNetMessage wrongVersion = good;
    wrongVersion.SetDataBufferUBYTE(2, 0);
    cKVNetMessage cutShort(UWORD(good.GetLength() - 1));
    cutShort.SetDataBufferBytes(good.GetDataBufferPointer(), cutShort.GetLength(), 0);
    // A name running to the end of the payload with no NUL.
    cKVNetMessage noNul(6);
    const UBYTE bytes[6] = {1, 'A', 'B', 'C', 'D', 'E'};
    noNul.SetDataBufferBytes(bytes, 6, 0);

    for (const cKVNetMessage* message : {&wrongVersion, &cutShort, &noNul}) {
        cUserProfile read;
        read.SetName("Before");
        EXPECT_FALSE(read.UnpackKVNetMessage(*message, 0));
        EXPECT_EQ(read, cUserProfile());
    }
    EXPECT_TRUE(system.Log().HasError("Version mismatch 2"));
}
