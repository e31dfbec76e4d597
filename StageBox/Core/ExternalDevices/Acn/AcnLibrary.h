#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnComponentId.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnDatagram.h"

#include <cstddef>

// The small ACN layer the rack speaks to wireless receivers, over UDP on one network interface,
// in the wire form of AcnDatagram.h. It is one per process, like the library the console's
// receiver manager was written against, and offers exactly the calls that manager makes: a
// recursive process lock, the network layer, components and the sessions the rack leads, DMP
// requests to their members, and discovery of the components on the interface's subnet.
//
// Discovery: the layer broadcasts the local component's advertisement from its discovery socket
// to kAcnDiscoveryPort on the interface's subnet when discovery starts and at every refresh
// period; each device answers with its own advertisement, unicast, from the socket it takes its
// session traffic on. A device that has not answered for three periods lapses.
//
// Sessions: a join is sent again every half second until the device answers; three seconds
// without an answer expire the membership. The leader sends every connected member a heartbeat
// each second and the member answers it; five seconds without a datagram from a member, or its
// leave, lose it. Every datagram must come from the address and port the device was found at,
// and session traffic must name the session; anything else is dropped with a trace.
//
// Callbacks are called with the process lock held: discovery events on the discovery thread and
// in discover_tick, session events in sdt_tick and in netx_poll, DMP properties in netx_poll.

constexpr UWORD kAcnDiscoveryPort = 5569;
constexpr int kAcnProtocolDmp = 2;

// The state field of a component record.
enum eAcnComponentState : int {
    ACN_COMPONENT_LOCAL = 1,
    ACN_COMPONENT_REMOVED = 2,
    ACN_COMPONENT_DISCOVERED = 3,
};

struct component_s
{
    static constexpr std::size_t kTextField = 64;

    CCid mCid;
    CCid mDcid;
    char fctn[kTextField] = {};
    char uacn[kTextField] = {};
    int state = 0;
    // Where a foreign component was heard: IPv4 address in network byte order, port in host order.
    ULONG mAddress = 0;
    UWORD mPort = 0;
    // Refresh periods since the device last answered discovery.
    int mSilentPeriods = 0;
};

struct sdt_session_s;

enum sdt_event_type : int {
    SDT_EVENT_REMOTE_JOIN = 0,
    SDT_EVENT_REMOTE_LEAVE = 1,
    SDT_EVENT_CONNECTED = 2,
    SDT_EVENT_REFUSED = 3,
    SDT_EVENT_EXPIRED = 4,
    SDT_EVENT_LOST = 5,
};

enum DiscoverCbEvent_t : int {
    DISCOVER_COMPONENT_FOUND = 0,
    DISCOVER_COMPONENT_LAPSED = 1,
};

// One DMP property address; the layer sends single 4-byte addresses only.
struct dmp_address_s
{
    ULONG mAddress = 0;
    int mSizeCode = 0;
    ULONG mIncrement = 0;
    ULONG mCount = 0;
};

using sdt_app_callback = void (*)(void* context, sdt_event_type event, component_s* local, component_s* foreign,
                                  sdt_session_s* session);
using dmp_callback = void (*)(void* context, dmp_command_type command, component_s* local, component_s* foreign,
                              sdt_session_s* session, ULONG address, const UBYTE* value, UWORD size);
// The byte length of the value at an address: fixed, kAcnVariableSize, or 0 (unknown: ends the
// command). The two pointers are not used by this layer and are always null.
using dmp_size_callback = UWORD (*)(void* context, ULONG address, const UBYTE* unused1, const UBYTE* unused2);
using discover_callback = void (*)(void* context, DiscoverCbEvent_t event, component_s* component);
// Handed every advertisement the discovery thread receives.
using slp_found_callback = void (*)(const CCid& cid, const CCid& dcid, ULONG address, UWORD port);
// Handed the DMP body of a session datagram for a local component.
using dmp_receive_callback = void (*)(component_s* local, component_s* foreign, sdt_session_s* session,
                                      const UBYTE* body, std::size_t length, ULONG fromAddress, UWORD fromPort);

// The process lock. The lock itself lives as long as the process, so that a stop never pulls
// it from under a thread that still waits for it; startup and shutdown only bracket a run.
void acn_port_protect_startup();
void acn_port_protect();
void acn_port_unprotect();
void acn_port_protect_shutdown();

