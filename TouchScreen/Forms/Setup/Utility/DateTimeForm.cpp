#include "TouchScreen/Forms/Setup/Utility/DateTimeForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/DateTime/DateTimeNTPClient.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/CalendarWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/PaddedValueWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QSpacerItem>

namespace {

constexpr eUserPermissions kDateTimePermission = eUserPermissions(5);
const QDate kEarliestDate(1970, 1, 1);

struct sDateTimeField
{
    const char* mHolderName;
    const char* mLabel;
    const char* mDriverName;
    UWORD mUpper;
};
const sDateTimeField kDateTimeFields[cDateTimeForm::NUMBER_OF_FIELDS] = {
    {"mHourEdit", QT_TRANSLATE_NOOP("cDateTimeForm", "Hour"), "DateTime Edit Hour", 23},
    {"mMinuteEdit", QT_TRANSLATE_NOOP("cDateTimeForm", "Minute"), "DateTime Edit Minute", 59},
    {"mSecondEdit", QT_TRANSLATE_NOOP("cDateTimeForm", "Second"), "DateTime Edit Second", 59}};

QSpacerItem* DateTimeSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QHBoxLayout* DateTimeRowLayout(QWidget* row, const char* name)
{
    auto* layout = new QHBoxLayout(row);
    layout->setObjectName(QString::fromLatin1(name));
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QWidget* DateTimeRow(QWidget* parent, const char* name, const QRect& rect)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QString::fromLatin1(name));
    row->setGeometry(rect);
    return row;
}

cSwitchWidget* DateTimeButton(QWidget* parent, const char* name)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMinimumSize(100, 30);
    return button;
}

} // namespace

struct Ui_cDateTimeForm
{
    cStyledPanel* mDateEditPanel = nullptr;
    std::array<cLabeledComponent*, cDateTimeForm::NUMBER_OF_FIELDS> mEdits{};
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    cCalendarWidget* mDateEdit = nullptr;

    void setupUi(QWidget* form)
    {
        form->resize(800, 518);
        mDateEditPanel = new cStyledPanel(form);
        mDateEditPanel->setObjectName(QStringLiteral("mDateEditPanel"));
        mDateEditPanel->setGeometry(7, 7, 756, 488);

        QWidget* fields = DateTimeRow(mDateEditPanel, "layoutWidget1", QRect(10, 10, 741, 71));
        QHBoxLayout* fieldLayout = DateTimeRowLayout(fields, "horizontalLayout_2");
        fieldLayout->setSpacing(40);
        fieldLayout->addItem(DateTimeSpacer());
        for (int field = 0; field < cDateTimeForm::NUMBER_OF_FIELDS; ++field) {
            auto* edit = new cLabeledComponent(fields);
            edit->setObjectName(QString::fromLatin1(kDateTimeFields[field].mHolderName));
            edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            edit->setMinimumSize(86, 65);
            fieldLayout->addWidget(edit);
            mEdits[size_t(field)] = edit;
        }
        fieldLayout->addItem(DateTimeSpacer());

        QWidget* buttons = DateTimeRow(mDateEditPanel, "layoutWidget2", QRect(10, 430, 741, 51));
        QHBoxLayout* buttonRow = DateTimeRowLayout(buttons, "horizontalLayout_3");
        buttonRow->addItem(DateTimeSpacer());
        auto* applyLayout = new QHBoxLayout;
        applyLayout->setObjectName(QStringLiteral("mApplyLayout"));
        const QMargins margins = applyLayout->contentsMargins();
        applyLayout->setContentsMargins(margins.left(), margins.top(), 5, margins.bottom());
        mApplyButton = DateTimeButton(buttons, "mApplyButton");
        mResetButton = DateTimeButton(buttons, "mResetButton");
        applyLayout->addWidget(mApplyButton);
        applyLayout->addWidget(mResetButton);
        buttonRow->addLayout(applyLayout);
        buttonRow->addItem(DateTimeSpacer());

        QWidget* calendarRow = DateTimeRow(mDateEditPanel, "widget", QRect(10, 91, 741, 327));
        QHBoxLayout* calendarLayout = DateTimeRowLayout(calendarRow, "horizontalLayout");
        calendarLayout->addItem(DateTimeSpacer());
        mDateEdit = new cCalendarWidget(calendarRow);
        mDateEdit->setObjectName(QStringLiteral("mDateEdit"));
        mDateEdit->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
        mDateEdit->setMinimumSize(550, 325);
        calendarLayout->addWidget(mDateEdit);
        calendarLayout->addItem(DateTimeSpacer());
    }
};

