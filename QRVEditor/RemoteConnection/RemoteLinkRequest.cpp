#include "QRVEditor/RemoteConnection/RemoteLinkRequest.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/LinkCommandHandOff.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"

bool SetRemoteLinkPaths(sParameterLinkingCommand& command, const std::string& sourcePath,
                        const std::string& destinationPath)
{
    if (sourcePath.size() > kMaximumRemoteLinkPathLength) {
        DebugErrTrace(TRACE_HERE, "Source path of %d characters refused: \"%.40s...\"", int(sourcePath.size()),
                      sourcePath.c_str());
        return false;
    }
    if (destinationPath.size() > kMaximumRemoteLinkPathLength) {
        DebugErrTrace(TRACE_HERE, "Destination path of %d characters refused: \"%.40s...\"",
                      int(destinationPath.size()), destinationPath.c_str());
        return false;
    }
    command.SetSourcePath(sourcePath.c_str());
    command.SetDestinationPath(destinationPath.c_str());
    return true;
}

void QueueRemoteLink(const sParameterLinkingCommand& command, bool bidirectional)
{
    cMessagesPollLocker locker;
    HandLinkCommandToSystemBuilder(command, bidirectional);
}
