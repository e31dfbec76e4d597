#include "KVNet/Core/SwitchObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Core/ScreenKeys/ScreenStateNetObject.h"
#include "TouchScreen/Core/ScreenKeys/TFTSwitchRotaryManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The touch-screen window as the screen keys see it: it records the menus and pages it is sent
// to, and takes the requests of its screen type.
class cRecordingWindow : public QObject, public cUserInterfaceDialogBase
{
    Q_OBJECT

public:
    explicit cRecordingWindow(eTouchScreenType type) { RegisterForScreen(type); }

    void PublicAddToGlobalLayer(sLayeredWidgetDetail) override {}
    void PublicRemoveFromGlobalLayer(QWidget*) override {}
    void HideHelp() override {}
    void SetTFTState(eTFTSwitchStates state) override
    {
        mState = state;
        mSetStates.push_back(int(state));
    }
    eTFTSwitchStates GetTFTState() const override { return mState; }
    void SetScreenState(eScreenState state) override { mScreenStates.push_back(int(state)); }

public Q_SLOTS:
    void TFTSwitchStateChanged(eTFTSwitchStates state) { mShownMenus.push_back(int(state)); }

public:
    eTFTSwitchStates mState = TFT_STATE_HOME;
    std::vector<int> mSetStates;
    std::vector<int> mScreenStates;
    // What the screen keys told the window to show.
    std::vector<int> mShownMenus;
};

// A screen's context, freed with it.
class cScreenContext : public cControlData
{
public:
    explicit cScreenContext(eTouchScreenType type)
        : cControlData(new cControlDataInternal(nullptr, {}, type, nullptr))
    {
    }
    ~cScreenContext() override { DestroyControlData(); }
};

// A surface key: a press changes what the next poll reads.
class cScreenKey : public cSwitchBaseDriver
{
public:
    explicit cScreenKey(eTFTSwitchStates state) : cSwitchBaseDriver(cTFTSwitchRotaryManager::KeyObjectName(state)) {}
    UBYTE ReadSwitch() override { return mState; }
    void WriteSwitch(UBYTE state) override { mState = state; }

    UBYTE mState = 0;
};

class ScreenKeysTest : public ::testing::Test
{
protected:
    ScreenKeysTest()
    {
        for (int state = 0; state < 10; ++state) {
            mKeys.push_back(std::make_unique<cScreenKey>(eTFTSwitchStates(state)));
            mLEDs.push_back(std::make_unique<cRecordingNetObject>(
                cTFTSwitchRotaryManager::LEDObjectName(eTFTSwitchStates(state)), 1));
        }
        // The keys' first poll is their starting point.
        mSystem.Tick();
    }
    ~ScreenKeysTest() override
    {
        mManager.reset();
        cUIManagerHolder::DeleteInstance();
    }

    void Build(eTouchScreenType type)
    {
        mManager.reset();
        mScreen = std::make_unique<cScreenContext>(type);
        mWindow = std::make_unique<cRecordingWindow>(type);
        mManager = std::make_unique<cTFTSwitchRotaryManager>(*mScreen, mWindow.get());
        // As the window follows its keys.
        QObject::connect(mManager.get(), &cScreenKeyManagerBase::TFTSwitchStateChanged, mWindow.get(),
                         &cRecordingWindow::TFTSwitchStateChanged, Qt::QueuedConnection);
        mSystem.DeliverAll();
    }
    void Settle()
    {
        mSystem.RunUntil([] { return true; });
        QCoreApplication::processEvents();
        mSystem.DeliverAll();
    }
    void Press(eTFTSwitchStates state, UBYTE pressed = 1)
    {
        PostToObject(mSystem, *mManager, UWORD(cTFTSwitchRotaryManager::kFirstKeyParameter + state), {pressed});
        Settle();
    }
    // The LED each key shows, as the manager last told it.
    std::vector<UWORD> LEDs() const
    {
        std::vector<UWORD> leds;
        for (const auto& led : mLEDs)
            leds.push_back(led->Value(0));
        return leds;
    }
    static std::vector<UWORD> Lit(int state)
    {
        std::vector<UWORD> leds(10, 0);
        if (state >= 0 && state < 10)
            leds[size_t(state)] = 1;
        return leds;
    }

    SLONG KeyLinks(eTFTSwitchStates state) const
    {
        return mKeys[size_t(state)]->GetAudioObject()->GetNumberOfInformListItems(PARAMETER_BASE);
    }

