#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/CopyPasteResetTypes.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <atomic>
#include <deque>
#include <mutex>

// "UI Copy Paste Reset Status": the touch screen's client of the surface's copy, paste and reset.
// The surface arms the task and does the work; this client mirrors the armed task into the frames
// laid over every control that can be a target, turns a touch on one into a command for the
// surface (sent on the next tick, in touch order) and turns the surface's replies into a status
// text and popups.
//
// Threads: touches and the connect operations on the GUI thread; messages and ticks on the
// syscall thread, whose emissions reach the frames queued. The command queue is the only data
// the two share, under one mutex that the tick only tries.
class cUICopyPasteResetManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "UI Copy Paste Reset Status";
    static constexpr const char* kSwitchInterpreterName = "Copy Paste Reset Switch Interpreter";
    static constexpr const char* kSurfaceManagerName = "Copy Paste Reset Manager";
    static constexpr UWORD P_STATUS = 0x1000;
    static constexpr UWORD P_PENDING_TASK = 0x1001;
    static constexpr UWORD P_TASK_COMPLETED = 0x1002;
    static constexpr UWORD P_COPY = 0x1003;
    static constexpr UWORD P_PASTE = 0x1004;
    static constexpr UWORD P_RESET = 0x1005;

    // The status byte of the surface's refusals; every other value carries no text.
    enum eCopyPasteResetStatus : UBYTE
    {
        COPY_REFUSED = 1,
        PASTE_REFUSED = 3,
        RESET_REFUSED = 5,
    };

    // One touch, queued until the next tick.
    struct sUICopyPasteResetCommand
    {
        eCopyPasteResetTask mTask = NO_TASK;
        eCopyPasteResetTarget mTarget = NO_TARGET;
        sChannelStripKey mKey;
    };

    // Links to the surface the surface discovery found (the one in this process before that).
    explicit cUICopyPasteResetManager(const char* name = kObjectName);
    // Has the UI manager holder make this client in its start-up row and hand it in.
    static void InstallInUIManagerHolder();
    ~cUICopyPasteResetManager() override;

    eCopyPasteResetTask PendingTask() const { return mPendingTask; }
    eCopyPasteResetTarget LastCopiedTarget() const { return mLastCopiedTarget; }
    sChannelStripKey LastCopiedChannel() const;

    // The task the surface has armed (its pending-task message): the status text, the popup and
    // the frames follow it, also when it repeats. A task outside the enumeration is traced and
    // changes nothing.
    void SetPendingTask(eCopyPasteResetTask task);
    // The surface's reply to a command: the status text and popup, and the touched target lit.
    void TaskCompleted(eCopyPasteResetTask task, eCopyPasteResetTarget target, sChannelStripKey key);
    // The surface refused a command.
    void StatusReceived(UBYTE status);
    // Queues a command for the next tick; a task outside 1 to 3 is traced and refused.
    void PerformCommand(const sUICopyPasteResetCommand& command);

    static UWORD GetMethodFromTask(eCopyPasteResetTask task);
    static QString GetTaskNamePresent(eCopyPasteResetTask task);
    static QString GetTaskNamePast(eCopyPasteResetTask task);
    // An empty text, traced, for a value outside 1 to 29.
    static QString GetTargetName(eCopyPasteResetTarget target);

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    // Wires a widget frame to the client (a template, so that this layer needs no widget type):
    // the frame hides while no task is pending and otherwise is sent the current task's look.
    template <class tFrame>
    void ConnectCPRHighlightWidget(tFrame* frame)
    {
        connect(this, &cUICopyPasteResetManager::UpdateWidgetColour, frame, &tFrame::UpdateColour);
        connect(this, &cUICopyPasteResetManager::UpdateWidgetIcon, frame, &tFrame::UpdateIcon);
        connect(this, &cUICopyPasteResetManager::UpdateWidgetText, frame, &tFrame::UpdateText);
        connect(this, &cUICopyPasteResetManager::CPRHighlightWidgetsVisible, frame, &tFrame::SetVisible);
        connect(this, &cUICopyPasteResetManager::MostRecentCopiedTarget, frame, &tFrame::SetVisibleIfMatchingTarget);
        connect(this, &cUICopyPasteResetManager::CurrentActiveTarget, frame,
                &tFrame::HighlightIfMatchingTargetAndChannel);
        connect(frame, &tFrame::MousePressed, this, &cUICopyPasteResetManager::TargetClicked);
        if (mPendingTask == NO_TASK)
            frame->SetVisible(false, NO_TASK);
        else
            UpdateHighlightWidgetsForPendingTask();
    }

    // Wires a QML frame's back end the same way (and to the task itself); it hides while no task
    // is pending and otherwise takes the pending task's look at once: the strips make their
    // frames when a task first wants them, after the task's messages went out, and such a frame
    // left as it was would stay hidden, so the armed task could not be used on it.
    template <class tBackEnd>
    void ConnectTargetHighlightBackEnd(tBackEnd* backEnd)
    {
        connect(this, &cUICopyPasteResetManager::UpdateWidgetColour, backEnd, &tBackEnd::SetColour);
        connect(this, &cUICopyPasteResetManager::UpdateWidgetIcon, backEnd, &tBackEnd::SetIconStyle);
        connect(this, &cUICopyPasteResetManager::UpdateWidgetText, backEnd, &tBackEnd::SetText);
        connect(this, &cUICopyPasteResetManager::CPRHighlightWidgetsVisible, backEnd, &tBackEnd::SetVisible);
        connect(this, &cUICopyPasteResetManager::MostRecentCopiedTarget, backEnd, &tBackEnd::SetVisibleIfMatchingTarget);
        connect(this, &cUICopyPasteResetManager::CurrentActiveTarget, backEnd,
                &tBackEnd::HighlightIfMatchingTargetAndChannel);
        connect(this, &cUICopyPasteResetManager::TaskPendingChanged, backEnd, &tBackEnd::TaskPendingChanged);
        connect(backEnd, &tBackEnd::MousePressed, this, &cUICopyPasteResetManager::TargetClicked);
        const eCopyPasteResetTask task = mPendingTask;
        if (task == NO_TASK) {
            backEnd->SetVisible(false);
            return;
        }
        const sFrameLook look = FrameLook(task);
        backEnd->TaskPendingChanged(task);
        backEnd->SetColour(look.mColour);
        backEnd->SetIconStyle(look.mIcon);
        backEnd->SetText(look.mText);
        if (task == PASTE_TASK)
            backEnd->SetVisibleIfMatchingTarget(mLastCopiedTarget);
        else
            backEnd->SetVisible(true);
    }

