#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"

#include <cstdio>

cRemoteParameterLink::cRemoteParameterLink()
    : mSystemBuilder(gSystemBuilder.Load())
{
}

cRemoteParameterLink::~cRemoteParameterLink() = default;

void cRemoteParameterLink::CreateAssignments(const std::string& stageBoxPrefix, const std::string& surfacePrefix,
                                             bool localIsMaster)
{
    mStageBoxPrefix = stageBoxPrefix;
    // The caller appends "/" to the live surface's host name, which is empty without one.
    mSurfacePrefix = surfacePrefix == "/" ? std::string() : surfacePrefix;
    mLocalIsMaster = localIsMaster;
    CreateStaticAssignments();
    CreateInitialInputAndMixerConfigAssignments();
}

sParameterLinkingCommand cRemoteParameterLink::MakeLinkCommand(UBYTE sync, UBYTE remove)
{
    sParameterLinkingCommand command;
    command.mSync = sync;
    command.mRemove = remove;
    command.mDataGram = 0;
    return command;
}

bool cRemoteParameterLink::CreateSourceAndDestForLinkParam(const char* objectName, sParameterLinkingCommand& command,
                                                           bool onStageBox)
{
    const std::string localPath = objectName != nullptr ? objectName : "";
    if (!onStageBox && mSurfacePrefix.empty()) {
        // The bare name would find the editor's own surface object: a link to itself.
        DebugErrTrace(TRACE_HERE, "Remote surface not specified");
        command.SetSourcePath("");
        command.SetDestinationPath("");
        return false;
    }
    const std::string& prefix = onStageBox ? mStageBoxPrefix : mSurfacePrefix;
    return StringToParamLinkingCommand(prefix + localPath, localPath, command);
}

bool cRemoteParameterLink::CreateSourceAndDestForLinkParam(const char* format, sParameterLinkingCommand& command,
                                                           int index, bool onStageBox)
{
    char objectName[64];
    const int length = snprintf(objectName, sizeof(objectName), format, index + 1);
    if (length < 0 || length >= static_cast<int>(sizeof(objectName))) {
        DebugErrTrace(TRACE_HERE, "Object name of %s for %d refused: too long", format, index + 1);
        command.SetSourcePath("");
        command.SetDestinationPath("");
        return false;
    }
    return CreateSourceAndDestForLinkParam(objectName, command, onStageBox);
}

bool cRemoteParameterLink::StringToParamLinkingCommand(const std::string& remotePath, const std::string& localPath,
                                                       sParameterLinkingCommand& command)
{
    const std::string& source = mLocalIsMaster ? localPath : remotePath;
    const std::string& destination = mLocalIsMaster ? remotePath : localPath;
    bool accepted = true;
    if (source.size() > kMaximumPathLength) {
        DebugErrTrace(TRACE_HERE, "Source Path name refused due to a possible buffer overflow: %s", source.c_str());
        accepted = false;
    }
    if (destination.size() > kMaximumPathLength) {
        DebugErrTrace(TRACE_HERE, "Destination Path name refused due to a possible buffer overflow: %s",
                      destination.c_str());
        accepted = false;
    }
    command.SetSourcePath(accepted ? source.c_str() : "");
    command.SetDestinationPath(accepted ? destination.c_str() : "");
    return accepted;
}

void cRemoteParameterLink::QueueLinkCommand(const sParameterLinkingCommand& command, bool bidirectional)
{
    if (command.mSourcePath[0] == '\0' || command.mDestinationPath[0] == '\0')
        return;
    if (mRecorder) {
        mRecorder(command, bidirectional);
    } else if (mSystemBuilder != nullptr) {
        mSystemBuilder->AddLinkCommandToList(command, bidirectional);
    } else {
        DebugErrTrace(TRACE_HERE, "No system builder for the link of %s", command.mDestinationPath);
        return;
    }
    ++mLinkRequestCount;
}

void cRemoteParameterLink::QueueLink(sParameterLinkingCommand& command, UWORD parameterMethod, bool bidirectional)
{
    command.mSourceParam = parameterMethod;
    command.mDestParam = parameterMethod;
    QueueLinkCommand(command, bidirectional);
}

void cRemoteParameterLink::QueueLinks(sParameterLinkingCommand& command, std::initializer_list<UWORD> parameterMethods,
                                      bool bidirectional)
{
    for (UWORD method : parameterMethods)
        QueueLink(command, method, bidirectional);
}

void cRemoteParameterLink::QueueLinkRange(sParameterLinkingCommand& command, UWORD first, UWORD last,
                                          bool bidirectional)
{
    for (unsigned method = first; method <= last; ++method)
        QueueLink(command, static_cast<UWORD>(method), bidirectional);
}

void cRemoteParameterLink::LinkPEQs(sParameterLinkingCommand command)
{
    command.mSync = 0;
    QueueLink(command, 0x1000);
    command.mSync = 1;
    QueueLinks(command, {0x1001, 0x1002});
}
