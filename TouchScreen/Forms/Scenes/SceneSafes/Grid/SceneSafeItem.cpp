#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneSafeItem.h"

#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SafesGridPicture.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SafesGridSource.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SafesModelGridSource.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneSafesScene.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QTouchEvent>

#include <cmath>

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

void cSceneSafeItem::setSource(cSafesGridSource* source)
{
    if (source == mSource)
        return;
    disconnect(mRepaintConnection);
    mSource = source;
    if (source != nullptr)
        mRepaintConnection = connect(source, &cSafesGridSource::repaintNeeded, this, &QQuickItem::update);
    Q_EMIT sourceChanged(source);
    update();
}

cSafesModel* cSceneSafeItem::model() const
{
    return mModelSource != nullptr ? mModelSource->model() : nullptr;
}

void cSceneSafeItem::setModel(cSafesModel* model)
{
    if (mModelSource != nullptr && model == mModelSource->model())
        return;
    if (mModelSource == nullptr)
        mModelSource = new cSafesModelGridSource(nullptr, this);
    mModelSource->setModel(model);
    setSource(mModelSource);
    Q_EMIT modelChanged(model);
    update();
}

void cSceneSafeItem::setNodeType(cSceneSafeNode::eNodeType type)
{
    // The first setting goes through, GlobalSafe too, so the view hears of it.
    if (type == mNodeType && mNodeTypeSet)
        return;
    mNodeTypeSet = true;
    mNodeType = type;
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
    if (mSource != nullptr)
        mSource->Collect(mNodeType, frame);
    const double side = cIOScreenCellSize::mIOScreenCellSize * mZoom;
    image->setTexture(window()->createTextureFromImage(PaintSafesGrid(frame, mNodeType, side, size)));
    image->setRect(QRectF(0, 0, size.width(), size.height()));
    return image;
}

QPoint cSceneSafeItem::MapPointToCoord(const QPointF& position) const
{
    const double side = cIOScreenCellSize::mIOScreenCellSize * mZoom;
    if (side <= 0.0)
        return QPoint(-1, -1);
    return QPoint(int(std::floor(position.x() / side)), int(std::floor(position.y() / side)));
}

void cSceneSafeItem::ToggleAt(const QPointF& position)
{
    if (mSource == nullptr)
        return;
    const QPoint place = MapPointToCoord(position);
    mSource->ToggleAt(place.x(), place.y(), mNodeType);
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
