#include "QRVCommon/FXUnitRecord.h"

#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/FXProgramDefine.h"

#include <algorithm>
#include <cstring>

namespace FXUnitRecord {

namespace {

void PutUWORD(QList<UBYTE>& record, int offset, UWORD value)
{
    record[offset] = UBYTE(value >> 8);
    record[offset + 1] = UBYTE(value & 0xFF);
}

UWORD MiddleOfRange(ULONG program, UBYTE slot)
{
    const sIFXDSPParameterType& type = cFXProgramDefine::GetParameterType(program, slot);
    return UWORD((ULONG(type.mMin) + ULONG(type.mMax)) / 2);
}

} // namespace

QList<UBYTE> ProgramDefaults(ULONG program)
{
    QList<UBYTE> record;
    record.reserve(kLength);
    for (int i = 0; i < kLength; ++i)
        record.append(0);
    record[0] = kVersion;
    PutUWORD(record, kType, UWORD(program));
    const char* name = cFXProgramDefine::GetProgramName(program);
    const int nameLength = int(std::min<size_t>(std::strlen(name), kNameFieldLength - 1));
    for (int i = 0; i < nameLength; ++i)
        record[kName + i] = UBYTE(name[i]);
    for (UBYTE slot = 0; slot < kSlotsPerBlock; ++slot) {
        PutUWORD(record, kFirstValues + 2 * slot, MiddleOfRange(program, slot));
        PutUWORD(record, kSecondValues + 2 * slot, MiddleOfRange(program, UBYTE(kSlotsPerBlock + slot)));
    }
    PutUWORD(record, kPosition, kCentrePosition);
    PutUWORD(record, kWetGain, GainToUWORD(kFreshGain));
    PutUWORD(record, kDryGain, GainToUWORD(kFreshGain));
    return record;
}

} // namespace FXUnitRecord
