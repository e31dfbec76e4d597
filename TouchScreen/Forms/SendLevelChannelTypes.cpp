#include "TouchScreen/Forms/SendLevelChannelTypes.h"

#include "KVNet/Core/DebugTrace.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"

#include <iterator>

namespace {

const eChannelStripType kReceivers[] = {CST_MONO_AUX,       CST_STEREO_AUX,  CST_MONO_FX_SEND,
                                        CST_STEREO_FX_SEND, CST_MONO_MATRIX, CST_STEREO_MATRIX};
const eChannelStripType kAuxOrFXSendSenders[] = {CST_INPUT, CST_MONO_GROUP, CST_STEREO_GROUP, CST_FX_RETURN};
const eChannelStripType kMatrixSenders[] = {CST_MONO_GROUP, CST_STEREO_GROUP, CST_MONO_AUX, CST_STEREO_AUX,
                                            CST_MAIN,       CST_INPUT,        CST_FX_RETURN};

} // namespace

namespace SendLevelChannelTypes {

const sChannelTypes& ReceiveTypes()
{
    static const sChannelTypes types{kReceivers, int(std::size(kReceivers))};
    return types;
}

void OfferSenders(cChannelSelectForm& send, eChannelStripType receiver, const QString& title)
{
    const sChannelStripKey sender = send.mSelectedChannelStripKey;
    switch (receiver) {
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        send.SetChannelTypes(sChannelTypes{kAuxOrFXSendSenders, int(std::size(kAuxOrFXSendSenders))}, title);
        break;
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        send.SetChannelTypes(sChannelTypes{kMatrixSenders, int(std::size(kMatrixSenders))}, title);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Invalid receive channel type %d", int(receiver));
        return;
    }
    if (send.HasChannelStripType(sender.mChannelStripType))
        send.SetSelectedChannelStripKey(sender);
}

} // namespace SendLevelChannelTypes
