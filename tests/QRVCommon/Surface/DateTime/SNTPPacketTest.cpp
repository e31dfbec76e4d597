#include "QRVCommon/Surface/DateTime/SNTPPacket.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <cstring>

namespace {

constexpr quint64 kNonce = 0x0123456789ABCDEFULL;

SNTPPacket::tPacket Reply(quint64 seconds1900, quint32 fraction)
{
    SNTPPacket::tPacket reply{};
    reply[0] = 0x24;
    reply[1] = 2;
    for (int n = 0; n < 8; ++n) {
        reply[size_t(24 + n)] = UBYTE(kNonce >> (56 - 8 * n));
        reply[size_t(40 + n)] = UBYTE(((seconds1900 << 32) | fraction) >> (56 - 8 * n));
    }
    return reply;
}

TEST(SNTPPacketTest, TheRequestAsksAsAClientAndCarriesItsNonceAsTransmitStamp)
{
    const SNTPPacket::tPacket request = SNTPPacket::CreateRequest(kNonce);
    SNTPPacket::tPacket expected{};
    expected[0] = 0xE3;
    expected[2] = 6;
    expected[3] = 0xEC;
    const UBYTE nonce[] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    std::memcpy(expected.data() + 40, nonce, sizeof(nonce));
    EXPECT_EQ(request, expected);
}

TEST(SNTPPacketTest, TheTransmitStampReadsAsMillisecondsSince1970)
{
    const qint64 worked = QDateTime(QDate(2023, 12, 28), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    const quint64 workedSeconds = quint64(worked / 1000) + 2208988800ULL;
    EXPECT_EQ(SNTPPacket::TransmitTimeMs(Reply(workedSeconds, 0x80000000U).data()), worked + 500);
    EXPECT_EQ(SNTPPacket::TransmitTimeMs(Reply(workedSeconds, 0xFFFFFFFFU).data()), worked + 999)
        << "the fraction is cut, not rounded";
    EXPECT_EQ(SNTPPacket::TransmitTimeMs(Reply(2208988800ULL, 0).data()), 0);
}

TEST(SNTPPacketTest, OnlyAServersAnswerToTheLastRequestIsBelieved)
{
    const SNTPPacket::tPacket good = Reply(3912796800ULL, 0);
    struct sCase
    {
        const char* mWhat;
        int mByte;
        UBYTE mValue;
        int mLength;
        const char* mReason;
    };
    const sCase cases[] = {
        {"a server's answer", 0, 0x24, 48, nullptr},
        {"with more bytes after it", 0, 0x24, 60, nullptr},
        {"one byte short", 0, 0x24, 47, "shorter than an SNTP packet"},
        {"a client's packet", 0, 0xE3, 48, "not a server's reply"},
        {"a broadcast", 0, 0x25, 48, "not a server's reply"},
        {"an unsynchronised server, stratum 0", 1, 0, 48, nullptr},
        {"another request's origin", 31, 0xEE, 48, "not the answer to the last request"},
    };
    for (const sCase& test : cases) {
        std::vector<UBYTE> reply(good.begin(), good.end());
        reply.resize(size_t(std::max(test.mLength, 48)));
        reply[size_t(test.mByte)] = test.mValue;
        const char* reason = SNTPPacket::RejectReason(reply.data(), test.mLength, kNonce);
        EXPECT_STREQ(reason, test.mReason) << test.mWhat;
    }
    EXPECT_STREQ(SNTPPacket::RejectReason(nullptr, 48, kNonce), "shorter than an SNTP packet");
}

} // namespace
