#pragma once

#include "QRVCommon/TouchScreen/UIManagers/NotificationLookAndFeel.h"

#include <QObject>
#include <QString>

// The one hub on which any client or form asks for a notification popup without knowing the
// screens: every screen's popup manager listens to it, so every screen shows the same popups.
// Emitted from the main or the syscall thread; the managers get syscall emissions queued.
class cNotificationPopupProxy : public QObject
{
    Q_OBJECT

public:
    enum ePopupPriority : int
    {
        POPUP_PRIORITY_LOW = 0,
        // Kept while hidden, and shown again when its owner asks.
        POPUP_PRIORITY_CACHED = 1,
        POPUP_PRIORITY_HIGH = 2,
        // Stays until hidden or replaced.
        POPUP_PRIORITY_MOMENTARY = 3,
    };
    Q_ENUM(ePopupPriority)

    explicit cNotificationPopupProxy(QObject* parent = nullptr);

Q_SIGNALS:
    // Ids above 0 are shown once at a time; 0 and below always make a popup.
    void NewTimedPopup(QString Text, int TimeMsec = 2000, int SingleInstancePopupID = 0);
    void ShowMessageSignal(QString Message, cNotificationPopupProxy::ePopupPriority PopupPriority,
                           sNotificationLookAndFeel LookAndFeel = sNotificationLookAndFeel());
    void HideMessageSignal(cNotificationPopupProxy::ePopupPriority PopupPriority, bool ClearCache = false);
};

Q_DECLARE_METATYPE(cNotificationPopupProxy::ePopupPriority)
