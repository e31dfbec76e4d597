#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripsQml.h"

#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/BankStripPictures.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelDCAStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelFXStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelInputStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelMixOutputStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelMonitorStripBackEnd.h"

#include <QtGlobal>
#include <QtQml>

// Q_INIT_RESOURCE names a function of the global namespace; a static library's resources are not
// loaded by themselves.
static void InitMultiChannelStripsResources()
{
    Q_INIT_RESOURCE(MultiChannelStrips);
}

void RegisterMultiChannelStripsQml()
{
    static const bool registered = [] {
        InitMultiChannelStripsResources();
        InitBankStripPictures();
        // The DCA strip's member list.
        qRegisterMetaType<QQmlObjectListModel<cChannel>*>("QQmlObjectListModel<cChannel>*");
        qmlRegisterType<cMultiChannelInputStripBackEnd>("KVQml", 1, 0, "MultiChannelInputStripBackEnd");
        qmlRegisterType<cMultiChannelMixOutputStripBackEnd>("KVQml", 1, 0, "MultiChannelMixOutputStripBackEnd");
        qmlRegisterType<cMultiChannelMonitorStripBackEnd>("KVQml", 1, 0, "MultiChannelMonitorStripBackEnd");
        qmlRegisterType<cMultiChannelFXStripBackEnd>("KVQml", 1, 0, "MultiChannelFXStripBackEnd");
        qmlRegisterType<cMultiChannelDCAStripBackEnd>("KVQml", 1, 0, "MultiChannelDCAStripBackEnd");
        return true;
    }();
    Q_UNUSED(registered)
}
