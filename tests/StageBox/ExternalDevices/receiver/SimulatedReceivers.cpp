#include "tests/StageBox/ExternalDevices/receiver/SimulatedReceivers.h"

#include "StageBox/Core/ExternalDevices/Acn/AcnDatagram.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnDatagramParser.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnLibrary.h"
#include "StageBox/Core/Shure/ShureDeviceManager.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

void Say(const char* format, ...) __attribute__((format(printf, 1, 2)));

void Say(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    std::printf("\n");
    std::fflush(stdout);
}

std::string Hex(const UBYTE* bytes, std::size_t size)
{
    if (size == 0)
        return "-";
    std::string text;
    char digits[3];
    for (std::size_t i = 0; i < size; ++i) {
        std::snprintf(digits, sizeof(digits), "%02x", bytes[i]);
        text += digits;
    }
    return text;
}

std::vector<UBYTE> FromHex(const std::string& text)
{
    std::vector<UBYTE> bytes;
    if (text == "-")
        return bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(UBYTE(std::strtoul(text.substr(i, 2).c_str(), nullptr, 16)));
    return bytes;
}

int OpenSocket(UWORD port, bool shared)
{
    const int handle = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    if (shared)
        setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    if (handle < 0 || bind(handle, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) != 0) {
        std::perror("bind");
        std::exit(2);
    }
    return handle;
}

UWORD PortOf(int handle)
{
    sockaddr_in local{};
    socklen_t length = sizeof(local);
    getsockname(handle, reinterpret_cast<sockaddr*>(&local), &length);
    return ntohs(local.sin_port);
}

void SendTo(int handle, const UBYTE* bytes, std::size_t length, ULONG address, UWORD port)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = address;
    to.sin_port = htons(port);
    sendto(handle, bytes, length, 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
}

// One answer property of a DMP reply.
struct sAnswer
{
    UBYTE mCommand;
    ULONG mAddress;
    std::vector<UBYTE> mValue;
};

// What the rack sent to one receiver's socket.
struct sIncoming
{
    CCid mSender;
    bool mHasSession = false;
    eAcnVector mVector = eAcnVector::Dmp;
    UWORD mSession = 0;
    std::vector<sAnswer> mProperties;
};

class cIncomingParser final
{
public:
    explicit cIncomingParser(sIncoming& incoming)
        : mIncoming(incoming)
    {
    }
    void OnAdvertise(const CCid&, const CCid&) {}
    void OnSessionMessage(const CCid& sender, eAcnVector vector, UWORD session)
    {
        mIncoming.mSender = sender;
        mIncoming.mHasSession = true;
        mIncoming.mVector = vector;
        mIncoming.mSession = session;
    }
    void OnDmpProperty(const CCid& sender, UWORD session, UBYTE command, ULONG address, const UBYTE* value,
                       UWORD size)
    {
        mIncoming.mSender = sender;
        mIncoming.mSession = session;
        mIncoming.mProperties.push_back({command, address, std::vector<UBYTE>(value, value + size)});
    }
    UWORD GetDataSize(ULONG address) { return cShureDeviceManager::GetDataSize(nullptr, address, nullptr, nullptr); }

private:
    sIncoming& mIncoming;
};

void SendAnswers(int handle, const CCid& from, UWORD session, const std::vector<sAnswer>& answers, ULONG address,
                 UWORD port)
{
    if (answers.empty())
        return;
    cAcnDatagramWriter writer(eAcnVector::Dmp, from);
    writer.AddUWORD(session);
    int command = -1;
    for (const sAnswer& answer : answers) {
        if (answer.mCommand != command) {
            writer.BeginCommand(answer.mCommand);
            command = answer.mCommand;
        }
        writer.AddAddress(answer.mAddress);
        if (DmpCommandCarriesValues(answer.mCommand))
            writer.AddValue(answer.mValue.data(), UWORD(answer.mValue.size()),
                            cShureDeviceManager::GetDataSize(nullptr, answer.mAddress, nullptr, nullptr) == kAcnVariableSize);
    }
    std::size_t length = 0;
    const UBYTE* bytes = writer.Finish(length);
    if (bytes != nullptr)
        SendTo(handle, bytes, length, address, port);
}

void SendSessionMessage(int handle, const CCid& from, eAcnVector vector, UWORD session, ULONG address, UWORD port)
{
    cAcnDatagramWriter writer(vector, from);
    writer.AddUWORD(session);
    std::size_t length = 0;
    const UBYTE* bytes = writer.Finish(length);
    SendTo(handle, bytes, length, address, port);
}

} // namespace

