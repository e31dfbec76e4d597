#include "tests/QRVEditor/RemoteConnection/ParameterLink/LinkAreasFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using ServiceLinksTest = LinkAreasTest;

constexpr tRemoteParameterLinkFactory kServiceAreas[] = {
    MakeSceneManagerRemoteParameterLink,         MakeSceneSafeManagerRemoteParameterLink,
    MakeLibraryManagerRemoteParameterLink,       MakeEventLogRemoteParameterLink,
    MakeLastShowRecalledManagerRemoteParameterLink, MakeUserProfileRemoteParameterLink,
    MakeDateTimeManagerRemoteParameterLink,      MakeRoleManagerRemoteParameterLink,
    MakeSurfaceRoleManagerRemoteParameterLink,   MakeExternalDeviceRemoteParameterLink,
};

bool IsEventLogClient(const std::string& name)
{
    const std::string suffix = " Event Log Client";
    return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// What the offline roots do not hold: the event log clients, which the home screen and the event
// log form make, the server the application makes, and the surface's touch-screen echo, which
// only a live surface has.
const std::set<std::string> kNotInRoots = {
    "Home Screen Korvo Event Log Client",
    "Home Screen Surface Event Log Client",
    "Home Screen TouchScreen Event Log Client",
    "Un Event Log Form Korvo Event Log Client",
    "Un Event Log Form Surface Event Log Client",
    "Un Event Log Form TouchScreen Event Log Client",
    "Event Log Server",
    "Surface TouchScreen Event Log Echo",
};

TEST_F(ServiceLinksTest, EveryAreaLinksObjectsOfTheRoots)
{
    const sAreaLinkCount areas[] = {
        // Six rack links, then five of the surface's own or five that feed the editor's surface
        // from the live rack, and the surface's request to the rack.
        {"scene managers", MakeSceneManagerRemoteParameterLink, 12, 12},
        {"scene safes", MakeSceneSafeManagerRemoteParameterLink, 7, 8},
        {"library", MakeLibraryManagerRemoteParameterLink, 0, 5},
        {"event logs", MakeEventLogRemoteParameterLink, 4 + 8, 3 * 4 + 3 * 8},
        {"last show recalled", MakeLastShowRecalledManagerRemoteParameterLink, 2, 2},
        {"user profiles", MakeUserProfileRemoteParameterLink, 10, 10},
        {"date and time", MakeDateTimeManagerRemoteParameterLink, 1, 1},
        {"roles", MakeRoleManagerRemoteParameterLink, 5 + 5 * 7, 5 + 5 * 7},
        {"surface roles", MakeSurfaceRoleManagerRemoteParameterLink, 0, 6},
        {"external devices", MakeExternalDeviceRemoteParameterLink, 6, 6},
    };
    for (const sAreaLinkCount& area : areas)
        ExpectAreaLinks(area, kNotInRoots);
}

// The live profiles, clock and event logs always feed the editor, and the editor's requests
// always go to the live units; everything else follows the master flag.
TEST_F(ServiceLinksTest, LinksOfAFixedDirectionIgnoreTheMasterFlag)
{
    const std::set<UWORD> clientRequests = {0x1005, 0x1006, 0x1008};
    for (const char* surface : {kNoSurface, kSurfacePrefix}) {
        for (const bool localIsMaster : {false, true}) {
            for (tRemoteParameterLinkFactory factory : kServiceAreas) {
                const cRecordedLinkRequests requests = Record(factory, surface, localIsMaster);
                for (const sRecordedLinkRequest& request : requests.All()) {
                    const sLinkEnds ends = EndsOf(request);
                    bool localIsSource = localIsMaster;
                    if (ends.mLocal == "User Profile Manager" || ends.mLocal == "Date Time Manager")
                        localIsSource = false;
                    if (IsEventLogClient(ends.mLocal))
                        localIsSource = clientRequests.count(ends.mLocalParam) != 0;
                    if (ends.mLocal == "Surface Scene Manager" && ends.mRemote == "StageBox Scene Manager")
                        localIsSource = ends.mLocalParam == 0x101D;
                    EXPECT_EQ(ends.mLocalIsSource, localIsSource)
                        << request.Source() << " to " << request.Destination() << " " << std::hex << ends.mLocalParam
                        << (localIsMaster ? ", editor master" : "");
                }
            }
        }
    }
}

TEST_F(ServiceLinksTest, MarkedRowsKeepTheirFlags)
{
    struct sCase
    {
        tRemoteParameterLinkFactory mFactory;
        const char* mSurface;
        const char* mLocal;
        UWORD mLocalParam;
        const char* mRemote;
        UWORD mRemoteParam;
        UBYTE mSync;
        bool mBidirectional;
    };
    const sCase cases[] = {
        {MakeSceneManagerRemoteParameterLink, kNoSurface, "Surface Scene Manager", 0x1018, "Korvo/StageBox Scene Manager",
         0x1000, 0, false},
        {MakeSceneManagerRemoteParameterLink, kNoSurface, "Surface Scene Manager", 0x101C, "Korvo/StageBox Scene Manager",
         0x1004, 0, false},
        {MakeSceneManagerRemoteParameterLink, kNoSurface, "Surface Scene Manager", 0x101D, "Korvo/StageBox Scene Manager",
         0x101D, 0, false},
        {MakeSceneManagerRemoteParameterLink, kSurfacePrefix, "Surface Scene Manager", 0x1013,
         "Desk/Surface Scene Manager", 0x1013, 1, true},
        {MakeSceneSafeManagerRemoteParameterLink, kSurfacePrefix, "Surface Scene Safe Manager", 0x1148,
         "Desk/Surface Scene Safe Manager", 0x1148, 1, true},
        {MakeLastShowRecalledManagerRemoteParameterLink, kNoSurface, "Last Show Recalled Manager", 0x1000,
         "Korvo/Last Show Recalled Manager", 0x1000, 0, true},
        {MakeLastShowRecalledManagerRemoteParameterLink, kNoSurface, "Last Show Recalled Manager", 0x1001,
         "Korvo/Last Show Recalled Manager", 0x1001, 1, false},
        {MakeLibraryManagerRemoteParameterLink, kSurfacePrefix, "Library File Manager", 0x1003,
         "Desk/Library File Manager", 0x1003, 0, true},
        {MakeLibraryManagerRemoteParameterLink, kSurfacePrefix, "Library File Manager", 0x1004,
         "Desk/Library File Manager", 0x1004, 1, false},
        {MakeDateTimeManagerRemoteParameterLink, kNoSurface, "Date Time Manager", 0x1000, "Korvo/Date Time Manager",
         0x1000, 0, false},
        {MakeExternalDeviceRemoteParameterLink, kNoSurface, "External Device Manager", 0x1004,
         "Korvo/External Device Manager", 0x1004, 1, true},
        {MakeExternalDeviceRemoteParameterLink, kNoSurface, "External Device Manager", 0x1003,
         "Korvo/External Device Manager", 0x1003, 0, true},
        {MakeUserProfileRemoteParameterLink, kNoSurface, "User Profile Manager", 0x1009, "Korvo/User Profile Manager",
         0x1009, 1, true},
        {MakeRoleManagerRemoteParameterLink, kNoSurface, "Role Scene Safe Manager 5", 0x1007,
         "Korvo/Role Scene Safe Manager 5", 0x1007, 1, true},
        {MakeSurfaceRoleManagerRemoteParameterLink, kSurfacePrefix, "Surface Role Scene Safe Manager 5", 0x1148,
         "Desk/Surface Role Scene Safe Manager 5", 0x1148, 1, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::string(c.mLocal) + " " + std::to_string(c.mLocalParam));
        const cRecordedLinkRequests requests = Record(c.mFactory, c.mSurface);
        int found = 0;
        for (const sRecordedLinkRequest& request : requests.All()) {
            const sLinkEnds ends = EndsOf(request);
            if (ends.mLocal != c.mLocal || ends.mLocalParam != c.mLocalParam)
                continue;
            ++found;
            EXPECT_EQ(ends.mUnitPrefix + ends.mRemote, c.mRemote);
            EXPECT_EQ(ends.mRemoteParam, c.mRemoteParam);
            EXPECT_EQ(request.mCommand.mSync, c.mSync);
            EXPECT_EQ(request.mBidirectional, c.mBidirectional);
        }
        EXPECT_EQ(found, 1);
    }
}

// Each client gets the links it would make to its server itself, in that order: the recent
// events with their initial copy, the new event and the clearing notice, its request; the event
// log form also the historic events, the copy notice and its two copy requests.
TEST_F(ServiceLinksTest, EventLogClientsAreLinkedAsTheyLinkThemselves)
{
    struct sLink
    {
        UWORD mParam;
        UBYTE mSync;
        bool mBidirectional;
    };
    const std::vector<sLink> homeScreen = {{0x1001, 1, true}, {0x1000, 0, true}, {0x1003, 0, false}, {0x1005, 0, false}};
    std::vector<sLink> eventLogForm = homeScreen;
    eventLogForm.insert(eventLogForm.end(), {{0x1002, 1, true}, {0x1007, 0, false}, {0x1006, 0, false}, {0x1008, 0, false}});
    struct sCase
    {
        const char* mClient;
        const char* mServer;
        const std::vector<sLink>* mLinks;
    };
    const sCase cases[] = {
        {"Home Screen Korvo Event Log Client", "Korvo/Event Log Server", &homeScreen},
        {"Home Screen Surface Event Log Client", "Desk/Event Log Server", &homeScreen},
        {"Home Screen TouchScreen Event Log Client", "Desk/Surface TouchScreen Event Log Echo", &homeScreen},
        {"Un Event Log Form Korvo Event Log Client", "Korvo/Event Log Server", &eventLogForm},
        {"Un Event Log Form Surface Event Log Client", "Desk/Event Log Server", &eventLogForm},
        {"Un Event Log Form TouchScreen Event Log Client", "Desk/Surface TouchScreen Event Log Echo", &eventLogForm},
    };
    const cRecordedLinkRequests requests = Record(MakeEventLogRemoteParameterLink, kSurfacePrefix);
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mClient);
        std::vector<sRecordedLinkRequest> found;
        for (const sRecordedLinkRequest& request : requests.All()) {
            if (EndsOf(request).mLocal == c.mClient)
                found.push_back(request);
        }
        ASSERT_EQ(found.size(), c.mLinks->size());
        for (size_t n = 0; n < found.size(); ++n) {
            const sLinkEnds ends = EndsOf(found[n]);
            EXPECT_EQ(ends.mUnitPrefix + ends.mRemote, c.mServer);
            EXPECT_EQ(ends.mLocalParam, (*c.mLinks)[n].mParam) << n;
            EXPECT_EQ(ends.mRemoteParam, (*c.mLinks)[n].mParam) << n;
            EXPECT_EQ(found[n].mCommand.mSync, (*c.mLinks)[n].mSync) << n;
            EXPECT_EQ(found[n].mBidirectional, (*c.mLinks)[n].mBidirectional) << n;
        }
    }
}

TEST_F(ServiceLinksTest, TheRackSceneManagerIsLinkedInIssueOrder)
{
    const cRecordedLinkRequests requests = Record(MakeSceneManagerRemoteParameterLink, kSurfacePrefix);
    std::vector<UWORD> rack;
    for (const sRecordedLinkRequest& request : requests.All()) {
        const sLinkEnds ends = EndsOf(request);
        if (ends.mLocal == "StageBox Scene Manager")
            rack.push_back(ends.mLocalParam);
    }
    EXPECT_EQ(rack, (std::vector<UWORD>{0x1013, 0x1011, 0x1015, 0x1016, 0x1017, 0x100D}));
}

} // namespace
