#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"
#include "tests/QRVEditor/RemoteConnection/ParameterLink/OfflineRackAndSurface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SurfaceAndControlLinksTest : public ::testing::Test
{
protected:
    cOfflineRackAndSurface mOffline;
};

std::vector<UWORD> Methods(const std::vector<sRecordedLinkRequest>& requests)
{
    std::vector<UWORD> methods;
    for (const sRecordedLinkRequest& request : requests)
        methods.push_back(request.mCommand.mSourceParam);
    return methods;
}

// Each area's count for a rack alone and for a VaroA surface with its rack; the surface's areas
// make nothing without a live surface. Every link's local object and parameter exist in the
// editor's offline system.
TEST_F(SurfaceAndControlLinksTest, EachAreaLinksObjectsOfTheOfflineSystem)
{
    struct sCase
    {
        const char* mArea;
        tRemoteParameterLinkFactory mFactory;
        size_t mRackAlone;
        size_t mWithSurface;
    };
    const sCase cases[] = {
        // The VaroA's left and right banks, then the manager.
        {"bank switchers", MakeBankSwitcherRemoteParameterLink, 0, 2 + 16},
        {"soft keys", MakeSoftkeyRemoteParameterLink, 0, 52},
        {"soft rotaries", MakeSoftRotariesControlManagerRemoteParameterLink, 0, 6},
        {"custom metering names", MakeCustomMeteringManagerRemoteParameterLink, 0, 4},
        {"south panel", MakeSouthConfigManagerRemoteParameterLink, 0, 2},
        {"dimmer", MakeDimmerRemoteParameterLink, 0, 6},
        {"MIDI strips", MakeMIDIStripRemoteParameterLink, 0, 32 * 26},
        {"MIDI settings", MakeMIDISettingsRemoteParameterLink, 7, 7},
        {"IP controllers", MakeIPCtlrManagerRemoteParameterLink, 10680, 21360},
    };
    mOffline.Rack().System().Log().Clear();
    for (const sCase& c : cases) {
        for (bool withSurface : {false, true}) {
            const cRecordedLinkRequests requests = cOfflineRackAndSurface::Link(c.mFactory, withSurface);
            EXPECT_EQ(requests.Size(), withSurface ? c.mWithSurface : c.mRackAlone) << c.mArea;
            cOfflineRackAndSurface::ExpectLinksOfTheOfflineSystem(requests, withSurface, c.mArea);
        }
    }
    // Each area asks for the surface's objects only with a live surface, and names no path too
    // long, so nothing is refused on the way.
    EXPECT_EQ(mOffline.Rack().System().Log().CountErrors("Remote surface not specified"), 0);
    EXPECT_EQ(mOffline.Rack().System().Log().CountErrors("refused"), 0);
}

// With the editor as master an IP controller manager's target and assignments go to the live
// manager, while its connection and error state only ever come from it, and its unit name and
// network settings start from it but can flow back.
TEST_F(SurfaceAndControlLinksTest, ControllerStateComesFromTheLiveManager)
{
    const cRecordedLinkRequests requests = cOfflineRackAndSurface::Link(MakeIPCtlrManagerRemoteParameterLink, true, true);
    const std::string remko = "StageBox Remko Manager 01";
    std::vector<sRecordedLinkRequest> links = requests.ForLocalObject(remko, true);
    EXPECT_EQ(Methods(links), (std::vector<UWORD>{0x1000, 0x1008, 0x100A, 0x1009, 0x1013, 0x1014, 0x100B}));
    for (const sRecordedLinkRequest& link : links) {
        EXPECT_EQ(link.Destination(), "Korvo/" + remko);
        EXPECT_TRUE(link.mBidirectional);
    }
    links = requests.ForLocalObject(remko, false);
    EXPECT_EQ(Methods(links), (std::vector<UWORD>{0x1001, 0x1002, 0x1003, 0x1004}));
    const std::vector<bool> bothWays{false, false, true, true};
    for (size_t i = 0; i < links.size(); ++i) {
        EXPECT_EQ(links[i].Source(), "Korvo/" + remko);
        EXPECT_EQ(links[i].mBidirectional, bothWays[i]);
        EXPECT_EQ(links[i].mCommand.mSync, 1);
    }
    // The surface's managers come after all of the rack's, in the same order.
    EXPECT_EQ(requests[10680].Destination(), "Surface/Surface Remko Manager 01");
    EXPECT_EQ(requests.Size(), 21360u);
}

// The few links made without the initial copy, and the orders the live units rely on.
TEST_F(SurfaceAndControlLinksTest, LinksWithoutTheInitialCopyAndTheirOrder)
{
    const cRecordedLinkRequests strips = cOfflineRackAndSurface::Link(MakeMIDIStripRemoteParameterLink, true);
    const std::vector<sRecordedLinkRequest> last = strips.ForLocalObject("Surface Strip, MIDI 32");
    ASSERT_EQ(last.size(), 26u);
    std::vector<UWORD> unsynced;
    for (const sRecordedLinkRequest& request : last) {
        EXPECT_TRUE(request.mCommand.mSourceParam < 0x1045 || request.mCommand.mSourceParam > 0x104E);
        if (request.mCommand.mSync == 0)
            unsynced.push_back(request.mCommand.mSourceParam);
    }
    EXPECT_EQ(unsynced, (std::vector<UWORD>{0x1057, 0x1059, 0x105B}));
    EXPECT_TRUE(strips.ForLocalObject("Surface Strip, MIDI 33").empty());

    const cRecordedLinkRequests midi = cOfflineRackAndSurface::Link(MakeMIDISettingsRemoteParameterLink, false);
    ASSERT_EQ(midi.Size(), 7u);
    EXPECT_EQ(midi[0].Destination(), "MIDI Manager");
    EXPECT_EQ(midi[0].mCommand.mSync, 1);
    for (size_t i = 1; i < midi.Size(); ++i) {
        EXPECT_EQ(midi[i].Destination(), "MIDI MMC Mediator");
        EXPECT_EQ(midi[i].mCommand.mSync, 0);
    }

    const cRecordedLinkRequests rotaries =
        cOfflineRackAndSurface::Link(MakeSoftRotariesControlManagerRemoteParameterLink, true);
    EXPECT_EQ(Methods(rotaries.All()), (std::vector<UWORD>{0x1000, 0x1003, 0x1001, 0x1004, 0x1002, 0x1005}));

    const cRecordedLinkRequests banks = cOfflineRackAndSurface::Link(MakeBankSwitcherRemoteParameterLink, true);
    ASSERT_EQ(banks.Size(), 18u);
    EXPECT_EQ(banks[0].Destination(), "Channel Left Bank Switcher");
    EXPECT_EQ(banks[1].Destination(), "Channel Right Bank Switcher");
    EXPECT_EQ(Methods(banks.ForLocalObject("Bank Switcher Manager")),
              (std::vector<UWORD>{0x1001, 0x1002, 0x1003, 0x100D, 0x100E, 0x100F, 0x1010, 0x1011, 0x1012, 0x1013,
                                  0x1018, 0x1019, 0x101A, 0x101B, 0x101C, 0x101D}));
}

} // namespace
