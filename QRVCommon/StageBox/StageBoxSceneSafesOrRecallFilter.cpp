#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"

#include "KVNet/Core/DebugTrace.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <vector>

namespace {

// A cleared record is all zero bytes, so a whole array clears in one go; reading a file starts
// with this for some hundred thousand flags.
template <typename tRecord, std::size_t tCount>
void StageBoxSafesResetAll(tRecord (&records)[tCount])
{
    static_assert(std::is_trivially_copyable<tRecord>::value, "scene safe records are plain flag images");
    std::memset(static_cast<void*>(records), 0, sizeof(records));
}

template <typename tRecord, std::size_t tCount>
void StageBoxSafesOrAll(tRecord (&records)[tCount], const tRecord (&others)[tCount])
{
    for (std::size_t i = 0; i < tCount; ++i)
        records[i].Or(others[i]);
}

template <typename tRecord, std::size_t tCount>
bool StageBoxSafesAnySet(const tRecord (&records)[tCount])
{
    for (const tRecord& record : records) {
        if (record.AreAnyFiltersSet())
            return true;
    }
    return false;
}

} // namespace

cStageBoxSceneSafesOrRecallFilter::cStageBoxSceneSafesOrRecallFilter()
    : mMixerConfiguration{}
{
}

void cStageBoxSceneSafesOrRecallFilter::Reset()
{
    StageBoxSafesResetAll(mInput);
    StageBoxSafesResetAll(mMix);
    StageBoxSafesResetAll(mFX);
    StageBoxSafesResetAll(mFXSend);
    StageBoxSafesResetAll(mFXReturn);
    StageBoxSafesResetAll(mDCA);
    mOther.Reset();
    StageBoxSafesResetAll(mPreamp);
    mIPControllers.Reset();
    mDynamicsProcessors.Reset();
    StageBoxSafesResetAll(mGPIOController);
}

void cStageBoxSceneSafesOrRecallFilter::Or(const cStageBoxSceneSafesOrRecallFilter& other)
{
    StageBoxSafesOrAll(mInput, other.mInput);
    StageBoxSafesOrAll(mMix, other.mMix);
    StageBoxSafesOrAll(mFX, other.mFX);
    StageBoxSafesOrAll(mFXSend, other.mFXSend);
    StageBoxSafesOrAll(mFXReturn, other.mFXReturn);
    StageBoxSafesOrAll(mDCA, other.mDCA);
    mOther.Or(other.mOther);
    StageBoxSafesOrAll(mPreamp, other.mPreamp);
    mIPControllers.Or(other.mIPControllers);
    mDynamicsProcessors.Or(other.mDynamicsProcessors);
    StageBoxSafesOrAll(mGPIOController, other.mGPIOController);
}

bool cStageBoxSceneSafesOrRecallFilter::AreAnyFiltersSet() const
{
    return StageBoxSafesAnySet(mInput) || StageBoxSafesAnySet(mMix) || StageBoxSafesAnySet(mFX) ||
           StageBoxSafesAnySet(mFXSend) || StageBoxSafesAnySet(mFXReturn) || StageBoxSafesAnySet(mDCA) ||
           mOther.AreAnyFiltersSet() || StageBoxSafesAnySet(mPreamp) || mIPControllers.AreAnyFiltersSet() ||
           mDynamicsProcessors.AreAnyFiltersSet() || StageBoxSafesAnySet(mGPIOController);
}

namespace {

template <typename tRecord, std::size_t tCount>
bool StageBoxSafesEqual(const tRecord (&records)[tCount], const tRecord (&others)[tCount])
{
    for (std::size_t i = 0; i < tCount; ++i) {
        if (!(records[i] == others[i]))
            return false;
    }
    return true;
}

bool StageBoxSafesIsRightOfStereoPair(UBYTE input, const sInputConfigurationSettings& inputs)
{
    return input % 2 == 1 && inputs.mIsStereo[input / 2] != 0;
}

bool StageBoxSafesIsStereoPair(UBYTE input, const sInputConfigurationSettings& inputs)
{
    return inputs.mIsStereo[input / 2] != 0;
}

UBYTE StageBoxSafesFXSendCount(const sMixerConfigurationSettings& configuration)
{
    const int count = configuration.mNumberOfMonoFXSends + configuration.mNumberOfStereoFXSends;
    return UBYTE(count < cStageBoxSceneSafesOrRecallFilter::kNumberOfFXSends
                     ? count
                     : cStageBoxSceneSafesOrRecallFilter::kNumberOfFXSends);
}

// The FX number of an FX send key in configuration, or 255 when it names no record there.
UBYTE StageBoxSafesFXNumber(const sMixerConfigurationSettings& configuration, const sChannelStripKey& key)
{
    if (!configuration.DoesMixChannelExist(key))
        return kSceneSafeNoMix;
    const UBYTE fx = configuration.GetFXNumberFromChannelStripKey(key);
    return fx < cStageBoxSceneSafesOrRecallFilter::kNumberOfFXSends ? fx : kSceneSafeNoMix;
}

} // namespace

