#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <algorithm>

namespace {

constexpr int kLinearStep = 256;
constexpr int kOffsetScaleBase = 32768;
constexpr int kOffsetScaleStep = 16;

bool IsUsable(const sRepresentedData* dataSet)
{
    return dataSet != nullptr && dataSet->mValues != nullptr && dataSet->mTexts != nullptr && dataSet->mCount != 0;
}

} // namespace

cUserControlDataRepresenter::cUserControlDataRepresenter(cUserControl* control, const char* name,
                                                         const sRepresentedData* dataSet,
                                                         cExternalControllerManagerBase* manager,
                                                         cUserControl::eContinuousControllerType type,
                                                         bool offsetScale, cTextDisplay* textDisplay)
    : cUserControlDriverWrapper(control, type)
    , mDataSet(dataSet)
    , mOffsetScale(offsetScale)
{
    // No error for a representer made without entries: many forms make theirs before they know
    // the list (a channel's sends, a scene range, an East page's control) and give it with
    // SetDataSet; until then it has one position and no text.
    mRangeLower = GetMin();
    mRangeUpper = GetMax();
    Init(&FORMAT_DONT_INTERPRET, control, name, mRangeLower, mRangeUpper, false, nullptr, manager);
    if (textDisplay == nullptr && control != nullptr)
        textDisplay = control->GetTextDisplay();
    ConnectTextDisplay(textDisplay);
}

void cUserControlDataRepresenter::ConnectTextDisplay(cTextDisplay* display)
{
    if (display == nullptr)
        return;
    connect(this, SIGNAL(TextChanged(QString)), display, SLOT(TextChanged(QString)));
    Q_EMIT TextChanged(GetText());
}

int cUserControlDataRepresenter::Count() const
{
    return IsUsable(mDataSet) ? mDataSet->mCount : 0;
}

UWORD cUserControlDataRepresenter::ValueOfEntry(int entry) const
{
    switch (GetControllerType()) {
    case cUserControl::DELTA:
    case cUserControl::DELAYED_DELTA:
        return UWORD(entry);
    case cUserControl::LINEAR:
        return UWORD(mOffsetScale ? kOffsetScaleBase + kOffsetScaleStep * entry : kLinearStep * entry);
    default:
        return 0;
    }
}

int cUserControlDataRepresenter::EntryOfValue(UWORD value) const
{
    int entry = 0;
    switch (GetControllerType()) {
    case cUserControl::DELTA:
    case cUserControl::DELAYED_DELTA:
        entry = value;
        break;
    case cUserControl::LINEAR:
        entry = mOffsetScale ? (int(value) - kOffsetScaleBase) / kOffsetScaleStep : value / kLinearStep;
        break;
    default:
        break;
    }
    // The value may come from anywhere on the control's travel: it indexes the table only within it.
    return std::clamp(entry, 0, std::max(Count() - 1, 0));
}

UWORD cUserControlDataRepresenter::GetMin() const
{
    return IsLinear() && mOffsetScale ? kOffsetScaleBase : 0;
}

UWORD cUserControlDataRepresenter::GetMax() const
{
    const int last = std::max(Count() - 1, 0);
    switch (GetControllerType()) {
    case cUserControl::DELTA:
    case cUserControl::DELAYED_DELTA:
        return UWORD(last);
    case cUserControl::LINEAR:
        return UWORD(mOffsetScale ? kOffsetScaleBase + kOffsetScaleStep * last
                                  : std::max(kLinearStep * Count() - kLinearStep / 2, 0));
    default:
        return 0;
    }
}

int cUserControlDataRepresenter::EntryOfData(UWORD data) const
{
    const int count = Count();
    for (int entry = 0; entry < count; ++entry) {
        if (mDataSet->mValues[entry] == data)
            return entry;
    }
    return -1;
}

UWORD cUserControlDataRepresenter::ControllerValueOf(UWORD data) const
{
    const UWORD value = ValueOfEntry(std::max(EntryOfData(data), 0));
    return IsLinear() ? std::clamp(value, GetMin(), GetMax()) : value;
}

UWORD cUserControlDataRepresenter::GetValue(UWORD data) const
{
    return ControllerValueOf(data);
}

int cUserControlDataRepresenter::SelectedEntry() const
{
    if (GetControllerType() == cUserControl::NON_LINEAR) {
        DebugErrTrace(TRACE_HERE, "GetIndex incorectly called for a NON_LINEAR");
        return 0;
    }
    const cKVCCValueInterpreterQObject* interpreter = GetValueInterpreter();
    return interpreter != nullptr ? EntryOfValue(interpreter->GetCurrentValue()) : 0;
}

UWORD cUserControlDataRepresenter::DataOfEntry(int entry) const
{
    return Count() > 0 ? mDataSet->mValues[entry] : 0;
}

QString cUserControlDataRepresenter::TextOfEntry(int entry) const
{
    return Count() > 0 ? mDataSet->mTexts[entry] : QString();
}

QString cUserControlDataRepresenter::GetText() const
{
    return TextOfEntry(SelectedEntry());
}

UWORD cUserControlDataRepresenter::GetSelectedData() const
{
    return DataOfEntry(SelectedEntry());
}

