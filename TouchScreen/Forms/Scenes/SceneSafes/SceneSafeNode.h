#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVector>

// One node of a safes grid: a header, a cell of two leaf headers or a cell that aggregates the
// cells under it. It holds the four tri-state values, its existence, its children, its column and
// row parents and its twins (the cells of other grids that stand for the same setting).
//
// An aggregate's existence and values follow its children: a change of its children queues one
// recalculation through the event loop, so a rebuild that adds many children recalculates once.
class cSceneSafeNode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(bool exists READ exists NOTIFY existsChanged)

public:
    enum eOrientation { Column = 0, Row = 1 };
    enum eTriState { Off = 0, On = 1, Partial = 2 };
    enum eNodeType { GlobalSafe = 0, RecallFilter = 1, UpdateFilter = 2, RoleFilter = 3 };
    static constexpr int kNodeTypes = 4;
    Q_ENUM(eTriState)
    Q_ENUM(eNodeType)

    cSceneSafeNode(QString&& name, bool exists, QObject* parent);
    cSceneSafeNode(QString&& name, const QVector<cSceneSafeNode*>& children, eOrientation orientation,
                   bool exists, QObject* parent);
    ~cSceneSafeNode() override;

    QString name() const { return mName; }
    void SetName(const QString& name);
    bool exists() const { return mExists; }
    void SetExists(bool exists);

    // A leaf takes the value; an aggregate hands it to every existing child below it.
    Q_INVOKABLE void SetState(eNodeType type, eTriState state);
    Q_INVOKABLE eTriState State(eNodeType type) const { return mStates[type]; }

    const QVector<cSceneSafeNode*>& children() const { return mChildren; }
    bool hasChildren() const { return !mChildren.isEmpty(); }
    void addChild(cSceneSafeNode* child);
    void removeChild(cSceneSafeNode* child);

    cSceneSafeNode* columnParentNode() const { return mColumnParent; }
    cSceneSafeNode* rowParentNode() const { return mRowParent; }
    void setColumnParentNode(cSceneSafeNode* parent);
    void setRowParentNode(cSceneSafeNode* parent);

    // Twins: a unique twin stands for the same setting in one other grid; the twin set holds
    // the nodes linked to this one by the pairings that follow the patch.
    cSceneSafeNode* uniqueTwin() const { return mUniqueTwin; }
    void SetUniqueTwin(cSceneSafeNode* twin);
    void AddTwin(cSceneSafeNode* twin);
    const QSet<cSceneSafeNode*>& twins() const { return mTwins; }

    // Clears the removal mark and unlinks the node from every twin.
    void adopt();
    bool IsMarkedForRemoval() const { return mRemovalMark != 0; }
    void MarkForRemoval() { mRemovalMark = 1; }

Q_SIGNALS:
    void nameChanged();
    void existsChanged();
    void stateChanged(int type);

private:
    void QueueRecalculation();
    void Recalculate();
    void SetOwnState(eNodeType type, eTriState state);
    void ParentsRecalculate();
    void Unlink();

    QString mName;
    bool mExists;
    eTriState mStates[kNodeTypes] = {Off, Off, Off, Off};
    QVector<cSceneSafeNode*> mChildren;
    QPointer<cSceneSafeNode> mColumnParent;
    QPointer<cSceneSafeNode> mRowParent;
    QPointer<cSceneSafeNode> mUniqueTwin;
    QSet<cSceneSafeNode*> mTwins;
    bool mRecalculationQueued = false;
    unsigned char mRemovalMark = 0;
};
