#include "StageBox/Core/ExternalDevices/ShureDeviceManager.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// The twelve bytes every console component id ends with.
constexpr UBYTE kCidTail[12] = {0x00, 0x00, 0x11, 0xDD, 0xA0, 0x00, 0x00, 0x0E, 0xDD, 0xCC, 0xCC, 0xCC};
constexpr int kRegistrationLifetimeSeconds = 90;
constexpr int kDiscoveryRefreshTicks = 4;

// Four pseudo-random bytes of 0 to 254, the generator seeded once with the time in seconds, then
// the console's tail.
CCid NewOwnCid()
{
    static const bool seeded = [] {
        std::srand(unsigned(std::time(nullptr)));
        return true;
    }();
    (void)seeded;
    CCid cid;
    for (std::size_t i = 0; i < 4; ++i)
        cid.Bytes()[i] = UBYTE(std::rand() % 255);
    std::memcpy(cid.Bytes().data() + 4, kCidTail, sizeof(kCidTail));
    return cid;
}

// One IPv4 setting of the interface, or 0 when the query fails or is not IPv4.
bool QueryInterface(int handle, const char* interfaceName, unsigned long request, ULONG& address)
{
    ifreq query{};
    std::strncpy(query.ifr_name, interfaceName, IFNAMSIZ - 1);
    address = 0;
    if (ioctl(handle, request, &query) != 0 || query.ifr_addr.sa_family != AF_INET)
        return false;
    address = reinterpret_cast<const sockaddr_in*>(&query.ifr_addr)->sin_addr.s_addr;
    return true;
}

} // namespace

cShureDeviceManager::cShureDeviceManager(cExternalDeviceManager* registry)
    : mTransport(registry)
    , mUacn(kComponentName)
    , mFctn(kComponentName)
    , mCid(NewOwnCid())
{
    textToCid(kDeviceClass, mDcid);
    mIpChangeThread = std::thread(&cShureDeviceManager::IpChangeThread, this);
}

cShureDeviceManager::~cShureDeviceManager()
{
    {
        const std::lock_guard<std::mutex> startStop(mStartStopMutex);
        mEnabled = false;
    }
    StopLib();
    {
        std::lock_guard<std::mutex> lock(mIpChangeMutex);
        mIpChangeCancelled = true;
    }
    mIpChangeWake.notify_all();
    mIpChangeThread.join();
}

bool cShureDeviceManager::IpChangeSleep(int milliseconds)
{
    std::unique_lock<std::mutex> lock(mIpChangeMutex);
    return !mIpChangeWake.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                   [this] { return mIpChangeCancelled; });
}

void cShureDeviceManager::IpChangeThread()
{
    const int query = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ULONG startedAddress = 0;
    ULONG startedMask = 0;
    bool running = IpChangeSleep(1000);
    while (running) {
        ULONG address = 0;
        ULONG mask = 0;
        if (query >= 0) {
            QueryInterface(query, kInterfaceName, SIOCGIFADDR, address);
            const bool maskRead = QueryInterface(query, kInterfaceName, SIOCGIFNETMASK, mask);
            if (maskRead && address != 0 && mask != 0 && (address != startedAddress || mask != startedMask)) {
                if (IsLibStarted()) {
                    StopLib();
                    running = IpChangeSleep(kRestartPauseMs);
                }
                if (running)
                    StartLib();
                startedAddress = address;
                startedMask = mask;
            }
        }
        running = running && IpChangeSleep(1000);
    }
    if (query >= 0)
        close(query);
}

bool cShureDeviceManager::StartLib()
{
    mTransport.SetLocalComponent(nullptr);
    const std::lock_guard<std::mutex> startStop(mStartStopMutex);
    if (!mEnabled)
        return false;

    acn_port_protect_startup();
    netx_seteth(kInterfaceName);
    netx_startup();
    rlp_init();
    sdt_init();
    dmp_register_cb(&cReceiverAcnTransport::DmpCallback, &cReceiverAcnTransport::GetDataSize, &mTransport);
    sdt_register_app_cb(&cReceiverAcnTransport::SdtCallback, &mTransport);
    sdt_startup(1);
    discover_register_cb(&cReceiverAcnTransport::DiscoverCallback, &mTransport);
    discover_set_slp_timing_params(kRegistrationLifetimeSeconds, kDiscoveryRefreshTicks);

    mThreadsRunning.store(true);
    mTimerThread = std::thread(&cShureDeviceManager::TimerThread, this);
    mReceiveThread = std::thread(&cShureDeviceManager::ReceiveThread, this);

    in_addr own{};
    own.s_addr = netx_getmyip(nullptr);
    char addressText[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &own, addressText, sizeof(addressText));
    SLPSupplStartup(addressText, &slp_fa_cb, 1);

    component_s* local = sdt_add_component(mCid, mDcid, 1, 3, &callBack_for_DMP);
    if (local != nullptr) {
        cAcnPortLock lock;
        std::strncpy(local->uacn, mUacn.c_str(), component_s::kTextField - 1);
        std::strncpy(local->fctn, mFctn.c_str(), component_s::kTextField - 1);
        local->state = ACN_COMPONENT_LOCAL;
    }
    mTransport.SetLocalComponent(local);
    {
        const std::lock_guard<std::mutex> started(mLibStartedMutex);
        mLibStarted = true;
        mLibStartedCondition.notify_all();
    }
    ++mStarts;
    return true;
}

bool cShureDeviceManager::StopLib()
{
    const std::lock_guard<std::mutex> startStop(mStartStopMutex);
    if (!IsLibStarted())
        return true;
    dmp_deregister_cb();
    sdt_deregister_app_cb();
    SLPSupplShutdown();
    sdt_shutdown();
    rlp_shutdown();
    mThreadsRunning.store(false);
    mReceiveThread.join();
    mTimerThread.join();
    discover_register_cb(nullptr, nullptr);
    netx_shutdown();
    acn_port_protect_shutdown();
    mTransport.SetLocalComponent(nullptr);
    const std::lock_guard<std::mutex> started(mLibStartedMutex);
    mLibStarted = false;
    return true;
}

bool cShureDeviceManager::IsLibStarted() const
{
    const std::lock_guard<std::mutex> started(mLibStartedMutex);
    return mLibStarted;
}

void cShureDeviceManager::WaitForLibStarted()
{
    std::unique_lock<std::mutex> started(mLibStartedMutex);
    mLibStartedCondition.wait(started, [this] { return mLibStarted || mLibStartedReleased; });
}

void cShureDeviceManager::WakeLibStartedWait()
{
    const std::lock_guard<std::mutex> started(mLibStartedMutex);
    mLibStartedReleased = true;
    mLibStartedCondition.notify_all();
}

void cShureDeviceManager::TimerThread()
{
    int passes = 0;
    while (mThreadsRunning.load()) {
        sdt_tick(nullptr);
        if (passes > 9) {
            discover_tick(nullptr);
            ReconnectDevices();
            passes = 1;
        } else {
            ++passes;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void cShureDeviceManager::ReceiveThread()
{
    while (mThreadsRunning.load()) {
        if (netx_poll() == -1)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void cShureDeviceManager::ReconnectDevices()
{
    mTransport.Receivers().ReconnectDevices();
}
