#include "TouchScreen/Core/ScreenKeys/TFTSwitchRotaryManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

namespace {

constexpr int kNumberOfKeys = 10;
constexpr const char* kBankSwitcherManager = "Bank Switcher Manager";
// The bank switcher's channel select: strip type and number.
constexpr UWORD kBankSwitcherChannelSelect = 0x1005;

const char* const kKeyObjects[kNumberOfKeys] = {
    "Control Surface Processing Switch",    "Control Surface Meters Switch",
    "Control Surface FX Switch",            "Control Surface IO Switch",
    "Control Surface Scenes Switch",        "Control Surface Ganging Switch",
    "Control Surface Setup Korvo Switch",   "Control Surface Setup Surface Switch",
    "Control Surface Setup Utility Switch", "Control Surface Routing Switch",
};

const char* const kLEDObjects[kNumberOfKeys] = {
    "Control Surface Processing LED",    "Control Surface Meters LED",
    "Control Surface FX LED",            "Control Surface IO LED",
    "Control Surface Scenes LED",        "Control Surface Ganging LED",
    "Control Surface Setup Korvo LED",   "Control Surface Setup Surface LED",
    "Control Surface Setup Utility LED", "Control Surface Routing LED",
};

bool IsKeyState(int state)
{
    return state >= 0 && state < kNumberOfKeys;
}

bool IsTFTState(int state)
{
    return state >= 0 && state <= TFT_STATE_LAST;
}

} // namespace

const char* cTFTSwitchRotaryManager::KeyObjectName(eTFTSwitchStates state)
{
    return IsKeyState(state) ? kKeyObjects[state] : nullptr;
}

const char* cTFTSwitchRotaryManager::LEDObjectName(eTFTSwitchStates state)
{
    return IsKeyState(state) ? kLEDObjects[state] : nullptr;
}

cTFTSwitchRotaryManager::cTFTSwitchRotaryManager(const cControlData& screen, cUserInterfaceDialogBase* window,
                                                 const char* surfaceHostPrefix)
    : cNetObject(kObjectName, kNumberOfParameters, true, false)
    , cControlData(screen)
    , mWindow(window)
    , mSurfaceHostPrefix(surfaceHostPrefix != nullptr ? surfaceHostPrefix : "")
{
    static const int registered = qRegisterMetaType<eTFTSwitchStates>("eTFTSwitchStates");
    Q_UNUSED(registered);

    connect(this, &cTFTSwitchRotaryManager::RequestTFTStateChange, this, &cTFTSwitchRotaryManager::SetTFTState,
            Qt::QueuedConnection);
    CreateAssignments();
    // The on-screen keys, as the UI manager holder reports them.
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::TFTSwitchChanged, this,
            &cTFTSwitchRotaryManager::TFTSwitchChangedFromUI);
    connect(this, &cTFTSwitchRotaryManager::SetupTimerOnEventThread, this, &cTFTSwitchRotaryManager::SetupTimer,
            Qt::QueuedConnection);
}

cTFTSwitchRotaryManager::~cTFTSwitchRotaryManager()
{
    SendLEDMessage(0);
    Unregister();
}

void cTFTSwitchRotaryManager::CreateAssignments()
{
    const bool unified = GetTouchScreenType() == TOUCH_SCREEN_UNIFIED;
    for (int state = 0; state < kNumberOfKeys; ++state) {
        // Only a unified screen takes the Processing key; the processing screen has its own.
        if (state == TFT_STATE_PROCESSING && !unified)
            continue;
        const QByteArray key = mSurfaceHostPrefix + kKeyObjects[state];
        CreateAssignmentsUtility(key.constData(), PARAMETER_BASE, GetName(), UWORD(kFirstKeyParameter + state), false,
                                 0, 0);
    }
    for (int state = 0; state < kNumberOfKeys; ++state) {
        const QByteArray led = mSurfaceHostPrefix + kLEDObjects[state];
        CreateAssignmentsUtility(GetName(), UWORD(kFirstLEDParameter + state), led.constData(), PARAMETER_BASE, false,
                                 0, 1);
    }
    const QByteArray bankSwitcher = mSurfaceHostPrefix + kBankSwitcherManager;
    CreateAssignmentsUtility(GetName(), kDeselectChannelParameter, bankSwitcher.constData(),
                             kBankSwitcherChannelSelect, false, 0, 0);
}

UWORD cTFTSwitchRotaryManager::GetLEDMethod(eTFTSwitchStates state) const
{
    return IsKeyState(state) ? UWORD(kFirstLEDParameter + state) : kFirstLEDParameter;
}

