#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the twenty source select controllers.
class cSourceSelectRemoteParameterLink final : public cRemoteParameterLink
{
public:
    static constexpr int kNumberOfControllers = 20;
    static constexpr UWORD kNumberOfSources = 20;

    void CreateStaticAssignments() override
    {
        // 0x1040 is not linked.
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        for (int controller = 0; controller < kNumberOfControllers; ++controller) {
            if (!CreateSourceAndDestForLinkParam("Source Select Controller %02d", command, controller, true))
                continue;
            QueueLinks(command, {0x1000, 0x1001});
            for (UWORD source = 0; source < kNumberOfSources; ++source)
                QueueLinks(command, {UWORD(0x1002 + source), UWORD(0x1016 + source), UWORD(0x102A + source)});
            QueueLinks(command, {0x103E, 0x103F, 0x1041});
        }
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeSourceSelectRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cSourceSelectRemoteParameterLink>();
}
