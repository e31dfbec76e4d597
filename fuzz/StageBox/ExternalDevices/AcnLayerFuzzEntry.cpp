#include "fuzz/StageBox/ExternalDevices/AcnLayerFuzzEntry.h"

#include "StageBox/Core/ExternalDevices/Acn/AcnDatagram.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnLibrary.h"
#include "StageBox/Core/ExternalDevices/Acn/ReceiverAcnTransport.h"
#include "StageBox/Core/Shure/ShureDeviceManager.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr ULONG kFromAddress = 0x0200000A;
constexpr UWORD kFromPort = 5000;
constexpr UWORD kDiscoveryBit = 0x8000;
constexpr std::size_t kSessionOffset = kAcnHeaderLength;

bool CarriesSession(UBYTE vector)
{
    return vector >= UBYTE(eAcnVector::Join) && vector <= UBYTE(eAcnVector::Heartbeat);
}

} // namespace

sAcnLayerFuzzOutcome RunAcnLayerFuzzInput(const UBYTE* data, std::size_t size)
{
    // The layer as the receiver network starts it, without its sockets and threads.
    acn_port_protect_startup();
    sdt_init();
    cShureDeviceManager manager(nullptr, cReceiverAcnTransport::Instance());
    dmp_register_cb(&cShureDeviceManager::DmpCallback, &cShureDeviceManager::GetDataSize, &manager);
    sdt_register_app_cb(&cShureDeviceManager::SdtCallback, &manager);
    sdt_startup(1);
    discover_register_cb(&cShureDeviceManager::DiscoverCallback, &manager);
    discover_set_slp_timing_params(90, 1);
    CCid own;
    own.Bytes()[0] = 0xC0;
    manager.UseLocalComponent(sdt_add_component(own, own, 1, 3, &callBack_for_DMP));

    sAcnLayerFuzzOutcome outcome;
    UBYTE datagram[kAcnMaximumDatagram + 1];
    std::size_t offset = 0;
    while (size - offset >= 2) {
        const UWORD header = UWORD((data[offset] << 8) | data[offset + 1]);
        offset += 2;
        const std::size_t length = std::min<std::size_t>(header & ~kDiscoveryBit, size - offset);
        const std::size_t kept = std::min(length, sizeof(datagram));
        std::memcpy(datagram, data + offset, kept);
        if (kept >= kSessionOffset + 2 && CarriesSession(datagram[3])) {
            const UWORD session = sdt_session_number(manager.Session());
            datagram[kSessionOffset] ^= UBYTE(session >> 8);
            datagram[kSessionOffset + 1] ^= UBYTE(session);
        }
        if ((header & kDiscoveryBit) != 0)
            slp_handle_datagram(datagram, kept, kFromAddress, kFromPort);
        else
            netx_handle_datagram(datagram, kept, kFromAddress, kFromPort);
        sdt_tick(nullptr);
        discover_tick(nullptr);
        manager.ReconnectDevices();
        offset += length;
        ++outcome.mDatagrams;
    }
    outcome.mDevices = manager.NumberOfDevices();

    dmp_deregister_cb();
    sdt_deregister_app_cb();
    discover_register_cb(nullptr, nullptr);
    sdt_shutdown();
    return outcome;
}