bool cStageBoxSceneSafesOrRecallFilter::operator==(const cStageBoxSceneSafesOrRecallFilter& other) const
{
    return StageBoxSafesEqual(mInput, other.mInput) && mMixerConfiguration == other.mMixerConfiguration
        && StageBoxSafesEqual(mMix, other.mMix) && StageBoxSafesEqual(mFX, other.mFX)
        && StageBoxSafesEqual(mFXSend, other.mFXSend) && StageBoxSafesEqual(mFXReturn, other.mFXReturn)
        && StageBoxSafesEqual(mDCA, other.mDCA) && mOther == other.mOther && StageBoxSafesEqual(mPreamp, other.mPreamp)
        && mIPControllers == other.mIPControllers && mDynamicsProcessors == other.mDynamicsProcessors
        && StageBoxSafesEqual(mGPIOController, other.mGPIOController);
}

bool cStageBoxSceneSafesOrRecallFilter::AreAnyFiltersSet(const sMixerConfigurationSettings& current,
                                                         const sInputConfigurationSettings& inputs) const
{
    const sMixerConfigurationSettings& own = mMixerConfiguration;
    for (UBYTE i = 0; i < kNumberOfInputs; ++i) {
        if (!StageBoxSafesIsRightOfStereoPair(i, inputs)
            && mInput[i].AreAnyFiltersSet(own, current, StageBoxSafesIsStereoPair(i, inputs)))
            return true;
    }
    for (UBYTE k = 0; k < kNumberOfMixes; ++k) {
        if (!SceneSafeIsFirstNumberOfBus(own, k))
            continue;
        const sChannelStripKey key = own.GetChannelStripKeyFromMixNumber(k);
        // The records are numbered by own; the key must still be a mix of current.
        if (current.DoesMixChannelExist(key) && mMix[k].AreAnyFiltersSet(key, own, current))
            return true;
    }
    if (StageBoxSafesAnySet(mFX))
        return true;
    for (UBYTE f = 0; f < StageBoxSafesFXSendCount(current); ++f) {
        if (mFXSend[f].AreAnyFiltersSet())
            return true;
    }
    for (const sFXReturnSceneSafeRecallFilter& leg : mFXReturn) {
        if (leg.AreAnyFiltersSet(own, current))
            return true;
    }
    return StageBoxSafesAnySet(mDCA) || mOther.AreAnyFiltersSet() || StageBoxSafesAnySet(mPreamp)
        || mIPControllers.AreAnyFiltersSet() || mDynamicsProcessors.AreAnyFiltersSet()
        || StageBoxSafesAnySet(mGPIOController);
}

bool cStageBoxSceneSafesOrRecallFilter::GetInputSceneSafeAreAllFiltersSet(UBYTE input,
                                                                          const sMixerConfigurationSettings& current,
                                                                          const sInputConfigurationSettings& inputs) const
{
    if (input >= kNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "Input %d out of range", int(input));
        return false;
    }
    return mInput[input].AreAllFiltersSet(mMixerConfiguration, current, StageBoxSafesIsStereoPair(input, inputs));
}

bool cStageBoxSceneSafesOrRecallFilter::GetFXReturnSceneSafeAreAllFiltersSet(
    UBYTE leg, const sMixerConfigurationSettings& current) const
{
    if (leg >= kNumberOfFXReturnLegs) {
        DebugErrTrace(TRACE_HERE, "FX return leg %d out of range", int(leg));
        return false;
    }
    return mFXReturn[leg].AreAllFiltersSet(mMixerConfiguration, current);
}

