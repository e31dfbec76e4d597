#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The digital inputs of the surface and of the expanders behind the rack's and the surface's
// ports: one setting each.
class cDigitalInputsRemoteParameterLink final : public cRemoteParameterLink
{
public:
    static constexpr int kPortBInputs = 64;

    void CreateStaticAssignments() override
    {
        if (HasLiveSurface()) {
            LinkNumbered("Surface Digital Input, Number %02d", 2, false);
            LinkNumbered("Surface QSnake Digital Input, Number %02d", 16, false);
            for (int index = 0; index < kPortBInputs; ++index) {
                LinkInput("Surface Port B QSnake Digital Input, Slot 4, Number %02d", index, false);
                LinkInput("Surface Port B QSnake Digital Input, Slot 5, Number %02d", index, false);
            }
        }
        LinkNumbered("StageBox QSnake Digital Input, Number %02d", 32, true);
        for (int index = 0; index < kPortBInputs; ++index) {
            LinkInput("StageBox Port B QSnake Digital Input, Slot 1, Number %02d", index, true);
            LinkInput("StageBox Port B QSnake Digital Input, Slot 2, Number %02d", index, true);
            LinkInput("StageBox Port B QSnake Digital Input, Slot 3, Number %02d", index, true);
        }
    }

private:
    void LinkNumbered(const char* format, int count, bool onStageBox)
    {
        for (int index = 0; index < count; ++index)
            LinkInput(format, index, onStageBox);
    }

    void LinkInput(const char* format, int index, bool onStageBox)
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam(format, command, index, onStageBox))
            QueueLink(command, 0x1000);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeDigitalInputsRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cDigitalInputsRemoteParameterLink>();
}
