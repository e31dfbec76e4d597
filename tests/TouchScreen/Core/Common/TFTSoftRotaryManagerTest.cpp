#include "TouchScreen/Core/Common/TFTSoftRotaryManager.h"

#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using cManager = cTFTSoftRotaryManager;

// The surface's side of a settings or unified screen: the page store and every rotary, LED and
// key object of the two rows, so that each link the manager asks for is made.
class TFTSoftRotaryManagerTest : public ::testing::Test
{
protected:
    TFTSoftRotaryManagerTest()
        : mPageStore(cManager::kPageStoreName, 8)
    {
        for (const char* row : {"Upper", "Lower"}) {
            for (int i = 1; i <= 3; ++i) {
                Add(QStringLiteral("%1 %2 Rotary").arg(row).arg(i), 5);
                Add(QStringLiteral("%1 %2 Rotary LED").arg(row).arg(i), 1);
            }
            for (const char* object : {"In Switch", "In LED", "Peak LED"})
                Add(QStringLiteral("%1 %2").arg(row, object), 1);
        }
        mSystem.DeliverAll();
    }
    ~TFTSoftRotaryManagerTest() override { mManager.reset(); }

    void Add(const QString& object, UWORD parameters)
    {
        const QByteArray name = ("Control Surface Settings Soft " + object).toLatin1();
        mSurface[object] = std::make_unique<cRecordingNetObject>(name.constData(), parameters);
    }
    cRecordingNetObject& Surface(const char* object) { return *mSurface.at(QString::fromLatin1(object)); }
    void Make(eTouchScreenType type)
    {
        mManager = std::make_unique<cManager>(type);
        mSystem.DeliverAll();
        for (auto& entry : mSurface)
            entry.second->ClearReceived();
        mPageStore.ClearReceived();
    }

    cKVNetTestSystem mSystem;
    cRecordingNetObject mPageStore;
    std::map<QString, std::unique_ptr<cRecordingNetObject>> mSurface;
    std::unique_ptr<cManager> mManager;
};

