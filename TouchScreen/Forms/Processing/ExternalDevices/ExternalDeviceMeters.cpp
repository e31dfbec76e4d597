#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceMeters.h"

#include "QtGUIComponents/Widgets/MeterWidget.h"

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
    // Kept to 16 bits as the meters take it: the low half of the product.
    return SWORD(UWORD(ULONG(level) * 256u));
}

QString ReceiverChannelText(UWORD channelIndex, const QString& name)
{
    return QStringLiteral("Rx%1:%2").arg(channelIndex + 1).arg(name);
}
