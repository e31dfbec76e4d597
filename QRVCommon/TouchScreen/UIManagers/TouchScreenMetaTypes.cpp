#include "QRVCommon/TouchScreen/UIManagers/TouchScreenMetaTypes.h"

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/QT/ByteVectorMetaType.h"
#include "KVNet/QT/StdStringMetaType.h"
#include "QRVCommon/AudioChannelType.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/CompressorTypes.h"
#include "QRVCommon/EventLog/TraceEvent.h"
#include "QRVCommon/MeterPoint.h"
#include "QRVCommon/OptionCards/OptionCardDriverBase.h"
#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVCommon/Shows/ShowKey.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/Surface/SouthConfig/SouthConfigViews.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogSources.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SceneImportManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationLookAndFeel.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "IPController/Common/IPControllerManagerType.h"
#include "IPController/Sim/SimCommon/QtSignalSlotIPCtlrBrightnessDriver.h"
#include "IPController/Sim/SimCommon/QtSignalSlotLCDScreenDriver.h"
#include "QRVQtGUIComponents/Metering/MeteringSourcesSlaveQObject.h"
#include "QRVQtGUIComponents/ProcessingGraphs/SonogramData.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceTypes.h"
#include "Surface/Core/Hardware/MotorFaderUSBDriver.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/CopyPasteResetTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/ApplicationStates.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UserPermissions.h"
#include "QRVQtGUIComponents/Highlight/HighlightQmlResources.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightBackEnd.h"
#include "QRVQtGUIComponents/Highlight/TargetHighlightBackEnd.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ProcessingGraphsQmlTypes.h"
#include "QRVQtGUIComponents/ProcessingGraphs/QRVCompQmlBackEnd.h"
#include "QRVQtGUIComponents/ProcessingGraphs/QuickPinchZoom.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ZoomedContentObject.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/PEQDriverInterface.h"
#include "QtGUIComponents/KVNetDrivers/PEQNetObject.h"
#include "QtGUIComponents/KVNetDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/QMLControls/QMLControlsResources.h"
#include "QtGUIComponents/QMLItems/HPFQmlBand.h"
#include "QtGUIComponents/QMLItems/MeterClipItem.h"
#include "QtGUIComponents/QMLItems/PEQQmlBackEnd.h"
#include "QtGUIComponents/QMLItems/PEQQmlBand.h"
#include "QtGUIComponents/QMLItems/PEQQmlBandBase.h"
#include "QtGUIComponents/QMLItems/PEQScaleText.h"
#include "QtGUIComponents/QMLItems/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/QMLItems/QMLListBoxBackend.h"
#include "QtGUIComponents/QMLItems/QMLItemsResources.h"
#include "QtGUIComponents/Widgets/UISettings.h"

#include <QList>
#include <QMetaType>
#include <QVector>
#include <QtQml>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

std::map<std::string, tScreenTypeRegistration>& ScreenTypeRegistrations()
{
    static std::map<std::string, tScreenTypeRegistration> registrations;
    return registrations;
}

// A type that a screen above this library owns, registered in its place in the order when the
// screen has given its registration.
int RegisterScreenType(const char* name)
{
    const auto found = ScreenTypeRegistrations().find(name);
    return found != ScreenTypeRegistrations().end() && found->second ? found->second() : 0;
}

