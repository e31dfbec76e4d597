#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneHeaderIndicator.h"

#include "QRVQtGUIComponents/ProcessingGraphs/QuickPinchZoom.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneCell.h"

#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSGSimpleTextureNode>
#include <QSGTextureProvider>
#include <QTouchEvent>

#include <iterator>

namespace {

constexpr int kFadeMilliseconds = 200;

} // namespace

cSceneHeaderIndicator::cSceneHeaderIndicator(QQuickItem* onTextureItem, QQuickItem* partialTextureItem,
                                             QQuickItem* offTextureItem, cSceneSafeHeader* header, int depth,
                                             cSceneSafeNode::eOrientation orientation, cSceneSafeNode::eNodeType type,
                                             cQuickPinchZoom* zoomController, QQuickItem* parent)
    : QQuickItem(parent), mOnTextureItem(onTextureItem), mPartialTextureItem(partialTextureItem),
      mOffTextureItem(offTextureItem), mHeader(header), mDepth(std::uint8_t(depth)), mNodeType(type)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setFlag(QQuickItem::ItemHasContents);
    setAntialiasing(true);
    const double cell = cIOScreenCellSize::mIOScreenCellSize;
    setWidth(cell);
    setHeight(cell);
    if (header != nullptr)
        connect(header, &QObject::destroyed, this, &QObject::deleteLater);

    const double zoom = zoomController != nullptr ? zoomController->zoom() : 1.0;
    if (orientation == cSceneSafeNode::Column) {
        setTransformOrigin(QQuickItem::BottomLeft);
        if (zoomController != nullptr)
            connect(zoomController, &cQuickPinchZoom::zoomChanged, this, &cSceneHeaderIndicator::ColumnZoomChanged);
        ColumnZoomChanged(zoom);
    } else {
        setTransformOrigin(QQuickItem::TopRight);
        if (zoomController != nullptr)
            connect(zoomController, &cQuickPinchZoom::zoomChanged, this, &cSceneHeaderIndicator::RowZoomChanged);
        RowZoomChanged(zoom);
    }

    if (header != nullptr) {
        using tSignal = void (cSceneSafeNode::*)(cSceneSafeNode::eSceneSafeOn);
        static constexpr tSignal kSignals[] = {&cSceneSafeNode::onGSChanged, &cSceneSafeNode::onRFChanged,
                                               &cSceneSafeNode::onUFChanged, &cSceneSafeNode::onRoFChanged};
        if (int(type) >= 0 && int(type) < int(std::size(kSignals)))
            connect(header, kSignals[int(type)], this, &cSceneHeaderIndicator::UpdateOnState);
        connect(header, &cSceneSafeHeader::allUnfoldedOrRootChanged, this, &cSceneHeaderIndicator::UpdateOpacity);
        // A header tells its own fold only through foldedChanged (its allUnfoldedOrRootChanged
        // reaches its children): without it the indicator stayed as it was when its header folded.
        connect(header, &cSceneSafeHeader::foldedChanged, this, &cSceneHeaderIndicator::UpdateOpacity);
        connect(header, &cSceneSafeNode::existsChanged, this, &cSceneHeaderIndicator::UpdateOpacity);
    }
    mDirty = true;
    update();
    const bool shown = Shown();
    setVisible(shown);
    setOpacity(shown ? 1.0 : 0.0);
}

bool cSceneHeaderIndicator::Shown() const
{
    return mHeader != nullptr && mHeader->exists() && mHeader->folded();
}

void cSceneHeaderIndicator::ColumnZoomChanged(double zoom)
{
    const double cell = cIOScreenCellSize::mIOScreenCellSize;
    setScale(zoom);
    setY(cell * (3.0 - mDepth * zoom));
}

void cSceneHeaderIndicator::RowZoomChanged(double zoom)
{
    const double cell = cIOScreenCellSize::mIOScreenCellSize;
    setScale(zoom);
    setX(cell * (3.0 - mDepth * zoom));
}

void cSceneHeaderIndicator::UpdateOnState(cSceneSafeNode::eSceneSafeOn)
{
    mDirty = true;
    update();
}

void cSceneHeaderIndicator::UpdateOpacity()
{
    const bool shown = Shown();
    AnimateOpacity(shown ? 1.0 : 0.0);
    if (shown)
        setVisible(true);
}

void cSceneHeaderIndicator::AnimateOpacity(double target)
{
    if (mOpacityAnimation == nullptr) {
        mOpacityAnimation = new QPropertyAnimation(this, "opacity", this);
        mOpacityAnimation->setDuration(kFadeMilliseconds);
        connect(mOpacityAnimation, &QAbstractAnimation::finished, this, &cSceneHeaderIndicator::UpdateVisible);
    }
    mOpacityAnimation->stop();
    mOpacityAnimation->setStartValue(opacity());
    mOpacityAnimation->setEndValue(target);
    mOpacityAnimation->start(QAbstractAnimation::KeepWhenStopped);
}

void cSceneHeaderIndicator::UpdateVisible()
{
    setVisible(Shown());
}

void cSceneHeaderIndicator::Toggle()
{
    if (mHeader != nullptr)
        mHeader->toggle(mNodeType);
}

void cSceneHeaderIndicator::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    mPressPosition = event->screenPos().toPoint();
}

void cSceneHeaderIndicator::mouseReleaseEvent(QMouseEvent* event)
{
    if (IsSafesTap(mPressPosition, event->screenPos().toPoint()))
        Toggle();
}

void cSceneHeaderIndicator::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchEnd)
        Toggle();
}

QSGNode* cSceneHeaderIndicator::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (oldNode != nullptr && !mDirty)
        return oldNode;
    delete oldNode;
    mDirty = false;
    QQuickItem* source = nullptr;
    switch (mHeader != nullptr ? int(mHeader->value(mNodeType)) : -1) {
    case cSceneSafeNode::On:
        source = mOnTextureItem;
        break;
    case cSceneSafeNode::Partial:
        source = mPartialTextureItem;
        break;
    case cSceneSafeNode::Off:
        source = mOffTextureItem;
        break;
    default:
        break;
    }
    // A texture node without a texture cannot be drawn: without a picture nothing is.
    QSGTexture* texture = source != nullptr && source->isTextureProvider() ? source->textureProvider()->texture() : nullptr;
    if (texture == nullptr)
        return nullptr;
    auto* node = new QSGSimpleTextureNode();
    node->setFiltering(QSGTexture::Linear);
    node->setRect(boundingRect());
    node->setTexture(texture);
    return node;
}

#include "moc_SceneHeaderIndicator.cpp"
