#include "KVNet/Core/ParameterLinkingCommand.h"

#include "KVNet/Core/StringUtilities.h"

sParameterLinkingCommand::sParameterLinkingCommand()
    : mSourceParam(0)
    , mDestParam(0)
    , mSourcePath{}
    , mDestinationPath{}
    , mDataGram(0)
    , mSync(0)
    , mRemove(0)
    , mBidirect(0)
    , mCallBackObject(nullptr)
    , mCallBackFunction(nullptr)
{
}

sParameterLinkingCommand::sParameterLinkingCommand(const sParameterLinkingCommand& other)
    : sParameterLinkingCommand()
{
    *this = other;
}

sParameterLinkingCommand& sParameterLinkingCommand::operator=(const sParameterLinkingCommand& other)
{
    if (this == &other)
        return *this;
    mSourceParam = other.mSourceParam;
    mDestParam = other.mDestParam;
    SetSourcePath(other.mSourcePath);
    SetDestinationPath(other.mDestinationPath);
    mDataGram = other.mDataGram;
    mSync = other.mSync;
    mRemove = other.mRemove;
    mBidirect = other.mBidirect;
    mCallBackObject = other.mCallBackObject;
    mCallBackFunction = other.mCallBackFunction;
    return *this;
}

void sParameterLinkingCommand::SetSourcePath(const char* path)
{
    strlcpy(mSourcePath, path != nullptr ? path : "", sizeof(mSourcePath));
}

void sParameterLinkingCommand::SetDestinationPath(const char* path)
{
    strlcpy(mDestinationPath, path != nullptr ? path : "", sizeof(mDestinationPath));
}
