#include "QRVCommon/TouchScreen/UIManagers/TouchScreenMetaTypes.h"

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/QT/ByteVectorMetaType.h"
#include "KVNet/QT/StdStringMetaType.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelProxy.h"
#include "QRVCommon/CopyPasteResetTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/ApplicationStates.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UserPermissions.h"
#include "QRVQtGUIComponents/Highlight/HighlightQmlResources.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightBackEnd.h"
#include "QRVQtGUIComponents/Highlight/TargetHighlightBackEnd.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ProcessingGraphsQmlTypes.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/PEQDriverInterface.h"
#include "QtGUIComponents/KVNetDrivers/PEQNetObject.h"
#include "QtGUIComponents/KVNetDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/KVDriversQmlTypes.h"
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

#include <QList>
#include <QMetaType>
#include <QVector>
#include <QtQml>

#include <string>
#include <vector>

namespace {
int RegisterValueTypes()
{
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<SBYTE>("SBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<SWORD>("SWORD");
    qRegisterMetaType<ULONG>("ULONG");
    qRegisterMetaType<SLONG>("SLONG");
    qRegisterMetaType<GAIN>("GAIN");
    qRegisterMetaType<eUserPermissions>("eUserPermissions");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<cExternalControllerManagerBase::eControlType>("cExternalControllerManagerBase::eControlType");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    qRegisterMetaType<eChannelStripType>("eChannelStripType");
    qRegisterMetaType<cChannel*>("cChannel*");
    qRegisterMetaType<cChannelProxy*>("cChannelProxy*");
    qRegisterMetaType<eLCDBacklightColours>("eLCDBacklightColours");
    qRegisterMetaType<eCopyPasteResetTarget>("eCopyPasteResetTarget");
    qRegisterMetaType<eCopyPasteResetTask>("eCopyPasteResetTask");
    qRegisterMetaType<QList<QList<sChannelStripKey>>>("QList<QList<sChannelStripKey> >");
    qRegisterMetaType<QVector<int>>("QVector<int>");
    qRegisterMetaType<QList<UBYTE>>("QList<UBYTE>");
    qRegisterMetaType<cValueUnitStrings>("cValueUnitStrings");
    qRegisterMetaType<QList<float>>("QList<float>");
    qRegisterMetaType<cPEQDriverInterfacePtr>("cPEQDriverInterfacePtr");
    qRegisterMetaType<cPEQNetObjectPtr>("cPEQNetObjectPtr");
    qRegisterMetaType<cQMLContinuousControllerBackend*>("cQMLContinuousControllerBackend*");
    qRegisterMetaType<cKVNetMessage>("cKVNetMessage");
    qRegisterMetaType<QQmlObjectListModel<cQMLListBoxBackend>*>("QQmlObjectListModel<cQMLListBoxBackend>*");
    qRegisterMetaType<eTouchScreenApplicationState>("eTouchScreenApplicationState");
    qRegisterMetaType<eTouchScreenConnectionFailedSubTypes>("eTouchScreenConnectionFailedSubTypes");
    return qRegisterMetaType<std::vector<UBYTE>>("std::vector<UBYTE>");
}

int RegisterQmlTypes()
{
    RegisterKVDriversQmlTypes();
    RegisterProcessingGraphsQmlTypes();
    qmlRegisterUncreatableType<cPEQScaleText>("KVQml", 1, 0, "PEQScaleText",
                                              QStringLiteral("This type should not be used directly in qml"));
    qmlRegisterUncreatableType<cPEQQmlBandBase>("KVQml", 1, 0, "PEQQmlBandBase",
                                                QStringLiteral("Cannot instantiate base class"));
    qmlRegisterType<cPEQQmlBackEnd>("KVQml", 1, 0, "PEQQmlBackEnd");
    qmlRegisterType<cPEQQmlBand>("KVQml", 1, 0, "PEQQmlBand");
    qmlRegisterType<cHPFQmlBand>("KVQml", 1, 0, "HPFQmlBand");
    qmlRegisterType<cPEQQmlDriverWrapper>("KVDrivers", 1, 0, "PEQQmlDriverWrapper");
    qmlRegisterUncreatableType<cPEQDriverInterface>("KVDrivers", 1, 0, "PEQDriverInterface",
                                                    QStringLiteral("Cannot instantiate this abstract interface"));
    qmlRegisterUncreatableType<cPEQNetObject>("KVDrivers", 1, 0, "PEQNetObject",
                                              QStringLiteral("Cannot instantiate this driver - use the wrapper"));
    qmlRegisterType<cMeterClipItem>("KVQml", 1, 0, "MeterClipItem");
    // Named with the drivers, as the touch screen's QML knows it, and beside its proxy.
    qmlRegisterUncreatableType<cChannel>("KVDrivers", 1, 0, "Channel", QStringLiteral("Cannot instantiate channels"));
    qmlRegisterUncreatableType<cChannel>("KVQml", 1, 0, "Channel", QStringLiteral("Cannot instantiate channels"));
    qmlRegisterUncreatableType<cChannelProxy>("KVQml", 1, 0, "ChannelProxy",
                                              QStringLiteral("Cannot instantiate channel proxies"));
    qmlRegisterType<cTargetHighlightBackEnd>("KVQml", 1, 0, "TargetHighlightBackEnd");
    return qmlRegisterType<cListenHighlightBackEnd>("KVQml", 1, 0, "ListenHighlightBackEnd");
}
} // namespace

int RegisterTouchScreenMetaTypes()
{
    static const int lastId = [] {
        InitQMLItemsResources();
        InitQMLControlsResources();
        InitHighlightQmlResources();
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
