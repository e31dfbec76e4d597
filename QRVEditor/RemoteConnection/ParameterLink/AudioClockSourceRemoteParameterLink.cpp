#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links audio clock source and clock lock state.
class cAudioClockSourceRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeAudioClockSourceRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cAudioClockSourceRemoteParameterLink>();
}
