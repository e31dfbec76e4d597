#pragma once

#include "QRVCommon/ChannelStripKey.h"

#include <QString>

// The names the touch screen gives a kind of channel strip, in three lengths. An input has a
// mono and a stereo form. A strip type without a name traces and answers an empty text (the
// long form a null one).
QString ChannelStripTypeName(eChannelStripType type, bool stereo);
QString ChannelStripTypeShortName(eChannelStripType type, bool stereo);
QString ChannelStripTypeReallyShortName(eChannelStripType type, bool stereo);
