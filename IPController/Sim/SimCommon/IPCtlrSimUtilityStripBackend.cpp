#include "IPController/Sim/SimCommon/IPCtlrSimUtilityStripBackend.h"

#include "IPController/Sim/SimCommon/IPCtlrSimModel.h"
#include "IPController/Sim/SimCommon/IPCtlrSimObjectName.h"
#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

namespace {

std::unique_ptr<cQtSignalSlotSwitchDriver> MakeSwitch(const cControlData& controlData, const char* namePrefix,
                                                      const char* format, int number = 0)
{
    return std::make_unique<cQtSignalSlotSwitchDriver>(
        SimObjectName(controlData, namePrefix, format, number).mName,
        cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, true);
}

} // namespace

cIPCtlrSimUtilityStripBackend::cIPCtlrSimUtilityStripBackend(eIPControllerType type, const char* namePrefix,
                                                             const cControlData& controlData, QObject* parent)
    : QObject(parent)
    , cControlData(controlData)
{
    const sIPCtlrSimModel* model = sIPCtlrSimModel::Of(type);
    if (model == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unknown IPControllerType type: %d", int(type));
        return;
    }
    if (model->mViewKey == 0) {
        // The scene's layer key row still takes one (empty) entry.
        mLayerSwitchList.append(nullptr);
        mLayerLEDList.append(nullptr);
        return;
    }
    mDimmerSwitch = MakeSwitch(*this, namePrefix, kSimBrightnessSwitchName);
    mViewSwitch = MakeSwitch(*this, namePrefix, kSimSoftSwitchName, model->mViewKey);
    mViewLED = MakeSwitch(*this, namePrefix, kSimSoftLEDName, model->mViewKey);
    for (int key = 0; key < model->mLayerKeys; ++key) {
        mLayerDrivers.push_back(MakeSwitch(*this, namePrefix, kSimSoftSwitchName, model->mFirstLayerKey + key));
        mLayerSwitchList.append(mLayerDrivers.back().get());
        mLayerDrivers.push_back(MakeSwitch(*this, namePrefix, kSimSoftLEDName, model->mFirstLayerKey + key));
        mLayerLEDList.append(mLayerDrivers.back().get());
    }
}

cIPCtlrSimUtilityStripBackend::~cIPCtlrSimUtilityStripBackend() = default;

QObject* cIPCtlrSimUtilityStripBackend::dimmerSwitchDriver() const { return mDimmerSwitch.get(); }
QObject* cIPCtlrSimUtilityStripBackend::viewSwitchDriver() const { return mViewSwitch.get(); }
QObject* cIPCtlrSimUtilityStripBackend::viewLEDDriver() const { return mViewLED.get(); }

#include "moc_IPCtlrSimUtilityStripBackend.cpp"
