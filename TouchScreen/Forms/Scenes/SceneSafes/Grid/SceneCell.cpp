#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneCell.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneSafesScene.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QTouchEvent>

bool IsSafesTap(const QPoint& press, const QPoint& release)
{
    return (release - press).manhattanLength() <= 9;
}

cSceneCell::cSceneCell(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setFlag(QQuickItem::ItemHasContents);
    setAntialiasing(true);
    Sync();
}

QString cSceneCell::GetNodeTypeString(int type)
{
    if (type < cSceneSafeNode::GlobalSafe || type > cSceneSafeNode::RoleFilter)
        return QString();
    return cSceneSafesScene::GetNodeTypeString(cSceneSafeNode::eNodeType(type));
}

QString cSceneCell::GetTexturePath(cSceneSafeNode::eNodeType type, int state)
{
    switch (state) {
    case cSceneSafeNode::On:
        return QStringLiteral(":/Textures/%1On.png").arg(GetNodeTypeString(type));
    case cSceneSafeNode::Partial:
        return QStringLiteral(":/Textures/%1Partial.png").arg(GetNodeTypeString(type));
    case cSceneSafeNode::Off:
        return QStringLiteral(":/Textures/Off.png");
    default:
        return QString();
    }
}

QImage cSceneCell::GetImage(int state) const
{
    return QImage(GetTexturePath(mNodeType, state));
}

void cSceneCell::setNodeType(cSceneSafeNode::eNodeType type)
{
    if (type == mNodeType)
        return;
    mNodeType = type;
    Sync();
    Q_EMIT nodeTypeChanged(type);
}

void cSceneCell::setBackend(cSceneSafeCell* backend)
{
    if (backend == mBackend)
        return;
    mBackend = backend;
    Sync();
    Q_EMIT backendChanged(backend);
}

void cSceneCell::Sync()
{
    disconnect(mStateConnection);
    disconnect(mExistsConnection);
    if (mBackend == nullptr) {
        setVisible(false);
        mDirty = true;
        update();
        return;
    }
    using tSignal = void (cSceneSafeNode::*)(cSceneSafeNode::eSceneSafeOn);
    static constexpr tSignal kSignals[] = {&cSceneSafeNode::onGSChanged, &cSceneSafeNode::onRFChanged,
                                           &cSceneSafeNode::onUFChanged, &cSceneSafeNode::onRoFChanged};
    const int type = int(mNodeType);
    if (type >= 0 && type < int(std::size(kSignals)))
        mStateConnection = connect(mBackend.data(), kSignals[type], this, &cSceneCell::UpdateOnState);
    mExistsConnection = connect(mBackend.data(), &cSceneSafeNode::existsChanged, this, &cSceneCell::UpdateVisible);
    setVisible(mBackend->exists());
    mDirty = true;
    update();
}

void cSceneCell::UpdateOnState(cSceneSafeNode::eSceneSafeOn)
{
    mDirty = true;
    update();
}

void cSceneCell::UpdateVisible()
{
    setVisible(mBackend != nullptr && mBackend->exists());
}

void cSceneCell::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    mPressPosition = event->screenPos().toPoint();
}

void cSceneCell::mouseReleaseEvent(QMouseEvent* event)
{
    if (mBackend == nullptr || !IsSafesTap(mPressPosition, event->screenPos().toPoint()))
        return;
    mBackend->toggle(mNodeType);
}

void cSceneCell::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchEnd && mBackend != nullptr)
        mBackend->toggle(mNodeType);
}

QSGNode* cSceneCell::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (mBackend == nullptr) {
        delete oldNode;
        return nullptr;
    }
    if (oldNode != nullptr && !mDirty)
        return oldNode;
    delete oldNode;
    mDirty = false;
    // A texture node without a texture cannot be drawn: without a picture nothing is.
    const QImage image = GetImage(mBackend->value(mNodeType));
    if (image.isNull() || window() == nullptr)
        return nullptr;
    auto* node = new QSGSimpleTextureNode();
    node->setFiltering(QSGTexture::Linear);
    node->setRect(boundingRect());
    node->setTexture(window()->createTextureFromImage(image));
    node->setOwnsTexture(true);
    return node;
}

#include "moc_SceneCell.cpp"