    cKVNetTestSystem mSystem;
    std::vector<std::unique_ptr<cScreenKey>> mKeys;
    std::vector<std::unique_ptr<cRecordingNetObject>> mLEDs;
    cRecordingNetObject mBankSwitcher{"Bank Switcher Manager", 8};
    std::unique_ptr<cScreenContext> mScreen;
    std::unique_ptr<cRecordingWindow> mWindow;
    std::unique_ptr<cTFTSwitchRotaryManager> mManager;
};

TEST_F(ScreenKeysTest, ASurfaceKeyMovesTheWindowToItsMenuAndLightsItsLED)
{
    cScreenKey& io = *mKeys[TFT_STATE_OUTPUTS];
    cScreenKey& scenes = *mKeys[TFT_STATE_SCENES];
    Build(TOUCH_SCREEN_UNIFIED);
    mSystem.DeliverAll();

    io.mState = 1;
    mSystem.Tick();
    Settle();
    EXPECT_EQ(mManager->GetTFTState(), TFT_STATE_OUTPUTS);
    EXPECT_EQ(mWindow->mShownMenus, std::vector<int>{3});
    EXPECT_EQ(LEDs(), Lit(3));

    // The key's release changes nothing; another key moves the light.
    io.mState = 0;
    mSystem.Tick();
    scenes.mState = 1;
    mSystem.Tick();
    Settle();
    EXPECT_EQ(mWindow->mShownMenus, (std::vector<int>{3, 4}));
    EXPECT_EQ(LEDs(), Lit(4));

    // Going, the manager turns the light of its menu off.
    mManager.reset();
    mSystem.DeliverAll();
    EXPECT_EQ(LEDs(), Lit(-1));
}

TEST_F(ScreenKeysTest, TheKeyOfTheMenuShownGoesWhereTheScreenTypeSays)
{
    struct sCase
    {
        eTouchScreenType mType;
        std::vector<int> mRequests;
        int mState;
        bool mDeselected;
    };
    const sCase cases[] = {
        // A unified screen falls back on processing; Processing again deselects the channel;
        // Home asked for on Home stays there.
        {TOUCH_SCREEN_UNIFIED, {3, 3}, 0, false},
        {TOUCH_SCREEN_UNIFIED, {0, 0}, 0, true},
        {TOUCH_SCREEN_UNIFIED, {10}, 10, false},
        {TOUCH_SCREEN_UNIFIED, {3, 10, 10}, 10, false},
        // A settings screen goes home and has no processing menu.
        {TOUCH_SCREEN_SETTINGS, {3, 3}, 10, false},
        {TOUCH_SCREEN_SETTINGS, {0}, 10, false},
        {TOUCH_SCREEN_SETTINGS, {10}, 10, false},
        {TOUCH_SCREEN_PROCESSING, {3, 3}, 3, false},
        // Out of range: dropped.
        {TOUCH_SCREEN_UNIFIED, {3, 11}, 3, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.mType << ", last request " << c.mRequests.back());
        Build(c.mType);
        mBankSwitcher.ClearReceived();
        for (int request : c.mRequests)
            mManager->SetTFTState(eTFTSwitchStates(request));
        mSystem.DeliverAll();
        EXPECT_EQ(int(mManager->GetTFTState()), c.mState);
        EXPECT_EQ(LEDs(), Lit(c.mState));
        const auto deselects = mBankSwitcher.ReceivedWithMethod(0x1005);
        EXPECT_EQ(deselects.size(), c.mDeselected ? 1u : 0u);
        if (!deselects.empty())
            EXPECT_EQ(PayloadOf(deselects.front()), (std::vector<UBYTE>{0, 0, 0}));
        mManager.reset();
    }
}

TEST_F(ScreenKeysTest, HoldingSetupSurfaceASecondOpensItsBrightnessPage)
{
    Build(TOUCH_SCREEN_UNIFIED);
    Press(TFT_STATE_SURFACE_SETUP);
    EXPECT_EQ(mWindow->mShownMenus, std::vector<int>{7});

    // 49 ticks and a release: nothing more than the press.
    mSystem.Tick(49);
    Press(TFT_STATE_SURFACE_SETUP, 0);
    mSystem.Tick(5);
    Settle();
    EXPECT_EQ(mWindow->mShownMenus, std::vector<int>{7});
    EXPECT_TRUE(mWindow->mScreenStates.empty());

    // Pressed again, the key toggles the unified screen to processing; held, it comes back to
    // the surface set-up on its brightness page.
    Press(TFT_STATE_SURFACE_SETUP);
    EXPECT_EQ(mManager->GetTFTState(), TFT_STATE_PROCESSING);
    mSystem.Tick(50);
    Settle();
    EXPECT_EQ(mWindow->mShownMenus, (std::vector<int>{7, 0, 7}));
    EXPECT_EQ(mWindow->mScreenStates, std::vector<int>{1});
    // The long press ends there: later ticks change nothing, and the manager rests.
    mSystem.Tick(60);
    Settle();
    EXPECT_EQ(mWindow->mScreenStates, std::vector<int>{1});
    EXPECT_TRUE(mManager->IsRestingFromTicks());
}

