#include "QRVCommon/RoleProfile.h"

#include "KVNet/Core/KVNetMessage.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

TEST(RoleProfileTest, MessageRoundTripsWithTheNameCutToEight)
{
    cRoleProfile profile;
    profile.SetStartScene(10);
    profile.SetEndScene(20);
    profile.SetRoleName("Broadcasting");
    EXPECT_STREQ(profile.GetRoleName(), "Broadcas");

    cKVNetMessage message(profile.GetKVNetMessageLength());
    EXPECT_EQ(message.GetLength(), 14);
    EXPECT_EQ(profile.PackKVNetMessage(message, 0), 14);
    cRoleProfile read;
    ASSERT_TRUE(read.UnpackKVNetMessage(message, 0));
    EXPECT_EQ(read, profile);
}

TEST(RoleProfileTest, UnreadableMessagesGiveAResetProfile)
{
    cKVNetTestSystem system(false);
    cRoleProfile profile;
    profile.SetStartScene(10);
    cKVNetMessage wrongVersion(7);
    wrongVersion.SetDataBufferUBYTE(2, 0);
    // Start and end, then a name with no NUL inside the payload.
    cKVNetMessage noNul(7);
    const UBYTE bytes[7] = {1, 0, 5, 0, 9, 'A', 'B'};
    noNul.SetDataBufferBytes(bytes, 7, 0);
    for (const cKVNetMessage* message : {&wrongVersion, &noNul}) {
        cRoleProfile read = profile;
        EXPECT_FALSE(read.UnpackKVNetMessage(*message, 0));
        EXPECT_EQ(read, cRoleProfile());
        EXPECT_EQ(read.GetEndScene(), 499);
    }
    EXPECT_TRUE(system.Log().HasError("Version mismatch"));
}
