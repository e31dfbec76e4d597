#pragma once

// A unit on loopback and the byte-level helpers with which raw sockets in a test play the
// other unit. The tests using them listen on the fixed KVNet ports, so their suites are named
// "Loopback..." and CTest runs them one at a time.

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/ConnectionBaseQt.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/UtilityPayload.h"
#include "tests/support/KVNetTestSystem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

namespace LoopbackPeer {

using tBytes = std::vector<UBYTE>;

constexpr quint16 kKVNetPort = 51321;
constexpr quint16 kFirstAcceptorUDPPort = 51325;
// The plain peers of these tests play another unit's byte stream and mostly never say HELLO, so
// the unit gives them a HELLO deadline no test reaches; the deadline's own tests set theirs.
constexpr int kPlainPeerHelloDeadlineMs = 10 * 60 * 1000;

// Runs the main thread's event loop (the TCP server and the table's queued closes live there)
// until the predicate holds.
template <typename Predicate>
inline bool WaitWithEvents(Predicate predicate, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!predicate()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

inline tBytes ReadExactly(QTcpSocket& socket, size_t count)
{
    WaitWithEvents([&] {
        if (socket.bytesAvailable() >= qint64(count))
            return true;
        socket.waitForReadyRead(5);
        return false;
    });
    const QByteArray bytes = socket.read(qint64(count));
    return tBytes(bytes.begin(), bytes.end());
}

// What the socket delivers until the bytes end with the expected ones.
inline bool ReadUntilEndsWith(QTcpSocket& socket, const tBytes& expected)
{
    tBytes received;
    return WaitWithEvents([&] {
        socket.waitForReadyRead(5);
        const QByteArray bytes = socket.readAll();
        received.insert(received.end(), bytes.begin(), bytes.end());
        return received.size() >= expected.size()
            && std::equal(expected.begin(), expected.end(), received.end() - expected.size());
    });
}

// Whatever else the socket delivers until it is closed or a short quiet time has passed.
inline tBytes ReadRest(QTcpSocket& socket, int quietMs = 300)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < quietMs && socket.state() == QAbstractSocket::ConnectedState) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        socket.waitForReadyRead(5);
    }
    const QByteArray bytes = socket.readAll();
    return tBytes(bytes.begin(), bytes.end());
}

inline void Write(QTcpSocket& socket, const tBytes& bytes)
{
    socket.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    socket.waitForBytesWritten(1000);
}

inline tBytes UtilityFrame(const tBytes& payload)
{
    const sTransmitFrame frame = cConnectionBaseQt::PackageMessage(payload.data(), UWORD(payload.size()));
    return tBytes(frame.mBuffer.get(), frame.mBuffer.get() + frame.mLength);
}

inline tBytes HelloFrame(UBYTE type, UWORD port, UBYTE version = KVNET_PROTOCOL_VERSION)
{
    return UtilityFrame({type, version, UBYTE(port >> 8), UBYTE(port)});
}

inline tBytes MessageFrame(UWORD connectionId, UWORD destination, UWORD source, UWORD method, const tBytes& payload)
{
    cKVNetMessage message(UWORD(payload.size()));
    message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
    message.mConnectionId = connectionId;
    message.mDestination = destination;
    message.mSource = source;
    message.mMethod = method;
    const sTransmitFrame frame = cConnectionBaseQt::PackageMessage(message);
    return tBytes(frame.mBuffer.get(), frame.mBuffer.get() + frame.mLength);
}

inline tBytes Text(const char* text)
{
    return tBytes(text, text + std::strlen(text) + 1);
}

inline tBytes Word(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value)};
}

inline tBytes Concatenate(std::initializer_list<tBytes> parts)
{
    tBytes joined;
    for (const tBytes& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

inline tBytes ByeFrame()
{
    const QByteArray bye = cConnectionBaseQt::GetByeMessage();
    return tBytes(bye.begin(), bye.end());
}

// A search as a seek object of this unit sends it, to its own registry.
inline void SendSearch(UWORD asker, const char* path)
{
    cKVNetMessage request(UWORD(std::strlen(path) + 1));
    request.mConnectionId = LOCAL_CONNECTION_ID;
    request.mDestination = 0;
    request.mSource = asker;
    request.mMethod = M_REG_FIND_OBJECT;
    request.SetDataBufferString(path, 0);
    SyscallSendMessage(request);
}

// A plain socket connected to the unit on loopback, or -1. When option names a socket buffer
// (SO_RCVBUF, SO_SNDBUF), it is given that size before connecting, so the window is small from
// the first byte; 0 leaves the system's. fromAddress, when given, is the loopback address it
// connects from (any of 127.0.0.0/8), so that the unit sees several peers.
inline int ConnectPlainPeer(int option = 0, int bytes = 0, const char* fromAddress = nullptr)
{
    const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    if (option != 0)
        ::setsockopt(descriptor, SOL_SOCKET, option, &bytes, sizeof(bytes));
    if (fromAddress != nullptr) {
        sockaddr_in own{};
        own.sin_family = AF_INET;
        ::inet_pton(AF_INET, fromAddress, &own.sin_addr);
        if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&own), sizeof(own)) != 0) {
            ::close(descriptor);
            return -1;
        }
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(kKVNetPort);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// Reads on the socket give up after that long, so that a reading thread sees when to stop.
inline void SetReadTimeout(int descriptor, int milliseconds)
{
    const timeval wait{milliseconds / 1000, (milliseconds % 1000) * 1000};
    ::setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
}

// A unit as the application brings it up, through its messaging run time: the messaging system
// with its syscall thread, the connection table with its heartbeat threads, and, when a test
// asks, the TCP server.
class LoopbackUnitTest : public ::testing::Test
{
protected:
    explicit LoopbackUnitTest(const sMessagingRunTimeSettings& settings = UnitSettings())
        : mSystem(settings)
    {
        mSystem.StartSyscallThread();
        mTable = mSystem.RunTime().ConnectionTable();
    }

    static sMessagingRunTimeSettings UnitSettings()
    {
        sMessagingRunTimeSettings settings = cKVNetTestSystem::Settings();
        settings.mHeartbeat = true;
        settings.mHelloDeadlineMs = kPlainPeerHelloDeadlineMs;
        return settings;
    }

    void StartServer() { ASSERT_TRUE(mSystem.RunTime().StartListening()); }

    // A raw client connected to the unit and known to its table under the given id; fromAddress
    // is the loopback address it connects from.
    void ConnectClient(QTcpSocket& client, UWORD expectedId, const char* fromAddress = "127.0.0.1")
    {
        if (std::strcmp(fromAddress, "127.0.0.1") != 0)
            ASSERT_TRUE(client.bind(QHostAddress(QString::fromLatin1(fromAddress))));
        client.connectToHost(QHostAddress::LocalHost, kKVNetPort);
        ASSERT_TRUE(client.waitForConnected(5000));
        ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetHostNameFromConnectionID(expectedId) == fromAddress; }));
    }

    cKVNetTestSystem mSystem;
    cNetworkConnection* mTable = nullptr;
};
} // namespace LoopbackPeer
