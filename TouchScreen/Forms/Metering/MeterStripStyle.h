#pragma once

#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

// The look of the strips that carry meters on the custom meter pages: free height for the
// meters, short type name over a two-line label and the name written upwards, so that 24 strips
// fit a row; no outline.
sChannelStripWidgetStyle MeterStripStyle();