cDateTimeForm::cDateTimeForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cDateTimeForm>())
    , mClient(cUIManagerHolder::Instance() != nullptr ? cUIManagerHolder::Instance()->GetDateTimeClient() : nullptr)
{
    setObjectName(QStringLiteral("DateTimeForm"));
    mHelpTag = QStringLiteral("DateAndTime");
    mUi->setupUi(this);
    CreateUI();
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreateDrivers();
    ConnectSignalSlots();
    SetFormToCurrentDateTime();
    mPermissionBlock = new cPermissionBlockingWidget(this, kDateTimePermission, true);
}

// The drivers go with their widgets, each under the messages-poll lock.
cDateTimeForm::~cDateTimeForm() = default;

void cDateTimeForm::CreateUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const cFontManager* base = fonts->Base();
    mUi->mDateEdit->Init(base->mWhite14, base->mSilver10, base->mWhite12, QStringLiteral("MOMENTARY_DEFAULT"),
                         base->mWhite10, base->mBlack10, CELL_STYLE_1);
    mUi->mDateEditPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    for (int field = 0; field < NUMBER_OF_FIELDS; ++field) {
        auto* value = new cPaddedValueWidget(fonts->White10(), QSize(80, 40), GetControlFlags(),
                                             cValueWidgetBase::DISPLAY_STYLE_PLAIN, this);
        mFields[size_t(field)] = value;
        mUi->mEdits[size_t(field)]->Init(tr(kDateTimeFields[field].mLabel), fonts->White10(), value, 2, LABEL_ABOVE);
    }
    SetSwitchStyleAndFonts(mUi->mApplyButton, QStringLiteral("MOMENTARY_GREEN"));
    mUi->mApplyButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Apply", "Button label"));
    SetSwitchStyleAndFonts(mUi->mResetButton, QStringLiteral("MOMENTARY_RED"));
    mUi->mResetButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"));
}

void cDateTimeForm::CreateDrivers()
{
    // The fields link nothing: the form posts the clock's time and reads the edits back.
    mBindings = std::make_unique<cBindingTable>("DateTimeForm", GetTouchScreenType(), GetExternalControllerManager());
    for (int field = 0; field < NUMBER_OF_FIELDS; ++field)
        mBindings->AddRow(sBindingRow::Value(mFields[size_t(field)], kDateTimeFields[field].mDriverName, PARAMETER_BASE)
                              .Format(&FORMAT_NO_UNITS)
                              .Range(0, kDateTimeFields[field].mUpper));
    mBindings->Bind(this);
    for (int field = 0; field < NUMBER_OF_FIELDS; ++field)
        mDrivers[size_t(field)] = mBindings->Wrapper<cUserControlDriverWrapper>(field);
}

void cDateTimeForm::ConnectSignalSlots()
{
    connect(mDrivers[FIELD_HOUR]->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cDateTimeForm::HourChanged);
    connect(mDrivers[FIELD_MINUTE]->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cDateTimeForm::MinuteChanged);
    connect(mDrivers[FIELD_SECOND]->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cDateTimeForm::SecondChanged);
    connect(mUi->mDateEdit, &cCalendarWidget::SelectedDateChanged, this, &cDateTimeForm::SelectedDateChanged);
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cDateTimeForm::ApplyButtonPressed);
    connect(mUi->mResetButton, &cSwitchWidget::Released, this, &cDateTimeForm::ResetButtonPressed);
    if (mClient != nullptr)
        connect(mClient, &cDateTimeNTPClient::TimeUpdated, this, &cDateTimeForm::DateTimeChanged);
    else
        DebugErrTrace(TRACE_HERE, "No date and time client: the form shows this computer's clock");
}

