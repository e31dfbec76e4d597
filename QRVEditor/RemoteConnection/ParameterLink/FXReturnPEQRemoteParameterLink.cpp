#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The parametric EQs of both sides of the 16 FX returns, made once per connection.
class cFXReturnPEQRemoteParameterLink final : public cRemoteParameterLink
{
public:
    static constexpr int kNumberOfReturns = 16;

    void CreateStaticAssignments() override
    {
        for (int n = 0; n < kNumberOfReturns; ++n) {
            CreateFXPEQAssignments("Parametric EQ, FX Return Left %02d", n);
            CreateFXPEQAssignments("Parametric EQ, FX Return Right %02d", n);
        }
    }

private:
    void CreateFXPEQAssignments(const char* format, int index)
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam(format, command, index, true))
            LinkPEQs(command);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeFXReturnPEQRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cFXReturnPEQRemoteParameterLink>();
}
