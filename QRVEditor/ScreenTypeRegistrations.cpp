#include "QRVEditor/ScreenTypeRegistrations.h"

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenMetaTypes.h"
#include "TouchScreen/Core/USBAudioTypes.h"
#include "TouchScreen/Forms/Setup/Audio/MADIMk2OptionCardForm.h"
#include "TouchScreen/Forms/Home/IOPortSystemNode.h"
#include "TouchScreen/Forms/IO/IOPatchingContentObject.h"
#include "TouchScreen/Forms/IO/TabModel.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelDCAStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelFXStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelInputStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelMixOutputStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelMonitorStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelWidgetChannelContainer.h"
#include "TouchScreen/Forms/Routing/FollowPanSetting.h"
#include "TouchScreen/Forms/Routing/RoutingGroup.h"
#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"
#include "TouchScreen/Forms/Routing/RoutingType.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/SceneSafesContentObject.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripBackend.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"
#include "TouchScreen/Forms/South/SouthConfigModel.h"
#include "TouchScreen/Forms/South/SouthMeterConfig.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthAMMMeterDisplay.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterBackend.h"

#include <QMetaType>
#include <QtQml>

namespace {

template <typename T>
void ValueType(const char* name)
{
    SetScreenTypeRegistration(name, [name] { return qRegisterMetaType<T>(name); });
}

template <typename T>
void QmlType(const char* module, const char* name)
{
    SetScreenTypeRegistration(name, [module, name] { return qmlRegisterType<T>(module, 1, 0, name); });
}

} // namespace

void InstallScreenTypeRegistrations()
{
    ValueType<eUSBAudioState>("eUSBAudioState");
    ValueType<eUSBAudioPlaybackMode>("eUSBAudioPlaybackMode");
    ValueType<eUSBAudioPlaybackFolder>("eUSBAudioPlaybackFolder");
    ValueType<QQmlObjectListModel<cSouthMeterBackend>*>("QQmlObjectListModel<cSouthMeterBackend>*");
    ValueType<QQmlObjectListModel<cMultiChannelWidgetChannelContainer>*>(
        "QQmlObjectListModel<cMultiChannelWidgetChannelContainer>*");
    ValueType<RoutingModel*>("RoutingModel*");
    ValueType<QQmlObjectListModel<cRoutingGroup>*>("QQmlObjectListModel<cRoutingGroup>*");
    ValueType<QQmlObjectListModel<cIPCtlrStripBackend>*>("QQmlObjectListModel<cIPCtlrStripBackend>*");
    ValueType<cSouthConfigModel*>("cSouthConfigModel*");
    ValueType<QQmlObjectListModel<cSouthConfigBase>*>("QQmlObjectListModel<cSouthConfigBase>*");
    ValueType<QQmlObjectListModel<cMADIMk2OptionCardLinkInfo>*>("QQmlObjectListModel<cMADIMk2OptionCardLinkInfo>*");
    ValueType<TabModel*>("TabModel*");
    ValueType<cRoutingType::eRoutingType>("cRoutingType::eRoutingType");
    ValueType<QQmlObjectListModel<cSouthAMMMeterBackend>*>("QQmlObjectListModel<cSouthAMMMeterBackend>*");
    ValueType<cSouthMeterConfig::eSouthMeterBankClone>("cSouthMeterConfig::eSouthMeterBankClone");
    ValueType<cIOPortSystemNode::eLumvelModeSwitch>("eLumvelModeSwitch");
    ValueType<QQmlObjectListModel<cFollowPanSetting>*>("QQmlObjectListModel<cFollowPanSetting>*");

    QmlType<cMultiChannelDCAStripBackEnd>("KVQml", "MultiChannelDCAStripBackEnd");
    QmlType<cMultiChannelInputStripBackEnd>("KVQml", "MultiChannelInputStripBackEnd");
    QmlType<cMultiChannelMixOutputStripBackEnd>("KVQml", "MultiChannelMixOutputStripBackEnd");
    QmlType<cMultiChannelMonitorStripBackEnd>("KVQml", "MultiChannelMonitorStripBackEnd");
    QmlType<cMultiChannelFXStripBackEnd>("KVQml", "MultiChannelFXStripBackEnd");
    QmlType<cSceneSafesContentObject>("KVItems", "SceneSafesContentObject");
    QmlType<cIOPatchingContentObject>("KVItems", "IOPatchingContentObject");
    QmlType<cTabInfo>("KVQml", "TabInfo");
}
