#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"

#include "KVNet/Core/DebugTrace.h"

cUICopyPasteResetManager::cUICopyPasteResetManager(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<eCopyPasteResetTarget>();
    qRegisterMetaType<eCopyPasteResetTask>();
}

void cUICopyPasteResetManager::SetPendingTask(eCopyPasteResetTask task)
{
    if (task < NO_TASK || task >= LOCAL_NUMBER_OF_TASKS) {
        DebugErrTrace(TRACE_HERE, "Unknown eCopyPasteResetTask: %d", static_cast<int>(task));
        task = NO_TASK;
    }
    if (task == mPendingTask)
        return;
    mPendingTask = task;
    SendTask();
    Q_EMIT TaskPendingChanged(mPendingTask);
}

void cUICopyPasteResetManager::SendTask()
{
    switch (mPendingTask) {
    case COPY_TASK:
        Q_EMIT CPRHighlightWidgetsVisible(true, COPY_TASK);
        Q_EMIT UpdateWidgetColour(QColor(46, 204, 113, 200));
        Q_EMIT UpdateWidgetIcon(QStringLiteral("COPY_INDICATOR_ICON"));
        Q_EMIT UpdateWidgetText(QStringLiteral("Copy"));
        break;
    case PASTE_TASK:
        Q_EMIT MostRecentCopiedTarget(mLastCopiedTarget);
        Q_EMIT UpdateWidgetColour(QColor(0, 174, 239, 200));
        Q_EMIT UpdateWidgetIcon(QStringLiteral("PASTE_INDICATOR_ICON"));
        Q_EMIT UpdateWidgetText(QStringLiteral("Paste"));
        break;
    case RESET_TASK:
        Q_EMIT CPRHighlightWidgetsVisible(true, RESET_TASK);
        Q_EMIT UpdateWidgetColour(QColor(255, 20, 50, 200));
        Q_EMIT UpdateWidgetIcon(QStringLiteral("RESET_INDICATOR_ICON"));
        Q_EMIT UpdateWidgetText(QStringLiteral("Reset"));
        break;
    default:
        Q_EMIT CPRHighlightWidgetsVisible(false, NO_TASK);
        Q_EMIT UpdateWidgetColour(QColor(0, 0, 0, 0));
        Q_EMIT UpdateWidgetIcon(QString());
        Q_EMIT UpdateWidgetText(QString());
        break;
    }
}

void cUICopyPasteResetManager::TargetClicked(eCopyPasteResetTarget Target, sChannelStripKey Channel)
{
    if (Target <= NO_TARGET || Target >= LOCAL_NUMBER_OF_COPY_PASTE_RESET_TARGETS) {
        DebugErrTrace(TRACE_HERE, "Unkown eCopyPasteResetTarget type: %d", static_cast<int>(Target));
        return;
    }
    if (mPendingTask == NO_TASK)
        return;
    if (mPendingTask == COPY_TASK) {
        mLastCopiedTarget = Target;
        mLastCopiedChannel = Channel;
    }
    Q_EMIT CurrentActiveTarget(Target, Channel);
}
