#include "KVNet/Core/LinkCommandHandOff.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"

bool HandLinkCommandToSystemBuilder(const sParameterLinkingCommand& command, bool bidirectional)
{
    cSystemBuilder* builder = gSystemBuilder;
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder for the link of \"%s\" to \"%s\"", command.mSourcePath,
                      command.mDestinationPath);
        return false;
    }
    builder->AddLinkCommandToList(command, bidirectional);
    return true;
}
