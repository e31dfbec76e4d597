#include "TouchScreen/Forms/IO/OutputMatrixPatching.h"

#include "QRVCommon/AudioSource.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "TouchScreen/Forms/IO/IORow.h"
#include "TouchScreen/Forms/IO/PatchingModel.h"

#include <QList>

namespace {

constexpr unsigned kLastDirectOutIndex = 127;
constexpr unsigned kPAFLOutputs = 2;
constexpr unsigned kRackFXOutputs = 32;

} // namespace

bool cOutputMatrixPatching::Assign(cAudioSendPoint* source, const cSocketProxy* output, bool assign)
{
    cAudioSendReceivePointManager* points = IOPatchingModel::Points();
    if (points == nullptr || output == nullptr || output->GetMappedSocket() == nullptr)
        return false;
    cAudioSendPoint* feed = assign && source != nullptr ? source : points->GetDefaultSendPoint();
    QList<sASRPMTask> tasks;
    output->AddSetOutputSourceTask(feed, tasks);
    points->PerformTasks(tasks);
    // Kept false for a socket that maps to nothing: a script told true would take the patch as made.
    return !tasks.isEmpty();
}

cAudioSendPoint* cOutputMatrixPatching::SourceOf(const cSocketProxy* output)
{
    const cSocket* socket = output != nullptr ? output->GetMappedSocket() : nullptr;
    const cAudioReceivePoint* target = socket != nullptr ? socket->GetReceivePoint() : nullptr;
    return target != nullptr ? target->GetSendPoint() : nullptr;
}

bool cOutputMatrixPatching::FedBy(const cAudioSendPoint* source, const cSocketProxy* output)
{
    return source != nullptr && SourceOf(output) == source;
}

bool cOutputMatrixPatching::AssignNumbered(unsigned sourceType, unsigned sourceNumber, unsigned socketLocation,
                                           unsigned socketIndex, bool assign)
{
    cAudioSendReceivePointManager* points = IOPatchingModel::Points();
    const cSocketProxy* output =
        IOPatchingModel::ProxyAt(IOPatchingModel::OutputSockets(socketLocation), socketIndex);
    if (points == nullptr || output == nullptr || sourceType >= NUMBER_OF_AUDIO_SOURCE_TYPES)
        return false;
    // Past the last point the manager would trace and hand out the muted source instead.
    if (sourceNumber >= cAudioSendReceivePointManager::GetNumberOfSendPoints(eAudioSourceType(sourceType)))
        return false;
    return Assign(points->GetSendPoint(eAudioSourceType(sourceType), UWORD(sourceNumber)), output, assign);
}

bool cOutputMatrixPatching::AssignForSquish(unsigned channelType, unsigned channelIndex, unsigned socketLocation,
                                            unsigned socketIndex, bool assign)
{
    // Strips without an output on the matrix (none, FX sends, FX returns, DCAs, MIDI strips)
    // translate to the muted source, which scripts may not patch.
    if (channelType > CST_MIDI_STRIP || channelIndex > 255)
        return false;
    const eAudioSourceType sourceType =
        cIORow::TranslateChannelStripTypeToAudioSourceType(eChannelStripType(channelType));
    if (sourceType == SOURCE_MUTED_CHANNEL)
        return false;
    if (channelType == CST_INPUT && channelIndex > kLastDirectOutIndex)
        return false;
    cChannelManager* channels = IOPatchingModel::Channels();
    if (channels == nullptr || channels->GetChannel(eChannelStripType(channelType), UBYTE(channelIndex)) == nullptr)
        return false;
    return AssignNumbered(sourceType, channelIndex, socketLocation, socketIndex, assign);
}

bool cOutputMatrixPatching::AssignPAFLOutForSquish(unsigned paflChannel, unsigned socketLocation, unsigned socketIndex,
                                                   bool assign)
{
    if (paflChannel >= kPAFLOutputs)
        return false;
    return AssignNumbered(SOURCE_PAFL, paflChannel, socketLocation, socketIndex, assign);
}

bool cOutputMatrixPatching::AssignRackFXForSquish(unsigned rackFXChannel, unsigned socketLocation,
                                                  unsigned socketIndex, bool assign)
{
    if (rackFXChannel >= kRackFXOutputs)
        return false;
    return AssignNumbered(SOURCE_FX_RETURN, rackFXChannel, socketLocation, socketIndex, assign);
}
