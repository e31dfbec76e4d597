#include "TouchScreen/Forms/East/SoftControlBlock.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"

namespace {

UBYTE ReadStripType(UBYTE value)
{
    // Older surfaces sent the unused strip type for mains.
    return value == CST_UNUSED ? UBYTE(CST_MAIN) : value;
}

void PutKey(cKVNetMessage& message, UWORD& offset, const sChannelStripKey& key)
{
    message.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), offset++);
    message.SetDataBufferUBYTE(key.mChannelStripTypeNumber, offset++);
}

} // namespace

bool sSoftControlBlock::operator==(const sSoftControlBlock& other) const
{
    if (BlockType != other.BlockType || Behaviour != other.Behaviour || Channel != other.Channel ||
        FXUnit != other.FXUnit)
        return false;
    for (int n = 0; n < kRotaries; ++n)
        if (SendChannels[n] != other.SendChannels[n] || RotaryColours[n] != other.RotaryColours[n])
            return false;
    return true;
}

void PutSoftControlBlockInMessage(cKVNetMessage& message, UWORD& offset, const sSoftControlBlock& block)
{
    message.SetDataBufferUBYTE(UBYTE(block.BlockType), offset++);
    message.SetDataBufferUBYTE(UBYTE(block.Behaviour), offset++);
    PutKey(message, offset, block.Channel);
    message.SetDataBufferUBYTE(block.FXUnit, offset++);
    for (const sChannelStripKey& key : block.SendChannels)
        PutKey(message, offset, key);
    for (eRGBLEDColours colour : block.RotaryColours)
        message.SetDataBufferUBYTE(UBYTE(colour), offset++);
}

bool GetSoftControlBlockFromMessage(const cKVNetMessage& message, UWORD& offset, sSoftControlBlock& block)
{
    if (!message.IsInPayload(offset, sSoftControlBlock::kMessageLength)) {
        DebugErrTrace(TRACE_HERE, "Soft rotary block at %u beyond a message of %u bytes", unsigned(offset),
                      unsigned(message.GetLength()));
        return false;
    }
    UBYTE bytes[sSoftControlBlock::kMessageLength];
    for (UWORD i = 0; i < sSoftControlBlock::kMessageLength; ++i)
        bytes[i] = message.GetDataBufferUBYTE(offset + i);
    static constexpr int kStripTypeBytes[] = {2, 5, 7, 9};
    for (int index : kStripTypeBytes)
        bytes[index] = ReadStripType(bytes[index]);

    if (bytes[0] >= NUMBER_OF_SOFT_ROTARY_BLOCK_TYPES) {
        DebugErrTrace(TRACE_HERE, "Soft rotary block type %u out of range", unsigned(bytes[0]));
        return false;
    }
    if (bytes[1] >= NUMBER_OF_SOFT_ROTARY_BLOCK_BEHAVIOURS) {
        DebugErrTrace(TRACE_HERE, "Soft rotary block behaviour %u out of range", unsigned(bytes[1]));
        return false;
    }
    for (int index : kStripTypeBytes) {
        if (bytes[index] >= NUMBER_OF_CHANNEL_STRIP_TYPES) {
            DebugErrTrace(TRACE_HERE, "Soft rotary block strip type %u out of range", unsigned(bytes[index]));
            return false;
        }
    }

    block.BlockType = eSoftRotaryBlockType(bytes[0]);
    block.Behaviour = eSoftRotaryBlockBehaviour(bytes[1]);
    block.Channel = {eChannelStripType(bytes[2]), bytes[3]};
    block.FXUnit = bytes[4];
    for (int n = 0; n < sSoftControlBlock::kRotaries; ++n) {
        block.SendChannels[n] = {eChannelStripType(bytes[5 + 2 * n]), bytes[6 + 2 * n]};
        block.RotaryColours[n] = eRGBLEDColours(bytes[11 + n]);
    }
    offset = UWORD(offset + sSoftControlBlock::kMessageLength);
    return true;
}
