#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripLinks.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"

namespace MultiChannelStripLinks {

namespace {

constexpr UBYTE kRemove = 255;

} // namespace

void Queue(std::vector<sParameterLinkingCommand>& links, const QByteArray& sourcePath, UWORD sourceParameter,
           const QByteArray& destinationPath, UWORD destinationParameter, bool synchronised)
{
    if (sourcePath.isEmpty() || destinationPath.isEmpty())
        return;
    sParameterLinkingCommand command;
    command.SetSourcePath(sourcePath.constData());
    command.SetDestinationPath(destinationPath.constData());
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    command.mDataGram = 0;
    command.mSync = synchronised ? 1 : 0;
    command.mRemove = 0;
    command.mBidirect = 0;
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder to link %s", destinationPath.constData());
        return;
    }
    builder->AddLinkCommandToList(command, false);
    links.push_back(command);
}

void RemoveAll(std::vector<sParameterLinkingCommand>& links)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder != nullptr)
        for (sParameterLinkingCommand command : links) {
            if (builder->WithdrawLinkCommand(command))
                continue;
            command.mRemove = kRemove;
            builder->AddLinkCommandToList(command, false);
        }
    links.clear();
}

void ForgetAllTo(const std::vector<QByteArray>& destinations)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr)
        return;
    for (const QByteArray& destination : destinations)
        builder->ForgetLinksTo(destination.constData());
}

} // namespace MultiChannelStripLinks