// The value types of the touch screen's queued signals and QML properties, under the names their
// signals spell, in one order.
int RegisterValueTypes()
{
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<SBYTE>("SBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<SWORD>("SWORD");
    qRegisterMetaType<ULONG>("ULONG");
    qRegisterMetaType<SLONG>("SLONG");
    qRegisterMetaType<GAIN>("GAIN");
    qRegisterMetaType<sTraceEvent>("sTraceEvent");
    qRegisterMetaType<eTouchScreenApplicationState>("eTouchScreenApplicationState");
    qRegisterMetaType<eTouchScreenConnectionFailedSubTypes>("eTouchScreenConnectionFailedSubTypes");
    qRegisterMetaType<eUserPermissions>("eUserPermissions");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<eTFTSwitchStates>("eTFTSwitchStates");
    qRegisterMetaType<cExternalControllerManagerBase::eControlType>("cExternalControllerManagerBase::eControlType");
    qRegisterMetaType<eLibraryLocation>("eLibraryLocation");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    qRegisterMetaType<eChannelStripType>("eChannelStripType");
    qRegisterMetaType<QList<QList<sChannelStripKey>>>("QList<QList<sChannelStripKey> >");
    qRegisterMetaType<eCopyPasteResetTask>("eCopyPasteResetTask");
    qRegisterMetaType<eCopyPasteResetTarget>("eCopyPasteResetTarget");
    qRegisterMetaType<eCustomRotaryId>("eCustomRotaryId");
    qRegisterMetaType<sCustomRotaryDefinition>("sCustomRotaryDefinition");
    qRegisterMetaType<QVector<int>>("QVector<int>");
    qRegisterMetaType<QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>>(
        "QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>");
    qRegisterMetaType<cFXUnit*>("cFXUnit *");
    qRegisterMetaType<QList<sTraceEvent>>("QList<sTraceEvent>");
    qRegisterMetaType<QList<UBYTE>>("QList<UBYTE>");
    qRegisterMetaType<eMeterType>("eMeterType");
    qRegisterMetaType<cMeteringSourcesSlaveQObject::eMeterLocation>("cMeteringSourcesSlaveQObject::eMeterLocation");
    qRegisterMetaType<cValueUnitStrings>("cValueUnitStrings");
    qRegisterMetaType<eBank>("eBank");
    qRegisterMetaType<QList<float>>("QList<float>");
    qRegisterMetaType<eLCDBacklightColours>("eLCDBacklightColours");
    qRegisterMetaType<cPEQDriverInterfacePtr>("cPEQDriverInterfacePtr");
    qRegisterMetaType<cPEQNetObjectPtr>("cPEQNetObjectPtr");
    qRegisterMetaType<cUIListenManager::eMonitorSourcePoint>("eMonitorSourcePoint");
    qRegisterMetaType<eShowLocation>("eShowLocation");
    qRegisterMetaType<cShowFileManager::eShowArchiveRequestResult>("eShowArchiveRequestResult");
    qRegisterMetaType<cShowFileManager::eShowArchiveCompleteResult>("eShowArchiveCompleteResult");
    qRegisterMetaType<cShowFileManager::eShowRecallRequestResult>("eShowRecallRequestResult");
    qRegisterMetaType<cShowFileManager::eShowRecallCompleteResult>("eShowRecallCompleteResult");
    qRegisterMetaType<cShowFileManager::eShowDeleteResult>("eShowDeleteResult");
    qRegisterMetaType<cShowFileManager::eShowReNameResult>("eShowReNameResult");
    qRegisterMetaType<cShowFileManager::eShowCopyResult>("eShowCopyResult");
    qRegisterMetaType<eLoadShowResult>("eLoadShowResult");
    qRegisterMetaType<eImportSceneResult>("eImportSceneResult");
    qRegisterMetaType<sNotificationLookAndFeel>("sNotificationLookAndFeel");
    qRegisterMetaType<eQuickNameType>("eQuickNameType");
    qRegisterMetaType<eFaderCalibrationPoint>("eFaderCalibrationPoint");
    qRegisterMetaType<eCompressType>("eCompressType");
    RegisterScreenType("eUSBAudioState");
    RegisterScreenType("eUSBAudioPlaybackMode");
    qRegisterMetaType<cSouthConfigDataBase::eSouthViewType>("eSouthViewType");
    qRegisterMetaType<eSouthMeterBank>("eSouthMeterBank");
    qRegisterMetaType<sSonogramData>("sSonogramData");
    qRegisterMetaType<eAudioChannelType>("eAudioChannelType");
    qRegisterMetaType<eScreenState>("eScreenState");
    qRegisterMetaType<cQSnakeStatusManager*>("cQSnakeStatusManagerPtr");
    RegisterScreenType("eUSBAudioPlaybackFolder");
    qRegisterMetaType<eIPControllerType>("eIPControllerType");
    qRegisterMetaType<eIPControllerManagerType>("eIPControllerManagerType");
    RegisterScreenType("QQmlObjectListModel<cSouthMeterBackend>*");
    qRegisterMetaType<QQmlObjectListModel<cChannel>*>("QQmlObjectListModel<cChannel>*");
    RegisterScreenType("QQmlObjectListModel<cMultiChannelWidgetChannelContainer>*");
    RegisterScreenType("RoutingModel*");
    RegisterScreenType("QQmlObjectListModel<cRoutingGroup>*");
    qRegisterMetaType<eEventLogSources>("eEventLogSources");
    RegisterScreenType("QQmlObjectListModel<cIPCtlrStripBackend>*");
    qRegisterMetaType<eIPConnectionState>("eIPConnectionState");
    RegisterScreenType("cSouthConfigModel*");
    RegisterScreenType("QQmlObjectListModel<cSouthConfigBase>*");
    qRegisterMetaType<cQMLContinuousControllerBackend*>("cQMLContinuousControllerBackend*");
    qRegisterMetaType<cKVNetMessage>("cKVNetMessage");
    RegisterScreenType("QQmlObjectListModel<cMADIMk2OptionCardLinkInfo>*");
    qRegisterMetaType<QQmlObjectListModel<cQMLListBoxBackend>*>("QQmlObjectListModel<cQMLListBoxBackend>*");
    qRegisterMetaType<cNotificationPopupProxy::ePopupPriority>("cNotificationPopupProxy::ePopupPriority");
    RegisterScreenType("TabModel*");
    RegisterScreenType("cRoutingType::eRoutingType");
    RegisterScreenType("QQmlObjectListModel<cSouthAMMMeterBackend>*");
    RegisterScreenType("cSouthMeterConfig::eSouthMeterBankClone");
    qRegisterMetaType<QQmlObjectListModel<cQtSignalSlotSwitchDriver>*>("QQmlObjectListModel<cQtSignalSlotSwitchDriver>*");
    qRegisterMetaType<eQSnakeUnitType>("cQSnakeStatusManager::eQSnakeUnitType");
    qRegisterMetaType<eQSnakeDevice>("cQSnakeStatusManager::eQSnakeDevice");
    qRegisterMetaType<eUpdateState>("eUpdateState");
    RegisterScreenType("eLumvelModeSwitch");
    qRegisterMetaType<eVeloxTxFormat>("eVeloxTxFormat");
    qRegisterMetaType<cSocket::eQSnakeSlotType>("cSocket::eQSnakeSlotType");
    RegisterScreenType("QQmlObjectListModel<cFollowPanSetting>*");
    qRegisterMetaType<std::vector<UBYTE>>("std::vector<UBYTE>");
    qRegisterMetaType<sAudioSource>("sAudioSource");
    return qRegisterMetaType<DevCategory_t>("DevCategory_t");
}

// The QML types, all at version 1.0, in one order.
int RegisterQmlTypes()
{
    qmlRegisterType<cQtSignalSlotSwitchDriver>("KVDrivers", 1, 0, "QtSignalSlotSwitchDriver");
    qmlRegisterType<cQtSignalSlotContinuousControllerDriver>("KVDrivers", 1, 0,
                                                             "QtSignalSlotContinuousControllerDriver");
    qmlRegisterType<cQtSignalSlotMeterDriver>("KVDrivers", 1, 0, "QtSignalSlotMeterDriver");
    qmlRegisterUncreatableType<cPEQScaleText>("KVQml", 1, 0, "PEQScaleText",
                                              QStringLiteral("This type should not be used directly in qml"));
    qmlRegisterUncreatableType<cPEQQmlBandBase>("KVQml", 1, 0, "PEQQmlBandBase",
                                                QStringLiteral("Cannot instantiate base class"));
    qmlRegisterType<cPEQQmlBackEnd>("KVQml", 1, 0, "PEQQmlBackEnd");
    qmlRegisterType<cPEQQmlBand>("KVQml", 1, 0, "PEQQmlBand");
    qmlRegisterType<cHPFQmlBand>("KVQml", 1, 0, "HPFQmlBand");
    qmlRegisterType<cKVCCFormat>("KVDrivers", 1, 0, "KVCCFormat");
    qmlRegisterUncreatableType<cChannel>("KVDrivers", 1, 0, "Channel", QStringLiteral("Cannot instantiate channels"));
    qmlRegisterType<cQRVCompQmlBackEnd>("KVQml", 1, 0, "QRVCompQmlBackEnd");
    qmlRegisterType<cPEQQmlDriverWrapper>("KVDrivers", 1, 0, "PEQQmlDriverWrapper");
    qmlRegisterUncreatableType<cPEQDriverInterface>("KVDrivers", 1, 0, "PEQDriverInterface",
                                                    QStringLiteral("Cannot instantiate this abstract interface"));
    qmlRegisterUncreatableType<cPEQNetObject>("KVDrivers", 1, 0, "PEQNetObject",
                                              QStringLiteral("Cannot instantiate this driver - use the wrapper"));
    RegisterScreenType("MultiChannelDCAStripBackEnd");
    RegisterScreenType("MultiChannelInputStripBackEnd");
    RegisterScreenType("MultiChannelMixOutputStripBackEnd");
    RegisterScreenType("MultiChannelMonitorStripBackEnd");
    RegisterScreenType("MultiChannelFXStripBackEnd");
    qmlRegisterType<cTargetHighlightBackEnd>("KVQml", 1, 0, "TargetHighlightBackEnd");
    qmlRegisterType<cListenHighlightBackEnd>("KVQml", 1, 0, "ListenHighlightBackEnd");
    qmlRegisterType<cQtSignalSlotLCDScreenDriver>("KVDrivers", 1, 0, "QtSignalSlotLCDScreenDriver");
    qmlRegisterType<cQtSignalSlotIPCtlrBrightnessDriver>("KVDrivers", 1, 0, "QtSignalSlotIPCtlrBrightnessDriver");
    qmlRegisterType<cQuickPinchZoom>("KVItems", 1, 0, "PinchZoom");
    RegisterScreenType("SceneSafesContentObject");
    RegisterScreenType("IOPatchingContentObject");
    qmlRegisterType<cZoomedContentObject>("KVItems", 1, 0, "ZoomedContentObject");
    RegisterScreenType("TabInfo");
    return qmlRegisterType<cMeterClipItem>("KVQml", 1, 0, "MeterClipItem");
}
} // namespace

void SetScreenTypeRegistration(const char* name, tScreenTypeRegistration registration)
{
    ScreenTypeRegistrations()[name] = std::move(registration);
}

int RegisterTouchScreenMetaTypes()
{
    static const int lastId = [] {
        InitQMLItemsResources();
        InitQMLControlsResources();
        InitHighlightQmlResources();
        InitProcessingGraphsQmlResources();
        cUISettings::RegisterQmlSingleton();
        RegisterValueTypes();
        return RegisterQmlTypes();
    }();
    return lastId;
}

void InstallTouchScreenMetaTypes()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    cQMLEngineManager::Instance()->AddTypeRegistration([] { RegisterTouchScreenMetaTypes(); });
}
