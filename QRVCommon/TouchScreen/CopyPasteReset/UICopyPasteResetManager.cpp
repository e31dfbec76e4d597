#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"

#include <memory>
#include <QByteArray>
#include <QCoreApplication>

namespace {

constexpr int kCommandLength = 3;
constexpr int kCompletedLength = 4;

// A completed task's popup: its task type and the task's colour, opaque.
sNotificationLookAndFeel LookOf(eCopyPasteResetTask task)
{
    sNotificationLookAndFeel look;
    switch (task) {
    case COPY_TASK:
        look.BorderColour = QColor(46, 204, 113);
        break;
    case PASTE_TASK:
        look.BorderColour = QColor(0, 174, 239);
        break;
    case RESET_TASK:
        look.BorderColour = QColor(255, 20, 50);
        break;
    default:
        return look;
    }
    look.TaskType = eNotificationTaskType(task);
    return look;
}

bool IsCommandTask(int task)
{
    return task >= COPY_TASK && task <= RESET_TASK;
}

} // namespace

cUICopyPasteResetManager::cUICopyPasteResetManager(const char* name)
    : QObject(nullptr)
    , cNetObject(name, 6, true, false)
{
    qRegisterMetaType<eCopyPasteResetTarget>();
    qRegisterMetaType<eCopyPasteResetTask>();
    qRegisterMetaType<eCopyPasteResetTarget>("eCopyPasteResetTarget");
    qRegisterMetaType<eCopyPasteResetTask>("eCopyPasteResetTask");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    CreateStaticAssignments();
}

void cUICopyPasteResetManager::InstallInUIManagerHolder()
{
    cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_COPY_PASTE_RESET, [](cUIManagerHolder* holder) {
        auto client = std::make_shared<cUICopyPasteResetManager>();
        holder->SetCopyPasteResetManager(client.get());
        return client;
    });
}

cUICopyPasteResetManager::~cUICopyPasteResetManager()
{
    Unregister();
}

void cUICopyPasteResetManager::CreateStaticAssignments()
{
    const QByteArray prefix(SurfaceUnitPrefix());
    const QByteArray interpreter = prefix + kSwitchInterpreterName;
    const QByteArray manager = prefix + kSurfaceManagerName;
    // The task and its progress are the surface's.
    for (UWORD parameter : {P_PENDING_TASK, P_STATUS, P_TASK_COMPLETED})
        FollowLinkedSources(parameter);
    CreateAssignmentsUtility(interpreter.constData(), 0x1018, GetName(), P_PENDING_TASK, false, 0, 0);
    CreateAssignmentsUtility(manager.constData(), 0x1004, GetName(), P_STATUS, false, 0, 0);
    CreateAssignmentsUtility(manager.constData(), 0x1003, GetName(), P_TASK_COMPLETED, false, 0, 0);
    CreateAssignmentsUtility(GetName(), P_COPY, manager.constData(), 0x1000, false, 0, 0);
    CreateAssignmentsUtility(GetName(), P_PASTE, manager.constData(), 0x1001, false, 0, 0);
    CreateAssignmentsUtility(GetName(), P_RESET, manager.constData(), 0x1002, false, 0, 0);
}

UWORD cUICopyPasteResetManager::GetMethodFromTask(eCopyPasteResetTask task)
{
    if (!IsCommandTask(task)) {
        DebugErrTrace(TRACE_HERE, "%d is not a valid task", int(task));
        return 0;
    }
    return UWORD(P_TASK_COMPLETED + task);
}

QString cUICopyPasteResetManager::GetTaskNamePresent(eCopyPasteResetTask task)
{
    switch (task) {
    case COPY_TASK:
        return tr("Copy");
    case PASTE_TASK:
        return tr("Paste");
    case RESET_TASK:
        return tr("Reset");
    default:
        return QString();
    }
}

QString cUICopyPasteResetManager::GetTaskNamePast(eCopyPasteResetTask task)
{
    switch (task) {
    case COPY_TASK:
        return tr("Copied");
    case PASTE_TASK:
        return tr("Pasted");
    case RESET_TASK:
        //: The past tense of resetting
        return tr("Reset");
    default:
        return QString();
    }
}

