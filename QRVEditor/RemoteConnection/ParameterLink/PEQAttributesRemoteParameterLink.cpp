#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links parametric EQ attributes of input-type and mix-type channels.
class cPEQAttributesRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        for (const char* objectName : {"Input Type PEQ Attributes", "Mix Type PEQ Attributes"}) {
            if (CreateSourceAndDestForLinkParam(objectName, command, true))
                QueueLink(command, 0x1000);
        }
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakePEQAttributesRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cPEQAttributesRemoteParameterLink>();
}