bool cStageBoxSceneSafesOrRecallFilter::AreAllSendsIntoBusSafe(const sChannelStripKey& bus, UBYTE busMix,
                                                               const sMixerConfigurationSettings& current,
                                                               const sInputConfigurationSettings& inputs) const
{
    const sMixerConfigurationSettings& own = mMixerConfiguration;
    for (UBYTE i = 0; i < kNumberOfInputs; ++i) {
        if (!StageBoxSafesIsRightOfStereoPair(i, inputs) && !mInput[i].AreAllMixFiltersSet(busMix, own, current))
            return false;
    }
    for (UBYTE leg = 0; leg < kNumberOfFXReturnLegs; leg += 2) {
        if (!mFXReturn[leg].AreAllMixFiltersSet(busMix, own, current))
            return false;
    }
    // The groups feed auxes and FX sends and every mix but a matrix feeds the matrices: each
    // sending mix answers for its own send, from its record under own's numbering.
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix) {
        if (!SceneSafeIsFirstNumberOfBus(current, mix))
            continue;
        const UBYTE record = SceneSafeOwnMixNumber(own, current.GetChannelStripKeyFromMixNumber(mix));
        if (record != kSceneSafeNoMix && !mMix[record].AreAllMixFiltersSet(bus, mix, own, current))
            return false;
    }
    return true;
}

bool cStageBoxSceneSafesOrRecallFilter::GetMixSceneSafeAreAllFiltersSet(UBYTE mix,
                                                                        const sMixerConfigurationSettings& current,
                                                                        const sInputConfigurationSettings& inputs) const
{
    const sChannelStripKey key = current.GetChannelStripKeyFromMixNumber(mix);
    const UBYTE record = key.mChannelStripType == CST_NONE ? kSceneSafeNoMix
                                                           : SceneSafeOwnMixNumber(mMixerConfiguration, key);
    if (record == kSceneSafeNoMix)
        return false;
    return mMix[record].AreAllFiltersSet(key, mMixerConfiguration, current)
        && AreAllSendsIntoBusSafe(key, mix, current, inputs);
}

bool cStageBoxSceneSafesOrRecallFilter::GetFXSendSceneSafeAreAllFiltersSet(UBYTE fxNumber,
                                                                           const sMixerConfigurationSettings& current,
                                                                           const sInputConfigurationSettings& inputs) const
{
    const sChannelStripKey key = current.GetChannelStripKeyFromFXNumber(fxNumber);
    if (key.mChannelStripType == CST_NONE)
        return false;
    const UBYTE record = StageBoxSafesFXNumber(mMixerConfiguration, key);
    if (record == kSceneSafeNoMix)
        return false;
    const UBYTE mix = current.GetNumberOfMixChannel(key);
    return mFXSend[record].AreAllFiltersSet() && AreAllSendsIntoBusSafe(key, mix, current, inputs);
}

bool cStageBoxSceneSafesOrRecallFilter::GetDCASceneSafeAreAllFiltersSet(UBYTE dca,
                                                                        const sMixerConfigurationSettings& current,
                                                                        const sInputConfigurationSettings& inputs) const
{
    if (dca >= kNumberOfControlGroups) {
        DebugErrTrace(TRACE_HERE, "DCA %d out of range", int(dca));
        return false;
    }
    if (!mDCA[dca].AreAllFiltersSet())
        return false;
    for (UBYTE i = 0; i < kNumberOfInputs; ++i) {
        if (!StageBoxSafesIsRightOfStereoPair(i, inputs) && !mInput[i].IsControlGroupMember(dca))
            return false;
    }
    for (UBYTE leg = 0; leg < kNumberOfFXReturnLegs; leg += 2) {
        if (!mFXReturn[leg].IsControlGroupMember(dca))
            return false;
    }
    for (UBYTE f = 0; f < StageBoxSafesFXSendCount(current); ++f) {
        const UBYTE record = StageBoxSafesFXNumber(mMixerConfiguration, current.GetChannelStripKeyFromFXNumber(f));
        if (record != kSceneSafeNoMix && !mFXSend[record].IsControlGroupMember(dca))
            return false;
    }
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix) {
        if (!SceneSafeIsFirstNumberOfBus(current, mix))
            continue;
        const sChannelStripKey key = current.GetChannelStripKeyFromMixNumber(mix);
        if (key.mChannelStripType == CST_MONO_FX_SEND || key.mChannelStripType == CST_STEREO_FX_SEND)
            continue;
        const UBYTE record = SceneSafeOwnMixNumber(mMixerConfiguration, key);
        if (record != kSceneSafeNoMix && !mMix[record].IsControlGroupMember(dca))
            return false;
    }
    return true;
}

