#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include "KVNet/Core/DebugTrace.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <vector>

namespace {

// Views and queued connections carry the values in signals.
const int kValueTypeRegistered = qRegisterMetaType<cSceneSafeNode::eSceneSafeOn>("cSceneSafeNode::eSceneSafeOn") +
                                 qRegisterMetaType<NodeList>("NodeList");

std::vector<cSceneSafeChangeWatcher*>& Watchers()
{
    static std::vector<cSceneSafeChangeWatcher*> watchers;
    return watchers;
}

// A recalculation asked for and not yet delivered; a node gone meanwhile reads null.
struct sQueuedRecalculation
{
    QPointer<cSceneSafeNode> mNode;
    int mBit;
};

std::vector<sQueuedRecalculation>& QueuedRecalculations()
{
    static std::vector<sQueuedRecalculation> queued;
    return queued;
}

} // namespace

cSceneSafeChangeWatcher::cSceneSafeChangeWatcher()
{
    Watchers().push_back(this);
}

cSceneSafeChangeWatcher::~cSceneSafeChangeWatcher()
{
    auto& watchers = Watchers();
    watchers.erase(std::remove(watchers.begin(), watchers.end(), this), watchers.end());
}

void cSceneSafeNode::TellWatchers()
{
    // By index: a watcher told may make or end another.
    auto& watchers = Watchers();
    for (size_t i = 0; i < watchers.size(); ++i)
        watchers[i]->NodeChanged();
}

cSceneSafeNode::cSceneSafeNode(QObject* parent) : QObject(parent)
{
    Q_UNUSED(kValueTypeRegistered);
}

cSceneSafeNode::cSceneSafeNode(QString&& name, bool exists, QObject* parent)
    : QObject(parent), mExists(exists), mName(std::move(name)), mOrphan(false)
{
}

cSceneSafeNode::cSceneSafeNode(QString&& name, const NodeList& children, eOrientation orientation, bool exists,
                               QObject* parent)
    : QObject(parent), mExists(exists), mChildren(children), mName(std::move(name)), mOrphan(false)
{
    for (cSceneSafeNode* child : children) {
        if (orientation == Column) {
            if (child->mColumnParent == this)
                continue;
            child->setParent(this);
            child->mColumnParent = this;
        } else if (child->mRowParent != this) {
            child->mRowParent = this;
        }
    }
    queuedInvoke<Existance>(this);
}

cSceneSafeNode::~cSceneSafeNode()
{
    if (mColumnParent)
        mColumnParent->removeChild(this);
    if (mRowParent)
        mRowParent->removeChild(this);
    if (mUniqueTwin)
        Unlink(mUniqueTwin.data(), this);
    for (cSceneSafeNode* twin : qAsConst(mTwins))
        twin->mTwinOf.remove(this);
    const QSet<cSceneSafeNode*> holders = mTwinOf;
    for (cSceneSafeNode* holder : holders)
        holder->mTwins.remove(this);
}

void cSceneSafeNode::Unlink(cSceneSafeNode* holder, cSceneSafeNode* twin)
{
    holder->mTwins.remove(twin);
    twin->mTwinOf.remove(holder);
}

// clang-format off
template <> void cSceneSafeNode::EmitChanged<cSceneSafeNode::RFOn>() { Q_EMIT onRFChanged(mOnRF); }
template <> void cSceneSafeNode::EmitChanged<cSceneSafeNode::GSOn>() { Q_EMIT onGSChanged(mOnGS); }
template <> void cSceneSafeNode::EmitChanged<cSceneSafeNode::UFOn>() { Q_EMIT onUFChanged(mOnUF); }
template <> void cSceneSafeNode::EmitChanged<cSceneSafeNode::RoFOn>() { Q_EMIT onRoFChanged(mOnRoF); }
// clang-format on

template <typename tKind>
void cSceneSafeNode::setOn(eSceneSafeOn on)
{
    if (Value<tKind>() == on)
        return;
    StoreAndPush<tKind>(on, true);
}

template <typename tKind>
void cSceneSafeNode::queuedInvoke(cSceneSafeNode* target)
{
    if ((target->mPendingEvents & tKind::kBit) != 0)
        return;
    target->mPendingEvents |= tKind::kBit;
    QueueRecalculation(target, tKind::kBit);
}

void cSceneSafeNode::QueueRecalculation(cSceneSafeNode* target, int bit)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || target->thread() != application->thread()) {
        QCoreApplication::postEvent(target, new QEvent(EventType(bit)));
        return;
    }
    auto& queued = QueuedRecalculations();
    queued.push_back({target, bit});
    if (queued.size() == 1)
        QMetaObject::invokeMethod(application, &cSceneSafeNode::DeliverQueuedRecalculations, Qt::QueuedConnection);
}

void cSceneSafeNode::DeliverQueuedRecalculations()
{
    // Those asked for while these run wait for the next turn, as posted events would.
    std::vector<sQueuedRecalculation> delivering;
    delivering.swap(QueuedRecalculations());
    for (const sQueuedRecalculation& recalculation : delivering) {
        if (recalculation.mNode.isNull())
            continue;
        QEvent event(EventType(recalculation.mBit));
        QCoreApplication::sendEvent(recalculation.mNode.data(), &event);
    }
}

