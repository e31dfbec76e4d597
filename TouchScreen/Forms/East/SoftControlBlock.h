#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/RGBLEDColours.h"

class cKVNetMessage;

// What one row of three soft rotaries beside a touch screen controls.
enum eSoftRotaryBlockType : ULONG {
    SRBT_NONE = 0,
    SRBT_GATE_PART1 = 1,
    SRBT_GATE_PART2 = 2,
    SRBT_COMP_PART1 = 3,
    SRBT_COMP_PART2 = 4,
    // FX soft rotary parameters 0 to 2, and 3 to 5.
    SRBT_FX_PART1 = 5,
    SRBT_FX_PART2 = 6,
    SRBT_SEND_LEVELS = 7,
    SRBT_SCENES = 8,
};
constexpr ULONG NUMBER_OF_SOFT_ROTARY_BLOCK_TYPES = 9;

// Which channel a block's rotaries work on.
enum eSoftRotaryBlockBehaviour : ULONG {
    SRBB_CHANNEL_LOCKED = 0,
    SRBB_FOLLOW_SEL = 1,
    SRBB_FOLLOW_MIX = 2,
};
constexpr ULONG NUMBER_OF_SOFT_ROTARY_BLOCK_BEHAVIOURS = 3;

// One block of a soft rotary page: fourteen values, one byte each in a message, in this order.
struct sSoftControlBlock
{
    static constexpr UWORD kMessageLength = 14;
    static constexpr int kRotaries = 3;

    eSoftRotaryBlockType BlockType = SRBT_NONE;
    eSoftRotaryBlockBehaviour Behaviour = SRBB_CHANNEL_LOCKED;
    sChannelStripKey Channel;
    UBYTE FXUnit = 0;
    sChannelStripKey SendChannels[kRotaries];
    eRGBLEDColours RotaryColours[kRotaries] = {RGB_LED_OFF, RGB_LED_OFF, RGB_LED_OFF};

    // Value by value, as the fourteen bytes would compare.
    bool operator==(const sSoftControlBlock& other) const;
    bool operator!=(const sSoftControlBlock& other) const { return !(*this == other); }
};

// A soft rotary page as the touch screen holds it: the upper row's block, then the lower's.
struct sSoftControlPage
{
    static constexpr UWORD kMessageLength = 2 * sSoftControlBlock::kMessageLength;

    sSoftControlBlock TopBlock;
    sSoftControlBlock BottomBlock;

    bool operator==(const sSoftControlPage& other) const
    {
        return TopBlock == other.TopBlock && BottomBlock == other.BottomBlock;
    }
    bool operator!=(const sSoftControlPage& other) const { return !(*this == other); }
};

// Writes the block's fourteen values as one byte each (the low byte) from offset on and advances
// offset by 14. The message must hold them.
void PutSoftControlBlockInMessage(cKVNetMessage& message, UWORD& offset, const sSoftControlBlock& block);

// Reads fourteen bytes from offset on and advances offset by 14; a strip type of 9 in any of the
// four keys reads as 8. False, with a trace and block left as it was, when the message is too
// short or a block type, behaviour or strip type is out of range.
bool GetSoftControlBlockFromMessage(const cKVNetMessage& message, UWORD& offset, sSoftControlBlock& block);
