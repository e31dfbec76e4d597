#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceListItem.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/UIExternalDevice.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceMeters.h"

#include <QPainter>

const QColor cExternalDeviceListItem::kOfflineText(128, 128, 128);
const QColor cExternalDeviceListItem::kOnlineText(0, 255, 0);

namespace {
// The text of each socket location a receiver channel can feed; null where none can.
const char* LocationFormat(int location)
{
    switch (location) {
    case cSocket::LOC_SURFACE_LOCAL: return "Surface Socket: %1";
    case cSocket::LOC_SURFACE_Q_SNAKE: return "Surface Linx 5/6: %1";
    case cSocket::LOC_SURFACE_IO_PORT_A: return "Surface I/O Port 4: %1";
    case cSocket::LOC_SURFACE_IO_PORT_B: return "Surface I/O Port 5: %1";
    case cSocket::LOC_KORVO_LOCAL: return "Korvo Socket: %1";
    case cSocket::LOC_KORVO_Q_SNAKE_12: return "Korvo Linx 1/2: %1";
    case cSocket::LOC_KORVO_Q_SNAKE_34: return "Korvo Linx 3/4: %1";
    case cSocket::LOC_KORVO_IO_PORT_A: return "Korvo I/O Port 1: %1";
    case cSocket::LOC_KORVO_IO_PORT_B: return "Korvo I/O Port 2: %1";
    case cSocket::LOC_KORVO_IO_PORT_C: return "Korvo I/O Port 3: %1";
    case cSocket::LOC_KORVO_VLX_MAIN: return "Main Velox: %1";
    default: return nullptr;
    }
}
}

cExternalDeviceListItem::cExternalDeviceListItem(UBYTE deviceIndex, UBYTE channelIndex, cUIExternalDevice* device)
    : mDeviceIndex(deviceIndex), mChannelIndex(channelIndex), mDevice(device)
{
    BuildListNumberText();
    GetInitialState();
}

void cExternalDeviceListItem::GetInitialState()
{
    if (mDevice == nullptr)
        return;
    using D = cUIExternalDevice;
    using I = cExternalDeviceListItem;
    connect(mDevice, &D::NodeNameChanged, this, &I::NodeNameChanged);
    connect(mDevice, &D::ModelNameChanged, this, &I::ModelNameChanged);
    connect(mDevice, &D::DeviceNameChanged, this, &I::DeviceNameChanged);
    connect(mDevice, &D::ConnectedChanged, this,
            [this](UBYTE device, bool connected) { ConnectedChanged(device, connected); });
    connect(mDevice, &D::AudioSourceChanged, this,
            [this](UBYTE device, UBYTE channel, sAudioSource source) { AudioSourceChanged(device, channel, source); });
    connect(mDevice, &D::ChannelNameChanged, this,
            [this](UBYTE channel, QString name) { ChannelNameChanged(channel, name); });
    mNodeName = mDevice->NodeName();
    mModelName = mDevice->ModelName();
    mDeviceName = mDevice->DeviceName();
    mOnline = mDevice->IsConnected();
    mAudioSource = mDevice->AudioSource(mChannelIndex);
    mChannelName = mDevice->ChannelName(mChannelIndex);
    mChannelText = ReceiverChannelText(mChannelIndex, mChannelName);
    mAssignedText = BuildAudioSourceDesc(mAudioSource);
    Q_EMIT NeedsRepaint();
}

void cExternalDeviceListItem::SetListIndex(int index)
{
    if (index == mListIndex)
        return;
    mListIndex = index;
    BuildListNumberText();
    Q_EMIT NeedsRepaint();
}

bool cExternalDeviceListItem::IsChannelValid() const
{
    return mDevice != nullptr && mDevice->IsChannelValid(mChannelIndex);
}

QString cExternalDeviceListItem::StatusText() const
{
    return mOnline ? QStringLiteral("Online") : QStringLiteral("Offline");
}

