#include "tests/QRVEditor/RemoteConnection/ParameterLink/LinkAreasFixture.h"

#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"

#include <cstdio>

cOfflineEditorRoots* LinkAreasTest::sRoots = nullptr;

namespace {

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

sLinkEnds EndsOf(const sRecordedLinkRequest& request)
{
    const std::string source = request.Source();
    const std::string destination = request.Destination();
    sLinkEnds ends;
    const bool remoteIsSource = StartsWith(source, kRackPrefix) || StartsWith(source, kSurfacePrefix);
    const std::string& remote = remoteIsSource ? source : destination;
    ends.mUnitPrefix = StartsWith(remote, kRackPrefix) ? kRackPrefix : StartsWith(remote, kSurfacePrefix) ? kSurfacePrefix : "";
    ends.mRemote = remote.substr(ends.mUnitPrefix.size());
    ends.mLocal = remoteIsSource ? destination : source;
    ends.mLocalIsSource = !remoteIsSource;
    ends.mLocalParam = remoteIsSource ? request.mCommand.mDestParam : request.mCommand.mSourceParam;
    ends.mRemoteParam = remoteIsSource ? request.mCommand.mSourceParam : request.mCommand.mDestParam;
    return ends;
}

cRecordedLinkRequests LinkAreasTest::Record(tRemoteParameterLinkFactory factory, const std::string& surfacePrefix,
                                            bool localIsMaster)
{
    cRecordedLinkRequests requests;
    std::unique_ptr<cRemoteParameterLink> area = factory(sRemoteParameterLinkContext());
    area->SetLinkRequestRecorder(requests.Recorder());
    area->CreateAssignments(kRackPrefix, surfacePrefix, localIsMaster);
    return requests;
}

ULONG LinkAreasTest::CountQueued(tRemoteParameterLinkFactory factory, const std::string& surfacePrefix)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    const ULONG before = builder->GetLinksRequested();
    std::unique_ptr<cRemoteParameterLink> area = factory(sRemoteParameterLinkContext());
    {
        cMessagesPollLocker locker;
        area->CreateAssignments(kRackPrefix, surfacePrefix, false);
    }
    const ULONG queued = builder->GetLinksRequested() - before;
    // The live units are not there: nothing can be made of them.
    builder->AbortAllLinksAndExitbusy();
    sRoots->DeliverAll();
    return queued;
}

void LinkAreasTest::ExpectObjectsOfTheRoots(const cRecordedLinkRequests& requests,
                                            const std::set<std::string>& notInRoots)
{
    // One line per missing object or parameter, however many requests name it.
    std::set<std::string> missing;
    for (const sRecordedLinkRequest& request : requests.All()) {
        const sLinkEnds ends = EndsOf(request);
        if (ends.mUnitPrefix.empty())
            missing.insert("no live end: " + request.Source() + " to " + request.Destination());
        for (const auto& end : {std::make_pair(ends.mLocal, ends.mLocalParam),
                                std::make_pair(ends.mRemote, ends.mRemoteParam)}) {
            if (notInRoots.count(end.first) != 0 || cOfflineEditorRoots::HasParameter(end.first, end.second))
                continue;
            char parameter[8];
            snprintf(parameter, sizeof(parameter), "%04X", unsigned(end.second));
            missing.insert(cOfflineEditorRoots::HasObject(end.first) ? "\"" + end.first + "\" has no " + parameter
                                                                     : "\"" + end.first + "\" not found");
        }
    }
    EXPECT_EQ(missing, std::set<std::string>());
}

void LinkAreasTest::ExpectAreaLinks(const sAreaLinkCount& area, const std::set<std::string>& notInRoots)
{
    SCOPED_TRACE(area.mArea);
    for (const char* surface : {kNoSurface, kSurfacePrefix}) {
        const cRecordedLinkRequests requests = Record(area.mFactory, surface);
        EXPECT_EQ(requests.Size(), surface == kNoSurface ? area.mRackAlone : area.mWithSurface) << surface;
        ExpectObjectsOfTheRoots(requests, notInRoots);
        for (const sRecordedLinkRequest& request : requests.All()) {
            EXPECT_EQ(request.mCommand.mRemove, 0);
            EXPECT_EQ(request.mCommand.mDataGram, 0);
            if (surface == kNoSurface) {
                EXPECT_EQ(EndsOf(request).mUnitPrefix, kRackPrefix) << request.Destination();
            }
        }
    }
    EXPECT_EQ(CountQueued(area.mFactory, kSurfacePrefix), area.mWithSurface);
}
