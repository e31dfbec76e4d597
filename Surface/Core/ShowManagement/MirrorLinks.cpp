#include "Surface/Core/ShowManagement/MirrorLinks.h"

#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"

bool QueueMirrorLink(const std::string& holderPath, UWORD holderParameter, const char* memberName,
                     UWORD memberParameter, bool remove)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr)
        return false;
    sParameterLinkingCommand command;
    command.SetSourcePath(holderPath.c_str());
    command.mSourceParam = holderParameter;
    command.SetDestinationPath(memberName);
    command.mDestParam = memberParameter;
    command.mSync = remove ? 0 : 1;
    command.mDataGram = 0;
    command.mRemove = remove ? 1 : 0;
    builder->AddLinkCommandToList(command, true);
    return true;
}
