#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QSignalMapper;
class QStateMachine;
class QWidget;
class cLayeredWidgetLayout;
class cNotificationPopupWidget;

// The notification popups of one touch-screen window: four persistent popups (low, high, cached
// and momentary priority), each driven by its own state machine, the timed popups of the moment,
// and the net object through which the surface's bank switcher manager shows and hides its hints
// by text code. It follows the holder's popup proxy, so every window shows the same popups.
//
// Widgets are touched on the main thread only; a message from the surface is turned into a queued
// signal on the syscall thread.
class cNotificationPopupManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD kShowSurfaceText = PARAMETER_BASE + 0;
    static constexpr UWORD kHideSurfaceText = PARAMETER_BASE + 1;
    // The surface's "Follow Main Pan" hint is shown for a while rather than until hidden.
    static constexpr int kFollowMainPanPopupId = 777;
    static constexpr int kFollowMainPanPopupMsec = 4000;

    cNotificationPopupManager(eTouchScreenType screenType, cLayeredWidgetLayout* globalLayout);
    ~cNotificationPopupManager() override;

    // Puts the four persistent popups on the window's global layer.
    void AddToGlobalLayer();
    // The cached priority's cache goes back to the default look and no text.
    void ClearNotificationPopupCache(cNotificationPopupProxy::ePopupPriority priority);

    cNotificationPopupWidget* GetPopup(cNotificationPopupProxy::ePopupPriority priority) const;
    // The timed popups on screen, oldest first.
    QList<cNotificationPopupWidget*> GetTimedPopups() const;
    const QList<int>& GetShownSingleInstanceIds() const { return mSingleInstanceIds; }
    QString GetCachedText() const { return mCachedText; }

    void EntrypointMessage(cKVNetMessage& message) override;

Q_SIGNALS:
    void SetLowTextSignal(QString Text);
    void SetHighTextSignal(QString Text);
    void SetCachedTextSignal(QString Text);
    void SetMomentaryTextSignal(QString Text);
    void HideLowMessageSignal();
    void HideHighMessageSignal();
    void HideCachedMessageSignal();
    void HideMomentaryMessageSignal();
    void ShowFromSyscall(QString Text, cNotificationPopupProxy::ePopupPriority PopupPriority);
    void ShowTimedFromSyscall(QString Text, int TimeMsec, int SingleInstancePopupID);
    void HideFromSyscall(cNotificationPopupProxy::ePopupPriority PopupPriority, bool ClearCache = false);
    void StateMachineStartedSignal();

public Q_SLOTS:
    void ShowMessage(QString Text, cNotificationPopupProxy::ePopupPriority PopupPriority,
                     sNotificationLookAndFeel LookAndFeel);
    void ShowMessage(QString Text, cNotificationPopupProxy::ePopupPriority PopupPriority);
    void HideMessage(cNotificationPopupProxy::ePopupPriority PopupPriority, bool ClearCache);
    void HideMessage(cNotificationPopupProxy::ePopupPriority PopupPriority);
    void NewTimedPopup(QString Text, int TimeMsec, int SingleInstancePopupID);
    void PopupMouseReleased(eNotificationTaskType NotificationTask);
    void PopupTransitioningToHidden(int PopupID);
    void CleanUpNotificationPopup(QWidget* Popup);

private:
    struct sPersistentPopup
    {
        // Guarded: the window's layer may take its widgets down before this manager.
        QPointer<cNotificationPopupWidget> mPopup;
        QStateMachine* mMachine = nullptr;
    };

    void BuildStateMachine(sPersistentPopup& popup, void (cNotificationPopupManager::*textSignal)(QString),
                           void (cNotificationPopupManager::*hideSignal)());
    void CreateAssignments();
    void OpenScenesMenu(int screenState);

    eTouchScreenType mScreenType;
    cLayeredWidgetLayout* mGlobalLayout;
    sPersistentPopup mLow;
    sPersistentPopup mHigh;
    sPersistentPopup mCached;
    sPersistentPopup mMomentary;
    sNotificationLookAndFeel mCachedLook;
    QString mCachedText;
    QList<int> mSingleInstanceIds;
    QList<QPointer<cNotificationPopupWidget>> mTimedPopups;
    // Maps the Hidden state of each timed popup to the popup, for its clean-up.
    QSignalMapper* mTimedPopupMapper = nullptr;
};
