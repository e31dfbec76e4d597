#pragma once

#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

#include <string>
#include <vector>

// The link requests an area or the manager queued, in queue order.
struct sRecordedLinkRequest
{
    sParameterLinkingCommand mCommand;
    bool mBidirectional;

    std::string Source() const { return mCommand.mSourcePath; }
    std::string Destination() const { return mCommand.mDestinationPath; }
};

class cRecordedLinkRequests
{
public:
    cRemoteParameterLink::tLinkRequestRecorder Recorder()
    {
        return [this](const sParameterLinkingCommand& command, bool bidirectional) {
            mRequests.push_back({command, bidirectional});
        };
    }

    const std::vector<sRecordedLinkRequest>& All() const { return mRequests; }
    size_t Size() const { return mRequests.size(); }
    const sRecordedLinkRequest& operator[](size_t index) const { return mRequests[index]; }
    void Clear() { mRequests.clear(); }

    // The requests whose local object (the destination unless the editor is master) is named so.
    std::vector<sRecordedLinkRequest> ForLocalObject(const std::string& name, bool localIsMaster = false) const
    {
        std::vector<sRecordedLinkRequest> found;
        for (const sRecordedLinkRequest& request : mRequests)
            if ((localIsMaster ? request.Source() : request.Destination()) == name)
                found.push_back(request);
        return found;
    }

private:
    std::vector<sRecordedLinkRequest> mRequests;
};
