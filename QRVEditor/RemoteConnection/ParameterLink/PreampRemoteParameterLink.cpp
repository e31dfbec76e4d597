#include "QRVEditor/RemoteConnection/ParameterLink/NumberedObjectRemoteParameterLink.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The analogue input preamps of the surface, the rack and the expanders behind their ports:
// three settings of every input. The slot 2 and slot 5 names have no comma before "Number";
// they are the names under which the rack and the surface create those objects.
class cPreampRemoteParameterLink final : public cNumberedObjectRemoteParameterLink
{
public:
    static constexpr int kPortBInputs = 128;
    static constexpr UWORD kFirstMethod = 0x1002;
    static constexpr UWORD kLastMethod = 0x1004;

    void CreateStaticAssignments() override
    {
        if (HasLiveSurface()) {
            LinkPreamps("Surface Analogue Input, Number %02d", 8, false);
            LinkPreamps("Surface QSnake Analogue Input, Number %02d", 32, false);
            for (int index = 0; index < kPortBInputs; ++index) {
                LinkPreamp("Surface Port B QSnake Analogue Input, Slot 4, Number %02d", index, false);
                LinkPreamp("Surface Port B QSnake Analogue Input, Slot 5 Number %02d", index, false);
            }
        }
        LinkPreamps("StageBox Analogue Input, Number %02d", 64, true);
        LinkPreamps("StageBox QSnake Analogue Input, Number %02d", 64, true);
        for (int index = 0; index < kPortBInputs; ++index) {
            LinkPreamp("StageBox Port B QSnake Analogue Input, Slot 1, Number %02d", index, true);
            LinkPreamp("StageBox Port B QSnake Analogue Input, Slot 2 Number %02d", index, true);
            LinkPreamp("StageBox Port B QSnake Analogue Input, Slot 3, Number %02d", index, true);
        }
    }

    // Nothing calls it: the one-object form of the rows above, kept as the operation the
    // connection names for them.
    void CreateAnalogueInputAssignments(const char* objectName, bool onStageBox)
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam(objectName, command, onStageBox))
            QueueLinkRange(command, kFirstMethod, kLastMethod);
    }

private:
    void LinkPreamps(const char* format, int count, bool onStageBox)
    {
        LinkNumberedObjects(format, count, onStageBox, kFirstMethod, kLastMethod);
    }
    void LinkPreamp(const char* format, int index, bool onStageBox)
    {
        LinkNumberedObject(format, index, onStageBox, kFirstMethod, kLastMethod);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakePreampRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cPreampRemoteParameterLink>();
}
