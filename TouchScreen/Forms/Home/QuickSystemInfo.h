#pragma once

#include "QRVCommon/TouchScreen/EventLogs/EventLogSources.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "TouchScreen/Forms/Home/HomeClock.h"
#include "TouchScreen/Forms/Home/SystemNode.h"

#include <QList>
#include <QString>
#include <QTimer>

class cKorvoSystemNode;
class cNonLinxSystemNode;
class cTouchScreenQSnakeStatusManager;
class cSurfaceSystemNode;
class QHideEvent;
class QShowEvent;

// The QML back end of the Home screen's system information: it builds the status tree of the
// rack and the surface with their expander links and option card ports, hides the live link and
// power lines while the editor is not connected to a live unit, turns the event logs' news and
// errors into messages and error lines, raises the notification indicator from the tree's worst
// state, and offers the view the firmware, user, role, last show and scene and a clock.
class cQuickSystemInfo : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModelBase* model READ modelList CONSTANT)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion CONSTANT)
    Q_PROPERTY(QString currentUser READ currentUser NOTIFY currentUserChanged)
    Q_PROPERTY(bool userRoleSet READ userRoleSet NOTIFY userRoleSetChanged)
    Q_PROPERTY(QString currentRole READ currentRole NOTIFY currentRoleChanged)
    Q_PROPERTY(QString lastShow READ lastShow NOTIFY lastShowChanged)
    Q_PROPERTY(QString lastScene READ lastScene NOTIFY lastSceneChanged)
    Q_PROPERTY(bool visible READ isShowing NOTIFY visibleChanged)
    Q_PROPERTY(QString systemTime READ systemTime NOTIFY systemTimeChanged)

public:
    static constexpr const char* kSource = "qrc:/Home/SystemInfoPanel.qml";

    // The expander status models the tree follows: the rack's and the surface's links and their
    // option card ports (rack ports 1 to 3, surface ports 4 and 5); any may be missing.
    struct sExpanderManagers
    {
        cTouchScreenQSnakeStatusManager* mRack = nullptr;
        cTouchScreenQSnakeStatusManager* mSurface = nullptr;
        QList<cTouchScreenQSnakeStatusManager*> mRackPorts;
        QList<cTouchScreenQSnakeStatusManager*> mSurfacePorts;
    };
    // The UI manager holder's.
    static sExpanderManagers HolderExpanderManagers();

    explicit cQuickSystemInfo(QWidget* parent);
    cQuickSystemInfo(QWidget* parent, const sExpanderManagers& managers);
    ~cQuickSystemInfo() override;

    SystemNodeList* model() const { return mModel; }
    cKorvoSystemNode* GetRackNode() const { return mRackNode; }
    cSurfaceSystemNode* GetSurfaceNode() const { return mSurfaceNode; }

    static QString firmwareVersion();
    QString currentUser() const;
    bool userRoleSet() const;
    QString currentRole() const;
    QString lastShow() const;
    QString lastScene() const;
    bool isShowing() const { return mVisible; }
    QString systemTime() const;
    bool IsClockRunning() const { return mClock.isActive(); }
    int ClockIntervalMs() const { return mClock.interval(); }
    bool IsClockRepeating() const { return !mClock.isSingleShot(); }

    void ShowProblemDeviceStatusPanel();
    void NotificationReported(eEventLogSources source, const QString& text, eScreenState target);
    void ErrorReported(eEventLogSources source);
    void ClearErrorNotifications();

Q_SIGNALS:
    void userRoleSetChanged();
    void currentRoleChanged();
    void currentUserChanged();
    void lastShowChanged(QString lastShow);
    void lastSceneChanged(QString lastScene);
    void powerDownButtonPressed();
    void lockSurfaceButtonPressed();
    void usersButtonPressed();
    void NotificationClicked(eScreenState state);
    void visibleChanged(bool visible);
    void systemTimeChanged(QString systemTime);

public Q_SLOTS:
    void statusClicked(cStatus* status);
    void StatusChanged();
    void UpdateTime();
    void HideIfOffline();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QQmlObjectListModelBase* modelList() const { return mModel; }
    void BuildTree(const sExpanderManagers& managers);
    void ConnectManagers();
    // The rack's logs go to the rack node, every other one to the surface node; null past the
    // last source, with a trace.
    cNonLinxSystemNode* NodeOfSource(eEventLogSources source) const;

    // How far the rack's clock is ahead of this one, in milliseconds; 0 without the rack's clock.
    qint64 RackClockOffsetMs() const;

    // Fires once, when the shown second ends.
    QTimer mClock;
    cHomeClock mHomeClock;
    SystemNodeList* mModel;
    cKorvoSystemNode* mRackNode = nullptr;
    cSurfaceSystemNode* mSurfaceNode = nullptr;
    bool mVisible = false;
    // Null until a recall is reported.
    QString mLastScene;
    // The scene recalled last before this start, as kept; empty for none.
    QString mKeptLastScene;
};
