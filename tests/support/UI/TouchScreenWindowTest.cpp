#include "tests/support/UI/TouchScreenWindowTest.h"

#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

#include <QCoreApplication>

#include <algorithm>

void cRecordingScreenKeys::SetTFTState(eTFTSwitchStates state)
{
    mAsked.push_back(state);
    if (mType == TOUCH_SCREEN_UNIFIED && state == mState && state != TFT_STATE_PROCESSING && state != TFT_STATE_HOME)
        state = TFT_STATE_PROCESSING;
    mState = state;
    Q_EMIT TFTSwitchStateChanged(state);
}

void TouchScreenWindowTest::SetUp()
{
    mLooks = std::make_unique<cUILooks>(TouchScreenLooks());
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

void TouchScreenWindowTest::TearDown()
{
    mWindow.reset();
    TouchScreenMenus::SetMenuHandlerMaker(nullptr);
    TouchScreenMenus::SetScreenKeyManagerMaker(nullptr);
    cUserInterfaceDialog::SetEnvironment({});
    mLooks.reset();
}

void TouchScreenWindowTest::TearDownTestSuite()
{
    cQMLEngineManager::DeleteInstance();
}

void TouchScreenWindowTest::SetEnvironment(QString externalAppSetting, QString updateRequest)
{
    cUserInterfaceDialog::sEnvironment environment;
    environment.userProfilesKnown = [this] { return mProfilesKnown; };
    environment.currentUserNeedsLogin = [this] { return mNeedsLogin; };
    environment.externalAppSettingPath = externalAppSetting;
    environment.firmwareUpdateRequestPath = updateRequest;
    cUserInterfaceDialog::SetEnvironment(environment);
}

cUserInterfaceDialog& TouchScreenWindowTest::Make(eTouchScreenType type)
{
    mWindow.reset();
    mWindow = std::make_unique<cUserInterfaceDialog>(type, 2, nullptr);
    return *mWindow;
}

cUserInterfaceDialog& TouchScreenWindowTest::Built(eTouchScreenType type)
{
    Make(type).InitialEnquiryComplete();
    Settle();
    return *mWindow;
}

void TouchScreenWindowTest::Settle()
{
    QCoreApplication::processEvents();
}

QString TouchScreenWindowTest::Shown(eFormPosition position) const
{
    cFormHolder* holder = mWindow->GetShownHolder(position);
    if (holder == nullptr || holder->isHidden())
        return QString();
    auto* form = qobject_cast<cPlaceholderForm*>(holder->GetForm());
    return form != nullptr ? form->GetFormName() : QStringLiteral("?");
}

cPlaceholderMenuHandler* TouchScreenWindowTest::Handler(eMenuHandlerKind kind) const
{
    return static_cast<cPlaceholderMenuHandler*>(mWindow->GetMenuHandler(kind));
}

int TouchScreenWindowTest::MadeCount(eMenuHandlerKind kind) const
{
    return int(std::count(mMade.begin(), mMade.end(), kind));
}
