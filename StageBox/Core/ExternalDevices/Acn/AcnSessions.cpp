// Components and the sessions the local component leads: joins, their answers, heartbeats and
// the loss of members, and the session traffic netx_poll receives.

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnDatagramParser.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnLibrary.h"
#include "StageBox/Core/ExternalDevices/Acn/internal/AcnLayerState.h"

#include <algorithm>
#include <cstring>
#include <random>

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

constexpr int kJoinResendTicks = 5;
constexpr int kJoinExpiryTicks = 30;
constexpr int kHeartbeatTicks = 10;
constexpr int kMemberSilenceTicks = 50;

void SendSessionMessage(const sdt_session_s& session, const component_s& member, eAcnVector vector)
{
    cAcnDatagramWriter writer(vector, session.mLeader->mCid);
    writer.AddUWORD(session.mNumber);
    std::size_t length = 0;
    const UBYTE* bytes = writer.Finish(length);
    AcnSendDatagram(AcnLayer().mSessionSocket, bytes, length, member.mAddress, member.mPort);
}

void Report(sdt_event_type event, sdt_session_s* session, component_s* foreign)
{
    const sAcnLayerState& layer = AcnLayer();
    if (layer.mSdtCallback != nullptr)
        layer.mSdtCallback(layer.mSdtContext, event, session->mLeader, foreign, session);
}

sSessionMember* FindMember(sdt_session_s& session, const component_s* component)
{
    for (sSessionMember& member : session.mMembers) {
        if (member.mComponent == component)
            return &member;
    }
    return nullptr;
}

sdt_session_s* FindSession(UWORD number)
{
    for (const auto& session : AcnLayer().mSessions) {
        if (session->mNumber == number)
            return session.get();
    }
    return nullptr;
}

bool IsOwnSession(const sdt_session_s* session)
{
    for (const auto& own : AcnLayer().mSessions) {
        if (own.get() == session)
            return true;
    }
    return false;
}

UWORD NewSessionNumber()
{
    static std::mt19937 generator{std::random_device{}()};
    UWORD number = 0;
    while (number == 0 || FindSession(number) != nullptr)
        number = UWORD(generator());
    return number;
}

// The session traffic of one datagram, from the sender it names, checked against where that
// sender was found.
class cSessionTraffic final
{
public:
    cSessionTraffic(ULONG fromAddress, UWORD fromPort)
        : mLayer(AcnLayer())
        , mFromAddress(fromAddress)
        , mFromPort(fromPort)
    {
    }

    void OnAdvertise(const CCid&, const CCid&)
    {
        DebugTrace(TRACE_HERE, "Advertisement on the session socket ignored");
    }

    void OnSessionMessage(const CCid& sender, eAcnVector vector, UWORD number)
    {
        component_s* foreign = Sender(sender);
        sdt_session_s* session = FindSession(number);
        sSessionMember* member = session != nullptr && foreign != nullptr ? FindMember(*session, foreign) : nullptr;
        if (member == nullptr) {
            DebugTrace(TRACE_HERE, "Session message %d for session %d from a non-member dropped", int(vector),
                       int(number));
            return;
        }
        switch (vector) {
        case eAcnVector::JoinAccepted:
            member->mTicks = 0;
            if (!member->mConnected) {
                member->mConnected = true;
                Report(SDT_EVENT_CONNECTED, session, foreign);
            }
            return;
        case eAcnVector::Heartbeat: member->mTicks = member->mConnected ? 0 : member->mTicks; return;
        case eAcnVector::JoinRefused:
        case eAcnVector::MembershipExpired:
        case eAcnVector::Leave: {
            const bool connected = member->mConnected;
            session->mMembers.erase(session->mMembers.begin() + (member - session->mMembers.data()));
            mLayer.mPending.erase(foreign);
            const sdt_event_type unjoined =
                vector == eAcnVector::MembershipExpired ? SDT_EVENT_EXPIRED : SDT_EVENT_REFUSED;
            Report(connected ? SDT_EVENT_LOST : unjoined, session, foreign);
            return;
        }
        default: DebugTrace(TRACE_HERE, "Session message %d from a member ignored", int(vector)); return;
        }
    }

