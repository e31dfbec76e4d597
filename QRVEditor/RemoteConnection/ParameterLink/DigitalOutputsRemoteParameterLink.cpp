#include "QRVEditor/RemoteConnection/ParameterLink/NumberedObjectRemoteParameterLink.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The digital outputs of the expanders behind the rack's and the surface's ports: one setting
// each. The rack's port B names spell "port" in lower case, as the rack creates them.
class cDigitalOutputsRemoteParameterLink final : public cNumberedObjectRemoteParameterLink
{
public:
    static constexpr int kPortBOutputs = 64;

    void CreateStaticAssignments() override
    {
        if (HasLiveSurface()) {
            LinkNumberedObjects("Surface QSnake Digital Output, Number %02d", 16, false, 0x1000, 0x1000);
            for (int index = 0; index < kPortBOutputs; ++index) {
                for (const char* format : {"Surface Port B QSnake Digital Output, Slot 4, Number %02d",
                                           "Surface Port B QSnake Digital Output, Slot 5, Number %02d"})
                    LinkNumberedObject(format, index, false, 0x1000, 0x1000);
            }
        }
        LinkNumberedObjects("StageBox QSnake Digital Output, Number %02d", 32, true, 0x1000, 0x1000);
        for (int index = 0; index < kPortBOutputs; ++index) {
            for (const char* format : {"StageBox port B QSnake Digital Output, Slot 1, Number %02d",
                                       "StageBox port B QSnake Digital Output, Slot 2, Number %02d",
                                       "StageBox port B QSnake Digital Output, Slot 3, Number %02d"})
                LinkNumberedObject(format, index, true, 0x1000, 0x1000);
        }
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeDigitalOutputsRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cDigitalOutputsRemoteParameterLink>();
}
