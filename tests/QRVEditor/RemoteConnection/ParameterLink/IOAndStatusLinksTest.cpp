#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QRVEditor/RemoteConnection/ParameterLink/OptionCardRemoteParameterLink.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"
#include "tests/QRVEditor/RemoteConnection/ParameterLink/OfflineRackAndSurface.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

class IOAndStatusLinksTest : public ::testing::Test
{
protected:
    ~IOAndStatusLinksTest() override { cUIManagerHolder::DeleteInstance(); }

    cOfflineRackAndSurface mOffline;
};

// A request as the tests compare it: source, destination, method, both ways, Sync.
using tRequest = std::tuple<std::string, std::string, UWORD, bool, UBYTE>;

std::vector<tRequest> Requests(const cRecordedLinkRequests& requests)
{
    std::vector<tRequest> all;
    for (const sRecordedLinkRequest& request : requests.All())
        all.emplace_back(request.Source(), request.Destination(), request.mCommand.mSourceParam,
                         request.mBidirectional, request.mCommand.mSync);
    return all;
}

// Each area's count for a rack alone and for a surface with its rack, and every link's local
// object and parameter exist in the editor's offline system, except the expander and card
// objects that only a live unit with that hardware has.
TEST_F(IOAndStatusLinksTest, EachAreaLinksObjectsOfTheOfflineSystem)
{
    struct sCase
    {
        const char* mArea;
        tRemoteParameterLinkFactory mFactory;
        size_t mRackAlone;
        size_t mWithSurface;
        // Local objects the offline system lacks.
        std::vector<std::string> mUnresolved = {};
    };
    const sCase cases[] = {
        {"preamps", MakePreampRemoteParameterLink, 1536, 2424},
        {"digital inputs", MakeDigitalInputsRemoteParameterLink, 224, 224 + 2 + 16 + 128},
        {"digital outputs", MakeDigitalOutputsRemoteParameterLink, 224, 224 + 16 + 128},
        {"output polarity", MakeOutputPolarityRemoteParameterLink, 480, 480 + 302},
        {"channel mapper", MakeChannelMapperRemoteParameterLink, 295, 295},
        {"expander links", MakeQSnakeNetObjectRemoteParameterLink, 20 + 4 * 10, 20 + 7 * 10},
        {"clock source", MakeAudioClockSourceRemoteParameterLink, 2, 3},
        {"word clock", MakeWordClockRemoteParameterLink, 2, 3},
        {"AES sample rate", MakeSurfaceAESSampleRateRemoteParameterLink, 0, 1},
        {"high-capacity links", MakeVeloxStatusRemoteParameterLink, 2, 6},
        {"power supplies", MakePSUStatusMonitorRemoteParameterLink, 2, 4},
    };
    mOffline.Rack().System().Log().Clear();
    for (const sCase& c : cases) {
        for (bool withSurface : {false, true}) {
            const cRecordedLinkRequests requests = cOfflineRackAndSurface::Link(c.mFactory, withSurface);
            EXPECT_EQ(requests.Size(), withSurface ? c.mWithSurface : c.mRackAlone) << c.mArea;
            cOfflineRackAndSurface::ExpectLinksOfTheOfflineSystem(
                requests, withSurface, c.mArea, withSurface ? c.mUnresolved : std::vector<std::string>());
        }
    }
    // Each area asks for the surface's objects only with a live surface, and names no path too
    // long, so nothing is refused on the way.
    EXPECT_EQ(mOffline.Rack().System().Log().CountErrors("Remote surface not specified"), 0);
    EXPECT_EQ(mOffline.Rack().System().Log().CountErrors("refused"), 0);
}

