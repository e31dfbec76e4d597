#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The rack's channel mapper: every patch and setting but the few the rack keeps to itself.
class cChannelMapperRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (!CreateSourceAndDestForLinkParam("Channel Mapper", command, true))
            return;
        for (UWORD method = 0x1000; method <= 0x114A; ++method) {
            if (!IsLeftOut(method))
                QueueLink(command, method);
        }
    }

private:
    static bool IsLeftOut(UWORD method)
    {
        return method == 0x10E2 || method == 0x10E5 || method == 0x10E6 || (method >= 0x1127 && method <= 0x1146) ||
               method == 0x1148;
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeChannelMapperRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cChannelMapperRemoteParameterLink>();
}
