#include "StageBox/Core/Shure/ShureDeviceManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/ExternalDevices/Acn/ReceiverAcnTransport.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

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

void SleepMs(unsigned milliseconds)
{
    usleep(milliseconds * 1000u);
}

} // namespace

cShureDeviceManager::cShureDeviceManager(cExternalDeviceManager* externalDeviceManager)
    : cShureDeviceManager(externalDeviceManager, cReceiverAcnTransport::Instance())
{
    mIpChangeThreadStarted = StartThread(mIpChangeThread, kIpChangeStackSize, &cShureDeviceManager::IpChangeThread);
}

cShureDeviceManager::cShureDeviceManager(cExternalDeviceManager* externalDeviceManager, cReceiverTransport& transport)
    : mExternalDeviceManager(externalDeviceManager)
    , mTransport(transport)
{
    SetupUlxdProperties();
    SetupQlxdProperties();
    SetupAxtProperties();
    SetupP10TProperties();
    SetupADProperties();
    mCid = NewOwnCid();
    textToCid(kDeviceClass, mDcid);
    mUacn = kComponentName;
    mFctn = kComponentName;
}

void cShureDeviceManager::SetupUlxdProperties()
{
    ::SetupUlxdProperties(mDcidInfoList);
}

void cShureDeviceManager::SetupQlxdProperties()
{
    ::SetupQlxdProperties(mDcidInfoList);
}

void cShureDeviceManager::SetupAxtProperties()
{
    ::SetupAxtProperties(mDcidInfoList);
}

void cShureDeviceManager::SetupP10TProperties()
{
    ::SetupP10TProperties(mDcidInfoList);
}

void cShureDeviceManager::SetupADProperties()
{
    ::SetupADProperties(mDcidInfoList);
}

cShureDeviceManager::~cShureDeviceManager()
{
    {
        const QMutexLocker startStop(&mStartStopMutex);
        mEnabled = false;
    }
    StopLib();
    if (mIpChangeThreadStarted) {
        pthread_cancel(mIpChangeThread);
        pthread_join(mIpChangeThread, nullptr);
    }
}

bool cShureDeviceManager::StartThread(pthread_t& thread, size_t stackSize, void* (*body)(void*))
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stackSize);
    const int result = pthread_create(&thread, &attributes, body, this);
    pthread_attr_destroy(&attributes);
    if (result != 0) {
        DebugErrTrace(TRACE_HERE, "Receiver manager thread not started: %d", result);
        return false;
    }
    return true;
}

void* cShureDeviceManager::IpChangeThread(void* manager)
{
    static_cast<cShureDeviceManager*>(manager)->RunIpChange();
    return nullptr;
}

void* cShureDeviceManager::TimerThread(void* manager)
{
    static_cast<cShureDeviceManager*>(manager)->RunTimer();
    return nullptr;
}

void* cShureDeviceManager::ReceiveThread(void* manager)
{
    static_cast<cShureDeviceManager*>(manager)->RunReceive();
    return nullptr;
}

void cShureDeviceManager::RunIpChange()
{
    // Cancelled only where it sleeps or begins a pass, never inside a start or a stop, which hold
    // the layer's locks.
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, nullptr);
    const int query = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    pthread_cleanup_push([](void* handle) {
        if (*static_cast<const int*>(handle) >= 0)
            close(*static_cast<const int*>(handle));
    }, const_cast<int*>(&query));
    ULONG startedAddress = 0;
    ULONG startedMask = 0;
    pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, nullptr);
    SleepMs(1000);
    for (;;) {
        pthread_testcancel();
        pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, nullptr);
        ULONG address = 0;
        ULONG mask = 0;
        bool restart = false;
        if (query >= 0) {
            QueryInterface(query, kInterfaceName, SIOCGIFADDR, address);
            const bool maskRead = QueryInterface(query, kInterfaceName, SIOCGIFNETMASK, mask);
            restart = maskRead && address != 0 && mask != 0 && (address != startedAddress || mask != startedMask);
        }
        if (restart) {
            if (IsLibStarted()) {
                StopLib();
                pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, nullptr);
                SleepMs(kRestartPauseMs);
                pthread_testcancel();
                pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, nullptr);
            }
            StartLib();
            startedAddress = address;
            startedMask = mask;
        }
        pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, nullptr);
        SleepMs(1000);
    }
    pthread_cleanup_pop(1);
}