// With the editor as master the clock source selection and the expander links' stereo flags
// go from the editor to the live units, while lock state, link status, power supply status and
// the expanders' device status keep the live object as source and, but for lock state, never
// flow back.
TEST_F(IOAndStatusLinksTest, HardwareStateAlwaysComesFromTheLiveUnits)
{
    struct sCase
    {
        tRemoteParameterLinkFactory mFactory;
        const char* mObject;
        UWORD mMethod;
        const char* mSource;
        bool mBidirectional;
    };
    const sCase cases[] = {
        {MakeAudioClockSourceRemoteParameterLink, "Audio Clock Source", 0x1000, "Audio Clock Source", true},
        {MakeAudioClockSourceRemoteParameterLink, "PLL Locked Source", 0x1000, "Korvo/PLL Locked Source", true},
        {MakeAudioClockSourceRemoteParameterLink, "Surface PLL Locked", 0x1000, "Surface/Surface PLL Locked", true},
        {MakeVeloxStatusRemoteParameterLink, "Korvo Velox Status", 0x1001, "Korvo/Korvo Velox Status", false},
        {MakeVeloxStatusRemoteParameterLink, "Surface Velox Status", 0x1004, "Surface/Surface Velox Status", false},
        {MakePSUStatusMonitorRemoteParameterLink, "Korvo PSU Status", 0x1000, "Korvo/Korvo PSU Status", false},
        {MakePSUStatusMonitorRemoteParameterLink, "Surface PSU Status", 0x1001, "Surface/Surface PSU Status", false},
        {MakeQSnakeNetObjectRemoteParameterLink, "Stagebox QSnake NetObject", 0x1013, "Stagebox QSnake NetObject",
         true},
        {MakeQSnakeNetObjectRemoteParameterLink, "Stagebox QSnake NetObject", 0x1015,
         "Korvo/Stagebox QSnake NetObject", false},
        {MakeQSnakeNetObjectRemoteParameterLink, "Surface Port B Plus QSnake Option Card, 2", 0x101E,
         "Surface/Surface Port B Plus QSnake Option Card, 2", false},
        {MakeOutputPolarityRemoteParameterLink, "Surface Output Socket Polarity", 0x112D,
         "Surface Output Socket Polarity", true},
    };
    for (const sCase& c : cases) {
        const cRecordedLinkRequests requests = cOfflineRackAndSurface::Link(c.mFactory, true, true);
        std::vector<sRecordedLinkRequest> found;
        for (const sRecordedLinkRequest& request : requests.All()) {
            const bool local = request.Source() == c.mObject || request.Destination() == c.mObject;
            if (local && request.mCommand.mSourceParam == c.mMethod)
                found.push_back(request);
        }
        ASSERT_EQ(found.size(), 1u) << c.mObject << " " << c.mMethod;
        EXPECT_EQ(found[0].Source(), c.mSource) << c.mObject << " " << c.mMethod;
        EXPECT_EQ(found[0].mBidirectional, c.mBidirectional) << c.mObject << " " << c.mMethod;
        EXPECT_EQ(found[0].mCommand.mSync, 1) << c.mObject << " " << c.mMethod;
    }
    // The expanders' own status, 0x1014, is the one method of their objects left out.
    const cRecordedLinkRequests expanders = cOfflineRackAndSurface::Link(MakeQSnakeNetObjectRemoteParameterLink, true);
    for (const sRecordedLinkRequest& request : expanders.All())
        EXPECT_NE(request.mCommand.mSourceParam, 0x1014) << request.Destination();
}