template void cSceneSafeNode::setOn<cSceneSafeNode::RFOn>(eSceneSafeOn);
template void cSceneSafeNode::setOn<cSceneSafeNode::GSOn>(eSceneSafeOn);
template void cSceneSafeNode::setOn<cSceneSafeNode::UFOn>(eSceneSafeOn);
template void cSceneSafeNode::setOn<cSceneSafeNode::RoFOn>(eSceneSafeOn);
template void cSceneSafeNode::queuedInvoke<cSceneSafeNode::RFOn>(cSceneSafeNode*);
template void cSceneSafeNode::queuedInvoke<cSceneSafeNode::GSOn>(cSceneSafeNode*);
template void cSceneSafeNode::queuedInvoke<cSceneSafeNode::UFOn>(cSceneSafeNode*);
template void cSceneSafeNode::queuedInvoke<cSceneSafeNode::RoFOn>(cSceneSafeNode*);
template void cSceneSafeNode::queuedInvoke<cSceneSafeNode::Existance>(cSceneSafeNode*);

template <typename tKind>
void cSceneSafeNode::StoreAndPush(eSceneSafeOn on, bool pushToChildren)
{
    Value<tKind>() = on;
    TellWatchers();
    EmitChanged<tKind>();
    informTwins<tKind>();
    if (pushToChildren)
        informChildren<tKind>();
    informParents(&cSceneSafeNode::queuedInvoke<tKind>);
}

// A node reached again through a cycle of links already holds the value, which ends the cycle.
template <typename tKind>
void cSceneSafeNode::informTwins()
{
    const eSceneSafeOn on = Value<tKind>();
    // A twin's push may unlink nodes; walk a copy.
    const QSet<cSceneSafeNode*> twins = mTwins;
    for (cSceneSafeNode* twin : twins) {
        if (twin->Value<tKind>() != on)
            twin->StoreAndPush<tKind>(on, true);
    }
    if (mUniqueTwin && mUniqueTwin->Value<tKind>() != on)
        mUniqueTwin->StoreAndPush<tKind>(on, true);
}

// Children that do not exist keep their value, so they read it again when they come back.
template <typename tKind>
void cSceneSafeNode::informChildren()
{
    const eSceneSafeOn on = Value<tKind>();
    for (int i = mChildren.size() - 1; i >= 0; --i) {
        if (i >= mChildren.size())
            continue;
        cSceneSafeNode* child = mChildren[i];
        if (child->mExists && child->Value<tKind>() != on)
            child->StoreAndPush<tKind>(on, true);
    }
}

template <typename tKind>
void cSceneSafeNode::recalculateOn()
{
    mPendingEvents &= ~quint32(tKind::kBit);
    if (mChildren.isEmpty())
        return;
    bool first = true;
    eSceneSafeOn result = Off;
    for (const cSceneSafeNode* child : qAsConst(mChildren)) {
        if (!child->mExists)
            continue;
        const eSceneSafeOn value = const_cast<cSceneSafeNode*>(child)->Value<tKind>();
        if (first) {
            result = value;
            first = false;
        } else {
            result = Append(result, value);
            if (result == Partial)
                break;
        }
    }
    if (result != Value<tKind>())
        StoreAndPush<tKind>(result, false);
}

cSceneSafeNode::eSceneSafeOn cSceneSafeNode::value(eNodeType type) const
{
    switch (type) {
    case GlobalSafe:
        return mOnGS;
    case RecallFilter:
        return mOnRF;
    case UpdateFilter:
        return mOnUF;
    case RoleFilter:
        return mOnRoF;
    }
    return Off;
}

void cSceneSafeNode::toggle(eNodeType type)
{
    switch (type) {
    case GlobalSafe:
        toggleOn<GSOn>();
        break;
    case RecallFilter:
        toggleOn<RFOn>();
        break;
    case UpdateFilter:
        toggleOn<UFOn>();
        break;
    case RoleFilter:
        toggleOn<RoFOn>();
        break;
    }
}

void cSceneSafeNode::setExists(bool exists)
{
    if (exists == mExists)
        return;
    mExists = exists;
    TellWatchers();
    Q_EMIT existsChanged(mExists);
    informTwinsOfExistence();
    const NodeList children = mChildren;
    for (cSceneSafeNode* child : children)
        child->setExists(mExists);
    informParents(&cSceneSafeNode::queuedInvoke<Existance>);
}

void cSceneSafeNode::informTwinsOfExistence()
{
    const QSet<cSceneSafeNode*> twins = mTwins;
    for (cSceneSafeNode* twin : twins) {
        if (twin->mExists == mExists)
            continue;
        twin->mExists = mExists;
        TellWatchers();
        Q_EMIT twin->existsChanged(mExists);
        twin->informTwinsOfExistence();
        const NodeList children = twin->mChildren;
        for (cSceneSafeNode* child : children)
            child->setExists(twin->mExists);
        twin->informParents(&cSceneSafeNode::queuedInvoke<Existance>);
    }
    if (mUniqueTwin)
        mUniqueTwin->setExists(mExists);
}

