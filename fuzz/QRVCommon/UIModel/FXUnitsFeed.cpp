// The FX units' parameters as the rack's FX managers send them (program types of any value and
// length, names of any length with or without their terminator, the flags), methods the units
// do not know, and the touch screen's own program names.

#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzParts.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"

namespace {

constexpr UBYTE kSendNameByte = 0xF0;
constexpr UBYTE kRecheckByte = 0xF1;
// A name is 19 characters; a little more reaches past it.
constexpr size_t kLongestFXPayload = 40;

bool IsSettled(const cFXUnit& unit)
{
    return unit.GetProgramName().size() <= cFXUnit::kProgramNameLength &&
           unit.GetSFXUnitType().mType == cFXGUIIdentity::GetSFXUnitType(unit.GetIFXDSPProgType()).mType &&
           unit.IsExpandedIO() == (unit.GetSFXUnitType().mIOType.mIsExpanded != 0);
}

} // namespace

bool FeedFXUnits(cUIModelFuzzUnit& unit, cFuzzByteReader& input)
{
    cFXRack& rack = *unit.Parts().mFXRack;
    while (!input.AtEnd()) {
        cFXUnit* fx = rack.GetFXUnit(UBYTE(input.Byte() % cFXRack::kNumberOfFXUnits));
        const UBYTE kind = input.Byte();
        if (kind == kSendNameByte) {
            const auto text = input.Bytes(input.Byte() % kLongestFXPayload);
            fx->SendProgramName(QString::fromLatin1(reinterpret_cast<const char*>(text.first), int(text.second)));
        } else if (kind == kRecheckByte) {
            rack.ReCheckIfDualMonoInsert();
        } else {
            // The unit's five parameters, and now and then one past them.
            const UWORD method = UWORD(0x1000 + (kind < 0xE0 ? kind % cFXUnit::kNumberOfParameters : kind & 0x0F));
            const auto payload = input.Bytes(input.Byte() % kLongestFXPayload);
            DeliverUIModelMessage(*fx, method, payload.first, payload.second);
        }
        if (!IsSettled(*fx))
            return false;
    }
    return PatchPointsAreConsistent(unit.Parts().mPointManager);
}
