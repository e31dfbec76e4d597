#pragma once

#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/PlaceholderMenuHandler.h"
#include "TouchScreen/Core/TouchScreenMenus.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "tests/support/KVNetTestSystem.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Screen keys with the surface's toggle rule that matters here: asking a unified screen for the
// menu it shows goes back to state 0, but for Home, which stays.
class cRecordingScreenKeys : public cScreenKeyManagerBase
{
public:
    explicit cRecordingScreenKeys(eTouchScreenType type)
        : mType(type)
    {
    }

    void SetTFTState(eTFTSwitchStates state) override;
    eTFTSwitchStates GetTFTState() const override { return mState; }
    void DeselectChannel() override { ++mDeselections; }

    eTouchScreenType mType;
    eTFTSwitchStates mState = TFT_STATE_HOME;
    std::vector<eTFTSwitchStates> mAsked;
    int mDeselections = 0;
};

// One window per test, with placeholder menus whose making is recorded, the recording keys, and
// user profiles that the test says are known or not.
class TouchScreenWindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // A form made ahead may have made the shared QML engine; it goes with the suite.
    static void TearDownTestSuite();

    void SetEnvironment(QString externalAppSetting = QString(), QString updateRequest = QString());

    cUserInterfaceDialog& Make(eTouchScreenType type = TOUCH_SCREEN_UNIFIED);
    // Made and through the initial enquiry, with the keys' queued answers shown.
    cUserInterfaceDialog& Built(eTouchScreenType type = TOUCH_SCREEN_UNIFIED);

    static void Settle();

    // The name of the menu whose form a position shows ("" for none or a hidden one).
    QString Shown(eFormPosition position) const;
    cPlaceholderMenuHandler* Handler(eMenuHandlerKind kind) const;
    int MadeCount(eMenuHandlerKind kind) const;

    // The window's key drivers are net objects, and its links go to the system builder.
    cKVNetTestSystem mSystem;
    // The notification popups and the corner toolbars' popup draw with the program's fonts and
    // with its panel and switch pictures.
    std::unique_ptr<cUILooks> mLooks;
    bool mProfilesKnown = true;
    bool mNeedsLogin = false;
    std::vector<eMenuHandlerKind> mMade;
    cRecordingScreenKeys* mKeys = nullptr;
    std::unique_ptr<cUserInterfaceDialog> mWindow;
};