TEST_F(ScreenKeysTest, ReleasesOtherThanSetupSurfaceAndOtherPressesEndALongPress)
{
    Build(TOUCH_SCREEN_UNIFIED);
    Press(TFT_STATE_SURFACE_SETUP);
    Press(TFT_STATE_OUTPUTS, 0);
    mSystem.Tick(30);
    // The on-screen keys, reported through the UI manager holder, behave as the surface's.
    Q_EMIT cUIManagerHolder::Instance()->TFTSwitchChanged(TFT_STATE_METERING, true);
    mManager->TFTSwitchPressed(TFT_STATE_METERING, 0);
    Settle();
    mSystem.Tick(30);
    Settle();
    EXPECT_EQ(mWindow->mShownMenus, (std::vector<int>{7, 1}));
    EXPECT_TRUE(mWindow->mScreenStates.empty());

    // A message without its byte is refused.
    const int errors = mSystem.Log().ErrorCount();
    PostToObject(mSystem, *mManager, cTFTSwitchRotaryManager::kFirstKeyParameter + 2, {});
    Settle();
    EXPECT_EQ(mWindow->mShownMenus, (std::vector<int>{7, 1}));
    EXPECT_EQ(mSystem.Log().ErrorCount(), errors + 1);
}

TEST_F(ScreenKeysTest, ASettingsScreenDoesNotTakeTheProcessingKeyButLightsItsLED)
{
    Build(TOUCH_SCREEN_SETTINGS);
    EXPECT_EQ(KeyLinks(TFT_STATE_PROCESSING), 0);
    for (int state = 1; state < 10; ++state)
        EXPECT_EQ(KeyLinks(eTFTSwitchStates(state)), 1) << state;
    for (int state = 0; state < 10; ++state)
        EXPECT_EQ(mManager->GetNumberOfInformListItems(UWORD(cTFTSwitchRotaryManager::kFirstLEDParameter + state)), 1)
            << state;
    EXPECT_EQ(mManager->GetNumberOfInformListItems(cTFTSwitchRotaryManager::kDeselectChannelParameter), 1);

    mManager.reset();
    mSystem.DeliverAll();
    Build(TOUCH_SCREEN_UNIFIED);
    EXPECT_EQ(KeyLinks(TFT_STATE_PROCESSING), 1);
}

TEST_F(ScreenKeysTest, ANewLinkLearnsTheStateAndItsLED)
{
    Build(TOUCH_SCREEN_UNIFIED);
    mManager->SetTFTState(TFT_STATE_SCENES);
    mSystem.DeliverAll();
    cRecordingNetObject follower("Screen Key Follower", 3);
    AddListener(mSystem, *mManager, cTFTSwitchRotaryManager::kStateParameter, follower, PARAMETER_BASE, true);
    AddListener(mSystem, *mManager, cTFTSwitchRotaryManager::kFirstLEDParameter + 4, follower, PARAMETER_BASE + 1,
                true);
    AddListener(mSystem, *mManager, cTFTSwitchRotaryManager::kFirstLEDParameter + 3, follower, PARAMETER_BASE + 2,
                true);
    EXPECT_EQ(follower.Value(0), 4);
    EXPECT_EQ(follower.Value(1), 1);
    EXPECT_EQ(follower.Value(2), 0);
}

