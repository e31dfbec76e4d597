#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QRect>

class cFXControlUnitBase;
class cFXImages;
class cSwitchImages;
class cUserControl;
class cUserControlDriverWrapper;
struct sAffinePotImages;

// A panel's plain controls as a table: rotaries and image switches, each at a rectangle of the
// base panel and bound to one program parameter. The modulation panels are mostly such tables.
namespace FXControlRows {

enum eKind { kRotary, kSwitch };
constexpr int kNoOffsets = -1;

struct sRow
{
    eKind mKind;
    sAffinePotImages* (cFXImages::*mPot)();
    cSwitchImages* (cFXImages::*mSwitch)();
    int mX, mY, mWidth, mHeight;
    UWORD mSlot;
    int mOffsets;
};

constexpr sRow Rotary(sAffinePotImages* (cFXImages::*pot)(), int x, int y, int width, int height, UWORD slot)
{
    return {kRotary, pot, nullptr, x, y, width, height, slot, kNoOffsets};
}
constexpr sRow Switch(cSwitchImages* (cFXImages::*images)(), int x, int y, int width, int height, UWORD slot,
                      int offsets = kNoOffsets)
{
    return {kSwitch, nullptr, images, x, y, width, height, slot, offsets};
}

// The row's widget, a child of the panel, with its pictures.
cUserControl* Create(cFXControlUnitBase* panel, const sRow& row);
// The row's rectangle and, for a switch with offsets, its picture insets.
void Layout(cUserControl* control, const sRow& row);
// The row's driver: rotaries honour the parameter's suspend flag, switches take its state map.
cUserControlDriverWrapper* Bind(cFXControlUnitBase* panel, cUserControl* control, const sRow& row);
// The driver of a hidden state holder of a radio group: its state map, never the suspend flag.
cUserControlDriverWrapper* BindHolder(cFXControlUnitBase* panel, cUserControl* holder, UWORD slot);
// Picture insets of an n x n base square: the square's scaled height and width.
QRect ScaledSquare(int n);

} // namespace FXControlRows
