#pragma once

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/Home/Status.h"

#include <QObject>
#include <QSet>
#include <QString>

class cLinxSystemNode;
class cStatusMessage;
class cSystemNode;

// The lists the views read: each item's properties are its roles.
using StatusModel = QQmlObjectListModel<cStatus>;
using SystemNodeList = QQmlObjectListModel<cSystemNode>;

// One unit, group or port of the system status tree: its status lines, its messages, its child
// nodes and, for an expander with one cascaded behind it, that chained child one indent further
// in. Its display status is the worst state of all of these; the combined status adds the
// chained child's. The lists are the node's own and never delete their items: lines and child
// nodes are Qt children of the node, messages of their lines.
class cSystemNode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString subtitle READ subtitle WRITE setSubtitle NOTIFY subtitleChanged)
    Q_PROPERTY(cStatus::eDeviceStatus displayStatus READ displayStatus NOTIFY combinedStatusChanged)
    Q_PROPERTY(cStatus::eDeviceStatus combinedStatus READ combinedStatus NOTIFY combinedStatusChanged)
    Q_PROPERTY(QQmlObjectListModelBase* statuses READ statusesModel CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase* messages READ messagesModel CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase* children READ childrenModel CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase* flattenedChildren READ flattenedChildrenModel CONSTANT)
    Q_PROPERTY(cSystemNode* chainedChild READ chainedChildNode NOTIFY chainedChildChanged)
    Q_PROPERTY(int depth READ depth WRITE setDepth NOTIFY depthChanged)
    Q_PROPERTY(eTabPosition tabPosition READ tabPosition WRITE setTabPosition NOTIFY tabPositionChanged)
    Q_PROPERTY(eExistance existance READ existance WRITE setExistance NOTIFY existanceChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)

public:
    enum eTabPosition : int
    {
        FirstTab = 0,
        MiddleTab = 1,
        LastTab = 2,
    };
    Q_ENUM(eTabPosition)

    enum eExistance : int
    {
        // Never seen: the node is hidden.
        DoesntExist = 0,
        Exists = 1,
        // Was there and went away: an error until dismissed.
        Existed = 2,
    };
    Q_ENUM(eExistance)

    cSystemNode(const QString& name, const QString& subtitle, QObject* parent);
    ~cSystemNode() override;

    const QString& name() const { return mName; }
    const QString& subtitle() const { return mSubtitle; }
    cStatus::eDeviceStatus displayStatus() const;
    cStatus::eDeviceStatus combinedStatus() const;
    StatusModel* statuses() const { return mStatuses; }
    StatusModel* messages() const { return mMessages; }
    SystemNodeList* children() const { return mChildren; }
    SystemNodeList* flattenedChildren() const { return mFlattenedChildren; }
    cLinxSystemNode* chainedChild() const { return mChainedChild; }
    cLinxSystemNode* chainedParent() const { return mChainedParent; }
    int depth() const { return mDepth; }
    eTabPosition tabPosition() const { return mTabPosition; }
    eExistance existance() const { return mExistance; }
    const QString& description() const { return mDescription; }

    virtual void SetEditorOffline(bool offline);
    virtual bool visible() const { return true; }

    void AddStatus(cStatus* status);
    void RemoveStatus(cStatus* status);
    void AddMessage(cStatus* message);
    void RemoveMessage(cStatus* message);
    void AddChild(cSystemNode* child);
    void AddChainedChild(cLinxSystemNode* child);
    void UpdateFlattenedChildren();

    // Opens the tabs down to the worst node of the list, level by level, passing over nodes in a
    // firmware update; stops at a level with nothing to report.
    static void FocusWorstChild(const SystemNodeList& list);

Q_SIGNALS:
    void nameChanged(QString name);
    void subtitleChanged(QString subtitle);
    void combinedStatusChanged();
    void chainedChildChanged(QQmlObjectListModelBase* list);
    void depthChanged(int depth);
    void tabPositionChanged(cSystemNode::eTabPosition tabPosition);
    void existanceChanged(cSystemNode::eExistance existance);
    void descriptionChanged(QString description);
    void visibleChanged();
    void requestFocus();

public Q_SLOTS:
    void setName(const QString& name);
    void setDepth(int depth);
    void setSubtitle(const QString& subtitle);
    void setTabPosition(cSystemNode::eTabPosition tabPosition);
    // A tapped message leaves the list; one of a status line also returns its side to unknown.
    // Plain lines used as messages are only removed.
    void acknowledgeMessage(cStatus* message);
    void clearMessages();
    void setExistance(cSystemNode::eExistance existance);
    void setDescription(const QString& description);
    void setChainedParent(cLinxSystemNode* parent);

private:
    QQmlObjectListModelBase* statusesModel() const { return mStatuses; }
    QQmlObjectListModelBase* messagesModel() const { return mMessages; }
    QQmlObjectListModelBase* childrenModel() const { return mChildren; }
    QQmlObjectListModelBase* flattenedChildrenModel() const { return mFlattenedChildren; }
    cSystemNode* chainedChildNode() const;

    StatusModel* mStatuses;
    StatusModel* mMessages;
    // Lines taken off the node: their changes bring no messages until they are shown again.
    QSet<const cStatus*> mHiddenStatuses;
    SystemNodeList* mChildren;
    SystemNodeList* mFlattenedChildren;
    cLinxSystemNode* mChainedChild = nullptr;
    cLinxSystemNode* mChainedParent = nullptr;
    QString mName;
    QString mSubtitle;
    int mDepth = 0;
    eTabPosition mTabPosition = MiddleTab;
    eExistance mExistance = Exists;
    QString mDescription;
};

Q_DECLARE_METATYPE(cSystemNode*)
