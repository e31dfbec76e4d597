#include "fuzz/QRVCommon/SceneSafesFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

#include <QBuffer>
#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

using cRackSafes = cStageBoxSceneSafesOrRecallFilter;
using cSurfaceSafes = cSurfaceSceneSafesOrRecallFilter;

constexpr int kRackFileHeader = 14;
constexpr int kRackFileBody[] = {0, 3065, 3067, 3132, 3260, 3292, 3293, 3357, 76735, 76751, 77135, 77136, 77264, 77284, 108004};
constexpr int kSurfaceFileBody[] = {0, 96, 104, 106, 140, 172, 177, 433, 449, 577};

// A known filter for the readers to overwrite, so that a refusal can be seen to change nothing.
void FillKnownRackSafes(cRackSafes& filter)
{
    filter.Reset();
    filter.mMixerConfiguration = sMixerConfigurationSettings{2, 1, 1, 1, 2, 1, MAIN_MIX_MODE_LR, true, 1, 1, 2};
    filter.mInput[0].mGain = true;
    filter.mInput[127].mSendOn[9] = true;
    filter.mMix[5].mMatrixPan[14] = true;
    filter.mFXReturn[31].mDCAMember[3] = true;
    filter.mOther.mAMM = true;
    filter.mGPIOController[7].mOutput[7] = true;
}

cSurfaceSafes KnownSurfaceSafes()
{
    cSurfaceSafes filter;
    filter.mSoftkey[3].mSoftkey = true;
    filter.mSoftRotary.mRight[1] = true;
    filter.mGPIOController[0].mInput[0] = true;
    return filter;
}

// The flags alone: the mixer configuration is what the stream said even when the rest is refused.
bool SameRackFlags(const cRackSafes& a, const cRackSafes& b, cRackSafes& scratch)
{
    scratch = a;
    scratch.mMixerConfiguration = b.mMixerConfiguration;
    return scratch == b;
}

// Where the answers go, so that no question is optimised away.
volatile int gSceneSafesFuzzSink = 0;

// Every question a holder asks of a filter read from outside, under its own configuration
// and under another one; none may read outside the records.
void AskEveryRackQuestion(cRackSafes& filter)
{
    static const sMixerConfigurationSettings kOther{4, 2, 2, 2, 4, 2, MAIN_MIX_MODE_LCR, false, 2, 2, 0};
    sInputConfigurationSettings pairs;
    for (int pair = 0; pair < NUMBER_OF_INPUT_PAIRS; pair += 3)
        pairs.mIsStereo[pair] = 1;
    const sMixerConfigurationSettings* configurations[] = {&filter.mMixerConfiguration, &kOther};
    for (const sMixerConfigurationSettings* current : configurations) {
        gSceneSafesFuzzSink += filter.AreAnyFiltersSet(*current, pairs) ? 1 : 0;
        gSceneSafesFuzzSink += filter.GetInputSceneSafeAreAllFiltersSet(5, *current, pairs) ? 1 : 0;
        gSceneSafesFuzzSink += filter.GetFXReturnSceneSafeAreAllFiltersSet(3, *current) ? 1 : 0;
        for (UBYTE mix : {UBYTE(0), UBYTE(7), UBYTE(63), UBYTE(64), UBYTE(255)})
            gSceneSafesFuzzSink += filter.GetMixSceneSafeAreAllFiltersSet(mix, *current, pairs) ? 1 : 0;
        for (UBYTE fx : {UBYTE(0), UBYTE(15), UBYTE(16)})
            gSceneSafesFuzzSink += filter.GetFXSendSceneSafeAreAllFiltersSet(fx, *current, pairs) ? 1 : 0;
        gSceneSafesFuzzSink += filter.GetDCASceneSafeAreAllFiltersSet(31, *current, pairs) ? 1 : 0;
    }
    const sMixerConfigurationSettings own = filter.mMixerConfiguration;
    filter.FitFilterToMixerConfig(kOther);
    filter.FitFilterToMixerConfig(own);
}

