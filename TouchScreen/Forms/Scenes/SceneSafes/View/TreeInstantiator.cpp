#include "TouchScreen/Forms/Scenes/SceneSafes/View/TreeInstantiator.h"

#include "QRVQtGUIComponents/ProcessingGraphs/QuickPinchZoom.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneHeaderIndicator.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>
#include <QVariant>
#include <QtDebug>

namespace {

// A header item's indicator, direct children first.
cSceneHeaderIndicator* IndicatorOf(QQuickItem* item)
{
    for (QQuickItem* child : item->childItems())
        if (auto* indicator = qobject_cast<cSceneHeaderIndicator*>(child))
            return indicator;
    return item->findChild<cSceneHeaderIndicator*>();
}

template <typename tValue, typename tSignal>
void Store(cTreeInstantiator* self, tValue& member, const tValue& value, tSignal signal)
{
    if (member == value)
        return;
    member = value;
    (self->*signal)();
}

} // namespace

cTreeInstantiator::cTreeInstantiator(QQuickItem* parent) : QQuickItem(parent)
{
    connect(this, &cTreeInstantiator::rootNodeChanged, this, &cTreeInstantiator::load);
    connect(this, &cTreeInstantiator::componentChanged, this, &cTreeInstantiator::load);
    connect(this, &cTreeInstantiator::parentItemChanged, this, &cTreeInstantiator::load);
    connect(this, &cTreeInstantiator::zoomControllerChanged, this, &cTreeInstantiator::load);
    connect(this, &cTreeInstantiator::onTextureItemChanged, this, &cTreeInstantiator::load);
    connect(this, &cTreeInstantiator::partialTextureItemChanged, this, &cTreeInstantiator::load);
    connect(this, &cTreeInstantiator::offTextureItemChanged, this, &cTreeInstantiator::load);
}

cTreeInstantiator::~cTreeInstantiator() = default;

void cTreeInstantiator::setRootNode(cSceneSafeHeader* node)
{
    if (mRootNode == node)
        return;
    mRootNode = node;
    Q_EMIT rootNodeChanged();
}

void cTreeInstantiator::setParentItem(QQuickItem* item)
{
    if (mParentItem == item)
        return;
    mParentItem = item;
    Q_EMIT parentItemChanged(item);
}

void cTreeInstantiator::setZoomController(cQuickPinchZoom* zoom)
{
    if (mZoomController == zoom)
        return;
    mZoomController = zoom;
    Q_EMIT zoomControllerChanged(zoom);
}

void cTreeInstantiator::setComponent(QQmlComponent* component)
{
    if (mComponent == component)
        return;
    // One made in QML by Qt.createComponent belongs to the script engine, which collects it once
    // no script holds it, and a later load (a new tree, the items made late) would find none.
    // A parent keeps it.
    if (component != nullptr && component->parent() == nullptr)
        component->setParent(this);
    mComponent = component;
    Q_EMIT componentChanged(component);
}

void cTreeInstantiator::setNodeType(cSceneSafeNode::eNodeType type)
{
    Store(this, mNodeType, type, &cTreeInstantiator::nodeTypeChanged);
}

void cTreeInstantiator::setOrientation(cSceneSafeNode::eOrientation orientation)
{
    Store(this, mOrientation, orientation, &cTreeInstantiator::orientationChanged);
}

void cTreeInstantiator::setOnTextureItem(QQuickItem* item)
{
    if (mOnTextureItem == item)
        return;
    mOnTextureItem = item;
    Q_EMIT onTextureItemChanged(item);
}

void cTreeInstantiator::setPartialTextureItem(QQuickItem* item)
{
    if (mPartialTextureItem == item)
        return;
    mPartialTextureItem = item;
    Q_EMIT partialTextureItemChanged(item);
}

void cTreeInstantiator::setOffTextureItem(QQuickItem* item)
{
    if (mOffTextureItem == item)
        return;
    mOffTextureItem = item;
    Q_EMIT offTextureItemChanged(item);
}

