#pragma once

#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QRVQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/PlaceholderMenuHandler.h"
#include "TouchScreen/Core/TouchScreenMenus.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "tests/support/KVNetTestSystem.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Screen keys with the surface's toggle rule that matters here: asking a unified screen for the
// menu it shows goes back to state 0.
class cRecordingScreenKeys : public cScreenKeyManagerBase
{
public:
    explicit cRecordingScreenKeys(eTouchScreenType type)
        : mType(type)
    {
    }

    void SetTFTState(eTFTSwitchStates state) override
    {
        mAsked.push_back(state);
        if (mType == TOUCH_SCREEN_UNIFIED && state == mState && state != TFT_STATE_PROCESSING)
            state = TFT_STATE_PROCESSING;
        mState = state;
        Q_EMIT TFTSwitchStateChanged(state);
    }
    eTFTSwitchStates GetTFTState() const override { return mState; }
    void DeselectChannel() override { ++mDeselections; }

    eTouchScreenType mType;
    eTFTSwitchStates mState = TFT_STATE_PROCESSING;
    std::vector<eTFTSwitchStates> mAsked;
    int mDeselections = 0;
};

// One window per test, with placeholder menus whose making is recorded, the recording keys, and
// user profiles that the test says are known or not.
class TouchScreenWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The notification popups and the corner toolbars' popup draw with the program's fonts,
        // made once for the process, and with its panel and switch pictures.
        cFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        gProjectGraphicsFactory = &mGraphics;
        gProjectSwitchImageFactory = &mSwitches;
        TouchScreenMenus::SetMenuHandlerMaker([this](eMenuHandlerKind kind, cMenuHandlerParent* parent) {
            mMade.push_back(kind);
            return new cPlaceholderMenuHandler(kind, parent);
        });
        TouchScreenMenus::SetScreenKeyManagerMaker([this](cUserInterfaceDialog* window) {
            mKeys = new cRecordingScreenKeys(window->GetTouchScreenType());
            return mKeys;
        });
        SetEnvironment();
    }

    void TearDown() override
    {
        mWindow.reset();
        TouchScreenMenus::SetMenuHandlerMaker(nullptr);
        TouchScreenMenus::SetScreenKeyManagerMaker(nullptr);
        cUserInterfaceDialog::SetEnvironment({});
        cScreenScaling::SetScalingFactor(1.0);
        cSwitchImageFactory::DeleteInstance();
        cGraphicsFactory::DeleteInstance();
        gProjectSwitchImageFactory = nullptr;
        gProjectGraphicsFactory = nullptr;
    }

    void SetEnvironment(QString externalAppSetting = QString(), QString updateRequest = QString())
    {
        cUserInterfaceDialog::sEnvironment environment;
        environment.userProfilesKnown = [this] { return mProfilesKnown; };
        environment.currentUserNeedsLogin = [this] { return mNeedsLogin; };
        environment.externalAppSettingPath = externalAppSetting;
        environment.firmwareUpdateRequestPath = updateRequest;
        cUserInterfaceDialog::SetEnvironment(environment);
    }

    cUserInterfaceDialog& Make(eTouchScreenType type = TOUCH_SCREEN_UNIFIED)
    {
        mWindow.reset();
        mWindow = std::make_unique<cUserInterfaceDialog>(type, 2, nullptr);
        return *mWindow;
    }

    // Made and through the initial enquiry, with the keys' queued answers shown.
    cUserInterfaceDialog& Built(eTouchScreenType type = TOUCH_SCREEN_UNIFIED)
    {
        Make(type).InitialEnquiryComplete();
        Settle();
        return *mWindow;
    }

    static void Settle() { QCoreApplication::processEvents(); }

    // The name of the menu whose form a position shows ("" for none or a hidden one).
    QString Shown(eFormPosition position) const
    {
        cFormHolder* holder = mWindow->GetShownHolder(position);
        if (holder == nullptr || holder->isHidden())
            return QString();
        auto* form = qobject_cast<cPlaceholderMenuForm*>(holder->GetForm());
        return form != nullptr ? form->GetName() : QStringLiteral("?");
    }

    cPlaceholderMenuHandler* Handler(eMenuHandlerKind kind) const
    {
        return static_cast<cPlaceholderMenuHandler*>(mWindow->GetMenuHandler(kind));
    }

    int MadeCount(eMenuHandlerKind kind) const { return int(std::count(mMade.begin(), mMade.end(), kind)); }

    // The window's key drivers are net objects, and its links go to the system builder.
    cKVNetTestSystem mSystem;
    cProjectGraphicsFactory mGraphics;
    cProjectSwitchImageFactory mSwitches;
    bool mProfilesKnown = true;
    bool mNeedsLogin = false;
    std::vector<eMenuHandlerKind> mMade;
    cRecordingScreenKeys* mKeys = nullptr;
    std::unique_ptr<cUserInterfaceDialog> mWindow;
};
