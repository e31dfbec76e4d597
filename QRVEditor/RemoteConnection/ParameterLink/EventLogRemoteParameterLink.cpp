#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links event log server, clients and touch-screen echoes.
class cEventLogRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeEventLogRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cEventLogRemoteParameterLink>();
}
