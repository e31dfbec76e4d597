#pragma once

#include "KVNet/Core/KVTypes.h"

// One request to make or remove a link between a parameter of one named object and a
// parameter of another, processed by the system builder. A path is an object name, or a host
// name, a slash and an object name for an object on another unit. Flags are tested as zero or
// nonzero.
struct sParameterLinkingCommand
{
    static constexpr int kPathSize = 128;

    sParameterLinkingCommand();
    sParameterLinkingCommand(const sParameterLinkingCommand& other);
    sParameterLinkingCommand& operator=(const sParameterLinkingCommand& other);

    // Copies a path, cut to 127 characters.
    void SetSourcePath(const char* path);
    void SetDestinationPath(const char* path);

    UWORD mSourceParam;
    UWORD mDestParam;
    char mSourcePath[kPathSize];
    char mDestinationPath[kPathSize];
    UBYTE mDataGram;
    UBYTE mSync;
    UBYTE mRemove;
    UBYTE mBidirect;
    // Called with the command when the system builder gives it up; mCallBackObject is its context.
    void* mCallBackObject;
    void (*mCallBackFunction)(sParameterLinkingCommand* command);
};
