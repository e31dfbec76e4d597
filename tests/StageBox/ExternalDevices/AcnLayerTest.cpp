#include "StageBox/Core/ExternalDevices/Acn/AcnDatagram.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnLibrary.h"
#include "fuzz/FuzzInputFolder.h"
#include "fuzz/StageBox/ExternalDevices/AcnLayerFuzzEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

struct sProperty
{
    UBYTE mCommand;
    ULONG mAddress;
    std::vector<UBYTE> mValue;
    bool operator==(const sProperty& o) const
    {
        return std::tie(mCommand, mAddress, mValue) == std::tie(o.mCommand, o.mAddress, o.mValue);
    }
};

class cRecordingHandler : public cAcnDatagramHandler
{
public:
    void OnAdvertise(const CCid& sender, const CCid& deviceClass) override
    {
        mAdvertised.emplace_back(sender, deviceClass);
    }
    void OnSessionMessage(const CCid&, eAcnVector vector, UWORD session) override
    {
        mSessions.emplace_back(vector, session);
    }
    void OnDmpProperty(const CCid&, UWORD, UBYTE command, ULONG address, const UBYTE* value, UWORD size) override
    {
        mProperties.push_back({command, address, std::vector<UBYTE>(value, value + size)});
    }
    UWORD GetDataSize(ULONG address) override
    {
        switch (address) {
        case 0x1000000: return kAcnVariableSize;
        case 0x2000102: return 1;
        case 0x2000812: return 2;
        default: return 0;
        }
    }

    std::vector<std::pair<CCid, CCid>> mAdvertised;
    std::vector<std::pair<eAcnVector, UWORD>> mSessions;
    std::vector<sProperty> mProperties;
};

CCid Id(const char* text)
{
    CCid id;
    EXPECT_TRUE(textToCid(text, id));
    return id;
}

std::vector<UBYTE> Finished(cAcnDatagramWriter& writer)
{
    std::size_t length = 0;
    const UBYTE* bytes = writer.Finish(length);
    return std::vector<UBYTE>(bytes, bytes + length);
}

const CCid kSender = Id("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");

std::vector<UBYTE> EventDatagram()
{
    cAcnDatagramWriter writer(eAcnVector::Dmp, kSender);
    writer.AddUWORD(7);
    writer.BeginCommand(DmpEvent);
    writer.AddAddress(0x1000000);
    const UBYTE name[] = {'R', 'x'};
    writer.AddValue(name, 2, true);
    writer.AddAddress(0x2000812);
    const UBYTE level[] = {0xFF, 0xAB};
    writer.AddValue(level, 2, false);
    writer.BeginCommand(DmpSubscribeAccept);
    writer.AddAddress(0x2000102);
    return Finished(writer);
}

