#pragma once

#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

#include <string>

// An area with links whose direction does not follow the connection's master flag: a live
// object that always feeds a local one, or a local request that always goes to the live unit,
// possibly between objects of different names.
class cFixedDirectionRemoteParameterLink : public cRemoteParameterLink
{
protected:
    // Both paths written as given, the live object the source; false when one was refused.
    bool CreateLiveToLocalPaths(const std::string& remotePath, const std::string& localPath,
                                sParameterLinkingCommand& command)
    {
        return CreatePathsWithDirection(remotePath, localPath, command, false);
    }
    // The local object the source.
    bool CreateLocalToLivePaths(const std::string& localPath, const std::string& remotePath,
                                sParameterLinkingCommand& command)
    {
        return CreatePathsWithDirection(remotePath, localPath, command, true);
    }

private:
    bool CreatePathsWithDirection(const std::string& remotePath, const std::string& localPath,
                                  sParameterLinkingCommand& command, bool localIsSource)
    {
        const bool localIsMaster = mLocalIsMaster;
        mLocalIsMaster = localIsSource;
        const bool accepted = StringToParamLinkingCommand(remotePath, localPath, command);
        mLocalIsMaster = localIsMaster;
        return accepted;
    }
};
