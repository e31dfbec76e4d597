#include "TouchScreen/Forms/IO/VirtualSoundCheckBackend.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/OptionCard.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/QMLItems/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/QMLItems/QMLListBoxBackend.h"

#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {
constexpr UBYTE kSynchronised = 1;

cSocketProxyManager* Proxies()
{
    return cUIManagerHolder::Instance()->GetSocketProxyManager();
}

cOptionCard* CardOfPort(int port)
{
    const cUIOptionCardManager* cards = cUIManagerHolder::Instance()->GetUIOptionCardManager();
    return cards != nullptr ? cards->GetOptionCard(UBYTE(port)) : nullptr;
}

bool CardServes(const cOptionCard* card)
{
    return card != nullptr && card->GetType() != OPTION_CARD_NONE && !card->IsAES();
}
} // namespace

cVirtualSoundCheckBackend::cVirtualSoundCheckBackend(const cControlData& controlData, QObject* parent)
    : QObject(parent)
    , cControlData(controlData)
{
    QStringList texts;
    QList<UBYTE> values;
    for (int port = 0; port < kNumberOfPorts; ++port) {
        texts << cSocket::GetLocationName(cSocket::IOPortToLocation(port));
        values << UBYTE(port);
    }
    const eTouchScreenType screen = GetTouchScreenType();
    mPortSelectBackend = new cQMLListBoxBackend(ApplyPrefix(screen, "Revavir AzaviVezuz Port Select").mName, texts,
                                                values, *this, this);
    mModeDriver = new cQtSignalSlotSwitchDriver(ApplyPrefix(screen, "Revavir AzaviVezuz Mode Switch").mName,
                                                cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, true);
    mModeDriver->setParent(this);
    mStartSocketBackend = new cQMLContinuousControllerBackend(
        ApplyPrefix(screen, "Revavir AzaviVezuz Port Range Select Start").mName, *this, 1, kChannels, false);
    mStartSocketBackend->setParent(this);
    mEndSocketBackend = new cQMLContinuousControllerBackend(
        ApplyPrefix(screen, "Revavir AzaviVezuz Port Range Select End").mName, *this, 1, kChannels, false);
    mEndSocketBackend->setParent(this);

    connect(mPortSelectBackend, &cQMLListBoxBackend::currentIndexChanged, this,
            &cVirtualSoundCheckBackend::UpdateSocketPresence);
    connect(mStartSocketBackend, &cQMLContinuousControllerBackend::ValuePropertyChanged, this,
            &cVirtualSoundCheckBackend::UpdateSocketPresence);
    connect(mEndSocketBackend, &cQMLContinuousControllerBackend::ValuePropertyChanged, this,
            &cVirtualSoundCheckBackend::UpdateSocketPresence);
    connect(mModeDriver, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this,
            &cVirtualSoundCheckBackend::ModeChangedSlot);
    if (cSocketProxyManager* proxies = Proxies())
        connect(proxies, &cSocketProxyManager::TopologyChanged, this, [this](eVeloxConnection) { UpdateSocketPresence(); });
    CreateStaticAssignments();
}

cVirtualSoundCheckBackend::~cVirtualSoundCheckBackend()
{
    // The drivers' net objects go under the messages-poll lock, before the Qt children would.
    cMessagesPollLocker lock;
    delete mEndSocketBackend;
    delete mStartSocketBackend;
    delete mModeDriver;
    delete mPortSelectBackend;
}

void cVirtualSoundCheckBackend::CreateStaticAssignments()
{
    char mapper[sParameterLinkingCommand::kPathSize];
    std::snprintf(mapper, sizeof(mapper), "%s%s", StageBoxUnitPrefix(), kChannelMapperName);
    mModeDriver->Link(mapper, kModeParameter, 0, kSynchronised, true);
    mPortSelectBackend->Link(mapper, kPortParameter, 0, kSynchronised);
    mStartSocketBackend->Link(mapper, kRangeStartParameter, 0, true);
    mStartSocketBackend->LinkRange(mapper, kRangeStartRangeParameter, 0);
    mEndSocketBackend->Link(mapper, kRangeEndParameter, 0, true);
    mEndSocketBackend->LinkRange(mapper, kRangeEndRangeParameter, 0);
}

int cVirtualSoundCheckBackend::Port() const
{
    return std::clamp(mPortSelectBackend->value(), 0, kNumberOfPorts - 1);
}

int cVirtualSoundCheckBackend::RangeStart() const
{
    return std::clamp(mStartSocketBackend->NetworkValue(), 1, kChannels);
}

int cVirtualSoundCheckBackend::RangeEnd() const
{
    return std::clamp(mEndSocketBackend->NetworkValue(), 1, kChannels);
}

