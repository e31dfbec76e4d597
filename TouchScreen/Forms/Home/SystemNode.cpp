#include "TouchScreen/Forms/Home/SystemNode.h"

#include "KVNet/Core/DebugTrace.h"
#include "TouchScreen/Forms/Home/LinxSystemNode.h"
#include "TouchScreen/Forms/Home/StatusMessage.h"

#include <algorithm>

cSystemNode::cSystemNode(const QString& name, const QString& subtitle, QObject* parent)
    : QObject(parent)
    , mStatuses(new StatusModel)
    , mMessages(new StatusModel)
    , mChildren(new SystemNodeList)
    , mFlattenedChildren(new SystemNodeList)
    , mName(name)
    , mSubtitle(subtitle)
{
}

cSystemNode::~cSystemNode()
{
    // The lists go first, so that no list watches an item that is being destroyed with the node.
    delete mFlattenedChildren;
    delete mChildren;
    delete mMessages;
    delete mStatuses;
}

cStatus::eDeviceStatus cSystemNode::displayStatus() const
{
    if (mExistance == DoesntExist)
        return cStatus::DEVICE_OK;
    if (mExistance == Existed)
        return cStatus::DEVICE_ERROR;
    cStatus::eDeviceStatus worst = cStatus::DEVICE_OK;
    const auto raise = [&worst](cStatus::eDeviceStatus state) { worst = std::max(worst, state); };
    for (int i = 0; i < mStatuses->size(); ++i)
        raise(mStatuses->at(i)->status());
    for (int i = 0; i < mMessages->size(); ++i)
        raise(mMessages->at(i)->status());
    for (int i = 0; i < mChildren->size(); ++i)
        raise(mChildren->at(i)->combinedStatus());
    return worst;
}

cStatus::eDeviceStatus cSystemNode::combinedStatus() const
{
    const cStatus::eDeviceStatus own = displayStatus();
    if (mChainedChild == nullptr)
        return own;
    return std::max(own, static_cast<const cSystemNode*>(mChainedChild)->combinedStatus());
}

cSystemNode* cSystemNode::chainedChildNode() const
{
    return mChainedChild;
}

void cSystemNode::setName(const QString& name)
{
    if (name == mName)
        return;
    mName = name;
    Q_EMIT nameChanged(mName);
}

void cSystemNode::setSubtitle(const QString& subtitle)
{
    if (subtitle == mSubtitle)
        return;
    mSubtitle = subtitle;
    Q_EMIT subtitleChanged(mSubtitle);
}

void cSystemNode::setDescription(const QString& description)
{
    if (description == mDescription)
        return;
    mDescription = description;
    Q_EMIT descriptionChanged(mDescription);
}

void cSystemNode::setTabPosition(eTabPosition tabPosition)
{
    if (tabPosition == mTabPosition)
        return;
    mTabPosition = tabPosition;
    Q_EMIT tabPositionChanged(mTabPosition);
}

void cSystemNode::setExistance(eExistance existance)
{
    if (existance == mExistance)
        return;
    mExistance = existance;
    Q_EMIT existanceChanged(mExistance);
}

void cSystemNode::setDepth(int depth)
{
    if (depth == mDepth)
        return;
    mDepth = depth;
    for (int i = 0; i < mChildren->size(); ++i)
        mChildren->at(i)->setDepth(depth + 1);
    Q_EMIT depthChanged(mDepth);
}

void cSystemNode::setChainedParent(cLinxSystemNode* parent)
{
    mChainedParent = parent;
}

void cSystemNode::AddStatus(cStatus* status)
{
    if (status == nullptr || mStatuses->contains(status))
        return;
    mStatuses->append(status);
    mHiddenStatuses.remove(status);
    connect(status, &cStatus::statusChanged, this, &cSystemNode::combinedStatusChanged);
    Q_EMIT combinedStatusChanged();
}

void cSystemNode::RemoveStatus(cStatus* status)
{
    if (status == nullptr || !mStatuses->contains(status))
        return;
    mStatuses->remove(status);
    mHiddenStatuses.insert(status);
    disconnect(status, &cStatus::statusChanged, this, &cSystemNode::combinedStatusChanged);
    // A hidden line says nothing: what it said while shown goes with it.
    for (bool sideB : {false, true}) {
        RemoveMessage(status->GetBadMessage(sideB));
        RemoveMessage(status->GetGoodMessage(sideB));
    }
    Q_EMIT combinedStatusChanged();
}

