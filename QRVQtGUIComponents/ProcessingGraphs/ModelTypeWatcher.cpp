#include "QRVQtGUIComponents/ProcessingGraphs/ModelTypeWatcher.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"

namespace {
constexpr UWORD kModelParameter = 0x1000;
}

cModelTypeWatcher::cModelTypeWatcher(const char* name, QObject* parent, UBYTE initialValue)
    : QObject(parent)
    , cNetObject(name, 1, false, false)
    , mValue(initialValue)
{
}

cModelTypeWatcher::~cModelTypeWatcher()
{
    Unregister();
}

void cModelTypeWatcher::Link(const char* source, UWORD sourceParameter, UBYTE remove, UBYTE sync)
{
    if (source == nullptr) {
        DebugErrTrace(TRACE_HERE, "Type watcher \"%s\" linked to no source", GetName());
        return;
    }
    cSystemBuilder* builder = gSystemBuilder;
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder: the link of type watcher \"%s\" is dropped", GetName());
        return;
    }
    sParameterLinkingCommand command;
    command.SetSourcePath(source);
    command.SetDestinationPath(GetName());
    command.mSourceParam = sourceParameter;
    command.mDestParam = kModelParameter;
    command.mRemove = remove;
    command.mSync = sync;
    command.mDataGram = 0;
    builder->AddLinkCommandToList(command, false);
}

void cModelTypeWatcher::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kModelParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (mValue.exchange(value) != value)
        ValueChanged();
}

#include "moc_ModelTypeWatcher.cpp"
