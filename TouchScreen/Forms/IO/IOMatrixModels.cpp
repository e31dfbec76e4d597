#include "TouchScreen/Forms/IO/IOMatrixModels.h"

#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QtDebug>

namespace IOMatrixModels {

namespace {

QList<cSocketProxy*> ListOf(const cSocketProxyList* list)
{
    QList<cSocketProxy*> proxies;
    if (list == nullptr)
        return proxies;
    for (const auto& proxy : *list)
        proxies.append(proxy.get());
    return proxies;
}

} // namespace

cSocketProxyManager* SocketProxyManager()
{
    return cUIManagerHolder::Instance()->GetSocketProxyManager();
}

cChannelManager* ChannelManager()
{
    return cUIManagerHolder::Instance()->GetChannelManager();
}

cFXRack* FXRack()
{
    return cUIManagerHolder::Instance()->GetFXRack();
}

cPAFLManager* PAFLManager()
{
    return cUIManagerHolder::Instance()->GetPAFLManager();
}

cUIUserProfileManager* UserProfileManager()
{
    return cUIManagerHolder::Instance()->GetUserProfileManager();
}

bool CurrentUserPermission(int permission)
{
    const cUIUserProfileManager* profiles = UserProfileManager();
    return profiles != nullptr && profiles->GetCurrentUserPermission(eUserPermissions(permission));
}

QList<cSocketProxy*> InputSockets(cSocket::eSocketLocation location)
{
    const cSocketProxyManager* proxies = SocketProxyManager();
    return proxies != nullptr ? ListOf(proxies->GetInputSockets(location)) : QList<cSocketProxy*>();
}

QList<cSocketProxy*> OutputSockets(cSocket::eSocketLocation location)
{
    const cSocketProxyManager* proxies = SocketProxyManager();
    return proxies != nullptr ? ListOf(proxies->GetOutputSockets(location)) : QList<cSocketProxy*>();
}

QList<cSocketProxy*> ColumnSockets(ePatchingMatrixType type, cSocket::eSocketLocation location)
{
    switch (type) {
    case PATCHING_MATRIX_OUTPUT:
    case PATCHING_MATRIX_TIE_LINE:
        return OutputSockets(location);
    case PATCHING_MATRIX_INPUT:
    case PATCHING_MATRIX_VIRTUAL_SOUND_CHECK:
        return InputSockets(location);
    }
    return {};
}

int RackPAFLCount()
{
    const cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    return rack != nullptr ? int(rack->GetMixerConfiguration().mNumberOfPAFLs) : 0;
}

QObject* ConfigObject(const QQuickItem* item)
{
    const QQmlContext* context = item != nullptr ? qmlContext(item) : nullptr;
    return context != nullptr ? context->contextProperty(QStringLiteral("_config")).value<QObject*>() : nullptr;
}

cQtSignalSlotSwitchDriver* SoundCheckModeDriver(const QQuickItem* item)
{
    const QObject* config = ConfigObject(item);
    const QObject* backend = config != nullptr ? config->property("soundCheckBackend").value<QObject*>() : nullptr;
    return backend != nullptr ? qobject_cast<cQtSignalSlotSwitchDriver*>(backend->property("modeDriver").value<QObject*>())
                              : nullptr;
}

QQmlComponent* MakeComponent(QQmlEngine* engine, const QUrl& url, QObject* parent)
{
    if (engine == nullptr) {
        qCritical("No QML engine to load %s", qPrintable(url.toString()));
        return nullptr;
    }
    auto* component = new QQmlComponent(engine, url, QQmlComponent::PreferSynchronous, parent);
    if (component->isError())
        qCritical("%s", qPrintable(component->errorString()));
    return component;
}

} // namespace IOMatrixModels