int cUserControlDataRepresenter::GetIndex() const
{
    return SelectedEntry();
}

bool cUserControlDataRepresenter::IsDataRepresentedWithinBounds(UWORD data) const
{
    if (EntryOfData(data) < 0)
        return false;
    const UWORD value = ControllerValueOf(data);
    return value >= mRangeLower && value <= mRangeUpper;
}

void cUserControlDataRepresenter::ValueChanged()
{
    const int entry = SelectedEntry();
    Q_EMIT SelectedDataChanged(DataOfEntry(entry));
    Q_EMIT TextChanged(TextOfEntry(entry));
}

void cUserControlDataRepresenter::Post(UWORD lower, UWORD upper, UWORD value)
{
    mRangeLower = lower;
    mRangeUpper = upper;
    PostContinuousControllerRangeAndValue(lower, upper, value);
}

// The clamps below take the upper end as at least the lower one: std::clamp of an inverted range
// is undefined, and the controller refuses an inverted range together with its value.
void cUserControlDataRepresenter::SetSelectedData(UWORD data)
{
    Post(mRangeLower, mRangeUpper, std::clamp(ControllerValueOf(data), mRangeLower, std::max(mRangeLower, mRangeUpper)));
    ValueChanged();
}

void cUserControlDataRepresenter::SetSelectedDataNoEmit(UWORD data)
{
    const UWORD value = std::clamp(ControllerValueOf(data), mRangeLower, std::max(mRangeLower, mRangeUpper));
    Post(mRangeLower, mRangeUpper, value);
    Q_EMIT TextChanged(TextOfEntry(EntryOfValue(value)));
}

void cUserControlDataRepresenter::SetSelectedDataToMin()
{
    Post(mRangeLower, mRangeUpper, mRangeLower);
    ValueChanged();
}

void cUserControlDataRepresenter::SetSelectedDataToMax()
{
    Post(mRangeLower, mRangeUpper, mRangeUpper);
    ValueChanged();
}

void cUserControlDataRepresenter::SetDataSet(const sRepresentedData* dataSet)
{
    mDataSet = dataSet;
    Post(GetMin(), GetMax(), GetMin());
    ValueChanged();
}

void cUserControlDataRepresenter::SetDataSet(const sRepresentedData* dataSet, UWORD data)
{
    mDataSet = dataSet;
    Post(GetMin(), GetMax(), ControllerValueOf(data));
    ValueChanged();
}

void cUserControlDataRepresenter::SetDataSetNoEmit(const sRepresentedData* dataSet, UWORD data)
{
    mDataSet = dataSet;
    const UWORD value = ControllerValueOf(data);
    Post(GetMin(), GetMax(), value);
    Q_EMIT TextChanged(TextOfEntry(EntryOfValue(value)));
}

void cUserControlDataRepresenter::SetDataSetSameIndex(const sRepresentedData* dataSet)
{
    const int newCount = IsUsable(dataSet) ? dataSet->mCount : 0;
    if (newCount != Count()) {
        DebugErrTrace(TRACE_HERE, "SetDataSetSameIndex but data size is differnt: %d !=  %d", Count(), newCount);
        return;
    }
    mDataSet = dataSet;
    ValueChanged();
}

void cUserControlDataRepresenter::PostDataRange(UWORD lowestData, UWORD highestData, UWORD selectedData)
{
    const UWORD lower = ControllerValueOf(lowestData);
    const UWORD upper = std::max(lower, ControllerValueOf(highestData));
    Post(lower, upper, std::clamp(ControllerValueOf(selectedData), lower, upper));
}

void cUserControlDataRepresenter::SetDataSetWithMinAndMaxNoEmit(const sRepresentedData* dataSet, UWORD lowestData,
                                                                UWORD highestData, UWORD selectedData)
{
    mDataSet = dataSet;
    PostDataRange(lowestData, highestData, selectedData);
    Q_EMIT TextChanged(TextOfEntry(EntryOfValue(std::clamp(ControllerValueOf(selectedData), mRangeLower, mRangeUpper))));
}

void cUserControlDataRepresenter::SetDataSetWithMinAndSizeNoEmit(const sRepresentedData* dataSet, UWORD lowestData,
                                                                 UWORD size, UWORD selectedData)
{
    SetDataSetWithMinAndMaxNoEmit(dataSet, lowestData, UWORD(lowestData + size - 1), selectedData);
}

void cUserControlDataRepresenter::SetMinimumDataAndValue(UWORD data)
{
    const UWORD lower = ControllerValueOf(data);
    // A minimum above the stored upper end would post an inverted range, which the controller
    // refuses along with the value: the range closes on the new minimum instead.
    Post(lower, std::max(lower, mRangeUpper), lower);
    ValueChanged();
}

void cUserControlDataRepresenter::SetMinMaxDataAndValue(UWORD lowestData, UWORD highestData, UWORD selectedData)
{
    PostDataRange(lowestData, highestData, selectedData);
    ValueChanged();
}

void cUserControlDataRepresenter::SetRangeAndValue(UWORD lower, UWORD upper, UWORD value)
{
    Post(lower, upper, value);
}

#include "moc_UserControlDataRepresenter.cpp"
