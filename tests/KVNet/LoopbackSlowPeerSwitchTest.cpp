#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/SwitchObject.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/FrameReader.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/TCPConnection.h"
#include "tests/KVNet/LoopbackPeer.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

// A momentary key tapped while its state waits for a peer that reads late: the press and the
// release both reach the peer, in order, behind everything sent before them. A newer value may
// replace a waiting one only where it makes the older meaningless (a level); a switch's state
// change never is.
namespace {

using namespace LoopbackPeer;

constexpr UWORD kFillerDestination = 0x0042;
constexpr UWORD kKeyDestination = 0x0077;
constexpr UWORD kFillerBytes = 512;

// A key that is pressed while held, as Store or a soft key is.
class cMomentaryKeyDriver : public cSwitchBaseDriver
{
public:
    cMomentaryKeyDriver()
        : cSwitchBaseDriver("Momentary Key")
    {
    }
    UBYTE ReadSwitch() override { return mHeld; }
    void WriteSwitch(UBYTE) override {}
    cNetObject& Object() { return *GetAudioObject(); }

    UBYTE mHeld = 0;
};

// What the system's socket buffers can hold of a peer that reads nothing: the send buffer's
// largest size, with room for the peer's small receive buffer.
size_t KernelBufferBytes()
{
    QFile sizes(QStringLiteral("/proc/sys/net/ipv4/tcp_wmem"));
    size_t largest = 4 * 1024 * 1024;
    if (sizes.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = sizes.readAll().simplified().split(' ');
        if (fields.size() == 3)
            largest = size_t(fields[2].toULongLong());
    }
    return largest + 256 * 1024;
}

using LoopbackSlowPeer = LoopbackUnitTest;

TEST_F(LoopbackSlowPeer, AQuickTapReachesAPeerThatReadsLateAsAPressAndARelease)
{
    StartServer();
    // Small, so that the unit's side is held back by what the peer leaves unread.
    const int peer = ConnectPlainPeer(SO_RCVBUF, 16 * 1024);
    ASSERT_GE(peer, 0);
    SetReadTimeout(peer, 20);
    ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetHostNameFromConnectionID(1) == "127.0.0.1"; }));

    cMomentaryKeyDriver key;
    {
        // Linked from the peer's side, as its request arrives over the connection.
        sInformListEntry entry;
        entry.mConnectionId = 1;
        entry.mHandle = kKeyDestination;
        entry.mDestinationMethod = entry.mSourceMethod = cSwitchObject::kStateParameter;
        cKVNetMessage request;
        MakeInformListRequest(request, M_OBJECT_ADD_TO_INFORM_LIST, 1, key.Object().GetHandle(), kKeyDestination, entry);
        gRegistryRouter->PostLocalMessage(request);
    }
    ASSERT_TRUE(cKVNetTestSystem::WaitFor(
        [&] { return key.Object().GetNumberOfInformListItems(cSwitchObject::kStateParameter) == 1; }));
    auto tick = [&key] {
        cMessagesPollLocker lock;
        key.Object().ActionTick();
    };
    // The first poll takes the key's state as it is.
    tick();

    // More than the system's buffers and the socket's write-ahead hold, so that the tap waits in
    // the transmit queue behind frames the peer has not read.
    const size_t fillers = (KernelBufferBytes() + 4 * size_t(cTCPConnection::kSocketWriteAheadBytes)) / kFillerBytes;
    cKVNetMessage filler(kFillerBytes);
    filler.mConnectionId = 1;
    filler.mDestination = kFillerDestination;
    filler.mMethod = PARAMETER_BASE;
    for (ULONG number = 0; number < fillers; ++number) {
        filler.SetDataBufferULONG(number, 0);
        SyscallSendMessage(filler);
    }
    key.mHeld = 1;
    tick();
    key.mHeld = 0;
    tick();
    EXPECT_GT(mTable->GetTransmitBacklogBytes(1), ULONG(cTCPConnection::kSocketWriteAheadBytes));
    EXPECT_EQ(mTable->GetTransmitCounts(1).mReplaced, 0u);

    // Only now does the peer read.
    ULONG fillersRead = 0;
    ULONG fillersOutOfOrder = 0;
    std::vector<std::string> keyStates;
    cFrameReader reader([&](cKVNetMessage& message) {
        if (message.mDestination == kFillerDestination) {
            fillersOutOfOrder += message.GetDataBufferULONG(0) != fillersRead ? 1 : 0;
            ++fillersRead;
        } else if (message.mDestination == kKeyDestination && message.mMethod == cSwitchObject::kStateParameter) {
            keyStates.push_back(std::to_string(message.GetDataBufferUBYTE(0)) + " after " + std::to_string(fillersRead));
        }
    });
    std::vector<UBYTE> buffer(64 * 1024);
    const std::string release = "0 after " + std::to_string(fillers);
    ASSERT_TRUE(WaitWithEvents(
        [&] {
            const ssize_t count = ::recv(peer, buffer.data(), buffer.size(), 0);
            if (count > 0)
                reader.MessageReceived(buffer.data(), ULONG(count));
            return !keyStates.empty() && keyStates.back() == release;
        },
        20000))
        << fillersRead << " of " << fillers << " fillers read";
    EXPECT_EQ(keyStates, (std::vector<std::string>{"1 after " + std::to_string(fillers), release}));
    EXPECT_EQ(fillersOutOfOrder, 0u);
    EXPECT_EQ(mTable->GetTransmitCounts(1).mReplaced, 0u);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
    ::close(peer);
}

} // namespace
