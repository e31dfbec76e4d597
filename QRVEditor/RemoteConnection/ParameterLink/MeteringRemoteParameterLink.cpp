#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/MeteringRepeaterBase.h"

#include <string>

namespace {

// Links the live rack's metering sources to the editor's metering repeater. The meters arrive as
// datagrams, one way and without an initial copy whatever the master flag; the repeater knows
// its six blocks and queues their links itself. Made only after every other link is processed.
class cMeteringRemoteParameterLink final : public cRemoteParameterLink
{
public:
    // The editor's touch-screen repeater, the one the application object owns.
    static constexpr const char* kRepeaterName = "Metering Repeater";

    void CreateStaticAssignments() override
    {
        cMeteringRepeaterBase* repeater = FindRepeater();
        if (repeater == nullptr) {
            DebugErrTrace(TRACE_HERE, "No \"%s\": the live meters are not linked", kRepeaterName);
            return;
        }
        repeater->CreateAssignments((mStageBoxPrefix + "Metering Sources").c_str(), 0, true);
    }

private:
    static cMeteringRepeaterBase* FindRepeater()
    {
        cRegistryRouter* registry = gRegistryRouter.Load();
        if (registry == nullptr)
            return nullptr;
        return dynamic_cast<cMeteringRepeaterBase*>(registry->FindObjectByName(kRepeaterName));
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeMeteringRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cMeteringRemoteParameterLink>();
}