void cExternalDeviceListItem::BuildListNumberText()
{
    mListNumberText = QStringLiteral("%1)").arg(mListIndex, 3, 10, QLatin1Char(' '));
}

QString cExternalDeviceListItem::BuildAudioSourceDesc(const sAudioSource& source)
{
    const QString none = QStringLiteral("-");
    if (source.mSourceType == SOURCE_MUTED_CHANNEL)
        return none;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cAudioSendReceivePointManager* points = holder->GetAudioSendReceivePointManager();
    cSocketProxyManager* proxies = holder->GetSocketProxyManager();
    cAudioSendPoint* point = points != nullptr ? points->GetSendPoint(source) : nullptr;
    if (point == nullptr || point->GetParent() == nullptr || point->GetParentType() != AUDIO_POINT_PARENT_SOCKET ||
        proxies == nullptr)
        return none;
    cSocketProxy* proxy = proxies->GetProxy(point->GetParent());
    if (proxy == nullptr)
        return none;
    const cSocket::eSocketLocation location = proxy->GetProxyKey().mLocation;
    const char* format = LocationFormat(location);
    if (format == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unhandled Socket Type");
        return none;
    }
    int number = 0;
    if (const cSocketProxyList* list = proxies->GetInputSockets(location)) {
        int position = 0;
        for (const auto& listed : *list) {
            ++position;
            if (listed.get() == proxy) {
                number = position;
                break;
            }
        }
    }
    return QString::fromLatin1(format).arg(number);
}

void cExternalDeviceListItem::CustomPaint(QPainter& painter, QRect& rect)
{
    if (mNodeName.isEmpty())
        return;
    const double scale = cScreenScaling::GetScalingFactor();
    const int margin = int(2 * scale);
    const QString texts[6] = {mListNumberText, mNodeName, mDeviceName, mChannelText, mAssignedText, StatusText()};
    if (!mOnline)
        painter.setPen(kOfflineText);
    int left = rect.left() + margin;
    for (int cell = 0; cell < 6; ++cell) {
        const int width = int(kCellWidths[cell] * scale);
        const QRect box(left, rect.top() + margin, width, rect.height() - 2 * margin);
        if (cell == 5 && mOnline)
            painter.setPen(kOnlineText);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, texts[cell]);
        // Each cell starts on the last pixel of the one before.
        left = box.right();
    }
}

void cExternalDeviceListItem::NodeNameChanged(QString NodeName)
{
    if (NodeName == mNodeName)
        return;
    mNodeName = NodeName;
    Q_EMIT NeedsRepaint();
    Q_EMIT NodeNameUpdated();
}

void cExternalDeviceListItem::ModelNameChanged(QString ModelName)
{
    mModelName = ModelName;
    Q_EMIT NeedsRepaint();
}

void cExternalDeviceListItem::DeviceNameChanged(QString DeviceName)
{
    mDeviceName = DeviceName;
    Q_EMIT NeedsRepaint();
    Q_EMIT DataUpdated();
}

void cExternalDeviceListItem::ConnectedChanged(int, bool Connected)
{
    mOnline = Connected;
    Q_EMIT NeedsRepaint();
}

void cExternalDeviceListItem::AudioSourceChanged(int, int ChannelIndex, sAudioSource AudioSource)
{
    if (ChannelIndex != mChannelIndex)
        return;
    mAudioSource = AudioSource;
    mAssignedText = BuildAudioSourceDesc(AudioSource);
    Q_EMIT NeedsRepaint();
    Q_EMIT DataUpdated();
}

void cExternalDeviceListItem::ChannelNameChanged(int ChannelIndex, QString ChannelName)
{
    if (ChannelIndex != mChannelIndex)
        return;
    mChannelName = ChannelName;
    mChannelText = ReceiverChannelText(mChannelIndex, ChannelName);
    Q_EMIT NeedsRepaint();
    Q_EMIT DataUpdated();
}

#include "moc_ExternalDeviceListItem.cpp"
