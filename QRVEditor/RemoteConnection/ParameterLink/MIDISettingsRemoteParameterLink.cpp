#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links MIDI settings and the MMC mediator.
class cMIDISettingsRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeMIDISettingsRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cMIDISettingsRemoteParameterLink>();
}
