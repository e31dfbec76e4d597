#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>

// What a touch on a notification popup does: 4 resets the listen selection, 7 and 8 open the
// scenes menu on its "Update" and "Scene Manager" tabs; 0 does nothing.
enum eNotificationTaskType : int
{
    NOTIFICATION_TASK_NONE = 0,
    // The popup widget draws an icon row above the text of a listen popup.
    NOTIFICATION_TASK_ICON_ROW = 4,
    NOTIFICATION_TASK_LISTEN = 4,
    NOTIFICATION_TASK_SCENE_AUTO_UPDATE = 7,
    NOTIFICATION_TASK_SCENE_PREVIEW = 8,
};

// How a notification looks and what a touch on it reports. The default is a plain popup without
// border or icon that ignores touches.
struct sNotificationLookAndFeel
{
    eNotificationTaskType TaskType = NOTIFICATION_TASK_NONE;
    QColor BorderColour = QColor(0, 0, 0, 0);
    QString IconName;
    bool AnimateIcon = false;
    bool Clickable = false;
};

Q_DECLARE_METATYPE(eNotificationTaskType)
Q_DECLARE_METATYPE(sNotificationLookAndFeel)