TEST(AcnLayerTest, ComponentIdsReadEitherCaseAndWriteUpperCase)
{
    char text[CCid::kTextSize];
    cidToText(kSender, text);
    EXPECT_STREQ(text, "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
    EXPECT_EQ(NodeNameFromCID(kSender), "0A1B2C3D");
    CCid untouched = kSender;
    for (const char* bad : {"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F", "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9A",
                            "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8FG", ""})
        EXPECT_FALSE(textToCid(bad, untouched)) << bad;
    EXPECT_EQ(untouched, kSender);
}

TEST(AcnLayerTest, WrittenDatagramsParseBackWhole)
{
    cRecordingHandler handler;
    const std::vector<UBYTE> event = EventDatagram();
    EXPECT_TRUE(ParseAcnDatagram(event.data(), event.size(), handler));
    EXPECT_EQ(handler.mProperties, (std::vector<sProperty>{{DmpEvent, 0x1000000, {'R', 'x'}},
                                                         {DmpEvent, 0x2000812, {0xFF, 0xAB}},
                                                         {DmpSubscribeAccept, 0x2000102, {}}}));

    cAcnDatagramWriter advertise(eAcnVector::Advertise, kSender);
    advertise.AddCid(Id("CCCD012C-E139-11DF-8DF8-0015C5F3F612"));
    cAcnDatagramWriter leave(eAcnVector::Leave, kSender);
    leave.AddUWORD(3);
    for (const auto& datagram : {Finished(advertise), Finished(leave)})
        EXPECT_TRUE(ParseAcnDatagram(datagram.data(), datagram.size(), handler));
    ASSERT_EQ(handler.mAdvertised.size(), 1u);
    EXPECT_EQ(handler.mAdvertised[0].second, Id("CCCD012C-E139-11DF-8DF8-0015C5F3F612"));
    EXPECT_EQ(handler.mSessions, (std::vector<std::pair<eAcnVector, UWORD>>{{eAcnVector::Leave, 3}}));
}

TEST(AcnLayerTest, DamagedDatagramsAreDroppedWithoutReadingPastTheirEnd)
{
    const std::vector<UBYTE> event = EventDatagram();
    struct sCase
    {
        const char* mWhat;
        std::vector<UBYTE> mBytes;
        std::size_t mProperties;
    };
    std::vector<sCase> cases;
    cases.push_back({"header cut short", std::vector<UBYTE>(event.begin(), event.begin() + 21), 0});
    cases.push_back({"body shorter than announced", std::vector<UBYTE>(event.begin(), event.end() - 1), 0});
    auto wrongMagic = event;
    wrongMagic[0] = 0;
    cases.push_back({"wrong magic", wrongMagic, 0});
    auto longCommand = event;
    longCommand[26] = 0x40; // the first command's length passes the datagram
    cases.push_back({"command past the end", longCommand, 0});
    auto unknownCommand = event;
    unknownCommand[24] = 42;
    cases.push_back({"unknown command skipped", unknownCommand, 1});
    auto unknownSize = event;
    unknownSize[30] = 0x03; // 0x1000003 has no known size: the rest of its command is skipped
    cases.push_back({"size 0 ends the command", unknownSize, 1});
    auto badLength = event;
    badLength[32] = 0x00; // the variable length 1 counts less than itself
    cases.push_back({"variable length below two", badLength, 1});
    auto overLength = event;
    overLength[32] = 0x30; // the variable length passes the command
    cases.push_back({"variable value past the command", overLength, 1});
    for (const sCase& c : cases) {
        cRecordingHandler handler;
        ParseAcnDatagram(c.mBytes.data(), c.mBytes.size(), handler);
        EXPECT_EQ(handler.mProperties.size(), c.mProperties) << c.mWhat;
    }
}

TEST(AcnLayerTest, EverySeedAndEveryInputThatOnceFailedRunsThroughTheReceiverManager)
{
    std::vector<std::string> paths = FuzzInputPathsIn(ACN_LAYER_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : FuzzInputPathsIn(ACN_LAYER_FUZZ_REGRESSIONS_DIR))
        paths.push_back(path);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        const sAcnLayerFuzzOutcome outcome = RunAcnLayerFuzzInput(input.data(), input.size());
        EXPECT_LE(outcome.mDevices, outcome.mDatagrams);
    }
}

// The layer with one device found at an address and joined into the local component's
// session; counts the session events and DMP properties the layer hands on.
class AcnLayerSessionTest : public ::testing::Test
{
protected:
    static constexpr ULONG kAddress = 0x0200000A;
    static constexpr UWORD kPort = 5000;

    void SetUp() override
    {
        sdt_init();
        sdt_startup(1);
        sdt_register_app_cb(&AcnLayerSessionTest::Event, this);
        dmp_register_cb(&AcnLayerSessionTest::Property, &AcnLayerSessionTest::Size, this);
        mLocal.Bytes()[0] = 0xC0;
        mDevice.Bytes()[0] = 0x1A;
        component_s* local = sdt_add_component(mLocal, mLocal, 1, 3, &callBack_for_DMP);
        slp_fa_cb(mDevice, mDevice, kAddress, kPort);
        mSession = sdt_create_session(local, sdt_find_component(mDevice.Bytes().data()), kAcnProtocolDmp, 0);
        ASSERT_NE(mSession, nullptr);
    }
    void TearDown() override
    {
        sdt_deregister_app_cb();
        dmp_deregister_cb();
        sdt_shutdown();
    }