void cSystemNode::AddMessage(cStatus* message)
{
    if (message == nullptr || mMessages->contains(message))
        return;
    // A line taken off the node (a live unit's line while the editor is offline) follows its
    // reports without news: its changes are no fresh errors.
    const auto* owned = qobject_cast<cStatusMessage*>(message);
    if (owned != nullptr && mHiddenStatuses.contains(owned->GetOwner()))
        return;
    const cStatus::eDeviceStatus before = combinedStatus();
    mMessages->append(message);
    if (combinedStatus() != before)
        Q_EMIT combinedStatusChanged();
}

void cSystemNode::RemoveMessage(cStatus* message)
{
    if (message == nullptr || !mMessages->contains(message))
        return;
    const cStatus::eDeviceStatus before = combinedStatus();
    mMessages->remove(message);
    // A notification of the event log belongs to no line and is never shown again: it goes, so a
    // long-running desk does not keep every notification it ever had.
    auto* owned = qobject_cast<cStatusMessage*>(message);
    if (owned != nullptr && owned->GetOwner() == nullptr)
        owned->deleteLater();
    if (combinedStatus() != before)
        Q_EMIT combinedStatusChanged();
}

void cSystemNode::clearMessages()
{
    while (!mMessages->isEmpty())
        RemoveMessage(mMessages->at(mMessages->size() - 1));
}

void cSystemNode::acknowledgeMessage(cStatus* message)
{
    if (message == nullptr)
        return;
    RemoveMessage(message);
    if (auto* owned = qobject_cast<cStatusMessage*>(message))
        owned->dismiss();
    Q_EMIT combinedStatusChanged();
}

void cSystemNode::AddChild(cSystemNode* child)
{
    if (child == nullptr || mChildren->contains(child))
        return;
    mChildren->append(child);
    const int last = mChildren->size() - 1;
    for (int i = 0; i <= last; ++i)
        mChildren->at(i)->setTabPosition(i == last ? LastTab : i == 0 ? FirstTab : MiddleTab);
    connect(child, &cSystemNode::visibleChanged, this, &cSystemNode::visibleChanged);
    connect(child, &cSystemNode::combinedStatusChanged, this, &cSystemNode::combinedStatusChanged);
    UpdateFlattenedChildren();
}

void cSystemNode::AddChainedChild(cLinxSystemNode* child)
{
    if (child == nullptr || mChainedChild != nullptr) {
        DebugErrTrace(TRACE_HERE, "A node takes one chained child, once");
        return;
    }
    child->setParent(this);
    child->setChainedParent(qobject_cast<cLinxSystemNode*>(this));
    child->UpdateStatuses();
    child->setDepth(mDepth + 1);
    child->setTabPosition(LastTab);
    mChainedChild = child;
    connect(child, &cSystemNode::combinedStatusChanged, this, &cSystemNode::combinedStatusChanged);
    UpdateFlattenedChildren();
}

void cSystemNode::UpdateFlattenedChildren()
{
    mFlattenedChildren->clear();
    for (int i = 0; i < mChildren->size(); ++i) {
        cSystemNode* child = mChildren->at(i);
        mFlattenedChildren->append(child);
        if (cLinxSystemNode* chained = child->chainedChild())
            mFlattenedChildren->append(chained);
    }
    Q_EMIT visibleChanged();
}

void cSystemNode::SetEditorOffline(bool offline)
{
    for (int i = 0; i < mChildren->size(); ++i)
        mChildren->at(i)->SetEditorOffline(offline);
    if (mChainedChild != nullptr)
        static_cast<cSystemNode*>(mChainedChild)->SetEditorOffline(offline);
}

void cSystemNode::FocusWorstChild(const SystemNodeList& list)
{
    const SystemNodeList* level = &list;
    while (!level->isEmpty()) {
        cSystemNode* candidate = level->at(0);
        for (int i = 0; i < level->size(); ++i) {
            cSystemNode* node = level->at(i);
            const cStatus::eDeviceStatus state = node->combinedStatus();
            if (state == cStatus::DEVICE_UPDATING)
                continue;
            if (state > candidate->combinedStatus())
                candidate = node;
            if (candidate->combinedStatus() == cStatus::DEVICE_ERROR)
                break;
        }
        cSystemNode* chained = candidate->chainedChild();
        if (chained != nullptr && chained->combinedStatus() >= candidate->combinedStatus())
            candidate = chained;
        if (candidate->combinedStatus() < cStatus::DEVICE_INFORMATION)
            return;
        DebugTrace(TRACE_HERE, "WorstSoFar is %s %s", candidate->name().toUtf8().constData(),
                   candidate->subtitle().toUtf8().constData());
        Q_EMIT candidate->requestFocus();
        level = candidate->children();
    }
}

#include "moc_SystemNode.cpp"
