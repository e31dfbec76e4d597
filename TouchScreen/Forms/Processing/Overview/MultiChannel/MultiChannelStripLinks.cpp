#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripLinks.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/PEQNetObject.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <cstring>

namespace MultiChannelStripLinks {

namespace {

constexpr UBYTE kRemove = 255;
constexpr UWORD kValue = 0x1000;
constexpr UWORD kEQBypass = 0x1005;
constexpr UWORD kEQFirstBand = 0x100A;
constexpr UWORD kPreampGain = 0x1001;
constexpr UWORD kPreampPhantomPower = 0x1003;
constexpr UWORD kPreampPad = 0x1004;
constexpr int kCompTypePeak = 0;
constexpr int kCompTypeRMS = 1;
constexpr int kCompTypeDucker = 5;
constexpr std::array<UWORD, kCompressorGraphDrivers> kCompressorGraphParameters = {
    0x1008, 0x1000, 0x1006, 0x1002, 0x100D, 0x1001, 0x100F, 0x1012, 0x1013, 0x1014, 0x1007};

} // namespace

bool IsLocalObjectGone(const char* path)
{
    if (std::strchr(path, '/') != nullptr)
        return false;
    cMessagesPollLocker lock;
    const cRegistryRouter* registry = gRegistryRouter.Load();
    return registry != nullptr && registry->FindObjectByName(path) == nullptr;
}

void Queue(std::vector<sParameterLinkingCommand>& links, const QByteArray& sourcePath, UWORD sourceParameter,
           const QByteArray& destinationPath, UWORD destinationParameter, bool synchronised, bool bidirectional)
{
    if (sourcePath.isEmpty() || destinationPath.isEmpty())
        return;
    sParameterLinkingCommand command;
    command.SetSourcePath(sourcePath.constData());
    command.SetDestinationPath(destinationPath.constData());
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    command.mDataGram = 0;
    command.mSync = synchronised ? 1 : 0;
    command.mRemove = 0;
    command.mBidirect = bidirectional ? 1 : 0;
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder to link %s", destinationPath.constData());
        return;
    }
    builder->AddLinkCommandToList(command, bidirectional);
    links.push_back(command);
}

void RemoveAll(std::vector<sParameterLinkingCommand>& links)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder != nullptr)
        for (sParameterLinkingCommand command : links) {
            if (builder->WithdrawLinkCommand(command))
                continue;
            // A source the rack has taken down (a pairing change remakes every input
            // intermediate) took its links with it: asking for their removal only sends the
            // builder looking for an object that is gone, and it reports each as an error.
            if (IsLocalObjectGone(command.mSourcePath))
                continue;
            command.mRemove = kRemove;
            builder->AddLinkCommandToList(command, command.mBidirect != 0);
        }
    links.clear();
}

void ForgetAllTo(const std::vector<QByteArray>& destinations)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr)
        return;
    for (const QByteArray& destination : destinations)
        builder->ForgetLinksTo(destination.constData());
}

void ForgetAll(std::vector<sParameterLinkingCommand>& links)
{
    std::vector<QByteArray> destinations;
    for (const sParameterLinkingCommand& command : links)
        destinations.emplace_back(command.mDestinationPath);
    ForgetAllTo(destinations);
    links.clear();
}

void WaitForTheSystemBuilder()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr || !builder->IsBusy())
        return;
    // The builder moves on as the syscall thread delivers the answers to its lookups. Without that
    // thread they are delivered by the thread that would be waiting here, and the wait would never
    // end.
    if (gSyscallWaitCondition.load() == nullptr)
        return;
    // A link to another unit's object that is not there keeps the builder looking for as long as
    // that unit stays connected: the window does not wait on it for ever.
    QElapsedTimer waited;
    waited.start();
    while (builder->IsBusy() && waited.elapsed() < kBuilderWaitLimitMs)
        QThread::msleep(1);
    if (builder->IsBusy())
        DebugErrTrace(TRACE_HERE, "System builder still busy after %d ms: the strip goes on", kBuilderWaitLimitMs);
}

QByteArray DriverName(const QObject* driver)
{
    return driver != nullptr ? driver->property("netObjectName").toString().toLocal8Bit() : QByteArray();
}

