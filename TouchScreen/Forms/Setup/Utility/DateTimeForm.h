#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QDate>
#include <QPointer>

#include <array>
#include <memory>

class cBindingTable;
class cCalendarWidget;
class cDateTimeNTPClient;
class cPaddedValueWidget;
class cPermissionBlockingWidget;
class cSwitchWidget;
class cUserControlDriverWrapper;
struct Ui_cDateTimeForm;

// The system clock, the Korvo's, as the UI's date and time client last estimated it: hour, minute
// and second fields, a month calendar for the date, and Apply and Cancel, enabled only while the
// fields or the date differ from the clock as last read. Apply sets the Korvo's clock; every new
// clock report, every showing and Cancel read the clock afresh and so drop an unapplied edit.
// GUI thread.
class cDateTimeForm : public cFormBase
{
    Q_OBJECT

public:
    enum eField { FIELD_HOUR = 0, FIELD_MINUTE, FIELD_SECOND, NUMBER_OF_FIELDS };

    cDateTimeForm(const cControlData& controlData, QWidget* parent);
    ~cDateTimeForm() override;

    void AboutToShowForm() override;
    bool IsFormDirty() const;

    cCalendarWidget* GetCalendar() const;
    cSwitchWidget* GetApplyButton() const;
    cSwitchWidget* GetResetButton() const;
    cPaddedValueWidget* GetField(eField field) const { return mFields[field]; }
    cUserControlDriverWrapper* GetDriver(eField field) const { return mDrivers[field]; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }

public Q_SLOTS:
    void HourChanged();
    void MinuteChanged();
    void SecondChanged();
    void SelectedDateChanged();
    void SetFormToCurrentDateTime();
    void ApplyButtonPressed();
    void ResetButtonPressed();
    void DateTimeChanged();

private:
    void CreateUI();
    void CreateDrivers();
    void ConnectSignalSlots();
    void FieldChanged(eField field);
    void UpdateIsDirtyState();
    int CurrentValue(eField field) const;

    std::unique_ptr<Ui_cDateTimeForm> mUi;
    std::array<cPaddedValueWidget*, NUMBER_OF_FIELDS> mFields{};
    // The table's drivers, which it deletes before the fields go.
    std::unique_ptr<cBindingTable> mBindings;
    std::array<cUserControlDriverWrapper*, NUMBER_OF_FIELDS> mDrivers{};
    std::array<int, NUMBER_OF_FIELDS> mEdited{};
    std::array<int, NUMBER_OF_FIELDS> mShown{};
    QDate mShownDate;
    bool mDirty = false;
    QPointer<cDateTimeNTPClient> mClient;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
};
