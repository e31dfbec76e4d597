#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"

#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QtGUIComponents/QMLItems/ViewVisibility.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtDebug>

cQQuickWidgetWithOwnContext::cQQuickWidgetWithOwnContext(QWidget* parent)
    : QQuickWidget(GetQmlEngine(), parent)
    , mContext(new QQmlContext(engine()->rootContext(), this))
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    FollowItsForm();
}

cQQuickWidgetWithOwnContext::cQQuickWidgetWithOwnContext(QQmlContext* context, QWidget* parent)
    : QQuickWidget(GetQmlEngine(), parent)
    , mContext(context)
{
    FollowItsForm();
}

void cQQuickWidgetWithOwnContext::FollowItsForm()
{
    cViewVisibility::Watch(this);
    // Hidden with its form, the view lets its scene graph go, the nodes and the pictures the
    // software renderer keeps of each item; the next show builds it again from the items. Kept,
    // every form once visited held its whole drawing.
    quickWindow()->setPersistentSceneGraph(false);
}

cQQuickWidgetWithOwnContext::~cQQuickWidgetWithOwnContext() = default;

QQmlEngine* cQQuickWidgetWithOwnContext::GetQmlEngine()
{
    cQMLEngineManager* manager = cQMLEngineManager::Instance();
    manager->Init();
    return manager->GetEngine();
}

void cQQuickWidgetWithOwnContext::ReloadScreenScaling()
{
    cQMLEngineManager::Instance()->ReloadScreenScaling();
}

void cQQuickWidgetWithOwnContext::setSource(QUrl Url)
{
    // No URL takes the content down, as QQuickWidget's own does; a component made from it would
    // only report "Invalid empty URL" (every South setup form's teardown printed it).
    if (Url.isEmpty()) {
        QQuickWidget::setSource(QUrl());
        return;
    }
    auto* component = new QQmlComponent(engine(), Url, this);
    if (!component->isReady()) {
        qCritical().noquote() << component->errorString();
        component->deleteLater();
        return;
    }
    QObject* root = component->create(mContext != nullptr ? mContext : engine()->rootContext());
    if (root == nullptr) {
        qCritical().noquote() << component->errorString();
        component->deleteLater();
        return;
    }
    root->setParent(this);
    setContent(Url, component, root);
}

void cQQuickWidgetWithOwnContext::ReleaseContent()
{
    QQuickWidget::setSource(QUrl());
    // The software renderer never invalidates a widget's scene graph, and the textures of the
    // pictures just released wait for the next sync to go: without one, each view of a 3 MB
    // background left it behind. A grab of the now empty scene is that sync.
    QQuickWindow* window = quickWindow();
    if (window != nullptr && window->rendererInterface() != nullptr
        && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        window->grabWindow();
}

#include "moc_QQuickWidgetWithOwnContext.cpp"