cSimulatedReceivers::cSimulatedReceivers()
    : mDiscoverySocket(OpenSocket(kAcnDiscoveryPort, true))
{
}

cSimulatedReceivers::~cSimulatedReceivers()
{
    for (const auto& receiver : mReceivers)
        close(receiver->mSocket);
    close(mDiscoverySocket);
}

cSimulatedReceivers::sReceiver* cSimulatedReceivers::Find(const std::string& cidText)
{
    CCid cid;
    if (!textToCid(cidText.c_str(), cid))
        return nullptr;
    for (const auto& receiver : mReceivers) {
        if (receiver->mCid == cid)
            return receiver.get();
    }
    return nullptr;
}

void cSimulatedReceivers::HandleCommand(const std::string& line)
{
    std::istringstream words(line);
    std::string command, cidText, argument, value;
    words >> command >> cidText >> argument >> value;
    if (command == "device") {
        auto receiver = std::make_unique<sReceiver>();
        if (!textToCid(cidText.c_str(), receiver->mCid) || !textToCid(argument.c_str(), receiver->mDcid)) {
            Say("error bad ids");
            return;
        }
        receiver->mJoin = value == "refuse" ? eJoin::Refuse : value == "silent" ? eJoin::Silent : eJoin::Accept;
        receiver->mSocket = OpenSocket(0, false);
        Say("device %s %d", NodeNameFromCID(receiver->mCid).c_str(), int(PortOf(receiver->mSocket)));
        mReceivers.push_back(std::move(receiver));
        return;
    }
    sReceiver* receiver = Find(cidText);
    const ULONG address = ULONG(std::strtoul(argument.c_str(), nullptr, 16));
    if (receiver == nullptr) {
        Say("error no device %s", cidText.c_str());
    } else if (command == "reject") {
        receiver->mRejected.insert(address);
    } else if (command == "value") {
        receiver->mValues[address] = FromHex(value);
    } else if (command == "event") {
        receiver->mValues[address] = FromHex(value);
        SendEvent(*receiver, address);
    } else if (command == "leave") {
        if (receiver->mMember)
            SendSessionMessage(receiver->mSocket, receiver->mCid, eAcnVector::Leave, receiver->mSession,
                               receiver->mRackAddress, receiver->mRackPort);
        receiver->mMember = false;
        receiver->mSubscribed.clear();
    } else if (command == "gone") {
        receiver->mGone = true;
    } else {
        Say("error unknown command %s", command.c_str());
    }
}

void cSimulatedReceivers::SendEvent(sReceiver& receiver, ULONG address)
{
    if (!receiver.mMember || receiver.mSubscribed.count(address) == 0)
        return;
    SendAnswers(receiver.mSocket, receiver.mCid, receiver.mSession, {{DmpEvent, address, receiver.mValues[address]}},
                receiver.mRackAddress, receiver.mRackPort);
}

void cSimulatedReceivers::HandleDiscovery()
{
    UBYTE buffer[kAcnMaximumDatagram + 1];
    sockaddr_in from{};
    socklen_t fromLength = sizeof(from);
    const ssize_t length = recvfrom(mDiscoverySocket, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from),
                                    &fromLength);
    if (length < ssize_t(kAcnHeaderLength) || eAcnVector(buffer[3]) != eAcnVector::Advertise)
        return;
    const CCid rack = AcnParsing::ReadCid(buffer + 4);
    Say("advertised %s", NodeNameFromCID(rack).c_str());
    for (const auto& receiver : mReceivers) {
        if (receiver->mGone)
            continue;
        cAcnDatagramWriter writer(eAcnVector::Advertise, receiver->mCid);
        writer.AddCid(receiver->mDcid);
        std::size_t size = 0;
        const UBYTE* bytes = writer.Finish(size);
        SendTo(receiver->mSocket, bytes, size, from.sin_addr.s_addr, ntohs(from.sin_port));
    }
}

