#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"

#include <cstring>

namespace {

constexpr UBYTE kFlagOn = 255;

// A path as a link request will carry it: null reads as "", and what does not fit is traced.
const char* CheckedPath(const char* path, const char* what)
{
    if (path == nullptr) {
        DebugErrTrace(TRACE_HERE, "No %s path for the external controller's link", what);
        return "";
    }
    if (std::strlen(path) > size_t(cExternalControllerManagerBase::kMaximumPathLength)) {
        DebugErrTrace(TRACE_HERE, "The %s path \"%s\" is longer than %d characters and is cut", what, path,
                      cExternalControllerManagerBase::kMaximumPathLength);
    }
    return path;
}

} // namespace

cExternalControllerManagerBase::cExternalControllerManagerBase(QObject* parent)
    : QObject(parent)
{
    static const int registered = qRegisterMetaType<eControlType>("eControlType");
    Q_UNUSED(registered);
    SetNULL();
}

cExternalControllerManagerBase::~cExternalControllerManagerBase() = default;

void cExternalControllerManagerBase::SetNULL()
{
    mWidget = nullptr;
    mObjectName = nullptr;
    mValueParameter = 0;
    mRangeParameter = 0;
    mControllerParameter = 0;
}

void cExternalControllerManagerBase::ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter,
                                                   UWORD RangeParameter, eControlType ControlType)
{
    if (Object == nullptr) {
        DebugErrTrace(TRACE_HERE, "No widget to connect to the external controller");
        return;
    }
    if (mWidget != nullptr)
        Unbind();

    mWidget = Object;
    mObjectName = CheckedPath(ObjectName, "control's object");
    mValueParameter = ValueParameter;
    mRangeParameter = RangeParameter;
    connect(this, SIGNAL(ConnectedToExternalControlSignal()), mWidget, SLOT(ConnectedToExternalControl()));
    connect(this, SIGNAL(DisconnectedFromExternalControlSignal()), mWidget, SLOT(DisconnectedFromExternalControl()));
    connect(mWidget, SIGNAL(destroyed(QObject*)), this, SLOT(WidgetDeleted(QObject*)));

    // The rotary takes the control's range at once.
    if (mRangeParameter != 0)
        QueueRotaryLink(mRangeParameter, kRotaryRangeParameter, false, false, true);

    bool sync = false;
    switch (ControlType) {
    case CONTROL_TYPE_VALUE:
        mControllerParameter = kRotaryValueParameter;
        sync = true;
        break;
    case CONTROL_TYPE_DELTA:
        mControllerParameter = kRotaryDeltaParameter;
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled eControlType");
        mControllerParameter = 0;
        break;
    }
    QueueRotaryLink(mValueParameter, mControllerParameter, true, false, sync);
    Q_EMIT ConnectedToExternalControlSignal();
}

void cExternalControllerManagerBase::DisconnectWidget(QObject* Object)
{
    if (Object == nullptr || Object != mWidget) {
        DebugErrTrace(TRACE_HERE, "Attempt to disconnect widget which is not currently connected");
        DebugErrTrace(TRACE_HERE, "Object: \"%s\"",
                      Object != nullptr ? Object->objectName().toLocal8Bit().constData() : "NULL");
        return;
    }
    Unbind();
    SetNULL();
}

void cExternalControllerManagerBase::DisconnectThisWidget(QObject* widget)
{
    if (widget != nullptr && widget == mWidget)
        DisconnectWidget(widget);
}

void cExternalControllerManagerBase::DisconnectCurrentWidget()
{
    if (mWidget != nullptr)
        DisconnectWidget(mWidget);
}

void cExternalControllerManagerBase::WidgetDriverDeleted(QObject* widget)
{
    if (widget != nullptr && widget == mWidget)
        ForgetWidgetSilently();
}

void cExternalControllerManagerBase::WidgetDeleted(QObject* Widget)
{
    if (Widget != nullptr && Widget == mWidget)
        ForgetWidgetSilently();
}

void cExternalControllerManagerBase::ForgetWidgetSilently()
{
    // The widget may live on without its driver: it must not hear the next widget's signals.
    disconnect(this, SIGNAL(ConnectedToExternalControlSignal()), mWidget, SLOT(ConnectedToExternalControl()));
    disconnect(this, SIGNAL(DisconnectedFromExternalControlSignal()), mWidget,
               SLOT(DisconnectedFromExternalControl()));
    disconnect(mWidget, SIGNAL(destroyed(QObject*)), this, SLOT(WidgetDeleted(QObject*)));
    SetNULL();
}

void cExternalControllerManagerBase::Unbind()
{
    if (mRangeParameter != 0)
        QueueRotaryLink(mRangeParameter, kRotaryRangeParameter, false, true, false);
    QueueRotaryLink(mValueParameter, mControllerParameter, true, true, false);
    // Still connected, so the widget hears that it lost the rotary.
    Q_EMIT DisconnectedFromExternalControlSignal();
    disconnect(this, SIGNAL(ConnectedToExternalControlSignal()), mWidget, SLOT(ConnectedToExternalControl()));
    disconnect(this, SIGNAL(DisconnectedFromExternalControlSignal()), mWidget,
               SLOT(DisconnectedFromExternalControl()));
    disconnect(mWidget, SIGNAL(destroyed(QObject*)), this, SLOT(WidgetDeleted(QObject*)));
}

void cExternalControllerManagerBase::QueueRotaryLink(UWORD sourceParameter, UWORD rotaryParameter, bool bidirectional,
                                                     bool remove, bool sync)
{
    const sParameterLinkingCommand command =
        CreateLinkingCommand(mObjectName, sourceParameter, CheckedPath(GetExternalControlNetObjectName(), "rotary's"),
                             rotaryParameter, bidirectional, remove ? kFlagOn : 0, sync ? kFlagOn : 0);
    QueueLinkCommand(command, bidirectional);
}

void cExternalControllerManagerBase::QueueLinkCommand(const sParameterLinkingCommand& command, bool bidirectional)
{
    cSystemBuilder* builder = gSystemBuilder;
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder: the external controller's link of \"%s\" 0x%X is dropped",
                      command.mSourcePath, unsigned(command.mSourceParam));
        return;
    }
    builder->AddLinkCommandToList(command, bidirectional);
}

#include "moc_ExternalControllerManagerBase.cpp"
