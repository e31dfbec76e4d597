#pragma once

#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

// An area of numbered objects that each get the same run of parameter methods, such as the
// inputs of a unit or of an expander port.
class cNumberedObjectRemoteParameterLink : public cRemoteParameterLink
{
protected:
    // The object the format names with the 1-based number index + 1: methods first to last.
    void LinkNumberedObject(const char* format, int index, bool onStageBox, UWORD first, UWORD last)
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam(format, command, index, onStageBox))
            QueueLinkRange(command, first, last);
    }
    // The same for the numbers 1 to count.
    void LinkNumberedObjects(const char* format, int count, bool onStageBox, UWORD first, UWORD last)
    {
        for (int index = 0; index < count; ++index)
            LinkNumberedObject(format, index, onStageBox, first, last);
    }
};
