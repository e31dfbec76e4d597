#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

#include <cstdio>

namespace {

// Links the sixteen FX units and the global tap tempo.
class cFXManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    static constexpr int kNumberOfFXUnits = 16;

    void CreateStaticAssignments() override
    {
        for (int unit = 0; unit < kNumberOfFXUnits; ++unit) {
            char objectName[64];
            snprintf(objectName, sizeof(objectName), "FX Manager %02d", unit + 1);
            CreateFXManagerAssignments(objectName);
        }
        CreateFXGlobalTapTempoAssignment();
    }

private:
    // One FX unit: its program first, so that the parameters that follow arrive for it.
    void CreateFXManagerAssignments(const char* fxManagerName)
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (!CreateSourceAndDestForLinkParam(fxManagerName, command, true))
            return;
        QueueLinks(command, {0x1067, 0x1001});
        QueueLinkRange(command, 0x1002, 0x1031);
        QueueLinks(command, {0x1062, 0x1063, 0x1064});
    }

    void CreateFXGlobalTapTempoAssignment()
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("FX Global Tap Tempo", command, true))
            QueueLink(command, 0x1000);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeFXManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cFXManagerRemoteParameterLink>();
}