// Under ThreadSanitizer this is the race check of the keys' shared state: the syscall thread takes
// the surface's presses and counts the long press on real ticks while the main thread changes the
// state, lights the LEDs and takes the on-screen keys.
TEST_F(ScreenKeysTest, TheSurfaceAndTheScreenPressKeysAtOnce)
{
    Build(TOUCH_SCREEN_UNIFIED);
    const UWORD handle = mManager->GetHandle();
    mSystem.StartSyscallThread();
    mSystem.StartActionTicks();

    std::atomic<bool> done{false};
    std::thread surface([&] {
        for (int i = 0; i < 400; ++i) {
            cKVNetMessage press(1);
            press.mConnectionId = LOCAL_CONNECTION_ID;
            press.mDestination = handle;
            press.mSource = INVALID_HANDLE;
            press.mMethod = UWORD(cTFTSwitchRotaryManager::kFirstKeyParameter + i % 10);
            press.SetDataBufferUBYTE(UBYTE(i % 3 != 0), 0);
            SyscallSendMessage(press);
            if (i % 16 == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        done = true;
    });
    for (int round = 0; !done; ++round) {
        mManager->TFTSwitchChangedFromUI(eTFTSwitchStates(round % 10), round % 2 == 0);
        QCoreApplication::processEvents();
    }
    surface.join();
    ASSERT_TRUE(mSystem.WaitUntilIdle());
    mSystem.StopThreads();
    QCoreApplication::processEvents();
    EXPECT_LE(int(mManager->GetTFTState()), int(TFT_STATE_LAST));
    EXPECT_FALSE(mWindow->mShownMenus.empty());
}

class ScreenStateObjectTest : public ::testing::Test
{
protected:
    void Settle()
    {
        QCoreApplication::processEvents();
        mSystem.DeliverAll();
    }

    cKVNetTestSystem mSystem;
    cRecordingNetObject mEcho{cScreenStateNetObject::kEchoObjectName, 1};
    cRecordingWindow mWindow{TOUCH_SCREEN_UNIFIED};
};

TEST_F(ScreenStateObjectTest, EachScreenTypeHasItsNameAndLinksWithTheEcho)
{
    EXPECT_STREQ(cScreenStateNetObject::ObjectName(TOUCH_SCREEN_PROCESSING), "Processing Screen State NetObject");
    for (eTouchScreenType type : {TOUCH_SCREEN_SETTINGS, TOUCH_SCREEN_UNIFIED, TOUCH_SCREEN_EXTERNAL})
        EXPECT_STREQ(cScreenStateNetObject::ObjectName(type), "Settings Screen State NetObject");

    cScreenStateNetObject object(TOUCH_SCREEN_UNIFIED);
    mSystem.DeliverAll();
    // Both ways: the echo tells the object, the object tells the echo.
    EXPECT_EQ(mEcho.GetNumberOfInformListItems(PARAMETER_BASE), 1);
    EXPECT_EQ(object.GetNumberOfInformListItems(PARAMETER_BASE), 1);

    object.SetScreenState(TFT_STATE_OUTPUTS, SCREEN_STATE_VIRTUAL_SOUNDCHECK);
    mSystem.DeliverAll();
    const auto sent = mEcho.ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(PayloadOf(sent.front()), (std::vector<UBYTE>{3, 15}));
}

TEST_F(ScreenStateObjectTest, ARequestFromTheEchoMovesTheWindowInOrderAndBadOnesAreDropped)
{
    cScreenStateNetObject object(TOUCH_SCREEN_UNIFIED);
    mSystem.DeliverAll();
    const int errors = mSystem.Log().ErrorCount();

    PostToObject(mSystem, object, PARAMETER_BASE, {3, 15});
    // Already on the menu: only the page changes.
    PostToObject(mSystem, object, PARAMETER_BASE, {3, 7});
    // Out of range, each byte; too short.
    PostToObject(mSystem, object, PARAMETER_BASE, {11, 1});
    PostToObject(mSystem, object, PARAMETER_BASE, {4, 17});
    PostToObject(mSystem, object, PARAMETER_BASE, {4});
    PostToObject(mSystem, object, PARAMETER_BASE, {4, 16});
    Settle();
    EXPECT_EQ(mWindow.mSetStates, (std::vector<int>{3, 4}));
    EXPECT_EQ(mWindow.mScreenStates, (std::vector<int>{15, 7, 16}));
    EXPECT_EQ(mSystem.Log().ErrorCount(), errors + 3);
}

TEST_F(ScreenStateObjectTest, ARequestStillQueuedWhenTheObjectGoesIsHarmless)
{
    auto object = std::make_unique<cScreenStateNetObject>(TOUCH_SCREEN_UNIFIED);
    mSystem.DeliverAll();
    PostToObject(mSystem, *object, PARAMETER_BASE, {5, 0});
    object.reset();
    Settle();
    EXPECT_EQ(mWindow.mSetStates, std::vector<int>{5});
}

} // namespace

#include "ScreenKeysTest.moc"
