// Which menu the touch-screen window shows: screen-key states, screen states, the selected channel,
// the surface lock and the suspension of screen changes while a recall runs.

#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/VirtualSoundCheckNotification.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"

namespace {

// The menu a screen state's page belongs to; MENU_HANDLER_COUNT for none.
eMenuHandlerKind MenuOfScreenState(int state)
{
    switch (state) {
    case 0:
    case 1:
    case 9:
    case 13:
    case 14:
        return MENU_SURFACE_SETUP;
    case 2:
    case 3:
    case 4:
    case 5:
        return MENU_UTILITY_SETUP;
    case 7:
    case 8:
    case 15:
        return MENU_OUTPUTS;
    case 10:
    case 11:
    case 16:
        return MENU_SCENES;
    case 12:
        return MENU_KORVO_SETUP;
    default:
        return MENU_HANDLER_COUNT;
    }
}

// The scenes screen's update page.
constexpr eScreenState kSceneUpdateScreenState = eScreenState(11);

} // namespace

cMenuHandlerBase* cUserInterfaceDialog::GetMenuHandlerForState(eTFTSwitchStates state) const
{
    switch (state) {
    case TFT_STATE_PROCESSING:
        // A unified screen shows its processing menu with no channel selected too (the bank's
        // overview alone), not Home under a lit Processing key: Home is state 10 there.
        if (mCurrentChannel != nullptr || mType == TOUCH_SCREEN_PROCESSING || mType == TOUCH_SCREEN_UNIFIED)
            return mHandlers[MENU_PROCESSING].get();
        return mHandlers[MENU_HOME].get();
    case TFT_STATE_METERING:
        return mHandlers[MENU_METERING].get();
    case TFT_STATE_FX:
        return mHandlers[MENU_FX].get();
    case TFT_STATE_OUTPUTS:
        return mHandlers[MENU_OUTPUTS].get();
    case TFT_STATE_SCENES:
        return mHandlers[MENU_SCENES].get();
    case TFT_STATE_GANGING:
        return mHandlers[MENU_GANGING].get();
    case TFT_STATE_KORVO_SETUP:
        return mHandlers[MENU_KORVO_SETUP].get();
    case TFT_STATE_SURFACE_SETUP:
        return mHandlers[MENU_SURFACE_SETUP].get();
    case TFT_STATE_UTILITY_SETUP:
        return mHandlers[MENU_UTILITY_SETUP].get();
    case TFT_STATE_ROUTING:
        return mHandlers[MENU_ROUTING].get();
    case TFT_STATE_HOME:
        return mType == TOUCH_SCREEN_PROCESSING ? nullptr : mHandlers[MENU_HOME].get();
    default:
        return nullptr;
    }
}

void cUserInterfaceDialog::TFTSwitchStateChanged(eTFTSwitchStates state)
{
    // A key pressed while a menu is being built waits for that build, as one pressed during a
    // show recall waits for the rebuild.
    if (mTransitionsDisabled || mBuildingMenu) {
        mPendingState = state;
        mStateChangePending = true;
        return;
    }
    // A state without a menu (one above the keys' range among them) is still the screen's state:
    // the keys and the help path read it back.
    if (state < TFT_STATE_PROCESSING || state > TFT_STATE_HOME) {
        mCurrentState = state;
        return;
    }
    if (cMenuHandlerBase* handler = GetMenuHandlerForState(state))
        ReshowCentre(handler, state);
    mCurrentState = state;
    ShowPendingState();
}

void cUserInterfaceDialog::ShowPendingState()
{
    if (!mStateChangePending || mTransitionsDisabled || mBuildingMenu)
        return;
    mStateChangePending = false;
    TFTSwitchStateChanged(mPendingState);
}

// A menu's holder, its form built first when it has none. A build that gives no holder (its
// form could not be made whole) is traced once per menu, and the caller shows nothing.
cFormHolder* cUserInterfaceDialog::BuiltHolder(cMenuHandlerBase* handler)
{
    if (mBuildingMenu) {
        // Asked again from inside the build (a form telling the window its size): no second build.
        return handler->GetCurrentHolder();
    }
    // Shown outside the idle-time work: that work leaves it alone and lets it finish first.
    TellFormsMadeAhead(handler);
    mBuildingMenu = true;
    cFormHolder* holder = handler->GetCurrentForm();
    mBuildingMenu = false;
    if (holder != nullptr)
        return holder;
    for (int kind = 0; kind < MENU_HANDLER_COUNT; ++kind) {
        if (mHandlers[kind].get() != handler || mUnavailableTraced[kind])
            continue;
        mUnavailableTraced[kind] = true;
        DebugErrTrace(TRACE_HERE, "The %s menu is not available: its form could not be built",
                      MenuHandlerName(eMenuHandlerKind(kind)));
    }
    return nullptr;
}

