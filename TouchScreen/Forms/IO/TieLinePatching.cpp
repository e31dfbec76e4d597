#include "TouchScreen/Forms/IO/TieLinePatching.h"

#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "TouchScreen/Forms/IO/OutputMatrixPatching.h"
#include "TouchScreen/Forms/IO/PatchingModel.h"

bool cTieLinePatching::Assign(const cSocketProxy* input, const cSocketProxy* output, bool assign)
{
    if (assign && input == nullptr)
        return false;
    return cOutputMatrixPatching::Assign(assign ? IOPatchingModel::SendPointOf(input) : nullptr, output, assign);
}

cSocketProxy* cTieLinePatching::FeedingInput(const cSocketProxy* output)
{
    const cAudioSendPoint* source = cOutputMatrixPatching::SourceOf(output);
    cSocketProxyManager* proxies = IOPatchingModel::Proxies();
    if (source == nullptr || proxies == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    return proxies->GetProxy(source->GetParent());
}

bool cTieLinePatching::CrosspointAssigned(const cSocketProxy* input, const cSocketProxy* output)
{
    return input != nullptr && FeedingInput(output) == input;
}

bool cTieLinePatching::AssignForSquish(unsigned inputLocation, unsigned inputIndex, unsigned outputLocation,
                                       unsigned outputIndex, bool assign)
{
    const cSocketProxy* input = IOPatchingModel::ProxyAt(IOPatchingModel::InputSockets(inputLocation), inputIndex);
    const cSocketProxy* output =
        IOPatchingModel::ProxyAt(IOPatchingModel::OutputSockets(outputLocation), outputIndex);
    if (input == nullptr || output == nullptr)
        return false;
    return Assign(input, output, assign);
}
