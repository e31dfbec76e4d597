#pragma once

#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"
#include "tests/QRVEditor/RemoteConnection/ParameterLink/OfflineEditorRoots.h"
#include "tests/QRVEditor/RemoteConnection/ParameterLink/RecordedLinkRequests.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The live rack's and the live surface's prefixes, and the one the connection passes without a
// live surface.
constexpr const char* kRackPrefix = "Korvo/";
constexpr const char* kSurfacePrefix = "Desk/";
constexpr const char* kNoSurface = "/";

// One request seen from the editor: its local object and parameter, and the live one.
struct sLinkEnds
{
    std::string mLocal;
    UWORD mLocalParam;
    std::string mRemote;
    UWORD mRemoteParam;
    // The remote path's unit prefix, as given to the area.
    std::string mUnitPrefix;
    bool mLocalIsSource;
};

// Tells the local end from the live one by the unit prefix the remote path starts with.
sLinkEnds EndsOf(const sRecordedLinkRequest& request);

// One area and the requests it makes for a rack alone and with a live surface.
struct sAreaLinkCount
{
    const char* mArea;
    tRemoteParameterLinkFactory mFactory;
    size_t mRackAlone;
    size_t mWithSurface;
};

// Areas made and linked against the offline editor's roots, which the suite builds once.
class LinkAreasTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { sRoots = new cOfflineEditorRoots; }
    static void TearDownTestSuite()
    {
        delete sRoots;
        sRoots = nullptr;
    }

    // The requests the area queues at connection, recorded instead of queued.
    static cRecordedLinkRequests Record(tRemoteParameterLinkFactory factory, const std::string& surfacePrefix,
                                        bool localIsMaster = false);
    // The same area queued with the system builder: how many requests it added.
    static ULONG CountQueued(tRemoteParameterLinkFactory factory, const std::string& surfacePrefix);
    // Links find objects by name only: both ends of every request name an object of the offline
    // roots that has the parameter, the remote one on a live unit's prefix, except the names
    // given (objects of the live units alone, or of the editor's application and screens).
    static void ExpectObjectsOfTheRoots(const cRecordedLinkRequests& requests,
                                        const std::set<std::string>& notInRoots = {});
    // The area's counts for a rack alone (every request then on the rack) and with a live
    // surface, recorded and queued with the system builder; both ends of every request in the
    // roots; nothing removed and nothing sent as a datagram.
    static void ExpectAreaLinks(const sAreaLinkCount& area, const std::set<std::string>& notInRoots = {});

    static cOfflineEditorRoots* sRoots;
};