void cSimulatedReceivers::HandleSession(sReceiver& receiver)
{
    UBYTE buffer[kAcnMaximumDatagram + 1];
    sockaddr_in from{};
    socklen_t fromLength = sizeof(from);
    const ssize_t length = recvfrom(receiver.mSocket, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from),
                                    &fromLength);
    if (length < 0 || receiver.mGone)
        return;
    sIncoming incoming;
    cIncomingParser parser(incoming);
    ParseAcnDatagramWith(buffer, std::size_t(length), parser);
    const std::string node = NodeNameFromCID(receiver.mCid);
    const ULONG rackAddress = from.sin_addr.s_addr;
    const UWORD rackPort = ntohs(from.sin_port);
    if (incoming.mHasSession) {
        switch (incoming.mVector) {
        case eAcnVector::Join:
            if (receiver.mMember && receiver.mSession == incoming.mSession) {
                // A join sent again: the answer was lost or is still on its way.
            } else {
                Say("join %s %d", node.c_str(), int(incoming.mSession));
            }
            if (receiver.mJoin == eJoin::Silent)
                return;
            if (receiver.mJoin == eJoin::Accept) {
                receiver.mMember = true;
                receiver.mRack = incoming.mSender;
                receiver.mSession = incoming.mSession;
                receiver.mRackAddress = rackAddress;
                receiver.mRackPort = rackPort;
            }
            SendSessionMessage(receiver.mSocket, receiver.mCid,
                               receiver.mJoin == eJoin::Accept ? eAcnVector::JoinAccepted : eAcnVector::JoinRefused,
                               incoming.mSession, rackAddress, rackPort);
            return;
        case eAcnVector::Leave:
            Say("leave %s", node.c_str());
            receiver.mMember = false;
            receiver.mSubscribed.clear();
            return;
        case eAcnVector::Heartbeat:
            if (receiver.mMember)
                SendSessionMessage(receiver.mSocket, receiver.mCid, eAcnVector::Heartbeat, incoming.mSession,
                                   rackAddress, rackPort);
            return;
        default: return;
        }
    }
    if (!receiver.mMember || incoming.mSession != receiver.mSession)
        return;
    std::vector<sAnswer> answers;
    for (const sAnswer& property : incoming.mProperties) {
        const ULONG address = property.mAddress;
        switch (property.mCommand) {
        case DmpSubscribe:
            Say("subscribe %s 0x%x", node.c_str(), unsigned(address));
            if (receiver.mRejected.count(address) != 0) {
                answers.push_back({DmpSubscribeReject, address, {}});
            } else {
                receiver.mSubscribed.insert(address);
                answers.push_back({DmpSubscribeAccept, address, {}});
            }
            break;
        case DmpGetProperty: {
            Say("get %s 0x%x", node.c_str(), unsigned(address));
            const auto value = receiver.mValues.find(address);
            if (value == receiver.mValues.end())
                answers.push_back({DmpGetPropertyFail, address, {}});
            else
                answers.push_back({DmpGetPropertyReply, address, value->second});
            break;
        }
        case DmpSetProperty:
            Say("set %s 0x%x %s", node.c_str(), unsigned(address),
                Hex(property.mValue.data(), property.mValue.size()).c_str());
            // A receiver reports the value it took, as it does for a change on its own panel.
            receiver.mValues[address] = property.mValue;
            if (receiver.mSubscribed.count(address) != 0)
                answers.push_back({DmpEvent, address, property.mValue});
            break;
        default: break;
        }
    }
    SendAnswers(receiver.mSocket, receiver.mCid, receiver.mSession, answers, rackAddress, rackPort);
}

int cSimulatedReceivers::Run()
{
    Say("ready");
    std::string pending;
    for (;;) {
        std::vector<pollfd> waiting;
        waiting.push_back({STDIN_FILENO, POLLIN, 0});
        waiting.push_back({mDiscoverySocket, POLLIN, 0});
        for (const auto& receiver : mReceivers)
            waiting.push_back({receiver->mSocket, POLLIN, 0});
        if (poll(waiting.data(), waiting.size(), 1000) < 0)
            continue;
        if (waiting[0].revents != 0) {
            char buffer[512];
            const ssize_t length = read(STDIN_FILENO, buffer, sizeof(buffer));
            if (length <= 0)
                return 0;
            pending.append(buffer, std::size_t(length));
            for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
                HandleCommand(pending.substr(0, end));
                pending.erase(0, end + 1);
            }
        }
        if (waiting[1].revents != 0)
            HandleDiscovery();
        for (std::size_t i = 2; i < waiting.size(); ++i) {
            if (waiting[i].revents != 0)
                HandleSession(*mReceivers[i - 2]);
        }
    }
}