// The process lock for a scope.
class cAcnPortLock
{
public:
    cAcnPortLock() { acn_port_protect(); }
    ~cAcnPortLock() { acn_port_unprotect(); }
    cAcnPortLock(const cAcnPortLock&) = delete;
    cAcnPortLock& operator=(const cAcnPortLock&) = delete;
};

// The network layer on one interface.
void netx_seteth(const char* interfaceName);
int netx_startup();
void netx_shutdown();
// The interface's IPv4 address in network byte order, 0 when it has none.
ULONG netx_getmyip(void* unused);
// Waits up to 100 ms for session traffic and handles what came; -1 when there is no socket.
int netx_poll();

int rlp_init();
void rlp_shutdown();

int sdt_init();
int sdt_startup(int openSockets);
// Leaves every session and deletes every component record, the local one included.
void sdt_shutdown();
// Every 100 ms: joins sent again or expired, heartbeats, members lost.
void sdt_tick(void* unused);
void sdt_register_app_cb(sdt_app_callback callback, void* context);
void sdt_deregister_app_cb();
component_s* sdt_add_component(const CCid& cid, const CCid& dcid, int isLocal, int access,
                               dmp_receive_callback receive);
component_s* sdt_find_component(const UBYTE* cid);
sdt_session_s* sdt_create_session(component_s* leader, component_s* first, int protocol, ULONG multicastAddress);
int sdt_add_to_session(sdt_session_s* session, component_s* member, int protocol);
// The number a session's datagrams carry; 0 for none.
UWORD sdt_session_number(const sdt_session_s* session);

void dmp_register_cb(dmp_callback callback, dmp_size_callback sizes, void* context);
void dmp_deregister_cb();
// Fills a descriptor; only the single-address form (relative 0, size code 2, increment 0,
// count 1, not virtual, single) is accepted.
bool get_dmp_address(dmp_address_s* out, ULONG address, int relative, int sizeCode, ULONG increment, ULONG count,
                     int isVirtual, int single);
// Queued for the device until dmp_tx_flush_all, or sent at once when sendNow is 1.
int dmp_tx_subscribe_property(component_s* local, component_s* device, sdt_session_s* session,
                              const dmp_address_s* address, int sendNow);
int dmp_tx_get_property(component_s* local, component_s* device, sdt_session_s* session,
                        const dmp_address_s* address, int sendNow);
int dmp_tx_set_property(component_s* local, component_s* device, sdt_session_s* session,
                        const dmp_address_s* address, const UBYTE* value, UWORD size, int sendNow);
int dmp_tx_flush_all(component_s* local, component_s* device, sdt_session_s* session);
// The layer's own receive function for DMP, given to sdt_add_component.
void callBack_for_DMP(component_s* local, component_s* foreign, sdt_session_s* session, const UBYTE* body,
                      std::size_t length, ULONG fromAddress, UWORD fromPort);

void discover_register_cb(discover_callback callback, void* context);
// Every refreshTicks calls of discover_tick the devices age and the local component is
// advertised again; lifetimeSeconds is what a device is told its registration lasts.
void discover_set_slp_timing_params(int lifetimeSeconds, int refreshTicks);
void discover_tick(void* unused);
// Starts discovery on the address (dotted text) with a thread of its own when ownThread is 1.
int SLPSupplStartup(const char* address, slp_found_callback found, int ownThread);
void SLPSupplShutdown();
// The layer's own handling of an advertisement: makes or refreshes the component record.
void slp_fa_cb(const CCid& cid, const CCid& dcid, ULONG address, UWORD port);

// Hands one received datagram to the layer as if the network had delivered it, under the lock:
// session traffic as netx_poll does, or an advertisement as the discovery thread does.
void netx_handle_datagram(const UBYTE* bytes, std::size_t length, ULONG fromAddress, UWORD fromPort);
void slp_handle_datagram(const UBYTE* bytes, std::size_t length, ULONG fromAddress, UWORD fromPort);

UBYTE unmarshalU8(const UBYTE* bytes);
UWORD unmarshalU16(const UBYTE* bytes);
ULONG unmarshalU32(const UBYTE* bytes);