void cTreeInstantiator::load()
{
    if (mRootNode == nullptr || mComponent == nullptr || mParentItem == nullptr || mZoomController == nullptr
        || mOnTextureItem == nullptr || mPartialTextureItem == nullptr || mOffTextureItem == nullptr)
        return;
    if (mComponent->isError())
        qCritical().noquote() << mComponent->errorString();

    mRemovalCandidates = mItems.keys().toVector();
    const bool wasWaiting = HasWaitingItems();
    mWaiting.clear();
    int leaves = 0;
    InstantiateChildren(mRootNode.data(), leaves, 0);
    for (const cSceneSafeHeader* header : qAsConst(mRemovalCandidates)) {
        if (QQuickItem* item = mItems.take(header).data())
            item->deleteLater();
    }
    mRemovalCandidates.clear();
    if (HasWaitingItems() && !wasWaiting)
        QTimer::singleShot(0, this, &cTreeInstantiator::MakeWaitingItems);
}

void cTreeInstantiator::MakeWaitingItems()
{
    if (mMakingWaitingItems || !HasWaitingItems())
        return;
    // The view may have dropped its scene since.
    QQmlContext* context = qmlContext(this);
    if (context == nullptr || !context->isValid() || mComponent == nullptr || mParentItem == nullptr) {
        mWaiting.clear();
        return;
    }
    mMakingWaitingItems = true;
    const auto waiting = mWaiting;
    mWaiting.clear();
    for (const auto& entry : waiting) {
        int leaves = 0;
        if (cSceneSafeHeader* header = entry.first.data())
            InstantiateChild(header, leaves, entry.second);
    }
    mMakingWaitingItems = false;
}

void cTreeInstantiator::InstantiateChildren(cSceneSafeHeader* header, int& leaves, int depth)
{
    for (cSceneSafeHeader* child : header->childHeaders()) {
        if (child != nullptr)
            InstantiateChild(child, leaves, depth);
    }
}

void cTreeInstantiator::InstantiateChild(cSceneSafeHeader* header, int& leaves, int depth)
{
    if (!header->isHeader())
        return;
    QQuickItem* item = mItems.value(header).data();
    const bool isNew = item == nullptr;
    if (isNew && !mMakingWaitingItems && !header->visible()) {
        // Hidden, so is everything under it: the whole subtree waits.
        mWaiting.append({header, depth});
        return;
    }
    QQmlContext* context = qmlContext(this);
    if (isNew) {
        QObject* created = context != nullptr ? mComponent->beginCreate(context) : nullptr;
        item = qobject_cast<QQuickItem*>(created);
        if (item == nullptr) {
            delete created;
            if (context == nullptr)
                qCritical() << "A header tree's items need the instantiator's QML context";
            return;
        }
    } else {
        mRemovalCandidates.removeAll(header);
        if (cSceneHeaderIndicator* old = IndicatorOf(item))
            old->deleteLater();
    }
    item->setProperty("depth", depth);
    item->setZ(depth + 1);
    item->setProperty("backend", QVariant::fromValue(header));
    item->setProperty("zoomController", QVariant::fromValue(mZoomController.data()));
    item->setParent(mParentItem.data());
    item->setParentItem(mParentItem.data());
    if (isNew)
        mComponent->completeCreate();
    new cSceneHeaderIndicator(mOnTextureItem.data(), mPartialTextureItem.data(), mOffTextureItem.data(), header, depth,
                              mOrientation, mNodeType, mZoomController.data(), item);
    if (isNew) {
        mItems.insert(header, item);
        // Folding moves the headers: those still waiting get their items first, hidden, so
        // they come in as the others do.
        if (header->hasChildren())
            connect(header, &cSceneSafeHeader::foldedChanged, this, &cTreeInstantiator::MakeWaitingItems);
    }
    if (header->hasChildren())
        InstantiateChildren(header, leaves, depth + 1);
    else
        ++leaves;
}

#include "moc_TreeInstantiator.cpp"
