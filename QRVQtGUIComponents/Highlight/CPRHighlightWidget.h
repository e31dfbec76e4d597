#pragma once

#include "QRVCommon/CopyPasteResetTypes.h"
#include "QRVQtGUIComponents/Highlight/HighlightWidget.h"

class cChannel;

// The frame over the controls of one copy/paste/reset target on a widget form. It shows while a
// task is pending, when the user may work on that target of the channel and the channel has it;
// a press hands the target and the channel's strip key to the copy/paste/reset client, with which
// the form registers the frame (`cUICopyPasteResetManager::ConnectCPRHighlightWidget`).
class cCPRHighlightWidget : public cHighlightWidget
{
    Q_OBJECT

public:
    cCPRHighlightWidget(QWidget* parent, eCopyPasteResetTarget target, QString text, QString iconName, QColor colour);

    void SetTarget(eCopyPasteResetTarget target) { mTarget = target; }
    eCopyPasteResetTarget Target() const { return mTarget; }

    // Set by forms whose frames must stay hidden through a copy or a paste.
    bool mHideDuringCopy = false;
    bool mHideDuringPaste = false;

    // Whether the current user may copy, paste or reset that target of the channel. Ballistics
    // need no channel and no permission; an unknown target is traced and refused.
    static bool UserHasPermissionForTarget(const cChannel* channel, eCopyPasteResetTarget target);
    // Whether the channel holds the settings the target names.
    static bool TargetValidOnChannel(const cChannel* channel, eCopyPasteResetTarget target);

    void BeginGesture(QPoint point) override;
    void EndGesture(QPoint point) override;

Q_SIGNALS:
    void MousePressed(eCopyPasteResetTarget Target, sChannelStripKey Channel);

public Q_SLOTS:
    void SetVisible(bool Visible, eCopyPasteResetTask PendingTask);
    void SetVisibleIfMatchingTarget(eCopyPasteResetTarget Target);
    void HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget Target, sChannelStripKey Channel);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool Allowed() const;
    // Reports the click; false when there is no strip to report, which ends the handling.
    bool ReportClick();

    eCopyPasteResetTarget mTarget;
};
