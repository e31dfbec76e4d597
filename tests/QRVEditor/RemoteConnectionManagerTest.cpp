#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"

#include <gtest/gtest.h>

namespace {

TEST(RemoteConnectionManager, WithoutALiveSystemLostUnitsOnlyGiveUpTheirOwnLinks)
{
    cRemoteConnectionManager manager;
    ASSERT_FALSE(manager.IsRemoteConnectionActive());
    for (UWORD connectionId : {UWORD(1), UWORD(2), UWORD(70), UWORD(0xFFFF)})
        EXPECT_EQ(manager.GetConnectionTerminatedBehaviour(connectionId), CTB_GIVE_UP_UNIT_LINKS);
}

} // namespace
