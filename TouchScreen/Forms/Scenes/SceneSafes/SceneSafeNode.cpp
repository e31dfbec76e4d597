#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QMetaObject>

cSceneSafeNode::cSceneSafeNode(QString&& name, bool exists, QObject* parent)
    : QObject(parent), mName(std::move(name)), mExists(exists)
{
}

cSceneSafeNode::cSceneSafeNode(QString&& name, const QVector<cSceneSafeNode*>& children,
                               eOrientation orientation, bool exists, QObject* parent)
    : QObject(parent), mName(std::move(name)), mExists(exists)
{
    for (cSceneSafeNode* child : children) {
        if (orientation == Column) {
            child->setParent(this);
            child->setColumnParentNode(this);
        } else {
            child->setRowParentNode(this);
        }
        if (!mChildren.contains(child))
            mChildren.append(child);
    }
    QueueRecalculation();
}

cSceneSafeNode::~cSceneSafeNode()
{
    Unlink();
}

void cSceneSafeNode::Unlink()
{
    if (mColumnParent)
        mColumnParent->removeChild(this);
    if (mRowParent)
        mRowParent->removeChild(this);
    if (mUniqueTwin && mUniqueTwin->mUniqueTwin == this)
        mUniqueTwin->mUniqueTwin = nullptr;
    for (cSceneSafeNode* twin : qAsConst(mTwins))
        twin->mTwins.remove(this);
    mTwins.clear();
    for (cSceneSafeNode* child : qAsConst(mChildren)) {
        if (child->mColumnParent == this)
            child->mColumnParent = nullptr;
        if (child->mRowParent == this)
            child->mRowParent = nullptr;
    }
}

void cSceneSafeNode::SetName(const QString& name)
{
    if (name == mName)
        return;
    mName = name;
    Q_EMIT nameChanged();
}

void cSceneSafeNode::SetExists(bool exists)
{
    if (exists == mExists)
        return;
    mExists = exists;
    Q_EMIT existsChanged();
    ParentsRecalculate();
}

void cSceneSafeNode::SetState(eNodeType type, eTriState state)
{
    if (mChildren.isEmpty()) {
        SetOwnState(type, state);
        ParentsRecalculate();
        return;
    }
    for (cSceneSafeNode* child : qAsConst(mChildren)) {
        if (child->mExists)
            child->SetState(type, state);
    }
}

void cSceneSafeNode::SetOwnState(eNodeType type, eTriState state)
{
    if (mStates[type] == state)
        return;
    mStates[type] = state;
    Q_EMIT stateChanged(type);
}

void cSceneSafeNode::addChild(cSceneSafeNode* child)
{
    if (child == nullptr || mChildren.contains(child))
        return;
    mChildren.append(child);
    QueueRecalculation();
}

void cSceneSafeNode::removeChild(cSceneSafeNode* child)
{
    if (mChildren.removeOne(child))
        QueueRecalculation();
}

void cSceneSafeNode::setColumnParentNode(cSceneSafeNode* parent)
{
    if (mColumnParent != parent)
        mColumnParent = parent;
}

void cSceneSafeNode::setRowParentNode(cSceneSafeNode* parent)
{
    if (mRowParent != parent)
        mRowParent = parent;
}

void cSceneSafeNode::SetUniqueTwin(cSceneSafeNode* twin)
{
    mUniqueTwin = twin;
    if (twin != nullptr)
        twin->mUniqueTwin = this;
}

void cSceneSafeNode::AddTwin(cSceneSafeNode* twin)
{
    if (twin == nullptr || twin == this)
        return;
    mTwins.insert(twin);
    twin->mTwins.insert(this);
}

void cSceneSafeNode::adopt()
{
    mRemovalMark = 0;
    if (mUniqueTwin) {
        if (mUniqueTwin->mUniqueTwin == this)
            mUniqueTwin->mUniqueTwin = nullptr;
        mUniqueTwin = nullptr;
    }
    for (cSceneSafeNode* twin : qAsConst(mTwins))
        twin->mTwins.remove(this);
    mTwins.clear();
}

void cSceneSafeNode::ParentsRecalculate()
{
    if (mColumnParent)
        mColumnParent->QueueRecalculation();
    if (mRowParent)
        mRowParent->QueueRecalculation();
}

void cSceneSafeNode::QueueRecalculation()
{
    if (mRecalculationQueued)
        return;
    mRecalculationQueued = true;
    QMetaObject::invokeMethod(this, [this] { Recalculate(); }, Qt::QueuedConnection);
}

void cSceneSafeNode::Recalculate()
{
    mRecalculationQueued = false;
    if (mChildren.isEmpty())
        return;
    bool anyExists = false;
    for (int type = 0; type < kNodeTypes; ++type) {
        bool anyOn = false;
        bool anyOff = false;
        for (const cSceneSafeNode* child : qAsConst(mChildren)) {
            if (!child->mExists)
                continue;
            anyExists = true;
            const eTriState state = child->mStates[type];
            anyOn |= state != Off;
            anyOff |= state != On;
        }
        SetOwnState(static_cast<eNodeType>(type), anyOn && anyOff ? Partial : (anyOn ? On : Off));
    }
    const bool existed = mExists;
    mExists = anyExists;
    if (existed != mExists)
        Q_EMIT existsChanged();
    ParentsRecalculate();
}

#include "moc_SceneSafeNode.cpp"
