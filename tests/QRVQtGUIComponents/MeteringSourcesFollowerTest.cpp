#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVQtGUIComponents/Metering/MeteringSourcesSlaveQObject.h"
#include "StageBox/Core/Hardware/MeteringSourcesGlobal.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TemporaryStorageFile.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using eLocation = cMeteringSourcesSlaveQObject::eMeterLocation;

// The rack's global metering sources from fresh storage, and a follower linked to it.
class cMeteringSourcesFollowerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), 4096, false, true);
        mRack = std::make_unique<cMeteringSourcesGlobal>(*mStorage);
        mFollower = std::make_unique<cMeteringSourcesSlaveQObject>("Pr Input Metering Sources Slave", nullptr);
        mSystem.Tick(3); // the system builder makes the queued links
        mChanges = std::make_unique<QSignalSpy>(mFollower.get(), &cMeteringSourcesSlaveQObject::MeteringSourceTypeChanged);
    }

    void TearDown() override
    {
        mChanges.reset();
        mFollower.reset();
        mRack.reset();
    }

    // A change of the rack's point, as a show recall or another screen sends it.
    void SetRackPoint(UWORD parameter, UBYTE value) { PostToObject(mSystem, *mRack, parameter, {value}); }

    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cMeteringSourcesGlobal> mRack;
    std::unique_ptr<cMeteringSourcesSlaveQObject> mFollower;
    std::unique_ptr<QSignalSpy> mChanges;
};

TEST_F(cMeteringSourcesFollowerTest, FollowsTheRacksChangesOnce)
{
    EXPECT_EQ(mFollower->objectName(), "Pr Input Metering Sources Slave");
    EXPECT_EQ(mFollower->GetMeteringSourceType(cMeteringSourcesSlaveQObject::LOCATION_INPUT), 5u);
    EXPECT_EQ(mFollower->GetMeteringSourceType(cMeteringSourcesSlaveQObject::LOCATION_MIX), 15u);

    SetRackPoint(0x1000, 5); // already the input's point
    EXPECT_EQ(mChanges->count(), 0);
    SetRackPoint(0x1000, 7);
    ASSERT_EQ(mChanges->count(), 1);
    EXPECT_EQ(mChanges->at(0).at(0).value<eMeterType>(), 7u);
    EXPECT_EQ(mChanges->at(0).at(1).value<eLocation>(), cMeteringSourcesSlaveQObject::LOCATION_INPUT);

    SetRackPoint(0x1001, 9);
    SetRackPoint(0x1001, 9);
    ASSERT_EQ(mChanges->count(), 2);
    EXPECT_EQ(mChanges->at(1).at(0).value<eMeterType>(), 9u);
    EXPECT_EQ(mChanges->at(1).at(1).value<eLocation>(), cMeteringSourcesSlaveQObject::LOCATION_MIX);
}

TEST_F(cMeteringSourcesFollowerTest, RefusesUnknownLocationsAndShortMessages)
{
    mFollower->SetMeteringSourceType(MT_INPUT_POST_COMPRESSOR, eLocation(2));
    mFollower->SetMeteringSourceType(MT_INPUT_POST_COMPRESSOR, eLocation(-1));
    EXPECT_EQ(mFollower->GetMeteringSourceType(eLocation(2)), 0u);
    SendParameterBytes(mSystem, *mFollower, 0x1001, {});
    EXPECT_EQ(mChanges->count(), 0);
    EXPECT_EQ(mFollower->GetMeteringSourceType(cMeteringSourcesSlaveQObject::LOCATION_MIX), 15u);
    EXPECT_TRUE(mSystem.Log().HasError("no meter location 2"));

    // Set locally: signalled, nothing sent to the rack.
    mFollower->SetMeteringSourceType(MT_INPUT_POST_COMPRESSOR, cMeteringSourcesSlaveQObject::LOCATION_MIX);
    EXPECT_EQ(mChanges->count(), 1);
    mSystem.DeliverAll();
    EXPECT_EQ(mRack->GetMeterPoint(1), 15u);
}

TEST_F(cMeteringSourcesFollowerTest, SignalReachesTheGuiThreadQueued)
{
    mSystem.StartSyscallThread();
    QObject receiver;
    ULONG received = 0;
    QObject::connect(mFollower.get(), &cMeteringSourcesSlaveQObject::MeteringSourceTypeChanged, &receiver,
                     [&](eMeterType type, eLocation) { received = type; });
    cKVNetMessage message(1);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = mRack->GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = 0x1001;
    message.SetDataBufferUBYTE(11, 0);
    SyscallSendMessage(message);
    EXPECT_TRUE(cKVNetTestSystem::WaitFor([&] {
        QCoreApplication::processEvents();
        return received == 11;
    }));
    mSystem.StopThreads();
}

} // namespace
