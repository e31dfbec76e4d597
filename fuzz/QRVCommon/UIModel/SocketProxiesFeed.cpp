// The card reports of the rack's and the surface's card discovery objects and the surface's link
// topology, as they arrive, mixed; after the input every socket proxy shows the socket its key
// maps to under the topology, or none.

#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzParts.h"
#include "KVNet/Core/SwitchObject.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

namespace {

constexpr size_t kLongestCardReport = 16;

bool ProxiesShowExistingSockets(const cSocketProxyManager& proxies, cSocketManager& sockets)
{
    for (int location = 0; location < cSocket::NUMBER_OF_SOCKET_LOCATIONS; ++location) {
        for (cSocket::eDirection direction : {cSocket::Input, cSocket::Output}) {
            const cSocketProxyList* list = proxies.GetSockets(direction, cSocket::eSocketLocation(location));
            if (list == nullptr)
                continue;
            for (const auto& proxy : *list) {
                const cSocket* mapped = proxy->GetMappedSocket();
                if (mapped != nullptr && (!proxy->IsConsistent() || mapped != sockets.GetSocket(proxy->GetRealKey().ToSocketKey())))
                    return false;
            }
        }
    }
    return true;
}

} // namespace

bool FeedSocketProxies(cUIModelFuzzUnit& unit, cFuzzByteReader& input)
{
    cUIModelFuzzUnit::sParts& parts = unit.Parts();
    while (!input.AtEnd()) {
        const UBYTE kind = input.Byte();
        if ((kind & 1) == 0) {
            const auto report = input.Bytes(input.Byte() % kLongestCardReport);
            DeliverUIModelMessage(*parts.mOptionCards, cUIOptionCardManager::kCardReport, report.first, report.second);
        } else {
            const UBYTE topology = input.Byte();
            DeliverUIModelMessage(*parts.mSocketProxies->GetTopologyDriver().GetAudioObject(), PARAMETER_BASE,
                                  &topology, 1);
        }
    }
    return ProxiesShowExistingSockets(*parts.mSocketProxies, *parts.mSockets);
}
