#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Surface/Discovery/UnitType.h"

#include <string>
#include <vector>

// Where every element of a surface type sits in its switch and LED board's image. LED byte 128
// with mask 0 and switch byte 44 with mask 0x80 are the spare position of elements a surface
// type does not have.

constexpr int SWITCH_LED_IMAGE_SIZE = 305;
constexpr int LED_IMAGE_SIZE = 253;
constexpr int SWITCH_IMAGE_SIZE = 52;
constexpr UWORD NO_LED = 0xFFFF;
constexpr UWORD SPARE_LED_BYTE = 128;

// One strip's row of its type's table: sixteen 16-bit cells.
enum eStripCell : UBYTE {
    STRIP_BANK_LOW = 0,
    STRIP_BANK_HIGH = 1,
    STRIP_SWITCH_BYTE = 2,
    STRIP_LED_BYTE = 3,
    STRIP_METER_BYTE = 4,
    STRIP_GR_BYTE = 5,
    STRIP_PEAK_BYTE = 6,
    STRIP_PEAK_MASK = 7,
    STRIP_GATE_BYTE = 8,
    STRIP_GATE_MASK = 9,
    STRIP_DCA_BYTE = 10,
    STRIP_DCA_MASK = 11,
    STRIP_COLOUR_BYTE = 12,
    STRIP_COLOUR_HIGH = 13,
    STRIP_ROTARY_BYTE = 14,
    STRIP_ROTARY_HIGH = 15,
};

struct sStripRow
{
    UWORD mCells[16];
};

// The rows of a type's strips in strip order; empty for a type outside 9 to 14.
const std::vector<sStripRow>& GetStripTable(eUnitType type);

// The first LED byte of the left, right and mono main meters.
UWORD GetMainMeterByte(bool nimo, UBYTE meter);

struct sSoftKeyLayout
{
    UBYTE mSwitchByte;
    UBYTE mSwitchMask;
    UWORD mLEDByte;
    bool mHighNibble;
};

const std::vector<sSoftKeyLayout>& GetSoftKeyLayout(bool nimo);

// A fixed element of the board, in creation order.
struct sFixedElement
{
    enum eKind { SWITCH, LAYER_SWITCH, RADIO_MANAGER, ENCODER_RADIO_MANAGER, LED, RGB_LED };

    eKind mKind;
    std::string mName;
    UBYTE mSwitchByte = 0;
    UBYTE mSwitchMask = 0;
    UWORD mLEDByte = NO_LED;
    // The LED mask, or for an RGB LED 1 when it is the high nibble.
    UBYTE mLEDMask = 0;
    bool mLatching = false;
    bool mRadio = false;
    bool mInverted = false;
    UBYTE mHoldCount = 0;
    // Radio managers: the member name format and count.
    std::string mMemberFormat;
    UBYTE mMembers = 0;
};

// Every fixed switch, radio manager and LED of the type; the full-size elements for a type
// outside 9 to 14.
std::vector<sFixedElement> GetFixedElements(eUnitType type);
