#include "QRVCommon/TouchScreen/Patching/SocketContext.h"

#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"

#include <QString>

#include <atomic>

namespace {

std::atomic<cSocketContext*> sInstalled{nullptr};
// Read wherever a socket asks; set on the GUI thread.
std::atomic<const cVirtualSoundCheckRangeLookup*> sVirtualSoundCheckRange{nullptr};

const cStageBoxDiscoveryObject* RackDiscovery()
{
    return cDiscovery::Instance()->GetStageBoxDiscoveryObject();
}

} // namespace

cSocketContext::cSocketContext() = default;

cSocketContext::~cSocketContext()
{
    cSocketContext* self = this;
    sInstalled.compare_exchange_strong(self, nullptr);
}

cSocketContext* cSocketContext::Installed()
{
    if (cSocketContext* context = sInstalled.load())
        return context;
    static cSocketContext fallback;
    return &fallback;
}

void cSocketContext::Install(cSocketContext* context)
{
    sInstalled.store(context);
}

const char* cSocketContext::GetRackPrefix() const
{
    const cStageBoxDiscoveryObject* rack = RackDiscovery();
    return rack != nullptr ? rack->GetUnitPrefix() : "";
}

UBYTE cSocketContext::GetRackInputSocketCount() const
{
    const cStageBoxDiscoveryObject* rack = RackDiscovery();
    return rack != nullptr ? rack->GetNumberOfInputSockets() : 64;
}

UBYTE cSocketContext::GetRackOutputSocketCount() const
{
    const cStageBoxDiscoveryObject* rack = RackDiscovery();
    return rack != nullptr ? rack->GetNumberOfOutputSockets() : 32;
}

bool cSocketContext::IsIOPortCardQSnake(UBYTE port) const
{
    return port >= mIOPortCardQSnake.size() || mIOPortCardQSnake[port].load();
}

void cSocketContext::SetIOPortCardQSnake(UBYTE port, bool qsnake)
{
    if (port < mIOPortCardQSnake.size())
        mIOPortCardQSnake[port].store(qsnake);
}

bool cSocketContext::IsVirtualSoundCheckInRange(int socketIndex) const
{
    const cVirtualSoundCheckRangeLookup* range = sVirtualSoundCheckRange.load();
    return range != nullptr && range->IsSocketInRange(socketIndex);
}

void cSocketContext::SetVirtualSoundCheckRange(const cVirtualSoundCheckRangeLookup* range)
{
    sVirtualSoundCheckRange.store(range);
}

cChannel* cSocketContext::ChannelOf(cAudioReceivePointParent*) const { return nullptr; }
cChannel* cSocketContext::ChannelOf(cAudioSendPointParent*) const { return nullptr; }
cFXUnit* cSocketContext::FXUnitOf(cAudioReceivePointParent*) const { return nullptr; }
cFXUnit* cSocketContext::FXUnitOf(cAudioSendPointParent*) const { return nullptr; }
QString cSocketContext::ChannelTypeName(cChannel*) const { return QString(); }
QString cSocketContext::ChannelNumberString(cChannel*) const { return QString(); }
bool cSocketContext::IsChannelStereo(cChannel*) const { return false; }
QString cSocketContext::ChannelInputSourceDescription(cChannel*) const { return QString(); }

#include "moc_SocketContext.cpp"