// The channel mapper leaves out exactly the parameters the rack keeps to itself; the port B
// preamps from 100 up are named with three digits, slots 2 and 5 without a comma before "Number".
TEST_F(IOAndStatusLinksTest, ChannelMapperGapsAndPreampNames)
{
    std::set<UWORD> mapper;
    const cRecordedLinkRequests mapperRequests = cOfflineRackAndSurface::Link(MakeChannelMapperRemoteParameterLink, false);
    for (const sRecordedLinkRequest& request : mapperRequests.All())
        mapper.insert(request.mCommand.mSourceParam);
    std::set<UWORD> leftOut;
    for (UWORD method = 0x1000; method <= 0x114A; ++method)
        if (mapper.count(method) == 0)
            leftOut.insert(method);
    std::set<UWORD> expected{0x10E2, 0x10E5, 0x10E6, 0x1148};
    for (UWORD method = 0x1127; method <= 0x1146; ++method)
        expected.insert(method);
    EXPECT_EQ(leftOut, expected);

    const cRecordedLinkRequests preamps = cOfflineRackAndSurface::Link(MakePreampRemoteParameterLink, true);
    for (const char* name : {"StageBox Port B QSnake Analogue Input, Slot 2 Number 128",
                             "Surface Port B QSnake Analogue Input, Slot 5 Number 100",
                             "Surface Port B QSnake Analogue Input, Slot 4, Number 09"}) {
        std::vector<UWORD> methods;
        for (const sRecordedLinkRequest& request : preamps.ForLocalObject(name))
            methods.push_back(request.mCommand.mSourceParam);
        EXPECT_EQ(methods, (std::vector<UWORD>{0x1002, 0x1003, 0x1004})) << name;
    }
}

// The card in each slot chooses the objects: MADI Mk2 status on the rack's first port and MADI
// set-up on the surface's first slot, their receive state one-way from the live card without the
// initial copy; cards without links of their own make none, and without a live surface its slots
// make nothing.
TEST_F(IOAndStatusLinksTest, OptionCardLinksFollowTheLiveCardIds)
{
    const tOptionCardIds ids{26, 18, 24, 4, 0};
    const std::string mk2 = "Port B MADI Mk2 Status - Port 1";
    const std::string madi = "MADI Set-up Option Card, 04";
    const std::vector<tRequest> expected{
        {mk2, "Korvo/" + mk2, 0x1001, true, 1},
        {mk2, "Korvo/" + mk2, 0x1002, true, 1},
        {"Korvo/" + mk2, mk2, 0x1000, false, 0},
        {madi, "Surface/" + madi, 0x1002, true, 1},
        {madi, "Surface/" + madi, 0x1003, true, 1},
        {madi, "Surface/" + madi, 0x1005, true, 1},
        {madi, "Surface/" + madi, 0x1006, true, 1},
        {"Surface/" + madi, madi, 0x1000, false, 0},
    };
    EXPECT_EQ(Requests(cOfflineRackAndSurface::Link(MakeOptionCardRemoteParameterLink(ids), true, true)), expected);
    EXPECT_EQ(Requests(cOfflineRackAndSurface::Link(MakeOptionCardRemoteParameterLink(ids), false, true)),
              std::vector<tRequest>(expected.begin(), expected.begin() + 3));

    // Without the connection's option card manager there are no card ids to link by.
    mOffline.Rack().System().Log().Clear();
    EXPECT_EQ(cOfflineRackAndSurface::Link(MakeOptionCardRemoteParameterLink, true).Size(), 0u);
    EXPECT_EQ(mOffline.Rack().System().Log().CountErrors("Null RemoteOptionCardManager"), 1);
}

// The touch screen's model of the cards says which ports carry a link card whose status the
// editor shows: a fibre link card in the rack's first port links that port's status; a MADI card
// in the surface's first slot links nothing.
TEST_F(IOAndStatusLinksTest, LinkCardStatusFollowsTheTouchScreensCards)
{
    cUIOptionCardManager cards;
    {
        cMessagesPollLocker locker;
        cards.OptionCardIDReceived(0, 25);
        cards.OptionCardIDReceived(3, 4);
    }
    cUIManagerHolder::Instance()->SetUIOptionCardManager(&cards);
    const cRecordedLinkRequests requests = cOfflineRackAndSurface::Link(MakeVeloxStatusRemoteParameterLink, true);
    cUIManagerHolder::Instance()->SetUIOptionCardManager(nullptr);

    const std::string port1 = "Port B Velox Status - Port 1";
    const std::vector<tRequest> all = Requests(requests);
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(std::vector<tRequest>(all.begin() + 6, all.end()),
              (std::vector<tRequest>{{"Korvo/" + port1, port1, 0x1000, false, 1},
                                     {"Korvo/" + port1, port1, 0x1001, false, 1}}));
}

} // namespace
