#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneSafeItem.h"

#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SafesGridPicture.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneSafesScene.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QTouchEvent>

#include <cmath>

namespace {

bool IsShown(const cSceneSafeCell* cell)
{
    // The all cell has no headers and no place in the grid.
    return cell != nullptr && !cell->isAllNode() && cell->columnHeader() != nullptr && cell->rowHeader() != nullptr
           && cell->rowVisible() && cell->columnVisible();
}

} // namespace

cSceneSafeItem::cSceneSafeItem(QQuickItem* parent) : QQuickFramebufferObject(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setFlag(QQuickItem::ItemHasContents);
    setAntialiasing(true);
}

void cSceneSafeItem::setZoom(float zoom)
{
    if (double(zoom) == mZoom)
        return;
    mZoom = double(zoom);
    update();
    Q_EMIT zoomChanged(mZoom);
}

void cSceneSafeItem::setModel(cSafesModel* model)
{
    if (model == mModel)
        return;
    if (mModel != nullptr)
        disconnect(mModel, nullptr, this, nullptr);
    mModel = model;
    if (model != nullptr) {
        for (cSceneSafeNode* root : {model->columns(), model->rows()})
            if (auto* header = qobject_cast<cSceneSafeHeader*>(root))
                connect(header, &cSceneSafeHeader::rowCountChanged, this, &QQuickItem::update, Qt::UniqueConnection);
        ConnectHeaderTree(qobject_cast<cSceneSafeHeader*>(model->columns()));
        ConnectHeaderTree(qobject_cast<cSceneSafeHeader*>(model->rows()));
        connect(model, &cSafesModel::cellsChanged, this, &cSceneSafeItem::UpdateOnConnections);
    }
    UpdateOnConnections();
    Q_EMIT modelChanged(model);
    update();
}

void cSceneSafeItem::ConnectHeaderTree(cSceneSafeHeader* header)
{
    if (header == nullptr)
        return;
    connect(header, &cSceneSafeHeader::updateGUI, this, &QQuickItem::update, Qt::UniqueConnection);
    if (!header->hasChildren())
        return;
    for (cSceneSafeHeader* child : header->childHeaders())
        ConnectHeaderTree(child);
}

void cSceneSafeItem::UpdateOnConnections()
{
    if (!mNodeTypeSet || mModel == nullptr)
        return;
    // A rebuild can bring headers the grid has not seen (a new channel's): their folds move cells
    // too, so they are followed as the first ones were.
    ConnectHeaderTree(qobject_cast<cSceneSafeHeader*>(mModel->columns()));
    ConnectHeaderTree(qobject_cast<cSceneSafeHeader*>(mModel->rows()));
}

void cSceneSafeItem::NodeChanged()
{
    // Any node of any grid and kind: a repaint for another's change draws the same picture again,
    // and only the shown tab's item repaints at once.
    if (!mNodeTypeSet || mModel == nullptr)
        return;
    if (!isVisible()) {
        mChangedWhileHidden = true;
        return;
    }
    update();
}

void cSceneSafeItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickFramebufferObject::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue && mChangedWhileHidden) {
        mChangedWhileHidden = false;
        update();
    }
}

void cSceneSafeItem::setNodeType(cSceneSafeNode::eNodeType type)
{
    // The first setting goes through, GlobalSafe too, so the view hears of it.
    if (type == mNodeType && mNodeTypeSet)
        return;
    mNodeTypeSet = true;
    mNodeType = type;
    UpdateOnConnections();
    Q_EMIT nodeTypeChanged();
    update();
}

QQuickFramebufferObject::Renderer* cSceneSafeItem::createRenderer() const
{
    auto* scene = new cSceneSafesScene(mNodeType);
    scene->SetContext(window() != nullptr ? window()->openglContext() : nullptr);
    scene->initialise();
    return scene;
}

QSGNode* cSceneSafeItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data)
{
    QQuickWindow* view = window();
    if (view != nullptr && view->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        return UpdateSoftwareNode(node);
    return QQuickFramebufferObject::updatePaintNode(node, data);
}

QSGNode* cSceneSafeItem::UpdateSoftwareNode(QSGNode* node)
{
    const QSize size(qMax(1, int(width())), qMax(1, int(height())));
    auto* image = static_cast<QSGImageNode*>(node);
    if (image == nullptr) {
        image = window()->createImageNode();
        image->setOwnsTexture(true);
    }
    sSafesGridFrame frame;
    cSceneSafesScene::CollectCells(mModel, cSceneSafesScene::SetStateFunction(mNodeType), frame);
    const double side = cIOScreenCellSize::mIOScreenCellSize * mZoom;
    image->setTexture(window()->createTextureFromImage(PaintSafesGrid(frame, mNodeType, side, size)));
    image->setRect(QRectF(0, 0, size.width(), size.height()));
    return image;
}

cSceneSafeCell* cSceneSafeItem::FindCell(const QPoint& place) const
{
    if (mModel == nullptr)
        return nullptr;
    const CellModel cells = mModel->cells();
    for (cSceneSafeCell* cell : cells)
        if (IsShown(cell) && cell->columnHeader()->offset() == place.x() && cell->rowHeader()->offset() == place.y())
            return cell;
    return nullptr;
}

QPoint cSceneSafeItem::MapPointToCoord(const QPointF& position) const
{
    const double side = cIOScreenCellSize::mIOScreenCellSize * mZoom;
    if (side <= 0.0)
        return QPoint(-1, -1);
    return QPoint(int(std::floor(position.x() / side)), int(std::floor(position.y() / side)));
}

void cSceneSafeItem::ToggleCell(cSceneSafeCell* cell)
{
    if (cell == nullptr)
        return;
    switch (mNodeType) {
    case cSceneSafeNode::GlobalSafe:
        cell->toggleOn<cSceneSafeNode::GSOn>();
        break;
    case cSceneSafeNode::RecallFilter:
        cell->toggleOn<cSceneSafeNode::RFOn>();
        break;
    case cSceneSafeNode::UpdateFilter:
        cell->toggleOn<cSceneSafeNode::UFOn>();
        break;
    case cSceneSafeNode::RoleFilter:
        cell->toggleOn<cSceneSafeNode::RoFOn>();
        break;
    }
}

void cSceneSafeItem::ToggleAt(const QPointF& position)
{
    const QPoint place = MapPointToCoord(position);
    if (place.x() < 0 || place.y() < 0)
        return;
    ToggleCell(FindCell(place));
}

void cSceneSafeItem::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    mPressPosition = event->screenPos().toPoint();
}

void cSceneSafeItem::mouseReleaseEvent(QMouseEvent* event)
{
    if ((event->screenPos().toPoint() - mPressPosition).manhattanLength() > kTapDistance)
        return;
    ToggleAt(QPointF(event->localPos().toPoint()));
}

void cSceneSafeItem::touchEvent(QTouchEvent* event)
{
    if (event->type() != QEvent::TouchEnd || event->touchPoints().isEmpty())
        return;
    ToggleAt(event->touchPoints().constFirst().pos());
}

#include "moc_SceneSafeItem.cpp"
