#pragma once

#include "QRVCommon/ChannelStripKey.h"

#include <QString>

class cChannelSelectForm;
struct sChannelTypes;

// The channel types a send level key (of the surface or a remote controller) chooses between:
// the receivers, and the senders each kind of receiver takes. GUI thread.
namespace SendLevelChannelTypes {

// Auxes, FX sends and matrices.
const sChannelTypes& ReceiveTypes();
// Offers send the senders of a receiver of this type: inputs, groups and FX returns to an aux or
// an FX send, those and auxes and mains to a matrix, titled title. The sender chosen stays while
// it is still one of them. Another type is refused with a trace and changes nothing.
void OfferSenders(cChannelSelectForm& send, eChannelStripType receiver, const QString& title);

} // namespace SendLevelChannelTypes
