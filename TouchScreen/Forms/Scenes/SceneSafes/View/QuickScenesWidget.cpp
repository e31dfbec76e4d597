#include "TouchScreen/Forms/Scenes/SceneSafes/View/QuickScenesWidget.h"

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "QtGUIComponents/QMLControls/QMLControlsResources.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneSafeItem.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneSafesGridResources.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/SceneSafesContentObject.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/TreeInstantiator.h"

#include <QHideEvent>
#include <QMetaObject>
#include <QQmlContext>
#include <QShowEvent>
#include <QtQml>

// Q_INIT_RESOURCE names a function of the global namespace; a static library's resources are not
// loaded by themselves.
static void InitSceneSafesViewResources()
{
    Q_INIT_RESOURCE(SceneSafesView);
}

void cQuickScenesWidget::RegisterQmlTypes()
{
    static const bool registered = [] {
        InitSceneSafesViewResources();
        InitSceneSafesGridResources();
        // The view's panel and buttons, wherever the view is made.
        InitQMLControlsResources();
        qRegisterMetaType<QQmlObjectListModel<cSafesModel>*>("QQmlObjectListModel<cSafesModel>*");
        qRegisterMetaType<cSceneSafeNode::eSceneSafeOn>("eSceneSafeOn");
        qRegisterMetaType<cSceneSafeCell*>("cSceneSafeCell*");
        qRegisterMetaType<CellModel>("CellModel");
        qRegisterMetaType<NodeList>("NodeList");
        const char* module = "KVItems";
        qmlRegisterType<cSceneSafeItem>(module, 1, 0, "SceneSafeItem");
        qmlRegisterType<cTreeInstantiator>(module, 1, 0, "TreeInstantiator");
        qmlRegisterType<cSceneCell>(module, 1, 0, "SceneCell");
        qmlRegisterType<cSceneSafesContentObject>(module, 1, 0, "SceneSafesContentObject");
        qmlRegisterUncreatableType<cSceneSafeNode>(module, 1, 0, "SceneSafeNode",
                                                   QStringLiteral("SceneSafeNode is an abstract base class"));
        qmlRegisterUncreatableType<cSceneSafeHeader>(module, 1, 0, "SceneSafeHeader",
                                                     QStringLiteral("SceneSafeHeader is an abstract base class"));
        qmlRegisterUncreatableType<cSceneSafeColumnHeader>(module, 1, 0, "SceneSafeColumnHeader",
                                                           QStringLiteral("SceneSafeColumnHeader is an abstract base"));
        qmlRegisterUncreatableType<cSceneSafeRowHeader>(module, 1, 0, "SceneSafeRowHeader",
                                                        QStringLiteral("SceneSafeRowHeader is an abstract base"));
        qmlRegisterUncreatableType<cSceneSafeCell>(module, 1, 0, "SceneSafeCell",
                                                   QStringLiteral("SceneSafeCell is an abstract base"));
        return true;
    }();
    Q_UNUSED(registered);
}

cQuickScenesWidget::cQuickScenesWidget(cUISceneSafeManager* manager, QQmlObjectListModel<cSafesModel>* models,
                                       cSceneSafeNode::eNodeType nodeType, bool dirty, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent), mManager(manager), mModels(models), mNodeType(nodeType), mDirty(dirty)
{
    if (parent != nullptr)
        setGeometry(parent->geometry());
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::NoFocus);
    RegisterQmlTypes();
    Context()->setContextProperty(QStringLiteral("_parent"), this);
    Context()->setContextProperty(QStringLiteral("_ioCellSize"), cIOScreenCellSize::mIOScreenCellSize);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(QString::fromLatin1(kSource)));
}

cQuickScenesWidget::~cQuickScenesWidget()
{
    // The scene first: its bindings read "_parent" until it is gone.
    setSource(QUrl());
    Context()->setContextProperty(QStringLiteral("_parent"), nullptr);
}

QQmlObjectListModel<cSafesModel>* cQuickScenesWidget::models() const
{
    return mModels.data();
}

void cQuickScenesWidget::SetLocked(bool locked)
{
    if (locked == mLocked)
        return;
    mLocked = locked;
    Q_EMIT lockedChanged(locked);
}

void cQuickScenesWidget::SetTitle(const QString& title)
{
    if (title == mTitle)
        return;
    mTitle = title;
    Q_EMIT titleChanged(title);
}

void cQuickScenesWidget::setDirty(bool dirty)
{
    if (dirty == mDirty)
        return;
    mDirty = dirty;
    Q_EMIT dirtyChanged(dirty);
}

void cQuickScenesWidget::setAll(cSceneSafeNode::eSceneSafeOn state)
{
    if (mModels == nullptr)
        return;
    for (int i = 0; i < mModels->size(); ++i) {
        cSafesModel* model = mModels->at(i);
        cSceneSafeCell* all = model != nullptr ? model->allNode() : nullptr;
        if (all == nullptr || !all->exists())
            continue;
        switch (mNodeType) {
        case cSceneSafeNode::GlobalSafe:
            all->setOnGS(state);
            break;
        case cSceneSafeNode::RecallFilter:
            all->setOnRF(state);
            break;
        case cSceneSafeNode::UpdateFilter:
            all->setOnUF(state);
            break;
        case cSceneSafeNode::RoleFilter:
            all->setOnRoF(state);
            break;
        }
    }
}

void cQuickScenesWidget::PostVisible(bool visible)
{
    mVisible = visible;
    QMetaObject::invokeMethod(
        this, [this, visible] { Q_EMIT visibleChanged(visible); }, Qt::QueuedConnection);
}

void cQuickScenesWidget::showEvent(QShowEvent* event)
{
    PostVisible(true);
    cQQuickWidgetWithOwnContext::showEvent(event);
}

void cQuickScenesWidget::hideEvent(QHideEvent* event)
{
    PostVisible(false);
    cQQuickWidgetWithOwnContext::hideEvent(event);
}

#include "moc_QuickScenesWidget.cpp"