Q_SIGNALS:
    void StatusStringChanged(QString Status);
    void UpdateWidgetColour(QColor Colour);
    void UpdateWidgetIcon(QString GraphicsFactoryIconString);
    void UpdateWidgetText(QString Text);
    void CPRHighlightWidgetsVisible(bool Visible, eCopyPasteResetTask PendingTask);
    void MostRecentCopiedTarget(eCopyPasteResetTarget Target);
    void CurrentActiveTarget(eCopyPasteResetTarget Target, sChannelStripKey Channel);
    void TaskPendingChanged(eCopyPasteResetTask Task);

public Q_SLOTS:
    // The user touched the frame of that target on that strip: while a task is pending, the
    // command goes to the surface on the next tick. A target outside 1 to 29 is traced and refused.
    void TargetClicked(eCopyPasteResetTarget Target, sChannelStripKey Channel);

private:
    void CreateStaticAssignments();
    void UpdateHighlightWidgetsForPendingTask();
    // The colour, icon and text the frames take while a task is pending.
    struct sFrameLook
    {
        QColor mColour;
        QString mIcon;
        QString mText;
    };
    static sFrameLook FrameLook(eCopyPasteResetTask task);
    // The look of the popup: that of a completed task (1 to 3), or the plain one.
    void ShowPopup(const QString& text, eCopyPasteResetTask completedTask = NO_TASK);
    void HidePopup();
    void Send(const sUICopyPasteResetCommand& command);

    std::atomic<eCopyPasteResetTask> mPendingTask{NO_TASK};
    std::atomic<eCopyPasteResetTarget> mLastCopiedTarget{NO_TARGET};
    sChannelStripKey mLastCopiedChannel;
    bool mIdle = false;

    // Also guards the last copied channel, which the syscall thread writes.
    mutable std::mutex mQueueMutex;
    std::deque<sUICopyPasteResetCommand> mQueue;
    std::atomic<bool> mToSend{false};
};
