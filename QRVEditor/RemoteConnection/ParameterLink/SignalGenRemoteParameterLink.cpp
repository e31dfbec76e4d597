#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the signal generator.
class cSignalGenRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("Signal Generator Manager", command, true))
            QueueLinkRange(command, 0x1000, 0x1003);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeSignalGenRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cSignalGenRemoteParameterLink>();
}