void FuzzRackFile(const UBYTE* data, size_t size, sSceneSafesFuzzOutcome& outcome)
{
    static auto filter = std::make_unique<cRackSafes>();
    static auto known = std::make_unique<cRackSafes>();
    static auto again = std::make_unique<cRackSafes>();
    FillKnownRackSafes(*filter);
    FillKnownRackSafes(*known);

    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    outcome.mAccepted = ReadStageBoxSceneSafesOrRecallFilter(buffer, *filter);
    if (!outcome.mAccepted) {
        // Only a stream that had all its bytes, behind a readable version and configuration,
        // may have changed the flags: its end marker was wrong.
        const int version = size != 0 ? data[0] : 0;
        const bool whole = version >= 1 && version <= 14 && size > 1 && data[1] == 1
                           && size >= size_t(kRackFileHeader + kRackFileBody[version]);
        if (!whole)
            outcome.mConsistent = SameRackFlags(*filter, *known, *again);
        return;
    }
    if (buffer.pos() != kRackFileHeader + kRackFileBody[data[0]]) {
        outcome.mConsistent = false;
        return;
    }

    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    out << *filter;
    QBuffer in(&written);
    in.open(QIODevice::ReadOnly);
    outcome.mConsistent = written.size() == kRackFileHeader + kRackFileBody[14]
                          && ReadStageBoxSceneSafesOrRecallFilter(in, *again) && *again == *filter;
    AskEveryRackQuestion(*filter);
}

void FuzzSurfaceFile(const UBYTE* data, size_t size, sSceneSafesFuzzOutcome& outcome)
{
    const cSurfaceSafes known = KnownSurfaceSafes();
    cSurfaceSafes filter = known;
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    outcome.mAccepted = ReadSurfaceSceneSafesOrRecallFilter(buffer, filter);
    if (!outcome.mAccepted) {
        const int version = size != 0 ? data[0] : 0;
        const bool whole = version >= 1 && version <= 9 && size >= size_t(1 + kSurfaceFileBody[version]);
        if (!whole)
            outcome.mConsistent = filter == known;
        return;
    }
    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    out << filter;
    QBuffer in(&written);
    in.open(QIODevice::ReadOnly);
    cSurfaceSafes again;
    outcome.mConsistent = buffer.pos() == 1 + kSurfaceFileBody[data[0]] && written.size() == 578
                          && ReadSurfaceSceneSafesOrRecallFilter(in, again) && again == filter;
}

cKVNetMessage FuzzMessage(const UBYTE* data, size_t size)
{
    const UWORD length = UWORD(std::min<size_t>(size, 0xFFFF));
    cKVNetMessage message(length);
    if (length != 0)
        message.SetDataBufferBytes(data, length, 0);
    return message;
}

struct sRackArea
{
    void (cRackSafes::*mAdd)(cKVNetMessage&) const;
    bool (cRackSafes::*mGet)(const cKVNetMessage&, int);
    bool mFlags;
};

const sRackArea kRackAreas[] = {
    {&cRackSafes::AddInputSceneSafesOrRecallFilterToKVNetMessage, &cRackSafes::GetInputSceneSafesOrRecallFilterFromKVNetMessage, true},
    {&cRackSafes::AddMixSceneSafesOrRecallFilterToKVNetMessage, &cRackSafes::GetMixSceneSafesOrRecallFilterFromKVNetMessage, true},
    {&cRackSafes::AddFXSceneSafesOrRecallFilterToKVNetMessage, &cRackSafes::GetFXSceneSafesOrRecallFilterFromKVNetMessage, true},
    {&cRackSafes::AddFXSendSceneSafesOrRecallFilterToKVNetMessage, &cRackSafes::GetFXSendSceneSafesOrRecallFilterFromKVNetMessage, true},
    {&cRackSafes::AddFXReturnSceneSafesOrRecallFilterToKVNetMessage, &cRackSafes::GetFXReturnSceneSafesOrRecallFilterFromKVNetMessage, true},
    {&cRackSafes::AddDCASceneSafesOrRecallFilterToKVNetMessage, &cRackSafes::GetDCASceneSafesOrRecallFilterFromKVNetMessage, true},
    {&cRackSafes::AddOtherSceneSafesOrRecallFilterToKVNetMessage, &cRackSafes::GetOtherSceneSafesOrRecallFilterFromKVNetMessage, true},
    {&cRackSafes::AddSceneSafesOrRecallFilterMixerConfigurationSettingsToKVNetMessage,
     &cRackSafes::GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromKVNetMessage, false},
};

