#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceMeters.h"

#include "QtGUIComponents/Widgets/MeterWidget.h"

#include <limits>

// Q_INIT_RESOURCE names a function of the global namespace; the bundle lives in a static library.
static void RegisterBundle()
{
    Q_INIT_RESOURCE(ExternalDevices);
}

void RegisterExternalDevicePictures()
{
    static const bool registered = (RegisterBundle(), true);
    (void)registered;
}

namespace {
constexpr SWORD kRFFloor = -25600;
constexpr SWORD kAudioFloor = -12800;
constexpr SWORD kLastValue = 4608;
constexpr int kRFStyle = 12;
constexpr int kAudioStyle = 1;
constexpr int kOfflineStyle = 13;
}

void InitReceiverMeter(cMeterWidget* meter, eReceiverMeter kind, bool enabled)
{
    const bool rf = kind == RECEIVER_METER_RF;
    const int style = !enabled ? kOfflineStyle : rf ? kRFStyle : kAudioStyle;
    meter->Init(rf ? kRFFloor : kAudioFloor, 0, eMeterStyle(style), nullptr, kLastValue);
}

SWORD ReceiverLevelToMeter(SLONG level)
{
    // Kept to 16 bits by saturating: a level beyond them (-200 dB from a confused receiver)
    // would otherwise wrap round into a loud one.
    const long long scaled = static_cast<long long>(level) * 256;
    if (scaled < std::numeric_limits<SWORD>::min())
        return std::numeric_limits<SWORD>::min();
    if (scaled > std::numeric_limits<SWORD>::max())
        return std::numeric_limits<SWORD>::max();
    return SWORD(scaled);
}

QString ReceiverChannelText(UWORD channelIndex, const QString& name)
{
    return QStringLiteral("Rx%1:%2").arg(channelIndex + 1).arg(name);
}