    void OnDmpProperty(const CCid& sender, UWORD number, UBYTE command, ULONG address, const UBYTE* value, UWORD size)
    {
        if (!IsConnectedMember(sender, number))
            return;
        if (mLayer.mDmpCallback != nullptr)
            mLayer.mDmpCallback(mLayer.mDmpContext, dmp_command_type(command), mSession->mLeader, mForeign, mSession,
                                address, value, size);
    }

    UWORD GetDataSize(ULONG address)
    {
        return mLayer.mDmpSizes != nullptr ? mLayer.mDmpSizes(mLayer.mDmpContext, address, nullptr, nullptr) : 0;
    }

private:
    component_s* Sender(const CCid& cid)
    {
        const auto found = mLayer.mComponents.find(cid);
        if (found == mLayer.mComponents.end() || found->second.get() == mLayer.mLocal) {
            DebugTrace(TRACE_HERE, "ACN datagram from the unknown component %s dropped", NodeNameFromCID(cid).c_str());
            return nullptr;
        }
        component_s* component = found->second.get();
        if (component->mAddress != mFromAddress || component->mPort != mFromPort) {
            DebugErrTrace(TRACE_HERE, "ACN datagram naming %s from another address dropped",
                          NodeNameFromCID(cid).c_str());
            return nullptr;
        }
        return component;
    }

    // Checked once per datagram; every property of a refused datagram is dropped.
    bool IsConnectedMember(const CCid& sender, UWORD number)
    {
        if (!mChecked) {
            mChecked = true;
            mForeign = Sender(sender);
            mSession = FindSession(number);
            const sSessionMember* member =
                mForeign != nullptr && mSession != nullptr ? FindMember(*mSession, mForeign) : nullptr;
            mAccepted = member != nullptr && member->mConnected;
            if (!mAccepted && mForeign != nullptr)
                DebugTrace(TRACE_HERE, "DMP for session %d from a component that is no member dropped", int(number));
        }
        return mAccepted;
    }

    sAcnLayerState& mLayer;
    ULONG mFromAddress;
    UWORD mFromPort;
    bool mChecked = false;
    bool mAccepted = false;
    component_s* mForeign = nullptr;
    sdt_session_s* mSession = nullptr;
};

} // namespace

void netx_handle_datagram(const UBYTE* bytes, std::size_t length, ULONG fromAddress, UWORD fromPort)
{
    Lock lock(AcnLock());
    if (!AcnLayer().mSdtRunning)
        return;
    cSessionTraffic traffic(fromAddress, fromPort);
    ParseAcnDatagramWith(bytes, length, traffic);
}

void callBack_for_DMP(component_s*, component_s*, sdt_session_s*, const UBYTE* body, std::size_t length,
                      ULONG fromAddress, UWORD fromPort)
{
    netx_handle_datagram(body, length, fromAddress, fromPort);
}

int sdt_init()
{
    Lock lock(AcnLock());
    sAcnLayerState& layer = AcnLayer();
    layer.mSessions.clear();
    layer.mPending.clear();
    layer.mComponents.clear();
    layer.mLocal = nullptr;
    return 0;
}

int sdt_startup(int)
{
    Lock lock(AcnLock());
    AcnLayer().mSdtRunning = true;
    return 0;
}

void sdt_shutdown()
{
    Lock lock(AcnLock());
    sAcnLayerState& layer = AcnLayer();
    for (const auto& session : layer.mSessions) {
        for (const sSessionMember& member : session->mMembers)
            SendSessionMessage(*session, *member.mComponent, eAcnVector::Leave);
    }
    layer.mSessions.clear();
    layer.mPending.clear();
    layer.mComponents.clear();
    layer.mLocal = nullptr;
    layer.mLocalReceive = nullptr;
    layer.mSdtRunning = false;
}

void sdt_register_app_cb(sdt_app_callback callback, void* context)
{
    Lock lock(AcnLock());
    AcnLayer().mSdtCallback = callback;
    AcnLayer().mSdtContext = context;
}

void sdt_deregister_app_cb()
{
    sdt_register_app_cb(nullptr, nullptr);
}

