#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the surface's MIDI strips.
class cMIDIStripRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeMIDIStripRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cMIDIStripRemoteParameterLink>();
}