cCalendarWidget* cDateTimeForm::GetCalendar() const
{
    return mUi->mDateEdit;
}

cSwitchWidget* cDateTimeForm::GetApplyButton() const
{
    return mUi->mApplyButton;
}

cSwitchWidget* cDateTimeForm::GetResetButton() const
{
    return mUi->mResetButton;
}

void cDateTimeForm::AboutToShowForm()
{
    SetFormToCurrentDateTime();
    cFormBase::AboutToShowForm();
}

int cDateTimeForm::CurrentValue(eField field) const
{
    return int(mDrivers[field]->GetValueInterpreter()->GetCurrentValue());
}

void cDateTimeForm::SetFormToCurrentDateTime()
{
    const QDateTime now = mClient != nullptr ? mClient->GetDateTime() : QDateTime::currentDateTime();
    // A clock the form cannot show leaves the fields as they were.
    if (!now.isValid() || now.date() < kEarliestDate) {
        DebugErrTrace(TRACE_HERE, "The clock reads %s: not shown", qPrintable(now.toString(Qt::ISODate)));
        return;
    }
    const QTime time = now.time();
    const std::array<int, NUMBER_OF_FIELDS> values = {time.hour(), time.minute(), time.second()};
    for (int field = 0; field < NUMBER_OF_FIELDS; ++field)
        mDrivers[size_t(field)]->PostContinuousControllerValue(UWORD(values[size_t(field)]));
    mUi->mDateEdit->SetMinimumDate(kEarliestDate);
    mUi->mDateEdit->SetSelectedDate(now.date());
    mEdited = values;
    mShown = values;
    mShownDate = now.date();
    UpdateIsDirtyState();
}

bool cDateTimeForm::IsFormDirty() const
{
    return mUi->mDateEdit->SelectedDate() != mShownDate || mEdited != mShown;
}

void cDateTimeForm::UpdateIsDirtyState()
{
    mDirty = IsFormDirty();
    mUi->mApplyButton->setEnabled(mDirty);
    mUi->mResetButton->setEnabled(mDirty);
}

void cDateTimeForm::FieldChanged(eField field)
{
    mEdited[field] = CurrentValue(field);
    UpdateIsDirtyState();
}

void cDateTimeForm::HourChanged()
{
    FieldChanged(FIELD_HOUR);
}

void cDateTimeForm::MinuteChanged()
{
    FieldChanged(FIELD_MINUTE);
}

void cDateTimeForm::SecondChanged()
{
    FieldChanged(FIELD_SECOND);
}

void cDateTimeForm::SelectedDateChanged()
{
    UpdateIsDirtyState();
}

void cDateTimeForm::ApplyButtonPressed()
{
    const QTime time(CurrentValue(FIELD_HOUR), CurrentValue(FIELD_MINUTE), CurrentValue(FIELD_SECOND), 0);
    const QDateTime chosen(mUi->mDateEdit->SelectedDate(), time, Qt::LocalTime);
    if (!chosen.isValid() || chosen.date() < kEarliestDate) {
        DebugErrTrace(TRACE_HERE, "Not a date and time to set: %s", qPrintable(chosen.toString(Qt::ISODate)));
        return;
    }
    DebugHistoryTrace(TRACE_HERE, "User set date/time to %s", qPrintable(chosen.toString(Qt::TextDate)));
    if (mClient != nullptr)
        mClient->SetDateTime(ULONG(chosen.toTime_t()));
    else
        DebugErrTrace(TRACE_HERE, "No date and time client to set the clock");
    // The clock shows the new time once the client next reports it.
    mUi->mApplyButton->setEnabled(false);
    mUi->mResetButton->setEnabled(false);
}

void cDateTimeForm::ResetButtonPressed()
{
    SetFormToCurrentDateTime();
}

void cDateTimeForm::DateTimeChanged()
{
    SetFormToCurrentDateTime();
}

#include "moc_DateTimeForm.cpp"
