#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"

namespace {

template <typename tRecord, std::size_t tCount>
void StageBoxSafesResetAll(tRecord (&records)[tCount])
{
    for (tRecord& record : records)
        record.Reset();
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