QString cUICopyPasteResetManager::GetTargetName(eCopyPasteResetTarget target)
{
    switch (target) {
    case CHANNEL_TARGET: return tr("Channel");
    case MIX_ASSIGNMENTS_TARGET: return tr("Mix Assignments");
    case INPUT_DIRECT_OUT_TARGET: return tr("Ip Direct Out");
    case PREAMP_AND_DIGITAL_ATTENUATOR_TARGET: return tr("Preamp and Trim");
    case PREAMP_TARGET: return tr("Preamp");
    case DIGITAL_ATTENUATOR_TARGET: return tr("Trim");
    case STEREO_IMAGE_TARGET: return tr("Stereo Image");
    case PREAMP_MODEL_TARGET: return tr("Preamp Model");
    case HPF_LPF_TARGET: return tr("Filter");
    case HPF_TARGET: return tr("High Pass Filter");
    case LPF_TARGET: return tr("Low Pass Filter");
    case GATE_TARGET: return tr("Gate");
    case GATE_SC_TARGET: return tr("Gate SCF");
    case CHANNEL_PEQ_TARGET: return tr("PEQ");
    case CHANNEL_PEQ_LF_GAIN_TARGET: return tr("PEQ LF Gain");
    case CHANNEL_PEQ_LM_GAIN_TARGET: return tr("PEQ LM Gain");
    case CHANNEL_PEQ_HM_GAIN_TARGET: return tr("PEQ HM Gain");
    case CHANNEL_PEQ_HF_GAIN_TARGET: return tr("PEQ HF Gain");
    case GEQ_TARGET: return tr("GEQ");
    case COMPRESSOR_TARGET: return tr("Compressor");
    case FX_UNIT_PEQ_TARGET: return tr("FX PEQ");
    case FX_UNIT_PEQ_LF_GAIN_TARGET: return tr("FX PEQ LF Gain");
    case FX_UNIT_PEQ_LM_GAIN_TARGET: return tr("FX PEQ LM Gain");
    case FX_UNIT_PEQ_HM_GAIN_TARGET: return tr("FX PEQ HM Gain");
    case FX_UNIT_PEQ_HF_GAIN_TARGET: return tr("FX PEQ HF Gain");
    case METERING_BALLISTICS_TARGET: return tr("Metering Ballistics");
    case DYNAMICS_INSERT_A_TARGET:
    case DYNAMICS_INSERT_B_TARGET: return tr("Dynamics");
    case AMM_PRIORITY_TARGET: return tr("AMM Priority");
    default:
        DebugErrTrace(TRACE_HERE, "Unknown target %d", int(target));
        return QString();
    }
}

sChannelStripKey cUICopyPasteResetManager::LastCopiedChannel() const
{
    std::lock_guard<std::mutex> lock(mQueueMutex);
    return mLastCopiedChannel;
}

void cUICopyPasteResetManager::ShowPopup(const QString& text, eCopyPasteResetTask completedTask)
{
    if (cNotificationPopupProxy* proxy = cUIManagerHolder::Instance()->GetNotificationPopupProxy())
        Q_EMIT proxy->ShowMessageSignal(text, cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY, LookOf(completedTask));
}

void cUICopyPasteResetManager::HidePopup()
{
    if (cNotificationPopupProxy* proxy = cUIManagerHolder::Instance()->GetNotificationPopupProxy())
        Q_EMIT proxy->HideMessageSignal(cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY, false);
}

void cUICopyPasteResetManager::SetPendingTask(eCopyPasteResetTask task)
{
    // An unknown task is still followed: no status text, no popup, not idle; the highlight update
    // traces it and leaves the frames as they are.
    if (task != mPendingTask) {
        mPendingTask = task;
        Q_EMIT TaskPendingChanged(task);
    }
    const QString name = GetTaskNamePresent(task);
    //: %1:Task name
    const QString status = name.isEmpty() ? QString() : tr("%1...").arg(name);
    Q_EMIT StatusStringChanged(status);
    if (task != NO_TASK && !status.isEmpty())
        ShowPopup(status);
    else
        HidePopup();
    mIdle = task == NO_TASK;
    UpdateHighlightWidgetsForPendingTask();
}

cUICopyPasteResetManager::sFrameLook cUICopyPasteResetManager::FrameLook(eCopyPasteResetTask task)
{
    switch (task) {
    case COPY_TASK:
        return {QColor(46, 204, 113, 200), QStringLiteral("COPY_INDICATOR_ICON"), QStringLiteral("Copy")};
    case PASTE_TASK:
        return {QColor(0, 174, 239, 200), QStringLiteral("PASTE_INDICATOR_ICON"), QStringLiteral("Paste")};
    case RESET_TASK:
        return {QColor(255, 20, 50, 200), QStringLiteral("RESET_INDICATOR_ICON"), QStringLiteral("Reset")};
    default:
        return {QColor(0, 0, 0, 0), QString(), QString()};
    }
}

void cUICopyPasteResetManager::UpdateHighlightWidgetsForPendingTask()
{
    const eCopyPasteResetTask task = mPendingTask;
    switch (task) {
    case NO_TASK:
        Q_EMIT CPRHighlightWidgetsVisible(false, NO_TASK);
        break;
    case COPY_TASK:
    case RESET_TASK:
        Q_EMIT CPRHighlightWidgetsVisible(true, task);
        break;
    case PASTE_TASK:
        // Only the frames of the kind copied last show.
        Q_EMIT MostRecentCopiedTarget(mLastCopiedTarget);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown eCopyPasteResetTask!");
        return;
    }
    const sFrameLook look = FrameLook(task);
    Q_EMIT UpdateWidgetColour(look.mColour);
    Q_EMIT UpdateWidgetIcon(look.mIcon);
    Q_EMIT UpdateWidgetText(look.mText);
}

