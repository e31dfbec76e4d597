#pragma once

#include "QRVCommon/RepresentedData.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"

#include <QString>

class cTextDisplay;

// Drives a control that chooses one entry of a table (a channel, a scene, a socket) rather than a
// number. The driver's value stands for an entry index by the controller type: the index itself
// for the delta types, 256 per entry for a linear control, or 16 per entry from 32768 with the
// offset scale. The form hears the selected data value (SelectedDataChanged) and the control's
// text display shows the entry's text (TextChanged). Every setter posts the range and value to
// the driver's object, so the control and every link follow on the syscall thread.
class cUserControlDataRepresenter : public cUserControlDriverWrapper
{
    Q_OBJECT

public:
    // The text display is the control's own when none is given.
    cUserControlDataRepresenter(cUserControl* control, const char* name, const sRepresentedData* dataSet,
                                cExternalControllerManagerBase* manager, cUserControl::eContinuousControllerType type,
                                bool offsetScale, cTextDisplay* textDisplay = nullptr);

    void ConnectTextDisplay(cTextDisplay* display);

    QString GetText() const;
    UWORD GetSelectedData() const;
    int GetIndex() const;
    // The controller value of a data value (entry 0 for a value not in the table).
    UWORD GetValue(UWORD data) const;
    // The whole table's range, not the one set.
    UWORD GetMin() const;
    UWORD GetMax() const;
    bool IsDataRepresentedWithinBounds(UWORD data) const;
    bool DoesRangeMatch(UWORD lower, UWORD upper) const { return mRangeLower == lower && mRangeUpper == upper; }

    void SetSelectedData(UWORD data);
    void SetSelectedDataNoEmit(UWORD data);
    void SetSelectedDataToMin();
    void SetSelectedDataToMax();
    void SetDataSet(const sRepresentedData* dataSet);
    void SetDataSet(const sRepresentedData* dataSet, UWORD data);
    void SetDataSetNoEmit(const sRepresentedData* dataSet, UWORD data);
    // Keeps the entry, showing the new table's value and text; tables of another size are refused.
    void SetDataSetSameIndex(const sRepresentedData* dataSet);
    void SetDataSetWithMinAndMaxNoEmit(const sRepresentedData* dataSet, UWORD lowestData, UWORD highestData,
                                       UWORD selectedData);
    void SetDataSetWithMinAndSizeNoEmit(const sRepresentedData* dataSet, UWORD lowestData, UWORD size,
                                        UWORD selectedData);
    void SetMinimumDataAndValue(UWORD data);
    void SetMinMaxDataAndValue(UWORD lowestData, UWORD highestData, UWORD selectedData);
    // In controller units, posted as given.
    void SetRangeAndValue(UWORD lower, UWORD upper, UWORD value);

    UWORD GetRangeLower() const { return mRangeLower; }
    UWORD GetRangeUpper() const { return mRangeUpper; }

Q_SIGNALS:
    void SelectedDataChanged(UWORD SelectedData);
    void TextChanged(QString Text);

public Q_SLOTS:
    void ValueChanged() override;

private:
    int Count() const;
    UWORD ValueOfEntry(int entry) const;
    int EntryOfValue(UWORD value) const;
    int EntryOfData(UWORD data) const;
    UWORD ControllerValueOf(UWORD data) const;
    int SelectedEntry() const;
    UWORD DataOfEntry(int entry) const;
    QString TextOfEntry(int entry) const;
    bool IsLinear() const { return GetControllerType() == cUserControl::LINEAR; }
    // Stores the range and posts it with the value.
    void Post(UWORD lower, UWORD upper, UWORD value);
    // The lowest, highest and selected data values as controller values of the current table.
    void PostDataRange(UWORD lowestData, UWORD highestData, UWORD selectedData);

    const sRepresentedData* mDataSet;
    UWORD mRangeLower = 0;
    UWORD mRangeUpper = 0;
    bool mOffsetScale;
};
