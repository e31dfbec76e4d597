#include "StageBox/Core/Processing/FilterBand.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"

#include <algorithm>
#include <iterator>

UWORD sFilterBandSettings::GetValue(eFilterBandValue value) const
{
    switch (value) {
    case FBV_GAIN:
        return GainToUWORD(mGain);
    case FBV_FREQUENCY:
        return mFrequency;
    case FBV_Q:
        return mQ;
    case FBV_TYPE:
        return mType;
    case FBV_CONSTANT_Q:
        return mConstantQ;
    default:
        return mBypass;
    }
}

bool sFilterBandSettings::HasSameValue(const sFilterBandSettings& other, eFilterBandValue value) const
{
    return value == FBV_GAIN ? mGain == other.mGain : GetValue(value) == other.GetValue(value);
}

bool sFilterBandSettings::HasSameSettings(const sFilterBandSettings& other) const
{
    return mGain == other.mGain && mFrequency == other.mFrequency && mQ == other.mQ && mType == other.mType
        && mConstantQ == other.mConstantQ && mBypass == other.mBypass;
}

void sFilterBandSettings::SetValue(eFilterBandValue value, UWORD code)
{
    switch (value) {
    case FBV_GAIN:
        mGain = UWORDToGain(code);
        break;
    case FBV_FREQUENCY:
        mFrequency = code;
        break;
    case FBV_Q:
        mQ = code;
        break;
    case FBV_TYPE:
        mType = UBYTE(code);
        break;
    case FBV_CONSTANT_Q:
        mConstantQ = UBYTE(code);
        break;
    default:
        mBypass = UBYTE(code);
        break;
    }
}

void sFilterBandSettings::WriteValue(cKVNetMessage& message, eFilterBandValue value) const
{
    const UWORD length = ValueLength(value);
    message.SetLength(length);
    if (length == 2)
        message.SetDataBufferUWORD(GetValue(value), 0);
    else
        message.SetDataBufferUBYTE(UBYTE(GetValue(value)), 0);
}

UWORD sFilterBandSettings::ReadValue(const cKVNetMessage& message, eFilterBandValue value)
{
    return ValueLength(value) == 2 ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
}

bool sFilterBand::HasSameWords(const sFilterBand& other) const
{
    return std::equal(std::begin(mWords), std::end(mWords), std::begin(other.mWords));
}

sFilterBand sFilterBand::Read(const cKVNetMessage& message, int offset)
{
    sFilterBand band;
    for (int i = 0; i < 5; ++i)
        band.mWords[i] = message.GetDataBufferULONG(offset + 4 * i);
    band.mGain = message.GetDataBufferSWORD(offset + 20);
    band.mFrequency = message.GetDataBufferUWORD(offset + 22);
    band.mQ = message.GetDataBufferUWORD(offset + 24);
    band.mType = message.GetDataBufferUBYTE(offset + 26);
    band.mConstantQ = message.GetDataBufferUBYTE(offset + 27);
    band.mBypass = message.GetDataBufferUBYTE(offset + 28);
    return band;
}

void sFilterBand::Write(cKVNetMessage& message, int offset) const
{
    for (int i = 0; i < 5; ++i)
        message.SetDataBufferULONG(mWords[i], offset + 4 * i);
    message.SetDataBufferSWORD(mGain, offset + 20);
    message.SetDataBufferUWORD(mFrequency, offset + 22);
    message.SetDataBufferUWORD(mQ, offset + 24);
    message.SetDataBufferUBYTE(mType, offset + 26);
    message.SetDataBufferUBYTE(mConstantQ, offset + 27);
    message.SetDataBufferUBYTE(mBypass, offset + 28);
}

void sFilterBand::WriteBandSet(cKVNetMessage& message, UBYTE band, const sFilterBandSettings& settings,
                               const ULONG words[5])
{
    sFilterBand block;
    static_cast<sFilterBandSettings&>(block) = settings;
    for (int i = 0; i < 5; ++i)
        block.mWords[i] = words[i];
    message.SetDataBufferUBYTE(band, 0);
    block.Write(message, 1);
    message.SetDataBufferUBYTE(0, kBandSetLength - 1);
}

sFilterBand sStoredFilterBand::Get() const
{
    sFilterBand band;
    for (int i = 0; i < 5; ++i)
        band.mWords[i] = mWords[i].Get();
    band.mGain = mGain.Get();
    band.mFrequency = mFrequency.Get();
    band.mQ = mQ.Get();
    band.mType = mType.Get();
    band.mConstantQ = mConstantQ.Get();
    band.mBypass = mBypass.Get();
    return band;
}

void sStoredFilterBand::Set(const sFilterBand& band)
{
    for (int i = 0; i < 5; ++i)
        mWords[i].Set(band.mWords[i]);
    mGain.Set(band.mGain);
    mFrequency.Set(band.mFrequency);
    mQ.Set(band.mQ);
    mType.Set(band.mType);
    mConstantQ.Set(band.mConstantQ);
    mBypass.Set(band.mBypass);
}

void sStoredFilterBand::PlaceAll(sStoredFilterBand* bands, int count, cNonVolatileStorageManager& storage)
{
    for (int b = 0; b < count; ++b)
        for (tStoredValue<ULONG>& word : bands[b].mWords)
            word.Place(storage);
    for (int b = 0; b < count; ++b)
        bands[b].mGain.Place(storage);
    for (int b = 0; b < count; ++b)
        bands[b].mFrequency.Place(storage);
    for (int b = 0; b < count; ++b)
        bands[b].mQ.Place(storage);
    for (int b = 0; b < count; ++b)
        bands[b].mType.Place(storage);
    for (int b = 0; b < count; ++b)
        bands[b].mConstantQ.Place(storage);
    for (int b = 0; b < count; ++b)
        bands[b].mBypass.Place(storage);
}