void cSceneSafeNode::setChildrenExist()
{
    const NodeList children = mChildren;
    for (cSceneSafeNode* child : children)
        child->setExists(mExists);
    informParents(&cSceneSafeNode::queuedInvoke<Existance>);
}

bool cSceneSafeNode::recalculateExists() const
{
    if (mChildren.isEmpty())
        return mExists;
    for (const cSceneSafeNode* child : mChildren) {
        if (child->mExists)
            return true;
    }
    return false;
}

void cSceneSafeNode::childExistsChangedSlot()
{
    mPendingEvents &= ~quint32(Existance::kBit);
    const bool exists = recalculateExists();
    if (exists != mExists) {
        mExists = exists;
        TellWatchers();
        Q_EMIT existsChanged(mExists);
        informParents(&cSceneSafeNode::queuedInvoke<Existance>);
    }
    recalculateOn<RFOn>();
    recalculateOn<GSOn>();
    recalculateOn<UFOn>();
    recalculateOn<RoFOn>();
}

void cSceneSafeNode::addChild(cSceneSafeNode* child)
{
    if (child == nullptr || mChildren.contains(child))
        return;
    mChildren.append(child);
    queuedInvoke<Existance>(this);
    queuedInvoke<RFOn>(this);
    queuedInvoke<GSOn>(this);
    queuedInvoke<UFOn>(this);
    queuedInvoke<RoFOn>(this);
}

void cSceneSafeNode::removeChild(cSceneSafeNode* child)
{
    mChildren.removeAll(child);
    queuedInvoke<Existance>(this);
    queuedInvoke<RFOn>(this);
    queuedInvoke<GSOn>(this);
    queuedInvoke<UFOn>(this);
    queuedInvoke<RoFOn>(this);
}

void cSceneSafeNode::addTwin(cSceneSafeNode* twin)
{
    if (twin == nullptr || twin == this)
        return;
    mTwins.insert(twin);
    twin->mTwinOf.insert(this);
}

void cSceneSafeNode::removeTwin(cSceneSafeNode* twin)
{
    if (twin != nullptr)
        Unlink(this, twin);
}

void cSceneSafeNode::setUniqueTwin(cSceneSafeNode* twin)
{
    if (mUniqueTwin)
        Unlink(mUniqueTwin.data(), this);
    mUniqueTwin = twin;
}

void cSceneSafeNode::adopt()
{
    mOrphan = false;
    if (mUniqueTwin)
        Unlink(mUniqueTwin.data(), this);
    const QSet<cSceneSafeNode*> twins = mTwins;
    for (cSceneSafeNode* twin : twins)
        Unlink(twin, this);
}

void cSceneSafeNode::informParents(tNodeFunction function)
{
    if (mColumnParent)
        (this->*function)(mColumnParent.data());
    if (mRowParent)
        (this->*function)(mRowParent.data());
}

void cSceneSafeNode::customEvent(QEvent* event)
{
    const int bit = event->type() - QEvent::User;
    if (bit != RFOn::kBit && bit != GSOn::kBit && bit != UFOn::kBit && bit != RoFOn::kBit && bit != Existance::kBit)
        return;
    if ((mPendingEvents & quint32(bit)) == 0)
        return;
    switch (bit) {
    case RFOn::kBit:
        recalculateOn<RFOn>();
        break;
    case GSOn::kBit:
        recalculateOn<GSOn>();
        break;
    case UFOn::kBit:
        recalculateOn<UFOn>();
        break;
    case RoFOn::kBit:
        recalculateOn<RoFOn>();
        break;
    default:
        childExistsChangedSlot();
        break;
    }
}

QString cSceneSafeNode::debugInfo() const
{
    const QString column = mColumnParent ? mColumnParent->name() : QString();
    const QString row = mRowParent ? mRowParent->name() : QString();
    if (mChildren.isEmpty())
        return QStringLiteral("%1:\n\tColumnParent: %2\n\tRowParent: %3").arg(mName, column, row);
    QStringList names;
    for (const cSceneSafeNode* child : mChildren)
        names.append(child->name());
    return QStringLiteral("%1:\n\tChildren:\n\t\t%2\n\tColumnParent: %3\n\tRowParent: %4")
        .arg(mName, names.join(QStringLiteral("\n\t\t")), column, row);
}

bool OnToBool(cSceneSafeNode::eSceneSafeOn on)
{
    switch (on) {
    case cSceneSafeNode::On:
        return true;
    case cSceneSafeNode::Off:
        return false;
    case cSceneSafeNode::Partial:
        DebugErrTrace(TRACE_HERE, "Bad conversion from eSceneSafeOn::Partial to Bool");
        return true;
    }
    DebugErrTrace(TRACE_HERE, "Bad conversion from eSceneSafeOn to Bool");
    return true;
}

cSceneSafeNode::eSceneSafeOn BoolToOn(bool on)
{
    return on ? cSceneSafeNode::On : cSceneSafeNode::Off;
}

#include "moc_SceneSafeNode.cpp"
