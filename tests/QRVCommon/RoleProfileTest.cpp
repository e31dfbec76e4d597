#include "QRVCommon/RoleProfile.h"

#include "KVNet/Core/KVNetMessage.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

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

TEST(RoleProfileTest, WholeMessagesPackToTheirNameAndUnpackAsPeersSendThem)
{
    cKVNetTestSystem system(false);
    cRoleProfile unnamed;
    unnamed.SetStartScene(600);
    unnamed.SetEndScene(10);
    cKVNetMessage message(40);
    cRoleProfile::PackKVNetMessage(unnamed, message);
    EXPECT_EQ(PayloadOf(message), (std::vector<UBYTE>{1, 0x02, 0x58, 0x00, 0x0A, 0}));
    // The record keeps a range the holders would refuse: checking it is theirs.
    EXPECT_EQ(cRoleProfile::UnpackKVNetMessage(message), unnamed);

    cRoleProfile expected;
    expected.SetStartScene(0x0102);
    expected.SetEndScene(0x0304);
    expected.SetRoleName("Monitors");
    struct sCase
    {
        const char* mWhat;
        std::vector<UBYTE> mPayload;
        bool mRead;
    };
    const sCase cases[] = {
        {"eight characters need no terminator", {1, 1, 2, 3, 4, 'M', 'o', 'n', 'i', 't', 'o', 'r', 's'}, true},
        {"a longer name is cut to eight", {1, 1, 2, 3, 4, 'M', 'o', 'n', 'i', 't', 'o', 'r', 's', 'X', 0}, true},
        {"version 2", {2, 1, 2, 3, 4, 'M', 'o', 'n', 'i', 't', 'o', 'r', 's', 0}, false},
        {"no room for the terminator", {1, 1, 2, 3, 4}, false},
        {"a short name without its terminator", {1, 1, 2, 3, 4, 'M', 'o'}, false},
        {"nothing at all", {}, false},
    };
    for (const sCase& test : cases) {
        cKVNetMessage received(UWORD(test.mPayload.size()));
        if (!test.mPayload.empty())
            received.SetDataBufferBytes(test.mPayload.data(), int(test.mPayload.size()), 0);
        const cRoleProfile read = cRoleProfile::UnpackKVNetMessage(received);
        EXPECT_EQ(read, test.mRead ? expected : cRoleProfile()) << test.mWhat;
        EXPECT_EQ(std::strlen(read.GetRoleName()), test.mRead ? 8u : 0u) << test.mWhat;
    }
    EXPECT_EQ(system.Log().CountErrors("Version mismatch"), 1);
    EXPECT_EQ(system.Log().CountErrors("cut short"), 3);
}