namespace {

// Copies the per-bus flags of one bus from old column from to new column to.
void StageBoxSafesMoveChannelColumn(const sInputSceneSafeRecallFilterBase& old, sInputSceneSafeRecallFilterBase& fitted,
                                    eChannelStripType type, UBYTE from, UBYTE to)
{
    if (SceneSafeIsGroup(type)) {
        fitted.mGroupOn[to] = old.mGroupOn[from];
    } else if (SceneSafeIsSendBus(type)) {
        fitted.mSendGain[to] = old.mSendGain[from];
        fitted.mSendOn[to] = old.mSendOn[from];
        fitted.mSendPan[to] = old.mSendPan[from];
    } else if (SceneSafeIsMatrix(type)) {
        fitted.mMatrixGain[to] = old.mMatrixGain[from];
        fitted.mMatrixOn[to] = old.mMatrixOn[from];
        fitted.mMatrixPan[to] = old.mMatrixPan[from];
    }
}

template <typename tRecord>
void StageBoxSafesFitChannel(tRecord& record, const UBYTE (&map)[kSceneSafeNumberOfMixes],
                             const eChannelStripType (&types)[kSceneSafeNumberOfMixes])
{
    const tRecord old = record;
    record.ResetMixDependentSafes();
    for (UBYTE k = 0; k < kSceneSafeNumberOfMixes; ++k) {
        if (map[k] != kSceneSafeNoMix)
            StageBoxSafesMoveChannelColumn(old, record, types[k], k, map[k]);
    }
}

} // namespace

bool cStageBoxSceneSafesOrRecallFilter::FitFilterToMixerConfig(const sMixerConfigurationSettings& configuration)
{
    const sMixerConfigurationSettings& old = mMixerConfiguration;
    if (old == configuration)
        return false;

    UBYTE map[kNumberOfMixes];
    eChannelStripType types[kNumberOfMixes];
    for (UBYTE k = 0; k < kNumberOfMixes; ++k) {
        map[k] = kSceneSafeNoMix;
        types[k] = CST_NONE;
    }
    for (UBYTE k = 0; k < kNumberOfMixes; ++k) {
        if (!SceneSafeIsFirstNumberOfBus(old, k))
            continue;
        const sChannelStripKey key = old.GetChannelStripKeyFromMixNumber(k);
        types[k] = key.mChannelStripType;
        map[k] = SceneSafeOwnMixNumber(configuration, key);
    }

    for (sInputSceneSafeRecallFilter& input : mInput)
        StageBoxSafesFitChannel(input, map, types);
    for (sFXReturnSceneSafeRecallFilter& leg : mFXReturn)
        StageBoxSafesFitChannel(leg, map, types);

    std::vector<sMixSceneSafeRecallFilter> mixes(kNumberOfMixes);
    for (UBYTE k = 0; k < kNumberOfMixes; ++k) {
        if (map[k] == kSceneSafeNoMix)
            continue;
        const sMixSceneSafeRecallFilter& from = mMix[k];
        sMixSceneSafeRecallFilter& to = mixes[map[k]];
        to = from;
        to.ResetMixDependentSafes();
        for (UBYTE c = 0; c < kNumberOfMixes; ++c) {
            const UBYTE column = map[c];
            if (column == kSceneSafeNoMix)
                continue;
            if (SceneSafeIsGroup(types[k]) && SceneSafeIsSendBus(types[c])) {
                to.mSendGain[column] = from.mSendGain[c];
                to.mSendOn[column] = from.mSendOn[c];
                to.mSendPan[column] = from.mSendPan[c];
            }
            to.mMatrixGain[column] = from.mMatrixGain[c];
            to.mMatrixOn[column] = from.mMatrixOn[c];
            to.mMatrixPan[column] = from.mMatrixPan[c];
        }
    }
    std::copy(mixes.begin(), mixes.end(), mMix);

    // Mono FX sends keep their numbers and stereo ones follow the new mono count.
    sFXSendSceneSafeRecallFilter sends[kNumberOfFXSends];
    const int monos = std::min<int>(old.mNumberOfMonoFXSends, configuration.mNumberOfMonoFXSends);
    for (int f = 0; f < monos && f < kNumberOfFXSends; ++f)
        sends[f] = mFXSend[f];
    const int stereos = std::min<int>(old.mNumberOfStereoFXSends, configuration.mNumberOfStereoFXSends);
    for (int i = 0; i < stereos; ++i) {
        const int from = old.mNumberOfMonoFXSends + i;
        const int to = configuration.mNumberOfMonoFXSends + i;
        if (from < kNumberOfFXSends && to < kNumberOfFXSends)
            sends[to] = mFXSend[from];
    }
    std::copy(std::begin(sends), std::end(sends), mFXSend);

    mMixerConfiguration = configuration;
    return true;
}