// The menu's holder replaces whatever the centre and full-screen places show. It is built before
// anything is hidden, so a menu that cannot be built leaves the screen as it was.
void cUserInterfaceDialog::ReshowCentre(cMenuHandlerBase* handler, eTFTSwitchStates state)
{
    cFormHolder* holder = BuiltHolder(handler);
    if (holder == nullptr)
        return;
    HideForm(FORM_POSITION_FULL_SCREEN);
    HideForm(FORM_POSITION_CENTRE);
    ShowForm(holder, IsFullScreen(state) ? FORM_POSITION_FULL_SCREEN : FORM_POSITION_CENTRE);
}

void cUserInterfaceDialog::SetTFTState(eTFTSwitchStates state)
{
    if (HasScreenKeys() && mScreenKeyManager)
        mScreenKeyManager->SetTFTState(state);
}

eTFTSwitchStates cUserInterfaceDialog::GetTFTState() const
{
    return mScreenKeyManager ? mScreenKeyManager->GetTFTState() : TFT_STATE_HOME;
}

void cUserInterfaceDialog::ShowHomeScreen()
{
    if (!mScreenKeyManager)
        return;
    if (mType == TOUCH_SCREEN_SETTINGS) {
        mScreenKeyManager->SetTFTState(TFT_STATE_HOME);
    } else if (mType == TOUCH_SCREEN_UNIFIED) {
        // Home itself, which lights no screen key, rather than Processing without a channel.
        mScreenKeyManager->SetTFTState(TFT_STATE_HOME);
        mScreenKeyManager->DeselectChannel();
    }
}

void cUserInterfaceDialog::ConnectSceneUpdateKey()
{
    if (mType != TOUCH_SCREEN_SETTINGS && mType != TOUCH_SCREEN_UNIFIED)
        return;
    if (cSceneManagerIntermediateClient* scenes = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient())
        connect(scenes, &cSceneManagerIntermediateClient::SceneUpdatePageRequested, this,
                &cUserInterfaceDialog::ShowSceneUpdatePage, Qt::UniqueConnection);
}

void cUserInterfaceDialog::ShowSceneUpdatePage()
{
    if (GetTFTState() != TFT_STATE_SCENES)
        SetTFTState(TFT_STATE_SCENES);
    SetScreenState(kSceneUpdateScreenState);
}

void cUserInterfaceDialog::SetScreenState(eScreenState state)
{
    if (state < 0 || state > SCREEN_STATE_LAST) {
        DebugErrTrace(TRACE_HERE, "Unknown screen state %d", int(state));
        return;
    }
    if (!mTransitionsDisabled) {
        const eMenuHandlerKind kind = MenuOfScreenState(state);
        if (kind != MENU_HANDLER_COUNT)
            if (auto* handler = dynamic_cast<cScreenStateMenuHandler*>(mHandlers[kind].get())) {
                TellFormsMadeAhead(mHandlers[kind].get());
                handler->SetScreenState(state);
            }
    }
    if (state == SCREEN_STATE_DIMMER)
        if (auto* surfaceSetup = dynamic_cast<cScreenStateMenuHandler*>(mHandlers[MENU_SURFACE_SETUP].get()))
            surfaceSetup->ConnectTFTBrightnessControl();
}

void cUserInterfaceDialog::ShowFullscreen(eTFTSwitchStates state, bool fullScreen)
{
    HideForm(FORM_POSITION_FULL_SCREEN);
    HideForm(FORM_POSITION_CENTRE);
    cMenuHandlerBase* handler = state == TFT_STATE_HOME ? mHandlers[MENU_HOME].get() : GetMenuHandlerForState(state);
    if (handler != nullptr)
        ShowForm(BuiltHolder(handler), fullScreen ? FORM_POSITION_FULL_SCREEN : FORM_POSITION_CENTRE);
    mFullScreen.insert(state, fullScreen);
}

void cUserInterfaceDialog::SetFullscreen(eTFTSwitchStates state, bool fullScreen)
{
    mFullScreen.insert(state, fullScreen);
}

void cUserInterfaceDialog::ShowFullUI()
{
    for (eMenuHandlerKind kind : {MENU_PROCESSING, MENU_KORVO_SETUP, MENU_SURFACE_SETUP, MENU_UTILITY_SETUP, MENU_OUTPUTS,
                                  MENU_HOME, MENU_METERING, MENU_SCENES, MENU_GANGING, MENU_ROUTING, MENU_SURFACE_LOCK})
        ShowHandlerAt(kind, FORM_POSITION_CENTRE);
    CreateLoginUserInterface();
}

