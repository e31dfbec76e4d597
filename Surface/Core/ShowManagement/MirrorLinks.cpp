#include "Surface/Core/ShowManagement/MirrorLinks.h"

#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"

void AddMirrorLink(const std::string& holderPath, UWORD holderParameter, const char* memberName,
                   UWORD memberParameter)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr)
        return;
    sParameterLinkingCommand command;
    command.mSourceParam = holderParameter;
    command.mDestParam = memberParameter;
    command.mSync = 1;
    command.SetSourcePath(holderPath.c_str());
    command.SetDestinationPath(memberName);
    builder->AddLinkCommandToList(command, true);
}
