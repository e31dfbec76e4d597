#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The digital outputs of the expanders behind the rack's and the surface's ports: one setting
// each. The rack's port B names spell "port" in lower case, as the rack creates them.
class cDigitalOutputsRemoteParameterLink final : public cRemoteParameterLink
{
public:
    static constexpr int kPortBOutputs = 64;

    void CreateStaticAssignments() override
    {
        if (HasLiveSurface()) {
            LinkNumbered("Surface QSnake Digital Output, Number %02d", 16, false);
            for (int index = 0; index < kPortBOutputs; ++index) {
                LinkOutput("Surface Port B QSnake Digital Output, Slot 4, Number %02d", index, false);
                LinkOutput("Surface Port B QSnake Digital Output, Slot 5, Number %02d", index, false);
            }
        }
        LinkNumbered("StageBox QSnake Digital Output, Number %02d", 32, true);
        for (int index = 0; index < kPortBOutputs; ++index) {
            LinkOutput("StageBox port B QSnake Digital Output, Slot 1, Number %02d", index, true);
            LinkOutput("StageBox port B QSnake Digital Output, Slot 2, Number %02d", index, true);
            LinkOutput("StageBox port B QSnake Digital Output, Slot 3, Number %02d", index, true);
        }
    }

private:
    void LinkNumbered(const char* format, int count, bool onStageBox)
    {
        for (int index = 0; index < count; ++index)
            LinkOutput(format, index, onStageBox);
    }

    void LinkOutput(const char* format, int index, bool onStageBox)
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam(format, command, index, onStageBox))
            QueueLink(command, 0x1000);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeDigitalOutputsRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cDigitalOutputsRemoteParameterLink>();
}
