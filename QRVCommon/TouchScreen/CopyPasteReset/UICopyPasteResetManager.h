#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/CopyPasteResetTypes.h"

#include <QColor>
#include <QObject>
#include <QString>

// The touch screen's copy/paste/reset client: it tells every registered frame which task is
// pending, in which colour, icon and caption, and takes the frame the user touches. This client
// keeps the task and the last copied target; the rack's copy, paste and reset of the settings
// are done by the rack's own manager behind it. GUI thread.
class cUICopyPasteResetManager : public QObject
{
    Q_OBJECT

public:
    explicit cUICopyPasteResetManager(QObject* parent = nullptr);

    eCopyPasteResetTask PendingTask() const { return mPendingTask; }
    eCopyPasteResetTarget LastCopiedTarget() const { return mLastCopiedTarget; }
    sChannelStripKey LastCopiedChannel() const { return mLastCopiedChannel; }

    // Arms a task (or ends it with NO_TASK) and tells every frame; a task outside the enumeration
    // is traced and ends the pending one.
    void SetPendingTask(eCopyPasteResetTask task);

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
            SendTask();
    }

    // Wires a QML frame's back end the same way (and to the task itself); it hides while no task
    // is pending and otherwise waits for the next task.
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
        if (mPendingTask == NO_TASK)
            backEnd->SetVisible(false);
    }

Q_SIGNALS:
    void UpdateWidgetColour(QColor Colour);
    void UpdateWidgetIcon(QString GraphicsFactoryIconString);
    void UpdateWidgetText(QString Text);
    void CPRHighlightWidgetsVisible(bool Visible, eCopyPasteResetTask PendingTask);
    void MostRecentCopiedTarget(eCopyPasteResetTarget Target);
    void CurrentActiveTarget(eCopyPasteResetTarget Target, sChannelStripKey Channel);
    void TaskPendingChanged(eCopyPasteResetTask Task);

public Q_SLOTS:
    // The user touched the frame of that target on that strip: a copy remembers it as the
    // source, and every task marks it as the active one.
    void TargetClicked(eCopyPasteResetTarget Target, sChannelStripKey Channel);

private:
    void SendTask();

    eCopyPasteResetTask mPendingTask = NO_TASK;
    eCopyPasteResetTarget mLastCopiedTarget = NO_TARGET;
    sChannelStripKey mLastCopiedChannel;
};
