#pragma once

#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

// The look of the strips that carry meters on the custom meter pages: free height for the
// meters, short type name over a two-line label, no outline.
sChannelStripWidgetStyle MeterStripStyle();
