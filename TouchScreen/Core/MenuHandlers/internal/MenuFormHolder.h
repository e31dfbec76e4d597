#pragma once

#include "QRVQtGUIComponents/FormHolder.h"

#include <QSize>

// A menu's design size at the screen's scale, each side rounded to the nearest pixel.
QSize ScaledMenuSize(int designWidth, int designHeight);

// The holder of a menu's form, of the size given in screen pixels, with the holder's object name.
cFormHolder* MakeMenuFormHolder(const cControlData& screen, cFormBase* form, QSize size, const char* name);

// The same holder still without its form: the form is made with the holder as its parent and
// then given to it (cFormHolder::SetForm), so that it is styled where it lives rather than once
// more, whole, when it moves in.
cFormHolder* MakeMenuFormHolder(const cControlData& screen, QSize size, const char* name);
