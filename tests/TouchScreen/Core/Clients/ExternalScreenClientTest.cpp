#include "TouchScreen/Core/UIExternalScreenNetObject.h"

#include "tests/QRVCommon/TouchScreen/SceneClients/ManagerStandIn.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using cScreenClient = cUIExternalScreenNetObject;

class ExternalScreenClientTest : public ::testing::Test
{
protected:
    void MakeClient()
    {
        mClient = std::make_unique<cScreenClient>("UI External Screen", nullptr);
        mClient->CreateStaticAssignments();
        mOffsetChanged = std::make_unique<QSignalSpy>(mClient.get(), &cScreenClient::ViewportOffsetChanged);
        mAppTypeChanged = std::make_unique<QSignalSpy>(mClient.get(), &cScreenClient::ExternalAppTypeChanged);
        mSettingsChanged = std::make_unique<QSignalSpy>(mClient.get(), &cScreenClient::ExternalScreenSettingsChanged);
        Settle();
    }
    void Settle()
    {
        mSystem.DeliverAll();
        QCoreApplication::processEvents();
    }
    std::vector<int> SignalCounts() const
    {
        return {mOffsetChanged->count(), mAppTypeChanged->count(), mSettingsChanged->count()};
    }

    cKVNetTestSystem mSystem;
    std::unique_ptr<cManagerStandIn> mSurface = std::make_unique<cManagerStandIn>(cScreenClient::kSurfaceObjectName, 1);
    std::unique_ptr<cScreenClient> mClient;
    std::unique_ptr<QSignalSpy> mOffsetChanged;
    std::unique_ptr<QSignalSpy> mAppTypeChanged;
    std::unique_ptr<QSignalSpy> mSettingsChanged;
};

TEST_F(ExternalScreenClientTest, SendsTheWholePairOnlyWhenSomethingChanged)
{
    MakeClient();
    mClient->SetViewportOffsetAndAppType(VIEWPORT_OFFSET_LEFT, EXTERNAL_APP_METERING);
    Settle();
    EXPECT_TRUE(mSurface->ReceivedWithMethod(cScreenClient::kSettingsParam).empty());
    EXPECT_EQ(SignalCounts(), (std::vector<int>{0, 0, 0}));

    mClient->SetViewportOffsetAndAppType(VIEWPORT_OFFSET_LEFT, EXTERNAL_APP_SCENES);
    Settle();
    EXPECT_EQ(SignalCounts(), (std::vector<int>{0, 1, 1}));
    const auto sent = mSurface->ReceivedWithMethod(cScreenClient::kSettingsParam);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(PayloadOf(sent[0]), (std::vector<UBYTE>{0, 3}));
    EXPECT_EQ(mClient->GetExternalAppType(), EXTERNAL_APP_SCENES);

    mClient->SetViewportOffsetAndAppType(VIEWPORT_OFFSET_OTHER, EXTERNAL_APP_ROUTING);
    Settle();
    EXPECT_EQ(SignalCounts(), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(PayloadOf(mSurface->ReceivedWithMethod(cScreenClient::kSettingsParam).back()), (std::vector<UBYTE>{2, 8}));
}

TEST_F(ExternalScreenClientTest, OutOfRangePairFromTheSurfaceIsTakenAsZeroWithTraces)
{
    MakeClient();
    mSurface->Publish(cScreenClient::kSettingsParam, {1, 4});
    Settle();
    EXPECT_EQ(mClient->GetViewportOffset(), VIEWPORT_OFFSET_RIGHT);
    EXPECT_EQ(SignalCounts(), (std::vector<int>{1, 1, 1}));

    cRecordingEventLogger traces;
    mSurface->Publish(cScreenClient::kSettingsParam, {3, 9});
    Settle();
    EXPECT_EQ(mClient->GetViewportOffset(), VIEWPORT_OFFSET_LEFT);
    EXPECT_EQ(mClient->GetExternalAppType(), EXTERNAL_APP_METERING);
    EXPECT_TRUE(traces.HasError("Unknown offset type"));
    EXPECT_TRUE(traces.HasError("Unknown app type"));
    EXPECT_EQ(SignalCounts(), (std::vector<int>{2, 2, 2}));

    // Only what differs is announced; a short report changes nothing.
    mSurface->Publish(cScreenClient::kSettingsParam, {7, 5});
    mSurface->Publish(cScreenClient::kSettingsParam, {2});
    Settle();
    EXPECT_EQ(SignalCounts(), (std::vector<int>{2, 3, 3}));
    EXPECT_EQ(mClient->GetViewportOffset(), VIEWPORT_OFFSET_LEFT);
    EXPECT_TRUE(traces.HasError("External screen settings of 1 bytes refused"));
}

TEST_F(ExternalScreenClientTest, RefreshesTheViewportOnlyOnceTheSurfaceObjectIsFound)
{
    MakeClient();
    ASSERT_TRUE(mClient->IsSurfaceObjectFound());
    mClient->UpdateViewport();
    Settle();
    EXPECT_EQ(mSurface->ReceivedWithMethod(cScreenClient::kRefreshViewportCommand).size(), 1u);

    // A surface without the object: the lookup fails and is not repeated.
    mClient.reset();
    mSurface.reset();
    MakeClient();
    EXPECT_FALSE(mClient->IsSurfaceObjectFound());
    mSurface = std::make_unique<cManagerStandIn>(cScreenClient::kSurfaceObjectName, 1);
    mSystem.Tick(3);
    mClient->UpdateViewport();
    Settle();
    EXPECT_FALSE(mClient->IsSurfaceObjectFound());
    EXPECT_TRUE(mSurface->ReceivedWithMethod(cScreenClient::kRefreshViewportCommand).empty());
}

} // namespace