    std::vector<UBYTE> SessionDatagram(eAcnVector vector, UWORD session) const
    {
        cAcnDatagramWriter writer(vector, mDevice);
        writer.AddUWORD(session);
        if (vector == eAcnVector::Dmp) {
            writer.BeginCommand(DmpEvent);
            writer.AddAddress(0x2000102);
            const UBYTE gain = 0x05;
            writer.AddValue(&gain, 1, false);
        }
        std::size_t length = 0;
        const UBYTE* bytes = writer.Finish(length);
        return std::vector<UBYTE>(bytes, bytes + length);
    }
    void Receive(const std::vector<UBYTE>& datagram, UWORD port = kPort)
    {
        netx_handle_datagram(datagram.data(), datagram.size(), kAddress, port);
    }
    UWORD Session() const { return sdt_session_number(mSession); }

    static void Event(void* test, sdt_event_type event, component_s*, component_s*, sdt_session_s*)
    {
        static_cast<AcnLayerSessionTest*>(test)->mEvents.push_back(int(event));
    }
    static void Property(void* test, dmp_command_type, component_s*, component_s*, sdt_session_s*, ULONG, const UBYTE*, UWORD)
    {
        ++static_cast<AcnLayerSessionTest*>(test)->mProperties;
    }
    static UWORD Size(void*, ULONG, const UBYTE*, const UBYTE*) { return 1; }

    CCid mLocal;
    CCid mDevice;
    sdt_session_s* mSession = nullptr;
    std::vector<int> mEvents;
    int mProperties = 0;
};

TEST_F(AcnLayerSessionTest, OnlyAConnectedMemberAtItsOwnAddressIsHeard)
{
    // Not yet connected: its DMP is dropped.
    Receive(SessionDatagram(eAcnVector::Dmp, Session()));
    EXPECT_EQ(mProperties, 0);
    // An answer to the join from another port is not the device's.
    Receive(SessionDatagram(eAcnVector::JoinAccepted, Session()), kPort + 1);
    EXPECT_TRUE(mEvents.empty());
    Receive(SessionDatagram(eAcnVector::JoinAccepted, Session()));
    EXPECT_EQ(mEvents, (std::vector<int>{SDT_EVENT_CONNECTED}));
    // Connected: its DMP is heard, but not in another session or from another port.
    Receive(SessionDatagram(eAcnVector::Dmp, Session()));
    Receive(SessionDatagram(eAcnVector::Dmp, UWORD(Session() ^ 1)));
    Receive(SessionDatagram(eAcnVector::Dmp, Session()), kPort + 1);
    EXPECT_EQ(mProperties, 1);
    // Its leave loses it; a second leave finds no member.
    Receive(SessionDatagram(eAcnVector::Leave, Session()));
    Receive(SessionDatagram(eAcnVector::Leave, Session()));
    EXPECT_EQ(mEvents, (std::vector<int>{SDT_EVENT_CONNECTED, SDT_EVENT_LOST}));
}

TEST_F(AcnLayerSessionTest, UnansweredJoinExpiresAndSilentMemberIsLost)
{
    for (int tick = 0; tick < 30; ++tick)
        sdt_tick(nullptr);
    EXPECT_EQ(mEvents, (std::vector<int>{SDT_EVENT_EXPIRED}));
    sdt_add_to_session(mSession, sdt_find_component(mDevice.Bytes().data()), kAcnProtocolDmp);
    Receive(SessionDatagram(eAcnVector::JoinAccepted, Session()));
    // Heartbeat answers keep it; five seconds of silence lose it.
    for (int tick = 0; tick < 45; ++tick)
        sdt_tick(nullptr);
    Receive(SessionDatagram(eAcnVector::Heartbeat, Session()));
    for (int tick = 0; tick < 49; ++tick)
        sdt_tick(nullptr);
    EXPECT_EQ(mEvents.back(), SDT_EVENT_CONNECTED);
    sdt_tick(nullptr);
    EXPECT_EQ(mEvents, (std::vector<int>{SDT_EVENT_EXPIRED, SDT_EVENT_CONNECTED, SDT_EVENT_LOST}));
}

} // namespace
