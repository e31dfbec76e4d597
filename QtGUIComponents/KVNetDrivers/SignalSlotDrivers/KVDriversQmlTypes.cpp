#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/KVDriversQmlTypes.h"

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotStringDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchNonPollingDriver.h"

#include <QMetaType>
#include <QtQml>

void RegisterKVDriversQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<GAIN>("GAIN");
    qmlRegisterType<cQtSignalSlotSwitchDriver>("KVDrivers", 1, 0, "QtSignalSlotSwitchDriver");
    qmlRegisterType<cQtSignalSlotSwitchNonPollingDriver>("KVDrivers", 1, 0, "QtSignalSlotSwitchNonPollingDriver");
    qmlRegisterType<cQtSignalSlotContinuousControllerDriver>("KVDrivers", 1, 0,
                                                             "QtSignalSlotContinuousControllerDriver");
    qmlRegisterType<cQtSignalSlotMeterDriver>("KVDrivers", 1, 0, "QtSignalSlotMeterDriver");
    qmlRegisterType<cQtSignalSlotStringDriver>("KVDrivers", 1, 0, "QtSignalSlotStringDriver");
    qmlRegisterType<cKVCCFormat>("KVDrivers", 1, 0, "KVCCFormat");
    // Back ends hand QML lists of drivers (a strip's keys, its peak lamps) under these names.
    qRegisterMetaType<QQmlObjectListModel<cQtSignalSlotContinuousControllerDriver>*>(
        "QQmlObjectListModel<cQtSignalSlotContinuousControllerDriver>*");
    qRegisterMetaType<QQmlObjectListModel<cQtSignalSlotSwitchDriver>*>(
        "QQmlObjectListModel<cQtSignalSlotSwitchDriver>*");
    qRegisterMetaType<QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver>*>(
        "QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver>*");
}
