#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the date and time.
class cDateTimeManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        // The editor follows every later change of the live rack's clock; nothing flows back.
        mLocalIsMaster = false;
        sParameterLinkingCommand command = MakeLinkCommand(0, 0);
        if (CreateSourceAndDestForLinkParam("Date Time Manager", command, true))
            QueueLink(command, 0x1000, false);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeDateTimeManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cDateTimeManagerRemoteParameterLink>();
}
