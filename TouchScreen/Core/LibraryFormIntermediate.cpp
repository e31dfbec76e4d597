#include "TouchScreen/Core/LibraryFormIntermediate.h"

#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

cLibraryFormIntermediate::cLibraryFormIntermediate(const QString& surfaceHostName, QObject* parent)
    : QObject(parent)
    , cNetObject(kObjectName, 2, false, false)
{
    const QByteArray path = (surfaceHostName + QLatin1String(kSwitchName)).toLocal8Bit();
    CreateAssignmentsUtility(path.constData(), kSwitchState, GetName(), kSwitchState, true, 0, 0);
}

cLibraryFormIntermediate::~cLibraryFormIntermediate()
{
    Unregister();
}

void cLibraryFormIntermediate::InstallInUIManagerHolder()
{
    cUIManagerHolder::SetLibraryFormIntermediateMaker(
        [](cUIManagerHolder* holder, const QString& surfaceHostName) -> QObject* {
            return new cLibraryFormIntermediate(surfaceHostName, holder);
        });
}

void cLibraryFormIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kSwitchState)
        SwitchStateArrived(message);
    else
        cNetObject::EntrypointMessage(message);
}

void cLibraryFormIntermediate::SwitchStateArrived(const cKVNetMessage& message)
{
    if (mDisabled.load()) {
        // The key goes off again; as the intermediate's own change it reaches every linked
        // object, the key included whoever pressed it.
        PrepareOwnParameterMessage(kSwitchState, 1);
        mMessage.SetDataBufferUBYTE(0, 0);
        InformOtherObjects(mMessage);
        Q_EMIT LibrarySwitchStatusChanged(false);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const bool on = message.GetDataBufferUBYTE(0) != 0;
    Q_EMIT LibrarySwitchToCloseHelp(on);
    // A popup's own request goes on to the key only: told back to the popups it was taken for a
    // press, and with two requests under way (a form's on being shown, a touch) each echo opened
    // or closed the popup again, which asked again, without end.
    if (!IsOwnRequest(message))
        Q_EMIT LibrarySwitchStatusChanged(on);
    InformOtherObjects(message);
}

bool cLibraryFormIntermediate::IsOwnRequest(const cKVNetMessage& message) const
{
    return message.mConnectionId == LOCAL_CONNECTION_ID && message.mSource == GetHandle();
}

void cLibraryFormIntermediate::SetLibrarySwitchOff(bool Off)
{
    // Sent to itself, so that it reaches the key in order with the key's own presses.
    cKVNetMessage request(1);
    request.mConnectionId = LOCAL_CONNECTION_ID;
    request.mDestination = GetHandle();
    request.mSource = GetHandle();
    request.mMethod = kSwitchState;
    request.SetDataBufferUBYTE(Off ? 0 : 1, 0);
    SyscallSendMessage(request);
}

void cLibraryFormIntermediate::SetLibrarySwitchDisabled(eTouchScreenType TouchScreenType, bool Disabled, bool Shown)
{
    if (TouchScreenType != TOUCH_SCREEN_PROCESSING && TouchScreenType != TOUCH_SCREEN_UNIFIED)
        return;
    mDisabled = Disabled;
    SetLibrarySwitchOff(Disabled || !Shown);
}

#include "moc_LibraryFormIntermediate.cpp"
