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