TEST_F(TFTSoftRotaryManagerTest, AColourGoesOnceAndALowerRowColourOnItsOwnParameter)
{
    Make(TOUCH_SCREEN_UNIFIED);
    mManager->SetRotaryLEDColour(true, 1, RGB_LED_RED);
    mManager->SetRotaryLEDColour(true, 1, RGB_LED_RED);
    mManager->SetRotaryLEDColour(false, 0, RGB_LED_BLUE);
    mSystem.DeliverAll();
    ASSERT_EQ(Surface("Upper 2 Rotary LED").Received().size(), 1u);
    EXPECT_EQ(PayloadOf(Surface("Upper 2 Rotary LED").Received()[0]), std::vector<UBYTE>{RGB_LED_RED});
    ASSERT_EQ(Surface("Lower 1 Rotary LED").Received().size(), 1u);
    EXPECT_EQ(PayloadOf(Surface("Lower 1 Rotary LED").Received()[0]), std::vector<UBYTE>{RGB_LED_BLUE});
    // The manager itself sends the lower ring's colour on 0x101C + index.
    cRecordingNetObject listener("Listener", 1);
    mSystem.DeliverAll();
    AddListener(mSystem, *mManager, cManager::kLowerRotaryLED + 2, listener, PARAMETER_BASE, false);
    mManager->SetRotaryLEDColour(false, 2, RGB_LED_GREEN);
    mSystem.DeliverAll();
    ASSERT_EQ(listener.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(PayloadOf(listener.ReceivedWithMethod(PARAMETER_BASE)[0]), std::vector<UBYTE>{RGB_LED_GREEN});
    EXPECT_EQ(cManager::kLowerRotaryLED + 2, PARAMETER_BASE + 0x1E);
}

TEST_F(TFTSoftRotaryManagerTest, APageFromTheSurfaceIsStoredAndSignalledNotSentBack)
{
    Make(TOUCH_SCREEN_UNIFIED);
    QSignalSpy pages(mManager.get(), &cManager::SoftRotaryPage);
    // The unified screen keeps the settings page of the store.
    PostToObject(mSystem, *mManager, cManager::kPage, {3}, mPageStore.GetHandle());
    EXPECT_EQ(mManager->GetCurrentPage(), 3);
    ASSERT_EQ(pages.count(), 1);
    EXPECT_EQ(pages.at(0).at(0).value<UBYTE>(), 3);
    EXPECT_TRUE(mPageStore.Received().empty());

    mManager->SetCurrentPage(3);
    mSystem.DeliverAll();
    EXPECT_TRUE(mPageStore.Received().empty()) << "the page already stored is not asked for";
    mManager->SetCurrentPage(5);
    EXPECT_EQ(mManager->GetCurrentPage(), 3) << "stored once the request has come through";
    mSystem.DeliverAll();
    EXPECT_EQ(mManager->GetCurrentPage(), 5);
    ASSERT_EQ(mPageStore.ReceivedWithMethod(PARAMETER_BASE + 7).size(), 1u);
    EXPECT_EQ(pages.count(), 2);

    // The processing page of the store is not this screen's.
    mPageStore.SetParameter(6, 1);
    mSystem.DeliverAll();
    EXPECT_EQ(mManager->GetCurrentPage(), 5);
}

TEST_F(TFTSoftRotaryManagerTest, RotaryTrafficPassesBothWaysAndANewLEDGetsItsStoredColour)
{
    Make(TOUCH_SCREEN_UNIFIED);
    cRecordingNetObject driver("East Driver", 1);
    mSystem.DeliverAll();
    AddListener(mSystem, *mManager, cManager::kUpperValue, driver, PARAMETER_BASE, false);
    AddListener(mSystem, driver, PARAMETER_BASE, *mManager, cManager::kUpperValue, false);
    Surface("Upper 1 Rotary").SetParameter(0, 0x1234);
    mSystem.DeliverAll();
    ASSERT_EQ(driver.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(driver.Value(0), 0x1234);
    // ...and the driver's change goes back to the rotary.
    driver.SetParameter(0, 0x042);
    mSystem.DeliverAll();
    EXPECT_EQ(Surface("Upper 1 Rotary").Value(0), 0x0042);

    mManager->SetRotaryLEDColour(true, 1, RGB_LED_CYAN);
    mSystem.DeliverAll();
    cRecordingNetObject ring("Late Ring", 1);
    mSystem.DeliverAll();
    AddListener(mSystem, *mManager, cManager::kUpperRotaryLED + 1, ring, PARAMETER_BASE, true);
    ASSERT_EQ(ring.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(PayloadOf(ring.ReceivedWithMethod(PARAMETER_BASE)[0]), std::vector<UBYTE>{RGB_LED_CYAN});

    // A short page message from outside is dropped, not read past its end.
    SendParameterBytes(mSystem, *mManager, cManager::kPage, {});
    EXPECT_EQ(mManager->GetCurrentPage(), 0);
}

TEST_F(TFTSoftRotaryManagerTest, EachScreenTypeNamesItsObjects)
{
    struct sRow
    {
        eTouchScreenType Type;
        const char* Name;
        const char* Rotary;
    };
    const sRow rows[] = {
        {TOUCH_SCREEN_PROCESSING, "TFT Processing Soft Rotary Manager Name", "Control Surface Processing Soft Lower 3 Rotary"},
        {TOUCH_SCREEN_SETTINGS, "TFT Settings Soft Rotary Manager Name", "Control Surface Settings Soft Lower 3 Rotary"},
        {TOUCH_SCREEN_UNIFIED, "TFT Settings Soft Rotary Manager Name", "Control Surface Settings Soft Lower 3 Rotary"},
    };
    for (const sRow& row : rows) {
        SCOPED_TRACE(row.Name);
        cManager manager(row.Type, QStringLiteral("Surface-1/"));
        EXPECT_STREQ(manager.GetName(), row.Name);
        char path[cManager::kPathSize] = "unchanged";
        manager.FillRotaryPath(path, false, 3);
        EXPECT_STREQ(path, "unchanged");
        manager.FillRotaryPath(path, false, 2);
        EXPECT_EQ(QByteArray(path), QByteArray("Surface-1/") + row.Rotary);
    }
    cManager external(TOUCH_SCREEN_EXTERNAL);
    char path[cManager::kPathSize] = "unchanged";
    external.FillPeakLEDPath(path, true);
    EXPECT_STREQ(path, "unchanged");
}

} // namespace
