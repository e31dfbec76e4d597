#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/UserPermissions.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QPointer>

class QTimer;
class cChannel;

// The members of the selected mute group: a tab per class of channel a mute group controls and,
// on it, an assignment switch per channel, which adds the channel to the group or takes it out.
// The rows are built once per configuration and follow the selected group by moving their links.
// Before a group is selected the rows are linked to nothing. GUI thread only.
class cMuteGroupsQuickWidget : public cQQuickWidgetWithOwnContext, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(int tabId READ tabId WRITE setTabId NOTIFY tabIdChanged)
    Q_PROPERTY(RoutingModel* routingDataForMuteGroup READ routingDataForMuteGroup NOTIFY routingDataForMuteGroupChanged)
    Q_PROPERTY(bool haveMuteGroupAssignmentPermission READ haveMuteGroupAssignmentPermission NOTIFY
                   haveMuteGroupAssignmentPermissionChanged)

public:
    static constexpr const char* kViewUrl = "qrc:/Setup/MuteGroups/MuteGroups.qml";
    // The permission "Assignment" ("Mute Group Assignments").
    static constexpr eUserPermissions kAssignmentPermission = eUserPermissions(39);
    static constexpr int kClassCount = 7;
    static constexpr UBYTE kHighestMuteGroup = 7;
    // How long a rebuild waits for the system builder before it goes ahead.
    static constexpr int kBuilderWaitLimitMs = 2000;

    cMuteGroupsQuickWidget(const cControlData& controlData, QWidget* parent);
    ~cMuteGroupsQuickWidget() override;

    void Init();
    // 0 to 7; a higher number is traced and ignored.
    void SetMuteGroupNumber(UBYTE group);
    // -1 until a group is selected.
    int GetMuteGroupNumber() const { return mMuteGroup; }
    cChannel* GetMuteGroupChannel() const { return mMuteGroupChannel.data(); }

    int tabId() const { return mTabId; }
    void setTabId(int id);
    RoutingModel* routingDataForMuteGroup() const { return mModels.value(mTabId); }
    RoutingModel* GetModel(int channelClass) const { return mModels.value(channelClass); }
    bool haveMuteGroupAssignmentPermission() const { return mHavePermission; }
    bool IsWaitingForBuilder() const;

Q_SIGNALS:
    void tabIdChanged(int TabId);
    void routingDataForMuteGroupChanged();
    void haveMuteGroupAssignmentPermissionChanged();

public Q_SLOTS:
    void MixerConfigurationChanged(bool ShowRestore);
    void InputConfigurationChanged();
    void Reconstruct();
    void PermissionChanged(bool NewPermission, eUserPermissions Permission);

private:
    void ConstructMuteGroups();
    void CreateMuteGroupAssignmetsData();
    void ConnectSignalSlots();
    void LinkRouting(cChannel* channel, UBYTE flag);
    void ClearSendData();
    void TryRebuild();
    void Rebuild();

    QMap<int, QList<cChannel*>> mChannels;
    QMap<int, RoutingModel*> mModels;
    int mMuteGroup = -1;
    QPointer<cChannel> mMuteGroupChannel;
    int mTabId = 0;
    bool mHavePermission = true;
    bool mInitialised = false;
    QTimer* mBuilderWait = nullptr;
    QElapsedTimer mBuilderWaitStarted;
};
