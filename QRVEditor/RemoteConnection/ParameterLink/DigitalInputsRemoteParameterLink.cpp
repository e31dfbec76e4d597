#include "QRVEditor/RemoteConnection/ParameterLink/NumberedObjectRemoteParameterLink.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The digital inputs of the surface and of the expanders behind the rack's and the surface's
// ports: one setting each.
class cDigitalInputsRemoteParameterLink final : public cNumberedObjectRemoteParameterLink
{
public:
    static constexpr int kPortBInputs = 64;

    void CreateStaticAssignments() override
    {
        if (HasLiveSurface()) {
            LinkNumberedObjects("Surface Digital Input, Number %02d", 2, false, 0x1000, 0x1000);
            LinkNumberedObjects("Surface QSnake Digital Input, Number %02d", 16, false, 0x1000, 0x1000);
            for (int index = 0; index < kPortBInputs; ++index) {
                for (const char* format : {"Surface Port B QSnake Digital Input, Slot 4, Number %02d",
                                           "Surface Port B QSnake Digital Input, Slot 5, Number %02d"})
                    LinkNumberedObject(format, index, false, 0x1000, 0x1000);
            }
        }
        LinkNumberedObjects("StageBox QSnake Digital Input, Number %02d", 32, true, 0x1000, 0x1000);
        for (int index = 0; index < kPortBInputs; ++index) {
            for (const char* format : {"StageBox Port B QSnake Digital Input, Slot 1, Number %02d",
                                       "StageBox Port B QSnake Digital Input, Slot 2, Number %02d",
                                       "StageBox Port B QSnake Digital Input, Slot 3, Number %02d"})
                LinkNumberedObject(format, index, true, 0x1000, 0x1000);
        }
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeDigitalInputsRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cDigitalInputsRemoteParameterLink>();
}
