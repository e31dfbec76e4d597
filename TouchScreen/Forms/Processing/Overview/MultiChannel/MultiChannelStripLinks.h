#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/ParameterLinkingCommand.h"

#include <QByteArray>

#include <vector>

// The links a bank strip's back end asks the system builder for, kept per group so that a group
// can take its own away again when its channel or driver changes.
namespace MultiChannelStripLinks {

// Asks for a one-way link from the source's parameter to the driver's and keeps it in links;
// nothing for an empty path, and a trace when there is no system builder.
void Queue(std::vector<sParameterLinkingCommand>& links, const QByteArray& sourcePath, UWORD sourceParameter,
           const QByteArray& destinationPath, UWORD destinationParameter, bool synchronised);
// Asks for every kept link to be taken away, and forgets them.
void RemoveAll(std::vector<sParameterLinkingCommand>& links);

} // namespace MultiChannelStripLinks