void QueueCompressorGraph(std::vector<sParameterLinkingCommand>& links, const QByteArray& compressor,
                          const tCompressorGraphDrivers& drivers)
{
    if (std::any_of(drivers.begin(), drivers.end(), [](const QObject* driver) { return driver == nullptr; }))
        return;
    for (size_t link = 0; link < drivers.size(); ++link)
        Queue(links, compressor, kCompressorGraphParameters[link], DriverName(drivers[link]), kValue, true);
}

void LinkEQCurve(cPEQNetObject& curve, const char* source, int bands, UBYTE remove)
{
    const int n = bands;
    for (int band = 0; band < n; ++band) {
        curve.LinkBypass(source, kEQBypass, remove);
        curve.LinkBand(band, source, UWORD(kEQFirstBand + 5 * n + band), UWORD(kEQFirstBand + 6 * n + band),
                       UWORD(kEQFirstBand + n + band), UWORD(kEQFirstBand + 2 * n + band), UWORD(kEQFirstBand + band),
                       UWORD(kEQFirstBand + 3 * n + band), remove, false, 0, 0, 0, 0, 0, 0);
    }
}

cSocketProxy* SourceSocketProxy(const cChannel* channel)
{
    const cAudioSendPoint* source = channel != nullptr ? channel->GetInputSource() : nullptr;
    const cSocketProxyManager* proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    if (source == nullptr || proxies == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    // A rack's end of a socket is reached through the proxy that maps it.
    if (cSocketProxy* proxy = proxies->GetProxy(source->GetParent()))
        return proxy;
    return proxies->GetProxyForSocket(dynamic_cast<const cSocket*>(source->GetParent()));
}

void QueuePreamp(std::vector<sParameterLinkingCommand>& links, const cSocketProxy* socket, const QObject* gain,
                 const QObject* pad, const QObject* phantomPower)
{
    const cSocket* mapped = socket != nullptr ? socket->GetMappedSocket() : nullptr;
    if (gain == nullptr || pad == nullptr || phantomPower == nullptr || mapped == nullptr || !socket->HasPreamp())
        return;
    const QByteArray preamp = mapped->GetPreampName();
    Queue(links, preamp, kPreampGain, DriverName(gain), kValue, true);
    Queue(links, preamp, kPreampPad, DriverName(pad), kValue, true);
    Queue(links, preamp, kPreampPhantomPower, DriverName(phantomPower), kValue, true);
}

void QueueSRCBypass(std::vector<sParameterLinkingCommand>& links, const cSocketProxy* socket, const QObject* driver)
{
    if (socket == nullptr || driver == nullptr || !socket->HasSRCBypass())
        return;
    // The socket's end that holds its digital input object: the mapped one where the topology
    // names it, else the socket itself (a surface's own digital input).
    const cSocket* input = socket->GetMappedSocket();
    if (input == nullptr || input->GetDigitalInputName()[0] == '\0')
        input = socket->GetOwnSocket();
    if (input == nullptr)
        return;
    const QByteArray path = input->GetDigitalInputName();
    // Reported, and not asked for: a link from no object can never be made, and the builder
    // would only report it as not found and keep it aside for good.
    if (path.isEmpty()) {
        DebugErrTrace(TRACE_HERE, "Empty SRC source path");
        return;
    }
    Queue(links, path, input->GetDigitalInputSRCBypassParameter(), DriverName(driver), kValue, true);
}

void QueueMeter(std::vector<sParameterLinkingCommand>& links, const cChannel* leg,
                sMeterPoint (cChannel::*point)() const, const QObject* driver, const QString& repeater,
                UWORD destination)
{
    const UWORD parameter = leg != nullptr && driver != nullptr ? cMeteringUtility::GetParamPoint((leg->*point)()) : 0;
    if (parameter != 0)
        Queue(links, repeater.toLocal8Bit(), parameter, DriverName(driver), destination, false);
}

bool CompressorTypeDrawsGraph(const cQtSignalSlotSwitchDriver* type)
{
    if (type == nullptr)
        return true;
    const int value = type->GetIntegerValue();
    return value == kCompTypePeak || value == kCompTypeRMS || value == kCompTypeDucker;
}

} // namespace MultiChannelStripLinks
