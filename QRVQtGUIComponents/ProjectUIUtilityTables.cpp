#include "QRVQtGUIComponents/ProjectUIUtility.h"

#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVQtGUIComponents/internal/UITableStore.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <vector>

using namespace UITableStore;

namespace {

// A list of values and texts. Entries are added in order; made again, it keeps its storage, as
// the count of every list is fixed.
struct sTable
{
    std::vector<UWORD> mValues;
    std::vector<QString> mTexts;

    void Add(int value, const QString& text)
    {
        mValues.push_back(static_cast<UWORD>(value));
        mTexts.push_back(text);
    }
    void Clear()
    {
        mValues.clear();
        mTexts.clear();
    }
    sRepresentedData Record() const { return {mValues.data(), mTexts.data(), static_cast<UWORD>(mValues.size())}; }
};

QString Number(int n)
{
    return QStringLiteral("%1").arg(n);
}

QString ArgumentOrder(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUIArgumentOrderTr", text, comment);
}

QString Common(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

const char* const kPEQWidths[] = {"1.5",  "1.4", "1.3", "1.2", "1.1", "1",   "0.95", "0.9",  "0.85",
                                  "0.8",  "3/4", "0.7", "2/3", "0.6", "0.55", "0.5", "0.45", "0.4",
                                  "1/3",  "0.3", "1/4", "0.2", "1/6", "0.13", "1/9"};

constexpr int kRatioPositions = 41;
const char* const kStandardRatios[kRatioPositions] = {
    "1  : 1",   "1.03 : 1", "1.05 : 1", "1.07 : 1", "1.1 : 1", "1.15 : 1", "1.2 : 1", "1.25 : 1", "1.3 : 1",
    "1.35 : 1", "1.4 : 1",  "1.5 : 1",  "1.6 : 1",  "1.7 : 1", "1.8 : 1",  "1.9 : 1", "2 : 1",    "2.3 : 1",
    "2.5 : 1",  "2.7 : 1",  "3 : 1",    "3.3 : 1",  "3.5 : 1", "3.7 : 1",  "4 : 1",   "4.3 : 1",  "4.5 : 1",
    "4.7 : 1",  "5 : 1",    "5.3 : 1",  "5.5 : 1",  "5.7 : 1", "6 : 1",    "7 : 1",   "8 : 1",    "10 : 1",
    "12 : 1",   "16 : 1",   "20 : 1",   "40 : 1",   "Infinity"};
const char* const kFerrinRatios[kRatioPositions] = {
    "1  : 1",  "1.03 : 1", "1.05 : 1", "1.1 : 1",  "1.2 : 1", "1.3 : 1", "1.5 : 1",  "1.7 : 1",  "2 : 1",
    "2.1 : 1", "2.3 : 1",  "2.5 : 1",  "2.6 : 1",  "2.7 : 1", "2.85 : 1", "3 : 1",   "3.1 : 1",  "3.3 : 1",
    "3.5 : 1", "3.7 : 1",  "4 : 1",    "4.3 : 1",  "4.5 : 1", "5 : 1",    "5.5 : 1", "6 : 1",    "7 : 1",
    "8 : 1",   "10 : 1",   "12 : 1",   "16 : 1",   "20 : 1",  "Infinity", "Infinity", "-5 : 1",  "-3.2 : 1",
    "-2 : 1",  "-1.7 : 1", "-1.5 : 1", "-1.2 : 1", "-1 : 1"};
const char* const kFerrinVURatios[kRatioPositions] = {
    "1  : 1",  "1.1 : 1", "1.25 : 1", "1.5 : 1", "1.6 : 1", "1.75 : 1", "2 : 1",   "2.1 : 1",  "2.3 : 1",
    "2.5 : 1", "2.6 : 1", "2.7 : 1",  "2.85 : 1", "3 : 1",  "3.1 : 1",  "3.3 : 1", "3.5 : 1",  "3.6 : 1",
    "3.7 : 1", "3.85 : 1", "4 : 1",   "4.3 : 1", "4.5 : 1", "4.7 : 1",  "5 : 1",   "5.3 : 1",  "5.5 : 1",
    "5.7 : 1", "6 : 1",   "6.5 : 1",  "7 : 1",   "7.5 : 1", "8 : 1",    "9 : 1",   "10 : 1",   "12 : 1",
    "16 : 1",  "20 : 1",  "30 : 1",   "40 : 1",  "Infinity"};

// The stepped control: each text holds for the positions up to its last one.
const struct
{
    int mLastPosition;
    const char* mText;
} kGlintSteps[] = {{6, "1.2 : 1"}, {13, "1.5 : 1"}, {19, "2 : 1"}, {26, "3 : 1"},
                   {33, "4 : 1"},  {39, "6 : 1"},   {40, "10 : 1"}};

constexpr int kDelayEntries = 2401;

// Every fixed list. The lists live for the whole program and Init writes them again, so a
// record a control still holds points at lists that are there.
struct sFixedTables
{
    sTable mDefault, mStereo, mExpStereo, mFXUnit, mFXUnitInput, mFXUnitOutput, mFXUnitOutputStereo;
    sTable mDynamicsMono, mDynamicsStereo, mMuteGroups, mStereoableMains, mPEQWidths, mDelay;
    sTable mStandardRatios, mFerrinRatios, mFerrinVURatios, mGlintRatios, mStereoWidth, mScenes, mMIDIChannels;
    sTable mZones, mAMMNumbers, mStripNumbers;
};

sFixedTables& FixedTables()
{
    static sFixedTables tables;
    return tables;
}

// The names that follow the configuration, alike for the whole program.
sStore& ConfigurationLists()
{
    static sStore lists;
    return lists;
}

// The records over the lists, made by Init and freed by CleanUp.
struct sRecords
{
    sRepresentedData mFixed[32]{};
    // Over the shared strip numbers 1 to 64, one count per strip type.
    sRepresentedData mPerType[NUMBER_OF_CHANNEL_STRIP_TYPES]{};
    sRepresentedData mInput{};
    sRepresentedData mMonoInput{};
    sRepresentedData mMain{};
    sRepresentedData mExpandedMain{};
    sRepresentedData mMonoMain{};
};

std::unique_ptr<sRecords> gRecords;

void Numbered(sTable& table, int count, int firstValue = 0, int valueStep = 1)
{
    for (int i = 0; i < count; ++i)
        table.Add(firstValue + i * valueStep, Number(i + 1));
}

void Ratios(sTable& table, const char* const (&texts)[kRatioPositions])
{
    for (int i = 0; i < kRatioPositions; ++i)
        table.Add(i, QLatin1String(texts[i]));
}

void BuildFixedTables(sFixedTables& t)
{
    sTable* const all[] = {&t.mDefault,        &t.mStereo,         &t.mExpStereo,     &t.mFXUnit,
                           &t.mFXUnitInput,    &t.mFXUnitOutput,   &t.mFXUnitOutputStereo, &t.mDynamicsMono,
                           &t.mDynamicsStereo, &t.mMuteGroups,     &t.mStereoableMains, &t.mPEQWidths,
                           &t.mDelay,          &t.mStandardRatios, &t.mFerrinRatios,  &t.mFerrinVURatios,
                           &t.mGlintRatios,    &t.mStereoWidth,    &t.mScenes,        &t.mMIDIChannels,
                           &t.mZones,          &t.mAMMNumbers,     &t.mStripNumbers};
    for (sTable* table : all)
        table->Clear();
    Numbered(t.mDefault, 128);
    for (int i = 0; i < 64; ++i)
        t.mStereo.Add(2 * i, ArgumentOrder("%1/%2", "Stereo channel separator - %1:Left channel number, %2:Right "
                                                    "channel number")
                                 .arg(2 * i + 1)
                                 .arg(2 * i + 2));
    for (int i = 0; i < 128; ++i)
        t.mExpStereo.Add(i, QStringLiteral("%1 %2").arg(i / 2 + 1).arg(Common(i % 2 == 0 ? "L" : "R", "Channel name suffix")));
    Numbered(t.mFXUnit, 16);
    for (int i = 0; i < 32; ++i) {
        t.mFXUnitInput.Add(i, Common("FX Unit %1\nIP %2").arg(i / 2 + 1).arg(i % 2 + 1));
        t.mFXUnitOutput.Add(i, Common("FX Unit %1\nOP %2").arg(i / 2 + 1).arg(i % 2 + 1));
    }
    for (int i = 0; i < 16; ++i)
        t.mFXUnitOutputStereo.Add(2 * i, Common("FX Unit %1\nOP %2/%3").arg(i + 1).arg(1).arg(2));
    Numbered(t.mDynamicsMono, 64);
    for (int i = 0; i < 32; ++i)
        t.mDynamicsStereo.Add(2 * i, QStringLiteral("%1/%2").arg(2 * i + 1).arg(2 * i + 2));
    // The eight mute groups are DCA strips 24 to 31.
    Numbered(t.mMuteGroups, 8, 24);
    t.mStereoableMains.Add(0, QStringLiteral("LR"));
    t.mStereoableMains.Add(4, QStringLiteral("sLR"));
    for (int i = 0; i < 25; ++i)
        t.mPEQWidths.Add(i, QLatin1String(kPEQWidths[i]));

    const QString minutes = cValueInterpreterUnitsTr::tr("m", "Units: minutes");
    const QString seconds = cValueInterpreterUnitsTr::tr("s", "Units: seconds");
    for (int m = 0; m < kDelayEntries; ++m) {
        // The delay in 1/256 s, rounded down.
        const int value = static_cast<int>((m / 10) * 256 + (m % 10) / 10.0 * 256);
        QString text;
        if (m >= 600)
            text = QStringLiteral("%1 %2 ").arg(m / 600).arg(minutes);
        text += QStringLiteral("%1 %2").arg((m % 600) / 10.0, 0, 'f', 1).arg(seconds);
        t.mDelay.Add(value, text);
    }

    Ratios(t.mStandardRatios, kStandardRatios);
    Ratios(t.mFerrinRatios, kFerrinRatios);
    Ratios(t.mFerrinVURatios, kFerrinVURatios);
    int position = 0;
    for (const auto& step : kGlintSteps) {
        for (; position <= step.mLastPosition; ++position)
            t.mGlintRatios.Add(position, QLatin1String(step.mText));
    }

    t.mStereoWidth.Add(0, QStringLiteral("Mono"));
    for (int i = 1; i < 100; ++i)
        t.mStereoWidth.Add(i, QStringLiteral("%1%").arg(i));
    t.mStereoWidth.Add(100, QStringLiteral("Stereo"));
    Numbered(t.mScenes, 500);
    for (int i = 0; i < 12; ++i)
        t.mMIDIChannels.Add(i, QStringLiteral("%1 to %2").arg(i + 1).arg(i + 5));
    Numbered(t.mZones, 20);
    Numbered(t.mAMMNumbers, 4);
    Numbered(t.mStripNumbers, 64);
}

enum eRecord
{
    REC_DEFAULT,
    REC_STEREO,
    REC_EXP_STEREO,
    REC_FX_UNIT,
    REC_FX_UNIT_INPUT,
    REC_FX_UNIT_OUTPUT,
    REC_FX_UNIT_OUTPUT_STEREO,
    REC_DYNAMICS_MONO,
    REC_DYNAMICS_STEREO,
    REC_MUTE_GROUPS,
    REC_STEREOABLE_MAINS,
    REC_PEQ_WIDTHS,
    REC_DELAY,
    REC_STANDARD_RATIOS,
    REC_FERRIN_RATIOS,
    REC_FERRIN_VU_RATIOS,
    REC_GLINT_RATIOS,
    REC_STEREO_WIDTH,
    REC_SCENES,
    REC_MIDI_CHANNELS,
    REC_ZONES,
    REC_AMM_NUMBERS,
};

const sRepresentedData* Record(eRecord record)
{
    return gRecords ? &gRecords->mFixed[record] : nullptr;
}

template <int N>
sRepresentedData RecordOf(sList<N>& list)
{
    return {list.mValues.data(), list.mTexts.data(), static_cast<UWORD>(N)};
}

} // namespace

UITableStore::sStore* UITableStore::Store()
{
    return gRecords ? &ConfigurationLists() : nullptr;
}

void cProjectUIUtility::Init()
{
    if (gRecords)
        return;
    sFixedTables& fixed = FixedTables();
    BuildFixedTables(fixed);
    auto records = std::make_unique<sRecords>();
    const sTable* const tables[] = {&fixed.mDefault,         &fixed.mStereo,          &fixed.mExpStereo,
                                    &fixed.mFXUnit,          &fixed.mFXUnitInput,     &fixed.mFXUnitOutput,
                                    &fixed.mFXUnitOutputStereo, &fixed.mDynamicsMono, &fixed.mDynamicsStereo,
                                    &fixed.mMuteGroups,      &fixed.mStereoableMains, &fixed.mPEQWidths,
                                    &fixed.mDelay,           &fixed.mStandardRatios,  &fixed.mFerrinRatios,
                                    &fixed.mFerrinVURatios,  &fixed.mGlintRatios,     &fixed.mStereoWidth,
                                    &fixed.mScenes,          &fixed.mMIDIChannels,    &fixed.mZones,
                                    &fixed.mAMMNumbers};
    for (size_t i = 0; i < sizeof(tables) / sizeof(tables[0]); ++i)
        records->mFixed[i] = tables[i]->Record();
    for (ULONG type = 0; type < NUMBER_OF_CHANNEL_STRIP_TYPES; ++type) {
        const eChannelStripType strip = static_cast<eChannelStripType>(type);
        const UWORD count = strip == CST_UNUSED ? 0 : GetMaximumNumberOfChannelStripType(strip);
        records->mPerType[type] = {fixed.mStripNumbers.mValues.data(), fixed.mStripNumbers.mTexts.data(),
                                   std::min<UWORD>(count, 64)};
    }

    sStore& store = ConfigurationLists();
    store.mInputNames = DefaultInputNames();
    store.mMainNames = DefaultMainNames();
    records->mInput = RecordOf(store.mInputNames.mInputs);
    records->mMonoInput = RecordOf(store.mInputNames.mMonoInputs);
    records->mMain = RecordOf(store.mMainNames.mMains);
    records->mExpandedMain = RecordOf(store.mMainNames.mExpanded);
    records->mMonoMain = RecordOf(store.mMainNames.mMonoMains);
    gRecords = std::move(records);
    // The patch points below this layer learn their strips from here.
    cAudioSendReceivePointManager::SetStripKeyLookups(
        static_cast<sChannelStripKey (*)(const sAudioSource&)>(&GetChannelStripKeyForAudioSource),
        static_cast<sChannelStripKey (*)(const sAudioTarget&)>(&GetChannelStripKeyForAudioTarget));
}

void cProjectUIUtility::CleanUp()
{
    cAudioSendReceivePointManager::SetStripKeyLookups(nullptr, nullptr);
    gRecords.reset();
}

const sRepresentedData* cProjectUIUtility::GetDefaultRepresentedData() { return Record(REC_DEFAULT); }
const sRepresentedData* cProjectUIUtility::GetStereoRepresentedData() { return Record(REC_STEREO); }
const sRepresentedData* cProjectUIUtility::GetExpStereoRepresentedData() { return Record(REC_EXP_STEREO); }
const sRepresentedData* cProjectUIUtility::GetFXUnitRepresentedData() { return Record(REC_FX_UNIT); }
const sRepresentedData* cProjectUIUtility::GetFXUnitInputRepresentedData() { return Record(REC_FX_UNIT_INPUT); }
const sRepresentedData* cProjectUIUtility::GetFXUnitOutputRepresentedData() { return Record(REC_FX_UNIT_OUTPUT); }
const sRepresentedData* cProjectUIUtility::GetFXUnitOutputStereoRepresentedData()
{
    return Record(REC_FX_UNIT_OUTPUT_STEREO);
}
const sRepresentedData* cProjectUIUtility::GetDynamicsUnitMonoRepresentedData() { return Record(REC_DYNAMICS_MONO); }
const sRepresentedData* cProjectUIUtility::GetDynamicsUnitStereoRepresentedData()
{
    return Record(REC_DYNAMICS_STEREO);
}
const sRepresentedData* cProjectUIUtility::GetMuteGroupChannelRepresentedData() { return Record(REC_MUTE_GROUPS); }
const sRepresentedData* cProjectUIUtility::GetStereoableMainRepresentedData() { return Record(REC_STEREOABLE_MAINS); }
const sRepresentedData* cProjectUIUtility::GetPEQWidthRepresentedData() { return Record(REC_PEQ_WIDTHS); }
const sRepresentedData* cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData() { return Record(REC_DELAY); }
const sRepresentedData* cProjectUIUtility::GetCompressorStandardRatioRepresentedData()
{
    return Record(REC_STANDARD_RATIOS);
}
const sRepresentedData* cProjectUIUtility::GetCompressorFerrinRatioRepresentedData()
{
    return Record(REC_FERRIN_RATIOS);
}
const sRepresentedData* cProjectUIUtility::GetCompressorFerrinVURatioRepresentedData()
{
    return Record(REC_FERRIN_VU_RATIOS);
}
const sRepresentedData* cProjectUIUtility::GetCompressorGlintRatioRepresentedData()
{
    return Record(REC_GLINT_RATIOS);
}
const sRepresentedData* cProjectUIUtility::GetStereoWidthRepresentedData() { return Record(REC_STEREO_WIDTH); }
const sRepresentedData* cProjectUIUtility::GetSceneNumberRepresentedData() { return Record(REC_SCENES); }
const sRepresentedData* cProjectUIUtility::GetMIDIChannelRepresentedData() { return Record(REC_MIDI_CHANNELS); }
const sRepresentedData* cProjectUIUtility::GetZoneNumberRepresentedData() { return Record(REC_ZONES); }
const sRepresentedData* cProjectUIUtility::GetAMMNumberRepersentedData() { return Record(REC_AMM_NUMBERS); }

const sRepresentedData* cProjectUIUtility::GetCompressorRatioRepresentedData(int compressType)
{
    switch (compressType) {
    case COMPRESS_GLINT:
    case COMPRESS_EVENOR:
        return GetCompressorGlintRatioRepresentedData();
    case COMPRESS_FERRIN:
        return GetCompressorFerrinRatioRepresentedData();
    case COMPRESS_FERRIN_VU:
        return GetCompressorFerrinVURatioRepresentedData();
    default:
        return GetCompressorStandardRatioRepresentedData();
    }
}

const sRepresentedData* cProjectUIUtility::GetRepresentedData(eChannelStripType type)
{
    if (!gRecords || type >= NUMBER_OF_CHANNEL_STRIP_TYPES || type == CST_UNUSED)
        return nullptr;
    if (type == CST_INPUT)
        return &gRecords->mInput;
    if (type == CST_MAIN)
        return &gRecords->mMain;
    return &gRecords->mPerType[type];
}

const sRepresentedData* cProjectUIUtility::GetMonoInputRepresentedData()
{
    return gRecords ? &gRecords->mMonoInput : nullptr;
}

const sRepresentedData* cProjectUIUtility::GetMonoMainRepresentedData()
{
    return gRecords ? &gRecords->mMonoMain : nullptr;
}

const sRepresentedData* cProjectUIUtility::GetMonoAndExpandedStereoMainRepresentedData()
{
    return gRecords ? &gRecords->mExpandedMain : nullptr;
}