bool cShureDeviceManager::StartLib()
{
    const QMutexLocker startStop(&mStartStopMutex);
    if (!mEnabled)
        return false;

    acn_port_protect_startup();
    netx_seteth(kInterfaceName);
    netx_startup();
    rlp_init();
    sdt_init();
    dmp_register_cb(&cShureDeviceManager::DmpCallback, &cShureDeviceManager::GetDataSize, this);
    sdt_register_app_cb(&cShureDeviceManager::SdtCallback, this);
    sdt_startup(1);
    discover_register_cb(&cShureDeviceManager::DiscoverCallback, this);
    discover_set_slp_timing_params(kRegistrationLifetimeSeconds, kDiscoveryRefreshTicks);

    mThreadsRunning.store(true);
    mTimerThreadStarted = StartThread(mTimerThread, kThreadStackSize, &cShureDeviceManager::TimerThread);
    mReceiveThreadStarted = StartThread(mReceiveThread, kThreadStackSize, &cShureDeviceManager::ReceiveThread);

    in_addr own{};
    own.s_addr = netx_getmyip(nullptr);
    // inet_ntop rather than inet_ntoa, whose one static buffer every thread of the process shares.
    char addressText[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &own, addressText, sizeof(addressText));
    SLPSupplStartup(addressText, &slp_fa_cb, 1);

    component_s* local = sdt_add_component(mCid, mDcid, 1, 3, &callBack_for_DMP);
    {
        cAcnPortLock lock;
        if (local != nullptr) {
            std::strncpy(local->uacn, mUacn.c_str(), component_s::kTextField - 1);
            std::strncpy(local->fctn, mFctn.c_str(), component_s::kTextField - 1);
            local->state = ACN_COMPONENT_LOCAL;
        }
        mLocalComponent = local;
        mSession = nullptr;
    }
    {
        const QMutexLocker started(&mLibStartedMutex);
        mLibStarted = true;
        mLibStartedCondition.wakeAll();
    }
    ++mStarts;
    return true;
}

bool cShureDeviceManager::StopLib()
{
    const QMutexLocker startStop(&mStartStopMutex);
    if (!IsLibStarted())
        return true;
    dmp_deregister_cb();
    sdt_deregister_app_cb();
    SLPSupplShutdown();
    sdt_shutdown();
    rlp_shutdown();
    mThreadsRunning.store(false);
    if (std::exchange(mReceiveThreadStarted, false))
        pthread_join(mReceiveThread, nullptr);
    if (std::exchange(mTimerThreadStarted, false))
        pthread_join(mTimerThread, nullptr);
    discover_register_cb(nullptr, nullptr);
    netx_shutdown();
    {
        // The layer deleted the rack's component and its session on shutdown.
        cAcnPortLock lock;
        mLocalComponent = nullptr;
        mSession = nullptr;
    }
    acn_port_protect_shutdown();
    const QMutexLocker started(&mLibStartedMutex);
    mLibStarted = false;
    return true;
}

bool cShureDeviceManager::IsLibStarted() const
{
    const QMutexLocker started(&mLibStartedMutex);
    return mLibStarted;
}

void cShureDeviceManager::WaitForLibStarted()
{
    const QMutexLocker started(&mLibStartedMutex);
    while (!mLibStarted && !mLibStartedReleased)
        mLibStartedCondition.wait(&mLibStartedMutex);
}

void cShureDeviceManager::WakeLibStartedWait()
{
    const QMutexLocker started(&mLibStartedMutex);
    mLibStartedReleased = true;
    mLibStartedCondition.wakeAll();
}

void cShureDeviceManager::RunTimer()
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
        SleepMs(100);
    }
}

void cShureDeviceManager::RunReceive()
{
    while (mThreadsRunning.load()) {
        if (netx_poll() == -1)
            SleepMs(5);
    }
}