component_s* sdt_add_component(const CCid& cid, const CCid& dcid, int isLocal, int, dmp_receive_callback receive)
{
    Lock lock(AcnLock());
    sAcnLayerState& layer = AcnLayer();
    if (!layer.mSdtRunning)
        return nullptr;
    auto& slot = layer.mComponents[cid];
    if (!slot) {
        slot = std::make_unique<component_s>();
        slot->mCid = cid;
        slot->mDcid = dcid;
    }
    if (isLocal != 0) {
        if (layer.mLocal != nullptr && layer.mLocal != slot.get()) {
            DebugErrTrace(TRACE_HERE, "A second local ACN component is refused");
            return nullptr;
        }
        slot->state = ACN_COMPONENT_LOCAL;
        layer.mLocal = slot.get();
        layer.mLocalReceive = receive;
    }
    return slot.get();
}

component_s* sdt_find_component(const UBYTE* cid)
{
    if (cid == nullptr)
        return nullptr;
    CCid id;
    std::memcpy(id.Bytes().data(), cid, CCid::kSize);
    Lock lock(AcnLock());
    const auto found = AcnLayer().mComponents.find(id);
    return found != AcnLayer().mComponents.end() ? found->second.get() : nullptr;
}

sdt_session_s* sdt_create_session(component_s* leader, component_s* first, int protocol, ULONG)
{
    Lock lock(AcnLock());
    sAcnLayerState& layer = AcnLayer();
    if (leader == nullptr || leader != layer.mLocal || first == nullptr)
        return nullptr;
    auto session = std::make_unique<sdt_session_s>();
    session->mNumber = NewSessionNumber();
    session->mLeader = leader;
    session->mProtocol = protocol;
    sdt_session_s* created = session.get();
    layer.mSessions.push_back(std::move(session));
    sdt_add_to_session(created, first, protocol);
    return created;
}

int sdt_add_to_session(sdt_session_s* session, component_s* member, int)
{
    Lock lock(AcnLock());
    if (session == nullptr || member == nullptr || !IsOwnSession(session) || member == AcnLayer().mLocal)
        return -1;
    if (FindMember(*session, member) != nullptr)
        return 0;
    session->mMembers.push_back(sSessionMember{member, false, 0});
    SendSessionMessage(*session, *member, eAcnVector::Join);
    return 0;
}

UWORD sdt_session_number(const sdt_session_s* session)
{
    Lock lock(AcnLock());
    return session != nullptr && IsOwnSession(session) ? session->mNumber : 0;
}

void sdt_tick(void*)
{
    Lock lock(AcnLock());
    sAcnLayerState& layer = AcnLayer();
    struct sEnded
    {
        sdt_session_s* mSession;
        component_s* mComponent;
        sdt_event_type mEvent;
    };
    std::vector<sEnded> ended;
    for (const auto& session : layer.mSessions) {
        const bool heartbeat = ++session->mHeartbeatTicks >= kHeartbeatTicks;
        if (heartbeat)
            session->mHeartbeatTicks = 0;
        auto& members = session->mMembers;
        for (auto it = members.begin(); it != members.end();) {
            ++it->mTicks;
            if (!it->mConnected && it->mTicks >= kJoinExpiryTicks) {
                ended.push_back({session.get(), it->mComponent, SDT_EVENT_EXPIRED});
            } else if (it->mConnected && it->mTicks >= kMemberSilenceTicks) {
                ended.push_back({session.get(), it->mComponent, SDT_EVENT_LOST});
            } else {
                if (!it->mConnected && it->mTicks % kJoinResendTicks == 0)
                    SendSessionMessage(*session, *it->mComponent, eAcnVector::Join);
                else if (it->mConnected && heartbeat)
                    SendSessionMessage(*session, *it->mComponent, eAcnVector::Heartbeat);
                ++it;
                continue;
            }
            layer.mPending.erase(it->mComponent);
            it = members.erase(it);
        }
    }
    // Reported once the sessions are consistent again: a callback may join the device anew.
    for (const sEnded& end : ended)
        Report(end.mEvent, end.mSession, end.mComponent);
}
