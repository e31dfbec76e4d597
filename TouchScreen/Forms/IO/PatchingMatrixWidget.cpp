#include "TouchScreen/Forms/IO/PatchingMatrixWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "TouchScreen/Forms/IO/IORow.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "TouchScreen/Forms/IO/AESInSRCBypassController.h"
#include "TouchScreen/Forms/IO/DigitalOutputSRCListBoxBackend.h"
#include "TouchScreen/Forms/IO/IOMatrixModels.h"
#include "TouchScreen/Forms/IO/IOMatrixResources.h"
#include "TouchScreen/Forms/IO/IOMatrixTypes.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "TouchScreen/Forms/IO/MicPreController.h"
#include "TouchScreen/Forms/IO/QuickMatrix.h"
#include "TouchScreen/Forms/IO/SocketPopupsQml.h"
#include "TouchScreen/Forms/IO/VirtualSoundCheckBackend.h"

#include <QHideEvent>
#include <QMetaObject>
#include <QQmlContext>
#include <QQuickWindow>
#include <QShowEvent>
#include <QtQml>

#include <mutex>

namespace {

constexpr eUserPermissions kAudioPermission = eUserPermissions(0);
constexpr eUserPermissions kPreampPermission = eUserPermissions(10);
constexpr eUserPermissions kOutputPatchbayPermission = eUserPermissions(31);
constexpr const char* kOwnedReason = "cPatchingMatrixWidget owns this object";

std::mutex sHooksMutex;
cPatchingMatrixWidget::tApplicationLookup& ApplicationLookup()
{
    static cPatchingMatrixWidget::tApplicationLookup lookup;
    return lookup;
}

} // namespace

void cPatchingMatrixWidget::SetApplicationLookup(tApplicationLookup lookup)
{
    std::lock_guard<std::mutex> lock(sHooksMutex);
    ApplicationLookup() = std::move(lookup);
}

void cPatchingMatrixWidget::RegisterQmlTypes()
{
    static const bool registered = [] {
        // The screen hands rows and socket proxies to the matrices and the popups' back ends.
        qRegisterMetaType<cSocketProxy*>("cSocketProxy*");
        qRegisterMetaType<cIORow*>("cIORow*");
        qRegisterMetaType<cChannel*>("cChannel*");
        InitIOMatrixResources();
        InitSocketPopupsQml();
        RegisterIOMatrixTypes();
        const QString reason = QLatin1String(kOwnedReason);
        qmlRegisterUncreatableType<cMicPreController>("KVItems", 1, 0, "MicPreController", reason);
        qmlRegisterUncreatableType<cAESInSRCBypassController>("KVItems", 1, 0, "AESInSRCBypassController", reason);
        qmlRegisterUncreatableType<cDigitalOutputSRCListBoxBackend>("KVItems", 1, 0,
                                                                    "DigitalOutputSRCListBoxBackend", reason);
        qmlRegisterUncreatableType<cVirtualSoundCheckBackend>("KVItems", 1, 0, "VirtualSoundCheckBackend", reason);
        qmlRegisterUncreatableType<cQuickMatrix>("KVItems", 1, 0, "RoutingMatrix",
                                                 QStringLiteral("Only the derived classes may be instantiated"));
        qmlRegisterUncreatableType<cChannel>("KVDrivers", 1, 0, "Channel",
                                             QStringLiteral("cChannel should be created by the backend only"));
        qmlRegisterUncreatableType<cSocket>("KVDrivers", 1, 0, "Socket",
                                            QStringLiteral("cSocket should be created by the backend only"));
        return true;
    }();
    Q_UNUSED(registered)
}

QList<QUrl> cPatchingMatrixWidget::QmlToReadAhead()
{
    RegisterQmlTypes();
    // The screen and the page it opens on (the other pages load in the background once it shows),
    // and the cells and headers its matrix makes of its own files.
    QList<QUrl> urls;
    for (const char* url : {kScreenUrl, "qrc:/IO/OutputPatchingMatrix.qml", "qrc:/IO/ColumnHeaderCell.qml",
                            "qrc:/IO/RowHeaderCell.qml", "qrc:/IO/GroupHeader.qml", "qrc:/IO/ChannelGroupHeader.qml",
                            "qrc:/IO/RackFXHeader.qml", "qrc:/IO/CellHighlighter.qml", "qrc:/IO/CellRegion.qml"})
        urls.append(QUrl(QLatin1String(url)));
    return urls;
}