void cUserInterfaceDialog::ChangeChannel(cChannel* channel)
{
    if (mCommunicationsLost)
        return;
    mLastRequestedChannel = channel;
    if (mShowRecallInProgress || mSurfaceLocked)
        return;
    cChannel* previous = mCurrentChannel;
    mCurrentChannel = channel;
    // A selection where there was none, or none where there was one: state 0 swaps the processing
    // and home forms. The settings screen's centre never follows the selection.
    if (channel == nullptr || previous == nullptr) {
        cMenuHandlerBase* handler = GetMenuHandlerForState(mCurrentState);
        if (handler != nullptr && mType != TOUCH_SCREEN_SETTINGS
            && (handler == mHandlers[MENU_PROCESSING].get() || handler == mHandlers[MENU_HOME].get()))
            ReshowCentre(handler, mCurrentState);
    }
    // A channel selected while a unified screen shows Home opens its processing, as it did when
    // Home was Processing without a channel.
    if (mType == TOUCH_SCREEN_UNIFIED && previous == nullptr && channel != nullptr && mCurrentState == TFT_STATE_HOME)
        SetTFTState(TFT_STATE_PROCESSING);
    FollowSelectedFXUnit();
}

// A selected FX send or return whose unit is patched short puts the effects menu on that unit;
// the menu's holder waits at the centre, shown only while the effects menu is the screen's.
void cUserInterfaceDialog::FollowSelectedFXUnit()
{
    if (mType != TOUCH_SCREEN_SETTINGS && mType != TOUCH_SCREEN_UNIFIED && mType != TOUCH_SCREEN_EXTERNAL)
        return;
    const cChannel* channel = mCurrentChannel;
    if (channel == nullptr)
        return;
    const bool send = channel->IsFXSend();
    if (!send && !channel->IsFXReturn())
        return;
    // The channel keeps its unit's last report of a short send or return.
    if (!(send ? channel->IsShortFXSend() : channel->IsShortFXReturn()))
        return;
    cMenuHandlerBase* handler = mHandlers[MENU_FX].get();
    auto* fxHandler = dynamic_cast<cFXUnitMenuHandler*>(handler);
    if (fxHandler == nullptr)
        return;
    cFormHolder* holder = BuiltHolder(handler);
    if (holder == nullptr)
        return;
    fxHandler->FXUnitSelected(channel->GetFXUnitNumber(), mSlots[FORM_POSITION_CENTRE] == holder);
    if (holder->parentWidget() == nullptr && mMainWidget)
        holder->setParent(mMainWidget);
    SetFormPosition(holder, FORM_POSITION_CENTRE);
    holder->setVisible(mCurrentState == TFT_STATE_FX);
}

cProcessingTabMenuHandler* cUserInterfaceDialog::ProcessingTabHandler() const
{
    if (mCurrentChannel == nullptr || (mType != TOUCH_SCREEN_PROCESSING && mType != TOUCH_SCREEN_UNIFIED))
        return nullptr;
    return dynamic_cast<cProcessingTabMenuHandler*>(mHandlers[MENU_PROCESSING].get());
}

void cUserInterfaceDialog::ChangeProccessingTab(eProcessingState state)
{
    if (cProcessingTabMenuHandler* handler = ProcessingTabHandler())
        handler->ChangeProccessingTab(state);
}

void cUserInterfaceDialog::TryToTFTConnectFilter(bool lpf)
{
    if (cProcessingTabMenuHandler* handler = ProcessingTabHandler())
        handler->TryToTFTConnectFilter(lpf);
}

void cUserInterfaceDialog::HideProcessing(bool hide)
{
    if (ProcessingTabHandler() == nullptr)
        return;
    cFormHolder* holder = mHandlers[MENU_PROCESSING]->GetCurrentForm();
    if (holder != nullptr && holder->GetForm() != nullptr)
        holder->GetForm()->setVisible(!hide);
}

void cUserInterfaceDialog::SurfaceLockChanged(bool locked)
{
    if (locked == mSurfaceLocked)
        return;
    mSurfaceLocked = locked;
    if (locked) {
        cChannel* remembered = mCurrentChannel;
        ChangeChannel(nullptr);
        mLastRequestedChannel = remembered;
        ShowHandlerAt(MENU_SURFACE_LOCK, FORM_POSITION_FULL_SCREEN);
        if (mSoundCheckBanner)
            mSoundCheckBanner->Suspend();
    } else {
        HideForm(FORM_POSITION_FULL_SCREEN);
        if (mSoundCheckBanner) {
            mSoundCheckBanner->SetFullScreenPosition(false);
            mSoundCheckBanner->Resume();
        }
        ChangeChannel(mLastRequestedChannel);
    }
}

void cUserInterfaceDialog::DisableScreenTransition(bool disable, bool disconnectController)
{
    // A show recall and the window's teardown own the setting until they are done: a form they
    // delete with its question open must neither end the hold nor show a screen meanwhile.
    if (mShowRecallInProgress || mShuttingDown)
        return;
    if (disable == mTransitionsDisabled)
        return;
    mTransitionsDisabled = disable;
    if (disconnectController)
        if (cExternalControllerManagerBase* controller = GetExternalControllerManager())
            controller->DisconnectCurrentWidget();
    if (!disable)
        ShowPendingState();
}

void cUserInterfaceDialog::FullScreenPopupDisplayed(bool displayed)
{
    if (mSoundCheckBanner)
        mSoundCheckBanner->SetFullScreenPosition(displayed);
}
