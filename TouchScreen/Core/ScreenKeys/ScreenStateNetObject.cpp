#include "TouchScreen/Core/ScreenKeys/ScreenStateNetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

// On the main thread: the window of the screen goes to the menu, then to its page.
void ShowRequestedScreenState(eTouchScreenType type, eTFTSwitchStates state, eScreenState screenState)
{
    cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(type);
    if (window == nullptr)
        return;
    if (window->GetTFTState() != state)
        window->SetTFTState(state);
    window->SetScreenState(screenState);
}

} // namespace

const char* cScreenStateNetObject::ObjectName(eTouchScreenType type)
{
    return type == TOUCH_SCREEN_PROCESSING ? kProcessingObjectName : kSettingsObjectName;
}

cScreenStateNetObject::cScreenStateNetObject(eTouchScreenType type, const char* surfaceHostPrefix)
    : cNetObject(ObjectName(type), 1, false, false)
    , mType(type)
    , mEchoPath(QByteArray(surfaceHostPrefix != nullptr ? surfaceHostPrefix : "") + kEchoObjectName)
{
    CreateAssignments();
}

cScreenStateNetObject::~cScreenStateNetObject()
{
    Unregister();
}

void cScreenStateNetObject::CreateAssignments()
{
    CreateAssignmentsUtility(mEchoPath.constData(), kScreenStateParameter, GetName(), kScreenStateParameter, true, 0,
                             0);
}

void cScreenStateNetObject::SetScreenState(eTFTSwitchStates state, eScreenState screenState)
{
    cMessagesPollLocker pollLock;
    PrepareOwnParameterMessage(kScreenStateParameter, 2);
    mMessage.SetDataBufferUBYTE(UBYTE(state), 0);
    mMessage.SetDataBufferUBYTE(UBYTE(screenState), 1);
    InformOtherObjects(mMessage);
}

void cScreenStateNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kScreenStateParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    const int state = message.GetDataBufferUBYTE(0);
    const int screenState = message.GetDataBufferUBYTE(1);
    if (state > TFT_STATE_LAST) {
        DebugErrTrace(TRACE_HERE, "Screen state request for unknown TFT state %d dropped", state);
        return;
    }
    if (screenState > SCREEN_STATE_LAST) {
        DebugErrTrace(TRACE_HERE, "Screen state request for unknown screen state %d dropped", screenState);
        return;
    }
    // Queued on the application object, so requests reach the window in the order they came and
    // none waits on this object, which may go first.
    const eTouchScreenType type = mType;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [type, state, screenState] {
            ShowRequestedScreenState(type, eTFTSwitchStates(state), eScreenState(screenState));
        },
        Qt::QueuedConnection);
}
