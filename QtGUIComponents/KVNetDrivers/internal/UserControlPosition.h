#pragma once

#include "KVNet/Core/KVTypes.h"

class cContinuousControllerDriver;
class cUserControl;

// How every linear user-control driver turns the control's position into its value and back.

// lower + truncate(span x position + 0.5), clamped to the range and level-type encoded; a missing
// control reads as the lower end.
UWORD UserControlValueOfPosition(const cContinuousControllerDriver& driver, const cUserControl* control);
// Moves the control to the position of the (level-type decoded) value.
void MoveUserControlToValue(const cContinuousControllerDriver& driver, cUserControl* control, UWORD value);
// The control's touched state, 0 or 1.
UBYTE UserControlTouched(const cUserControl* control);