void cUICopyPasteResetManager::StatusReceived(UBYTE status)
{
    QString text;
    switch (status) {
    case COPY_REFUSED:
        text = tr("Cannot copy this!");
        break;
    case PASTE_REFUSED:
        text = tr("Cannot paste here!");
        break;
    case RESET_REFUSED:
        text = tr("Cannot reset this!");
        break;
    default:
        return;
    }
    if (mIdle)
        return;
    Q_EMIT StatusStringChanged(text);
    ShowPopup(text);
}

void cUICopyPasteResetManager::TaskCompleted(eCopyPasteResetTask task, eCopyPasteResetTarget target,
                                             sChannelStripKey key)
{
    if (!mIdle) {
        //: %1:Task done (Copied, Pasted, Reset) %2:Target name
        const QString text = tr("%1 %2").arg(GetTaskNamePast(task), GetTargetName(target));
        Q_EMIT StatusStringChanged(text);
        if (IsCommandTask(task))
            ShowPopup(text, task);
    }
    if (task == COPY_TASK) {
        mLastCopiedTarget = target;
        std::lock_guard<std::mutex> lock(mQueueMutex);
        mLastCopiedChannel = key;
    }
    Q_EMIT CurrentActiveTarget(target, key);
}

void cUICopyPasteResetManager::TargetClicked(eCopyPasteResetTarget Target, sChannelStripKey Channel)
{
    const eCopyPasteResetTask task = mPendingTask;
    if (task != NO_TASK)
        PerformCommand({task, Target, Channel});
}

void cUICopyPasteResetManager::PerformCommand(const sUICopyPasteResetCommand& command)
{
    if (!IsCommandTask(command.mTask)) {
        DebugErrTrace(TRACE_HERE, "%d is not a valid task", int(command.mTask));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mQueueMutex);
        mQueue.push_back(command);
        mToSend = true;
    }
    // From the GUI thread, without the messages-poll lock.
    WakeForTicksFromAnyThread();
}

// Rests while nothing is queued; a queued command wakes it for the next tick.
void cUICopyPasteResetManager::ActionTick()
{
    if (!mToSend) {
        RestFromTicks();
        return;
    }
    std::deque<sUICopyPasteResetCommand> commands;
    {
        std::unique_lock<std::mutex> lock(mQueueMutex, std::try_to_lock);
        if (!lock.owns_lock())
            return;
        commands.swap(mQueue);
        mToSend = false;
    }
    for (const sUICopyPasteResetCommand& command : commands)
        Send(command);
}

void cUICopyPasteResetManager::Send(const sUICopyPasteResetCommand& command)
{
    cKVNetMessage message(kCommandLength);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = GetHandle();
    message.mMethod = GetMethodFromTask(command.mTask);
    message.SetDataBufferUBYTE(UBYTE(command.mTarget), 0);
    message.SetDataBufferUBYTE(UBYTE(command.mKey.mChannelStripType), 1);
    message.SetDataBufferUBYTE(command.mKey.mChannelStripTypeNumber, 2);
    InformOtherObjects(message);
    // The touched frame lights before the surface answers.
    Q_EMIT CurrentActiveTarget(command.mTarget, command.mKey);
}

void cUICopyPasteResetManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    // A message shorter than its bytes would be read past its payload; a longer one is not ours.
    const auto refuse = [&message](const char* what) {
        DebugErrTrace(TRACE_HERE, "Copy paste reset %s refused: length %d", what, int(message.GetLength()));
    };
    switch (message.mMethod) {
    case P_STATUS:
        if (message.GetLength() != 1)
            return refuse("status");
        StatusReceived(message.GetDataBufferUBYTE(0));
        return;
    case P_PENDING_TASK:
        if (message.GetLength() != 1)
            return refuse("pending task");
        SetPendingTask(eCopyPasteResetTask(message.GetDataBufferUBYTE(0)));
        return;
    case P_TASK_COMPLETED: {
        if (message.GetLength() != kCompletedLength)
            return refuse("completed task");
        // Any bytes are followed as they come: an unknown target only names itself empty.
        TaskCompleted(eCopyPasteResetTask(message.GetDataBufferUBYTE(0)),
                      eCopyPasteResetTarget(message.GetDataBufferUBYTE(1)),
                      sChannelStripKey{eChannelStripType(message.GetDataBufferUBYTE(2)), message.GetDataBufferUBYTE(3)});
        return;
    }
    case P_COPY:
    case P_PASTE:
    case P_RESET:
        // Commands go out only.
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

#include "moc_UICopyPasteResetManager.cpp"
