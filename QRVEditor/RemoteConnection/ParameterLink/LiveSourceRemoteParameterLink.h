#pragma once

#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

// An area some of whose links always carry the live unit's values into the editor, whatever the
// connection's master flag says: status, lock state and connection state are the live
// hardware's, never the editor's.
class cLiveSourceRemoteParameterLink : public cRemoteParameterLink
{
protected:
    // Both paths of the request with the live object as source and the local one as
    // destination; refused as the framework refuses a path.
    bool CreateLiveSourceAndDestForLinkParam(const char* objectName, sParameterLinkingCommand& command,
                                             bool onStageBox)
    {
        return WithLiveSource([&] { return CreateSourceAndDestForLinkParam(objectName, command, onStageBox); });
    }
    // The same for the object named by the format with the 1-based number index + 1.
    bool CreateLiveSourceAndDestForLinkParam(const char* format, sParameterLinkingCommand& command, int index,
                                             bool onStageBox)
    {
        return WithLiveSource([&] { return CreateSourceAndDestForLinkParam(format, command, index, onStageBox); });
    }

    // Sets both parameters to the method and queues the request one-way.
    void LinkParameter(sParameterLinkingCommand& command, UWORD parameterMethod)
    {
        QueueLink(command, parameterMethod, false);
    }
    // A status object: each method one-way from the live object, its value copied at once.
    void LinkLiveStatus(const char* objectName, bool onStageBox, std::initializer_list<UWORD> parameterMethods)
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (!CreateLiveSourceAndDestForLinkParam(objectName, command, onStageBox))
            return;
        for (UWORD method : parameterMethods)
            LinkParameter(command, method);
    }

private:
    template <typename Function>
    bool WithLiveSource(Function formPaths)
    {
        const bool localIsMaster = mLocalIsMaster;
        mLocalIsMaster = false;
        const bool accepted = formPaths();
        mLocalIsMaster = localIsMaster;
        return accepted;
    }
};