void FuzzRackAreaMessage(const UBYTE* data, size_t size, sSceneSafesFuzzOutcome& outcome)
{
    static auto filter = std::make_unique<cRackSafes>();
    static auto known = std::make_unique<cRackSafes>();
    static auto again = std::make_unique<cRackSafes>();
    FillKnownRackSafes(*filter);
    FillKnownRackSafes(*known);
    if (size < 2) {
        outcome.mConsistent = true;
        return;
    }
    const sRackArea& area = kRackAreas[data[0] % 8];
    const int offset = data[1];
    const cKVNetMessage message = FuzzMessage(data + 2, size - 2);
    outcome.mAccepted = ((*filter).*area.mGet)(message, offset);
    if (!outcome.mAccepted) {
        outcome.mConsistent = *filter == *known;
        return;
    }
    cKVNetMessage written;
    ((*filter).*area.mAdd)(written);
    if (area.mFlags) {
        // Every flag is written 0 or 1 where it was read.
        const UBYTE* sent = message.GetDataBufferPointer() + offset;
        const UBYTE* back = written.GetDataBufferPointer();
        for (int i = 0; i < written.GetLength() && outcome.mConsistent; ++i)
            outcome.mConsistent = back[i] == (sent[i] != 0 ? 1 : 0);
    }
    *again = *known;
    outcome.mConsistent = outcome.mConsistent && ((*again).*area.mGet)(written, 0) && *again == *filter;
}

void FuzzSurfaceMessage(const UBYTE* data, size_t size, sSceneSafesFuzzOutcome& outcome)
{
    const cSurfaceSafes known = KnownSurfaceSafes();
    cSurfaceSafes filter = known;
    if (size < 1)
        return;
    int offset = data[0];
    const int start = offset;
    const cKVNetMessage message = FuzzMessage(data + 1, size - 1);
    outcome.mAccepted = filter.GetSceneSafesOrRecallFilterFromKVNetMessage(message, offset);
    if (!outcome.mAccepted) {
        outcome.mConsistent = filter == known && offset == start;
        return;
    }
    cKVNetMessage written{UWORD(cSurfaceSafes::GetMessageLength())};
    int writeOffset = 0;
    cSurfaceSafes again;
    int readOffset = 0;
    outcome.mConsistent = offset == start + cSurfaceSafes::GetMessageLength()
                          && filter.AddSceneSafesOrRecallFilterToKVNetMessage(written, writeOffset)
                          && again.GetSceneSafesOrRecallFilterFromKVNetMessage(written, readOffset) && again == filter;
    for (int i = 0; i < cSurfaceSafes::GetMessageLength() && outcome.mConsistent; ++i) {
        const UBYTE sent = message.GetDataBufferPointer()[start + i];
        outcome.mConsistent = written.GetDataBufferPointer()[i] == (sent != 0 ? 1 : 0);
    }
}

} // namespace

sSceneSafesFuzzOutcome RunSceneSafesFuzzInput(const UBYTE* data, size_t size)
{
    sSceneSafesFuzzOutcome outcome;
    if (size == 0)
        return outcome;
    outcome.mForm = eSceneSafesFuzzForm(data[0] % SSF_NUMBER_OF_FORMS);
    const UBYTE* rest = data + 1;
    const size_t restSize = size - 1;
    switch (outcome.mForm) {
    case SSF_RACK_FILE: FuzzRackFile(rest, restSize, outcome); break;
    case SSF_SURFACE_FILE: FuzzSurfaceFile(rest, restSize, outcome); break;
    case SSF_RACK_AREA_MESSAGE: FuzzRackAreaMessage(rest, restSize, outcome); break;
    case SSF_SURFACE_MESSAGE: FuzzSurfaceMessage(rest, restSize, outcome); break;
    default: break;
    }
    return outcome;
}
