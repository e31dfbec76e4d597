#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the sixty-four insertable dynamics units.
class cDynamicsRemoteParameterLink final : public cRemoteParameterLink
{
public:
    static constexpr int kNumberOfUnits = 64;

    void CreateStaticAssignments() override
    {
        // 0x1003 to 0x1005 are not linked.
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        for (int unit = 0; unit < kNumberOfUnits; ++unit) {
            if (!CreateSourceAndDestForLinkParam("Dynamics Unit %02d", command, unit, true))
                continue;
            QueueLinkRange(command, 0x1000, 0x1002);
            QueueLinkRange(command, 0x1006, 0x1041);
        }
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeDynamicsRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cDynamicsRemoteParameterLink>();
}
