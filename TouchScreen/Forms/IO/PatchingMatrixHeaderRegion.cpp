#include "TouchScreen/Forms/IO/PatchingMatrixHeaderRegion.h"

#include "TouchScreen/Forms/IO/IOMatrixModels.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

cPatchingMatrixHeaderRegion::cPatchingMatrixHeaderRegion(const QUrl& cellUrl, double cellSize,
                                                         ePatchingMatrixType type, QQuickItem* parent)
    : cSubSurface(cellSize, type, parent)
    , mCellUrl(cellUrl)
{
}

cPatchingMatrixHeaderRegion::~cPatchingMatrixHeaderRegion()
{
    for (QQuickItem* cell : qAsConst(mCellPool))
        cell->deleteLater();
    mCellPool.clear();
}

QString cPatchingMatrixHeaderRegion::SocketLocationSuffix(ePatchingMatrixType type)
{
    switch (type) {
    case PATCHING_MATRIX_INPUT:
        return QStringLiteral(" Inputs");
    case PATCHING_MATRIX_OUTPUT:
    case PATCHING_MATRIX_TIE_LINE:
        return QStringLiteral(" Outputs");
    case PATCHING_MATRIX_VIRTUAL_SOUND_CHECK:
        break;
    }
    return QString();
}

void cPatchingMatrixHeaderRegion::setActive(bool arg)
{
    if (arg == mActive)
        return;
    mActive = arg;
    // A tab shown makes the cells asked for while it was not, whole, for its first frame.
    if (arg)
        MakeWaitingCells();
    Q_EMIT ActiveChanged(arg);
}

void cPatchingMatrixHeaderRegion::setAlternateColour(bool arg)
{
    if (arg == mAlternateColour)
        return;
    mAlternateColour = arg;
    Q_EMIT alternateColourChanged(arg);
}

QQmlContext* cPatchingMatrixHeaderRegion::CellContext() const
{
    return parentItem() != nullptr ? qmlContext(parentItem()) : nullptr;
}

QQmlComponent* cPatchingMatrixHeaderRegion::MakeComponent(const QUrl& url)
{
    QQmlContext* context = CellContext();
    if (context == nullptr)
        return nullptr;
    return IOMatrixModels::MakeComponent(context->engine(), url, this);
}

QQmlComponent* cPatchingMatrixHeaderRegion::PartComponent(const QUrl& source)
{
    QQmlComponent*& component = mPartComponents[source];
    if (component == nullptr)
        component = MakeComponent(source);
    return component;
}

QQuickItem* cPatchingMatrixHeaderRegion::CreateItem(QQmlComponent* component, const tCellProperties& properties)
{
    QQmlContext* context = CellContext();
    if (component == nullptr || context == nullptr || !component->isReady())
        return nullptr;
    QObject* object = component->beginCreate(context);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr) {
        delete object;
        return nullptr;
    }
    item->setParent(this);
    item->setParentItem(this);
    item->setProperty("cellSize", GetCellSize());
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it)
        item->setProperty(it.key(), it.value());
    component->completeCreate();
    return item;
}

QQuickItem* cPatchingMatrixHeaderRegion::CreateCell(const tCellProperties& properties, QQuickItem* parent,
                                                    bool visible)
{
    QQuickItem* cell = nullptr;
    bool fresh = false;
    if (!mCellPool.isEmpty()) {
        cell = mCellPool.takeFirst();
    } else {
        if (mCellComponent == nullptr)
            mCellComponent = MakeComponent(mCellUrl);
        QQmlContext* context = CellContext();
        if (mCellComponent == nullptr || context == nullptr || !mCellComponent->isReady())
            return nullptr;
        QObject* object = mCellComponent->beginCreate(context);
        cell = qobject_cast<QQuickItem*>(object);
        if (cell == nullptr) {
            delete object;
            return nullptr;
        }
        cell->setParent(this);
        cell->setProperty("cellSize", GetCellSize());
        fresh = true;
    }
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it)
        cell->setProperty(it.key(), it.value());
    cell->setVisible(visible);
    cell->setParentItem(parent);
    if (fresh)
        mCellComponent->completeCreate();
    return cell;
}

void cPatchingMatrixHeaderRegion::RequestCell(const tCellProperties& properties, QQuickItem* parent, bool visible,
                                              std::function<void(QQuickItem*)> made)
{
    if (mWaitingCells.empty() && (Active() || !mCellPool.isEmpty())) {
        if (QQuickItem* cell = CreateCell(properties, parent, visible))
            made(cell);
        return;
    }
    sWaitingCell waiting;
    waiting.mProperties = properties;
    waiting.mParent = parent;
    waiting.mVisible = visible;
    const auto backend = properties.constFind("backend");
    if (backend != properties.constEnd() && backend.value().value<QObject*>() != nullptr) {
        waiting.mHasBackend = true;
        waiting.mBackend = backend.value().value<QObject*>();
    }
    waiting.mMade = std::move(made);
    mWaitingCells.push_back(std::move(waiting));
}

void cPatchingMatrixHeaderRegion::MakeWaitingCells()
{
    while (!mWaitingCells.empty()) {
        sWaitingCell next = std::move(mWaitingCells.front());
        mWaitingCells.pop_front();
        // A row deleted since it was asked for would leave the cell pointing at freed memory.
        if (next.mHasBackend && next.mBackend.isNull())
            continue;
        QQuickItem* parent = next.mParent.isNull() ? this : next.mParent.data();
        if (QQuickItem* cell = CreateCell(next.mProperties, parent, next.mVisible))
            next.mMade(cell);
    }
}

void cPatchingMatrixHeaderRegion::ReleaseCells(const QList<QQuickItem*>& cells)
{
    for (QQuickItem* cell : cells) {
        if (cell == nullptr)
            continue;
        cell->setVisible(false);
        cell->setParentItem(this);
        mCellPool.append(cell);
    }
}

#include "moc_PatchingMatrixHeaderRegion.cpp"