bool cVirtualSoundCheckBackend::IsValidPort() const
{
    cSocketProxyManager* proxies = Proxies();
    if (proxies == nullptr)
        return false;
    const eVeloxConnection topology = proxies->GetVeloxConnection();
    const cSocket::eSocketLocation location = cSocket::IOPortToLocation(Port());
    // The high-capacity link runs through that port.
    if ((topology == VELOX_CONNECTION_KORVO_IO_PORT_A && location == cSocket::LOC_KORVO_IO_PORT_A)
        || (topology == VELOX_CONNECTION_KORVO_IO_PORT_B && location == cSocket::LOC_KORVO_IO_PORT_B)
        || (topology == VELOX_CONNECTION_KORVO_IO_PORT_C && location == cSocket::LOC_KORVO_IO_PORT_C))
        return false;
    return cSocketProxy::IsSocketLocationValidOnVeloxConnection(location, topology);
}

void cVirtualSoundCheckBackend::UpdateSocketPresence()
{
    cSocketManager* sockets = cUIManagerHolder::Instance()->GetSocketManager();
    const cOptionCard* card = CardOfPort(Port());
    if (sockets != nullptr) {
        if (!CardServes(card)) {
            sockets->SetIOPortSizeAndAES(kVirtualSoundCheckIOPort, 0, 0, 0, false);
        } else {
            const int start = RangeStart();
            const int end = std::max(start, RangeEnd());
            // A range that starts past the card's last channel has no socket at all.
            const int inputs = std::max(0, std::min<int>(end, card->GetMaximumSupportedInputChannels()) - start + 1);
            const int outputs = std::max(0, std::min<int>(end, card->GetMaximumSupportedOutputChannels()) - start + 1);
            sockets->SetIOPortSizeAndAES(kVirtualSoundCheckIOPort, inputs, outputs, start - 1, card->IsAES());
        }
    }
    setCurrentPortValid(CardServes(card) && IsValidPort());
}

void cVirtualSoundCheckBackend::ModeChangedSlot()
{
    cSocketManager* sockets = cUIManagerHolder::Instance()->GetSocketManager();
    if (sockets == nullptr)
        return;
    sockets->SetVirtualRecordSends(UBYTE(Port()), UBYTE(RangeStart() - 1), UBYTE(RangeEnd()),
                                   mModeDriver->GetIntegerValue() == VirtualSoundCheckRecord);
}

void cVirtualSoundCheckBackend::applySelection()
{
    cExternalControllerManagerBase* controller = GetExternalControllerManager();
    if (controller == nullptr)
        return;
    controller->DisconnectThisWidget(mStartSocketBackend);
    controller->DisconnectThisWidget(mEndSocketBackend);
}

QString cVirtualSoundCheckBackend::willOverrideActive(eVirtualSoundCheckMode Mode)
{
    cSocketProxyManager* proxies = Proxies();
    const int start = mStartSocketBackend->NetworkValue();
    const int end = mEndSocketBackend->NetworkValue();
    if (proxies == nullptr || start > end || Mode == VirtualSoundCheckOff)
        return QString();
    const cSocketProxyList* outputs = proxies->GetOutputSockets(cSocket::IOPortToLocation(Port()));
    const cSocketProxyList* virtuals = proxies->GetInputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK);
    if (outputs == nullptr || virtuals == nullptr)
        return QString();
    QStringList lines;
    for (int i = std::max(0, start - 1); i < end && i < outputs->size() && i < virtuals->size(); ++i) {
        const cSocketProxy* output = outputs->At(i);
        const cSocketProxy* virtualInput = virtuals->At(i);
        const cSocket* outputSocket = output->GetMappedSocket();
        const cSocket* virtualSocket = virtualInput->GetMappedSocket();
        if (outputSocket == nullptr || !outputSocket->Assigned() || virtualSocket == nullptr
            || !virtualSocket->Assigned())
            continue;
        if (Mode == VirtualSoundCheckRecord)
            lines << QStringLiteral("%1 → %2").arg(output->AssignmentsDescription(), output->Name());
        else
            lines << QStringLiteral("%1 → %2").arg(output->Name(), output->AssignmentsDescription());
    }
    return lines.join(QLatin1Char('\n'));
}

QString cVirtualSoundCheckBackend::socketUnavailableReason(int SocketIndex)
{
    if (SocketIndex < RangeStart() - 1 || SocketIndex >= RangeEnd())
        return tr("it is outside the range selected for Revavir AzaviVezuz.");
    const cOptionCard* card = CardOfPort(Port());
    if (card == nullptr || card->GetType() == OPTION_CARD_NONE)
        return tr("there is no card fitted in the I/O Port selected for Revavir AzaviVezuz.");
    if (SocketIndex >= std::min(card->GetMaximumSupportedInputChannels(), card->GetMaximumSupportedOutputChannels()))
        return tr("the card fitted in the I/O Port selected for Revavir AzaviVezuz does not support this many "
                  "channels.");
    return QString();
}

void cVirtualSoundCheckBackend::setCurrentPortValid(bool currentPortValid)
{
    if (currentPortValid == mCurrentPortValid)
        return;
    mCurrentPortValid = currentPortValid;
    Q_EMIT currentPortValidChanged(mCurrentPortValid);
}

#include "moc_VirtualSoundCheckBackend.cpp"