void cTFTSwitchRotaryManager::SendLEDMessage(UBYTE on)
{
    cMessagesPollLocker pollLock;
    PrepareOwnParameterMessage(GetLEDMethod(mState), 1);
    mMessage.SetDataBufferUBYTE(on, 0);
    InformOtherObjects(mMessage);
}

void cTFTSwitchRotaryManager::DeselectChannel()
{
    cMessagesPollLocker pollLock;
    // Strip type none, number 0: no channel stays selected.
    PrepareOwnParameterMessage(kDeselectChannelParameter, 3);
    for (int i = 0; i < 3; ++i)
        mMessage.SetDataBufferUBYTE(0, i);
    InformOtherObjects(mMessage);
}

void cTFTSwitchRotaryManager::SetTFTState(eTFTSwitchStates state)
{
    if (!IsTFTState(state)) {
        DebugErrTrace(TRACE_HERE, "Unknown TFT switch state %d", int(state));
        return;
    }
    const eTouchScreenType type = GetTouchScreenType();
    if (type == TOUCH_SCREEN_SETTINGS && state == TFT_STATE_PROCESSING)
        return;
    const eTFTSwitchStates previous = mState;
    if (previous != TFT_STATE_HOME)
        SendLEDMessage(0);

    eTFTSwitchStates next = state;
    if (state == previous) {
        // The key of the menu shown, pressed again.
        if (state == TFT_STATE_PROCESSING)
            DeselectChannel();
        else if (type == TOUCH_SCREEN_SETTINGS)
            next = TFT_STATE_HOME;
        // Home asked for again stays Home: on a unified screen it is a screen of its own, not
        // Processing without a channel.
        else if (type == TOUCH_SCREEN_UNIFIED && state != TFT_STATE_HOME)
            next = TFT_STATE_PROCESSING;
    }
    mState = next;
    Q_EMIT TFTSwitchStateChanged(next);
    if (next != TFT_STATE_HOME)
        SendLEDMessage(1);
}

void cTFTSwitchRotaryManager::ClearLongPress()
{
    mLongPress = false;
    mLongPressTicks = 0;
}

void cTFTSwitchRotaryManager::KeyPressed(eTFTSwitchStates state, bool pressed)
{
    if (!IsKeyState(state)) {
        DebugErrTrace(TRACE_HERE, "Unknown TFT switch %d", int(state));
        return;
    }
    if (pressed) {
        if (state == TFT_STATE_SURFACE_SETUP) {
            mLongPressTicks = 0;
            mLongPress = true;
            WakeForTicksFromAnyThread();
        } else {
            ClearLongPress();
        }
        Q_EMIT RequestTFTStateChange(state);
    } else if (state == TFT_STATE_SURFACE_SETUP && mLongPress) {
        ClearLongPress();
    }
}

void cTFTSwitchRotaryManager::TFTSwitchPressed(eTFTSwitchStates state, UBYTE pressed)
{
    KeyPressed(state, pressed != 0);
}

void cTFTSwitchRotaryManager::TFTSwitchChangedFromUI(eTFTSwitchStates State, bool Pressed)
{
    KeyPressed(State, Pressed);
}

void cTFTSwitchRotaryManager::SetupTimer()
{
    if (mWindow != nullptr)
        mWindow->SetScreenState(eScreenState(kLongPressScreenState));
}

void cTFTSwitchRotaryManager::EntrypointMessage(cKVNetMessage& message)
{
    const int key = int(message.mMethod) - int(kFirstKeyParameter);
    if (!IsKeyState(key)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    KeyPressed(eTFTSwitchStates(key), message.GetDataBufferUBYTE(0) != 0);
}

// Rests unless a set-up key is held; its press wakes it to time the hold.
void cTFTSwitchRotaryManager::ActionTick()
{
    if (!mLongPress) {
        RestFromTicks();
        return;
    }
    if (++mLongPressTicks < kLongPressTicks)
        return;
    ClearLongPress();
    if (mState != TFT_STATE_SURFACE_SETUP)
        Q_EMIT RequestTFTStateChange(TFT_STATE_SURFACE_SETUP);
    // Queued after the state change, so the surface set-up menu is shown when its page is chosen.
    Q_EMIT SetupTimerOnEventThread();
}

void cTFTSwitchRotaryManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    UBYTE value = 0;
    if (sourceMethod == kStateParameter) {
        value = UBYTE(mState.load());
    } else if (sourceMethod >= kFirstLEDParameter && sourceMethod < kFirstLEDParameter + kNumberOfKeys) {
        value = mState == eTFTSwitchStates(sourceMethod - kFirstLEDParameter) ? 1 : 0;
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(value, 0);
    SyscallSendMessage(mMessage);
}

#include "moc_TFTSwitchRotaryManager.cpp"