cPatchingMatrixWidget::cPatchingMatrixWidget(const cControlData& controlData, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent)
    , cControlData(controlData)
{
    if (parent != nullptr)
        setGeometry(parent->geometry());
    setAttribute(Qt::WA_AcceptTouchEvents);
    setObjectName(QStringLiteral("PatchingMatrixWidget"));
    // Hidden with its screen, this view keeps its scene graph for a while, where other views let
    // theirs go at once: freeing the nodes of thousands of cells held the loop some 80 ms in the
    // next screen's first frame, and a quick return drew them all again. It goes once the screen
    // has been left for good; what the screen shows is the same either way.
    quickWindow()->setPersistentSceneGraph(true);
    mReleaseSceneGraph.setSingleShot(true);
    mReleaseSceneGraph.setInterval(kSceneGraphKeptMs);
    connect(&mReleaseSceneGraph, &QTimer::timeout, this, &cPatchingMatrixWidget::ReleaseHiddenSceneGraph);

    mMicPreController = new cMicPreController(*this, this);
    mAESInSRCBypassController = new cAESInSRCBypassController(*this, this);
    mSoundCheckBackend = new cVirtualSoundCheckBackend(*this, this);
    mDigitalOutputSRCListBoxBackend = new cDigitalOutputSRCListBoxBackend(
        *this, ApplyPrefix(GetTouchScreenType(), "Digital Out SRC Rate Select").mName, this);

    RegisterQmlTypes();

    QObject* application = nullptr;
    {
        std::lock_guard<std::mutex> lock(sHooksMutex);
        if (ApplicationLookup())
            application = ApplicationLookup()();
    }
    Context()->setContextProperty(QStringLiteral("_ioCellSize"), cIOScreenCellSize::mIOScreenCellSize);
    Context()->setContextProperty(QStringLiteral("_config"), this);
    Context()->setContextProperty(QStringLiteral("_load"), false);
    Context()->setContextProperty(QStringLiteral("_application"), application);

    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(QLatin1String(kScreenUrl)));
    QMetaObject::invokeMethod(this, "load", Qt::QueuedConnection);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cPatchingMatrixWidget::MixerConfigurationChanged);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cPatchingMatrixWidget::inputConfigurationChanged);
    if (cUIUserProfileManager* profiles = holder->GetUserProfileManager())
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cPatchingMatrixWidget::PermissionChanged);
}

cPatchingMatrixWidget::~cPatchingMatrixWidget()
{
    // The screen and its matrices go while the widget and its back ends are still whole.
    QQuickWidget::setSource(QUrl());
    Context()->setContextProperty(QStringLiteral("_config"), nullptr);
}

void cPatchingMatrixWidget::showEvent(QShowEvent* event)
{
    mReleaseSceneGraph.stop();
    cQQuickWidgetWithOwnContext::showEvent(event);
}

void cPatchingMatrixWidget::hideEvent(QHideEvent* event)
{
    cQQuickWidgetWithOwnContext::hideEvent(event);
    mReleaseSceneGraph.start();
}

void cPatchingMatrixWidget::ReleaseHiddenSceneGraph()
{
    QQuickWindow* window = quickWindow();
    if (isVisible() || window == nullptr)
        return;
    // Like a hidden form's pictures, what the screen let go is handed back once the editor rests.
    cGraphicsFactory::SweepWhenIdle();
    // A hide of a view whose scene graph is not kept lets it go; the view is hidden already.
    window->setPersistentSceneGraph(false);
    QHideEvent hide;
    QQuickWidget::hideEvent(&hide);
    window->setPersistentSceneGraph(true);
}

bool cPatchingMatrixWidget::haveInputPreAmpPermission() const
{
    return IOMatrixModels::CurrentUserPermission(kPreampPermission);
}

bool cPatchingMatrixWidget::haveOutputInsertFXRoutingPermission() const
{
    return IOMatrixModels::CurrentUserPermission(kOutputPatchbayPermission);
}

bool cPatchingMatrixWidget::haveAudioPermission() const
{
    return IOMatrixModels::CurrentUserPermission(kAudioPermission);
}

bool cPatchingMatrixWidget::tftConnectable() const
{
    return (int(GetControlFlags()) & 0x1) != 0;
}

void cPatchingMatrixWidget::setWarnReassign(bool arg)
{
    if (arg == mWarnReassign)
        return;
    mWarnReassign = arg;
    Q_EMIT WarnReassignChanged(arg);
}

void cPatchingMatrixWidget::setAssignMode(bool arg)
{
    if (arg == mAssignMode)
        return;
    mAssignMode = arg;
    Q_EMIT AssignModeChanged(arg);
}

void cPatchingMatrixWidget::setFullScreen(bool arg)
{
    if (arg == mFullScreen)
        return;
    mFullScreen = arg;
    Q_EMIT FullScreenChanged(arg);
}

void cPatchingMatrixWidget::setRadioMode(bool arg)
{
    if (arg == mRadioMode)
        return;
    mRadioMode = arg;
    Q_EMIT radioModeChanged(arg);
}

void cPatchingMatrixWidget::MixerConfigurationChanged(bool)
{
    Q_EMIT mixerConfigurationChanged();
}

void cPatchingMatrixWidget::PermissionChanged(bool NewPermission, eUserPermissions Permission)
{
    if (Permission == kAudioPermission)
        Q_EMIT haveAudioPermissionChanged(NewPermission);
    else if (Permission == kPreampPermission)
        Q_EMIT haveInputPreAmpPermissionChanged(NewPermission);
    else if (Permission == kOutputPatchbayPermission)
        Q_EMIT haveOutputInsertFXRoutingPermissionChanged(NewPermission);
}

void cPatchingMatrixWidget::load()
{
    Context()->setContextProperty(QStringLiteral("_load"), true);
}

void cPatchingMatrixWidget::inputOutputTabChanged(int TabId)
{
    if (TabId < TAB_OUTPUTS || TabId > TAB_VIRTUAL_SOUND_CHECK) {
        DebugErrTrace(TRACE_HERE, "Unknown tab id %d", TabId);
        return;
    }
    Q_EMIT InputOutputTabChanged(eTabType(TabId));
}

#include "moc_PatchingMatrixWidget.cpp"
