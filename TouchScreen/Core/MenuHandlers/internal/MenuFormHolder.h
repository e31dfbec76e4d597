#pragma once

#include "QRVQtGUIComponents/FormHolder.h"

#include <QSize>

// A design length times the scaling factor, rounded to the nearest pixel (halves up).
int ScaledMenuLength(int designLength);
QSize ScaledMenuSize(int designWidth, int designHeight);

// The holder of a menu's form, of the size given in screen pixels, with the holder's object name.
cFormHolder* MakeMenuFormHolder(const cControlData& screen, cFormBase* form, QSize size, const char* name);
