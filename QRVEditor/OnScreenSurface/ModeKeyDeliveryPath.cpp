#include "QRVEditor/OnScreenSurface/QmlAssignmentsUtility.h"

#include "TouchScreen/Core/ScreenKeys/TFTSwitchRotaryManager.h"

namespace {

struct sModeKey
{
    const char* mPanelName;
    eTFTSwitchStates mState;
};

const sModeKey kModeKeys[] = {
    {"Processing", TFT_STATE_PROCESSING},
    {"Meters", TFT_STATE_METERING},
    {"FX", TFT_STATE_FX},
    {"IO", TFT_STATE_OUTPUTS},
    {"Scenes", TFT_STATE_SCENES},
    {"Ganging", TFT_STATE_GANGING},
    {"SetupKorvo", TFT_STATE_KORVO_SETUP},
    {"SetupSurface", TFT_STATE_SURFACE_SETUP},
    {"SetupUtility", TFT_STATE_UTILITY_SETUP},
    {"Routing", TFT_STATE_ROUTING},
};

} // namespace

QStringList cQmlAssignmentsUtility::modeKeyDeliveryPath(const QString& key) const
{
    for (const sModeKey& modeKey : kModeKeys) {
        if (key == QLatin1String(modeKey.mPanelName)) {
            // The manager links the surface's keys by their names in this process.
            return {QString::fromLatin1(cTFTSwitchRotaryManager::KeyObjectName(modeKey.mState)),
                    QString::fromLatin1(cTFTSwitchRotaryManager::kObjectName)};
        }
    }
    return {};
}
