#pragma once

#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

// The look of every strip that carries meters, on the input, mix, FX and custom meter pages: the
// default strip without outline and free in height, its short type name over its number and its
// name written upwards, so that 24 strips fit a row. One shared look, made on first use; the FX
// page copies it at its own width.
const sChannelStripWidgetStyle& MeterStripStyle();
