#include "IPController/Sim/SimCommon/IPCtlrSimModel.h"

namespace {

const sIPCtlrSimModel kRemta{6, 0.125, "qrc:/RemtaSim.qml", true, true, true, true, false, 6, 13, 19};
const sIPCtlrSimModel kRemvo{8, 0.1, "qrc:/RemvoSim.qml", true, true, false, true, false, 6, 17, 23};
const sIPCtlrSimModel kRemko{1, 0.5, "qrc:/RemkoSim.qml", false, true, true, true, false, 0, 0, 0};
const sIPCtlrSimModel kRemgo{8, 0.11, "qrc:/RemgoSim.qml", false, false, false, false, true, 0, 0, 0};

} // namespace

const sIPCtlrSimModel* sIPCtlrSimModel::Of(eIPControllerType type)
{
    switch (type) {
    case IP_CONTROLLER_TYPE_SIMULATED_REMTA: return &kRemta;
    case IP_CONTROLLER_TYPE_SIMULATED_REMVO: return &kRemvo;
    case IP_CONTROLLER_TYPE_SIMULATED_REMKO: return &kRemko;
    case IP_CONTROLLER_TYPE_SIMULATED_REMGO: return &kRemgo;
    default: return nullptr;
    }
}
