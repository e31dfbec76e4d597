#include "Surface/Core/SceneSelect/SceneSelectNetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"

namespace {

constexpr char kSceneSelectName[] = "Surface Scene Select";

struct sSwitchLink
{
    const char* mSourcePath;
    UWORD mSourceParameter;
    const char* mDestinationPath;
    UWORD mDestinationParameter;
    bool mBidirectional;
};

// The soft keys and the scene front end link themselves from their side.
constexpr sSwitchLink kSwitchLinks[] = {
    {"Control Surface Next Switch", 0x1000, kSceneSelectName, cSceneSelectNetObject::kNextParameter, false},
    {"Control Surface Previous Switch", 0x1000, kSceneSelectName, cSceneSelectNetObject::kPreviousParameter, false},
    {"Control Surface Go Switch", 0x1000, kSceneSelectName, cSceneSelectNetObject::kGoParameter, false},
    {"Surface Switch Manager", 0x1004, kSceneSelectName, cSceneSelectNetObject::kResetParameter, true},
    {"Control Surface Store Switch", 0x1000, kSceneSelectName, cSceneSelectNetObject::kStoreParameter, false},
    {"Control Surface Update Switch", 0x1000, kSceneSelectName, cSceneSelectNetObject::kUpdateParameter, false},
    {"Control Surface Insert New Switch", 0x1000, kSceneSelectName, cSceneSelectNetObject::kInsertNewParameter, false},
    {kSceneSelectName, cSceneSelectNetObject::kAutoUpdateParameter, "Control Surface Auto LED", 0x1000, false},
};

} // namespace

cSceneSelectNetObject::cSceneSelectNetObject()
    : cNetObject(kSceneSelectName, kNumberOfParameters, false, false)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder to link %s", kSceneSelectName);
        return;
    }
    for (const sSwitchLink& link : kSwitchLinks) {
        sParameterLinkingCommand command;
        command.mSourceParam = link.mSourceParameter;
        command.mDestParam = link.mDestinationParameter;
        command.SetSourcePath(link.mSourcePath);
        command.SetDestinationPath(link.mDestinationPath);
        builder->AddLinkCommandToList(command, link.mBidirectional);
    }
}

cSceneSelectNetObject::~cSceneSelectNetObject()
{
    Unregister();
}

void cSceneSelectNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (IsOwnParameter(message.mMethod)) {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}
