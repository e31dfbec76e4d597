#include "TouchScreen/Forms/IO/PatchingMatrixHeaderCellPart.h"

#include "TouchScreen/Forms/IO/IOMatrixModels.h"
#include "TouchScreen/Forms/IO/PatchingMatrixHeaderRegion.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

cPatchingMatrixHeaderRegion* RegionAbove(QQuickItem* item)
{
    for (QQuickItem* above = item->parentItem(); above != nullptr; above = above->parentItem())
        if (auto* region = qobject_cast<cPatchingMatrixHeaderRegion*>(above))
            return region;
    return nullptr;
}

} // namespace

cPatchingMatrixHeaderCellPart::cPatchingMatrixHeaderCellPart(QQuickItem* parent)
    : QQuickItem(parent)
{
}

cPatchingMatrixHeaderCellPart::~cPatchingMatrixHeaderCellPart() = default;

void cPatchingMatrixHeaderCellPart::setActive(bool arg)
{
    if (arg == mActive)
        return;
    mActive = arg;
    Update();
    Q_EMIT activeChanged(arg);
}

void cPatchingMatrixHeaderCellPart::setSource(const QUrl& arg)
{
    if (arg == mSource)
        return;
    DropItem();
    delete mOwnComponent;
    mSource = arg;
    Update();
    Q_EMIT sourceChanged(arg);
}

void cPatchingMatrixHeaderCellPart::componentComplete()
{
    QQuickItem::componentComplete();
    Update();
}

void cPatchingMatrixHeaderCellPart::Update()
{
    if (!isComponentComplete())
        return;
    const bool wanted = mActive && !mSource.isEmpty();
    if (wanted && mItem == nullptr)
        MakeItem();
    else if (!wanted && mItem != nullptr)
        DropItem();
}

void cPatchingMatrixHeaderCellPart::MakeItem()
{
    QQmlComponent* component = nullptr;
    QQmlContext* context = nullptr;
    if (cPatchingMatrixHeaderRegion* region = RegionAbove(this)) {
        component = region->PartComponent(mSource);
        context = region->CellContext();
    } else {
        if (mOwnComponent.isNull())
            mOwnComponent = IOMatrixModels::MakeComponent(qmlEngine(this), mSource, this);
        component = mOwnComponent;
        context = qmlContext(this);
    }
    QQuickItem* cell = parentItem();
    if (cell == nullptr || component == nullptr || context == nullptr || !component->isReady())
        return;
    QObject* object = component->beginCreate(context);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr) {
        delete object;
        return;
    }
    // Among the cell's own items, drawn where the part stands in them.
    item->setParent(this);
    item->setParentItem(cell);
    item->stackAfter(this);
    if (item->metaObject()->indexOfProperty("cell") >= 0)
        item->setProperty("cell", QVariant::fromValue(cell));
    component->completeCreate();
    mItem = item;
    Q_EMIT itemChanged();
}

void cPatchingMatrixHeaderCellPart::DropItem()
{
    if (mItem == nullptr)
        return;
    // Gone from the scene at once; deleted once the loop turns, as a binding may be running in it.
    mItem->setParentItem(nullptr);
    mItem->deleteLater();
    mItem = nullptr;
    Q_EMIT itemChanged();
}

#include "moc_PatchingMatrixHeaderCellPart.cpp"
