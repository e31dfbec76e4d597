#include "TouchScreen/Forms/Setup/Control/NameAndColourForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/RepresentedData.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionPopup.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Core/ChannelColourSelectWidget.h"
#include "TouchScreen/Core/NameEntry/NamePopup.h"

#include <QCoreApplication>
#include <QList>
#include <QMetaObject>

using tNameTask = cUINameColourManager::sUINCMNameTask;
using tColourTask = cUINameColourManager::sUINCMColourTask;

namespace {

// "Control Setup" covers the whole form; the name and colour controls take the permission of the
// type on display, "Name and Colour" of inputs and groups until the first type change.
constexpr eUserPermissions kNameColourFormPermission = eUserPermissions(1);
constexpr eUserPermissions kInputNameColourPermission = eUserPermissions(9);
constexpr int kColourButtonSize = 50;
constexpr int kPanelTitleHeight = 32;

QString NameColourButtonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

bool IsMonitorType(eChannelStripType type)
{
    return type == CST_MONO_WEDGE || type == CST_STEREO_IEM;
}

eUserPermissions PermissionOfType(eChannelStripType type)
{
    switch (type) {
    case CST_INPUT:
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        return eUserPermissions(9);
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MAIN:
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        return eUserPermissions(16);
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
    case CST_FX_RETURN:
        return eUserPermissions(25);
    case CST_DCA:
        return eUserPermissions(23);
    case CST_MONO_WEDGE:
    case CST_STEREO_IEM:
        return eUserPermissions(0);
    case CST_MIDI_STRIP:
        return eUserPermissions(37);
    default:
        return kInputNameColourPermission;
    }
}

int EntryCount(const sRepresentedData* data)
{
    return data != nullptr && data->mValues != nullptr ? data->mCount : 0;
}

UWORD FirstData(const sRepresentedData* data)
{
    return EntryCount(data) > 0 ? data->mValues[0] : 0;
}

UWORD LastData(const sRepresentedData* data)
{
    const int count = EntryCount(data);
    return count > 0 ? data->mValues[count - 1] : 0;
}

} // namespace

// The form's widget tree at the base size of 800 x 518, scaled once the controls are made.
struct Ui_cNameAndColourForm
{
    cStyledPanel* mChannelPanel = nullptr;
    cLabeledComponent* mTypeSelectEdit = nullptr;
    cLabeledComponent* mRangeStartEdit = nullptr;
    cLabeledComponent* mRangeEndEdit = nullptr;
    cSwitchWidget* mSelectAllButton = nullptr;
    cStyledPanel* mNamePanel = nullptr;
    cSwitchWidget* mNameEditButton = nullptr;
    cSwitchWidget* mNameResetButton = nullptr;
    cStyledPanel* mColourPanel = nullptr;
    cChannelColourSelectWidget* mColourSelect = nullptr;
    cSwitchWidget* mColourResetButton = nullptr;

    void setupUi(QWidget* form)
    {
        form->resize(800, 518);
        form->setWindowTitle(QString());
        auto panel = [](QWidget* parent, const char* name, QRect place) {
            auto* created = new cStyledPanel(parent);
            created->setObjectName(QString::fromLatin1(name));
            created->setGeometry(place);
            return created;
        };
        auto component = [](QWidget* parent, const char* name, QRect place) {
            auto* created = new cLabeledComponent(parent);
            created->setObjectName(QString::fromLatin1(name));
            created->setGeometry(place);
            return created;
        };
        auto button = [](QWidget* parent, const char* name, QRect place) {
            auto* created = new cSwitchWidget(parent);
            created->setObjectName(QString::fromLatin1(name));
            created->setGeometry(place);
            created->setFixedSize(place.size());
            return created;
        };
        // The setup page's tab shows 770 of the form's 800 pixels: the panels are centred in those.
        mChannelPanel = panel(form, "mChannelPanel", QRect(7, 7, 756, 240));
        mTypeSelectEdit = component(mChannelPanel, "mTypeSelectEdit", QRect(60, 104, 170, 57));
        mRangeStartEdit = component(mChannelPanel, "mRangeStartEdit", QRect(300, 99, 80, 62));
        mRangeEndEdit = component(mChannelPanel, "mRangeEndEdit", QRect(420, 99, 80, 62));
        mSelectAllButton = button(mChannelPanel, "mSelectAllButton", QRect(570, 126, 120, 30));

        mNamePanel = panel(form, "mNamePanel", QRect(7, 257, 300, 242));
        mNameEditButton = button(mNamePanel, "mNameEditButton", QRect(27, 90, 246, 30));
        mNameResetButton = button(mNamePanel, "mNameResetButton", QRect(100, 170, 100, 30));

        mColourPanel = panel(form, "mColourPanel", QRect(313, 257, 450, 242));
        mColourSelect = new cChannelColourSelectWidget(mColourPanel);
        mColourSelect->setObjectName(QStringLiteral("mColourSelect"));
        mColourSelect->move(0, 70);
        mColourResetButton = button(mColourPanel, "mColourResetButton", QRect(175, 170, 100, 30));
    }
};

const eChannelStripType cNameAndColourForm::kTypes[kNumberOfTypes] = {
    CST_INPUT,          CST_MONO_GROUP,  CST_STEREO_GROUP,  CST_MONO_AUX, CST_STEREO_AUX,
    CST_MONO_FX_SEND,   CST_STEREO_FX_SEND, CST_MAIN,       CST_MONO_MATRIX, CST_STEREO_MATRIX,
    CST_FX_RETURN,      CST_DCA,         CST_MONO_WEDGE,    CST_STEREO_IEM, CST_MIDI_STRIP,
};

cNameAndColourForm::cNameAndColourForm(const cControlData& controlData, cFormBase* parent)
    : cFormBase(controlData, parent)
    , mUi(new Ui_cNameAndColourForm)
{
    setObjectName(QStringLiteral("NameAndColourForm"));
    mHelpTag = QStringLiteral("NameAndColour");
    mUi->setupUi(this);
    cQRVScreenScaling::ScaleWidget(this);
    CreateUI();
    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    // Laid out at the screen's scale already, so made after the scaling.
    mNamePopup = new cNamePopup(this, true);
    mNamePopup->setObjectName(QStringLiteral("NameAndColourNamePopup"));
    mNamePopup->hide();
    mNamePopup->SetFormBase(this);
    connect(mNamePopup, &cNamePopup::NameApplied, this, &cNameAndColourForm::ApplyName);

    mControlBlockers[0] = new cPermissionBlockingWidget(mUi->mNameEditButton, this, kInputNameColourPermission, true);
    mControlBlockers[1] = new cPermissionBlockingWidget(mUi->mNameResetButton, this, kInputNameColourPermission, true);
    mControlBlockers[2] = new cPermissionBlockingWidget(mUi->mColourSelect, this, kInputNameColourPermission, true);
    mControlBlockers[3] =
        new cPermissionBlockingWidget(mUi->mColourResetButton, this, kInputNameColourPermission, true);

    // The list reports the index it is given, which runs the type change.
    mTypeList->SetCurrentIndex(0);
    connect(mStartRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cNameAndColourForm::StartChannelChanged);
    connect(mEndRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cNameAndColourForm::EndChannelChanged);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cNameAndColourForm::MixerConfigurationChanged);
    mFormBlocker = new cPermissionBlockingWidget(this, kNameColourFormPermission, true);
}

cNameAndColourForm::~cNameAndColourForm()
{
    StopListeningToNameAndColourChanges();
    // A question on display belongs to the layer, not to this form, and would answer a deleted form.
    delete mColourResetPopup.data();
    delete mNameResetPopup.data();
    delete mUi;
}

void cNameAndColourForm::CreateUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const sFontStyle& label = fonts->White10();
    const UBYTE titleHeight = UBYTE(kPanelTitleHeight * cScreenScaling::GetScalingFactor());
    auto titled = [&](cStyledPanel* panel, const QString& title) {
        const QString name = panel->objectName();
        panel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
        panel->SetFont(fonts->TitleText(), false);
        panel->SetTitle(title, titleHeight, Qt::Horizontal, Qt::AlignCenter);
        // The title renames the panel; the panel keeps the name the screen's tests know.
        panel->setObjectName(name);
    };
    const eTouchScreenType screen = GetTouchScreenType();
    cExternalControllerManagerBase* manager = GetExternalControllerManager();
    const sRepresentedData* inputs = cProjectUIUtility::GetRepresentedData(CST_INPUT);

    titled(mUi->mChannelPanel, tr("Channel Selection"));
    struct sRangeEdit
    {
        cLabeledComponent* mComponent;
        QString mLabel;
        const char* mDriverName;
        cValueWidget** mValue;
        cUserControlDataRepresenter** mRepresenter;
    };
    const sRangeEdit edits[] = {
        {mUi->mRangeStartEdit, QCoreApplication::translate("cNameAndColourForm", "Start"),
         "ColourForm Range Lower Edit", &mStartValue, &mStartRepresenter},
        {mUi->mRangeEndEdit, QCoreApplication::translate("cNameAndColourForm", "End"), "ColourForm Range Upper Edit",
         &mEndValue, &mEndRepresenter},
    };
    for (const sRangeEdit& edit : edits) {
        auto* value = new cValueWidget(GetControlFlags(), edit.mComponent);
        value->Init(label, cValueWidgetBase::DISPLAY_STYLE_PLAIN);
        value->setFixedSize(80, 40);
        edit.mComponent->Init(edit.mLabel, label, value, 2, LABEL_ABOVE);
        *edit.mValue = value;
        *edit.mRepresenter = new cUserControlDataRepresenter(value, ApplyPrefix(screen, edit.mDriverName).mName,
                                                             inputs, manager, cUserControl::DELTA, false);
    }

    SetSwitchStyleAndFonts(mUi->mSelectAllButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mUi->mSelectAllButton->SetLabelText(NameColourButtonLabel("Select All"));
    connect(mUi->mSelectAllButton, &cSwitchWidget::Released, this, &cNameAndColourForm::SelectAllChannels);

    mTypeList = new cListSelectionWidget(*this, mUi->mTypeSelectEdit);
    mTypeList->setFixedSize(170, 35);
    mUi->mTypeSelectEdit->Init(tr("Type"), label, mTypeList, 2, LABEL_ABOVE);
    connect(mTypeList, &cListSelectionWidget::CurrentIndexChanged, this, &cNameAndColourForm::ChannelTypeChanged);
    for (eChannelStripType type : kTypes)
        mTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(type, true));
    mTypeDriver = new cListboxControlDriverWrapper(mTypeList->GetListbox(),
                                                   ApplyPrefix(screen, "ColourForm Type Select Driver").mName, manager,
                                                   cListboxControlDriverWrapper::SWITCH_BACKED);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mTypeList->GetListbox());
    if (const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles())
        mTypeList->Init(this, this, label, styles->Selected, styles->Normal, styles->Touched, styles->Inactive);
    if (cListSelectionPopup* popup = mTypeList->GetPopup())
        popup->mHelpTag = QStringLiteral("ChannelTypeSelect");

    titled(mUi->mColourPanel, tr("Colour"));
    mUi->mColourSelect->SetButtonSize(kColourButtonSize);
    mUi->mColourSelect->move((mUi->mColourPanel->width() - mUi->mColourSelect->width()) / 2,
                             mUi->mColourSelect->y());
    connect(mUi->mColourSelect, &cChannelColourSelectWidget::UserColourSelection, this,
            &cNameAndColourForm::ApplyColour);
    SetSwitchStyleAndFonts(mUi->mColourResetButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mUi->mColourResetButton->SetLabelText(QCoreApplication::translate("cNameAndColourForm", "Reset"));
    connect(mUi->mColourResetButton, &cSwitchWidget::Released, this, &cNameAndColourForm::ColourResetButtonPressed);

    titled(mUi->mNamePanel, tr("Name"));
    cSwitchWidget* edit = mUi->mNameEditButton;
    edit->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"));
    edit->SetMomentary(false);
    edit->SetNumberOfStates(1);
    edit->SetFonts(label, label, label);
    edit->SetLabelText(tr("Channel Name"));
    connect(edit, &cSwitchWidget::Released, this, &cNameAndColourForm::NameEditButtonPressed);
    SetSwitchStyleAndFonts(mUi->mNameResetButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mUi->mNameResetButton->SetLabelText(NameColourButtonLabel("Reset"));
    connect(mUi->mNameResetButton, &cSwitchWidget::Released, this, &cNameAndColourForm::NameResetButtonPressed);
}

cLabeledComponent* cNameAndColourForm::RangeStartEdit() const { return mUi->mRangeStartEdit; }
cLabeledComponent* cNameAndColourForm::RangeEndEdit() const { return mUi->mRangeEndEdit; }
cSwitchWidget* cNameAndColourForm::SelectAllButton() const { return mUi->mSelectAllButton; }
cSwitchWidget* cNameAndColourForm::NameEditButton() const { return mUi->mNameEditButton; }
cSwitchWidget* cNameAndColourForm::NameResetButton() const { return mUi->mNameResetButton; }
cSwitchWidget* cNameAndColourForm::ColourResetButton() const { return mUi->mColourResetButton; }
cChannelColourSelectWidget* cNameAndColourForm::ColourSelect() const { return mUi->mColourSelect; }
cStyledPanel* cNameAndColourForm::ChannelPanel() const { return mUi->mChannelPanel; }
cStyledPanel* cNameAndColourForm::NamePanel() const { return mUi->mNamePanel; }
cStyledPanel* cNameAndColourForm::ColourPanel() const { return mUi->mColourPanel; }

cPermissionBlockingWidget* cNameAndColourForm::ControlBlocker(int index) const
{
    return index >= 0 && index < kControlBlockers ? mControlBlockers[index] : nullptr;
}

cUINameColourManager* cNameAndColourForm::Names()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetNameColourManager() : nullptr;
}

const sRepresentedData* cNameAndColourForm::CurrentData() const
{
    return cProjectUIUtility::GetRepresentedData(mCurrentType);
}

QString cNameAndColourForm::ColourName(eLCDBacklightColours colour)
{
    static const char* const names[NUMBER_OF_LCD_BACKLIGHT_COLOURS] = {
        QT_TRANSLATE_NOOP("cNameAndColourForm", "Off"),     QT_TRANSLATE_NOOP("cNameAndColourForm", "Red"),
        QT_TRANSLATE_NOOP("cNameAndColourForm", "Green"),   QT_TRANSLATE_NOOP("cNameAndColourForm", "Yellow"),
        QT_TRANSLATE_NOOP("cNameAndColourForm", "Blue"),    QT_TRANSLATE_NOOP("cNameAndColourForm", "Magenta"),
        QT_TRANSLATE_NOOP("cNameAndColourForm", "Cyan"),    QT_TRANSLATE_NOOP("cNameAndColourForm", "White"),
    };
    return ULONG(colour) < NUMBER_OF_LCD_BACKLIGHT_COLOURS ? tr(names[colour]) : QString();
}

// The type's channels as they now stand; the range goes back to the type's first channel. The
// form's own moves of the two boxes go out without a report, so that only the user's reach the
// range slots.
void cNameAndColourForm::ChannelTypeChanged(int ChannelType)
{
    if (ChannelType < 0 || ChannelType >= kNumberOfTypes) {
        DebugErrTrace(TRACE_HERE, "Channel type index %d out of range", ChannelType);
        return;
    }
    mCurrentType = kTypes[ChannelType];
    const sRepresentedData* data = CurrentData();
    const UWORD first = FirstData(data);
    mEndRepresenter->SetDataSetNoEmit(data, first);
    mStartRepresenter->SetDataSetNoEmit(data, first);
    mStartChannel = first;
    mEndChannel = first;
    UpdateNameAndColourControls();
    const bool range = EntryCount(data) > 1;
    mUi->mRangeEndEdit->setVisible(range);
    mUi->mRangeStartEdit->setVisible(range);
    mUi->mSelectAllButton->setVisible(range);
    UpdatePermissions();
}

void cNameAndColourForm::MixerConfigurationChanged()
{
    ChannelTypeChanged(mTypeList->CurrentIndex());
}

// A report that differs from the start the form holds is the user's move, by touch or by the
// screen's rotary: the end is dragged along to the new start and cannot go below it. The
// reports of the form's own moves come back as no change. No touch in progress is asked for:
// the value comes back from its driver after the touch may be over, and the end would then stay
// below the start, a range that runs backwards.
void cNameAndColourForm::StartChannelChanged()
{
    const UWORD start = mStartRepresenter->GetSelectedData();
    if (start == mStartChannel)
        return;
    mStartChannel = start;
    const sRepresentedData* data = CurrentData();
    mEndRepresenter->SetDataSetWithMinAndMaxNoEmit(data, start, LastData(data), start);
    mEndChannel = start;
    UpdateNameAndColourControls();
}

void cNameAndColourForm::EndChannelChanged()
{
    const UWORD end = mEndRepresenter->GetSelectedData();
    if (end == mEndChannel)
        return;
    mEndChannel = end;
    UpdateNameAndColourControls();
}

void cNameAndColourForm::SelectAllChannels()
{
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
        manager->DisconnectThisWidget(mStartValue);
    const sRepresentedData* data = CurrentData();
    const UWORD first = FirstData(data);
    const UWORD last = LastData(data);
    mEndRepresenter->SetDataSetWithMinAndMaxNoEmit(data, first, last, last);
    mStartRepresenter->SetDataSetNoEmit(data, first);
    mStartChannel = first;
    mEndChannel = last;
    UpdateNameAndColourControls();
}

void cNameAndColourForm::UpdateNameAndColourControls()
{
    cUINameColourManager* names = Names();
    const sChannelStripKey key{mCurrentType, UBYTE(mStartChannel)};
    eLCDBacklightColours colour = cProjectUIUtility::GetChannelStripDefaultColour(mCurrentType);
    if (mStartChannel == mEndChannel) {
        if (names != nullptr) {
            mUi->mNameEditButton->SetLabelText(names->GetName(key));
            colour = names->GetLCDBacklightColour(key);
        }
        mUi->mNameEditButton->setEnabled(true);
        ListenToNameAndColourChanges(mCurrentType, mStartChannel);
    } else {
        mUi->mNameEditButton->SetLabelText(QString());
        mUi->mNameEditButton->setEnabled(false);
        StopListeningToNameAndColourChanges();
    }
    mUi->mColourSelect->SetSelectedColour(colour);
    if (IsMonitorType(mCurrentType)) {
        mUi->mNameEditButton->setEnabled(false);
        mUi->mNameResetButton->setEnabled(false);
    } else {
        mUi->mNameResetButton->setEnabled(true);
    }
}

void cNameAndColourForm::ListenToNameAndColourChanges(eChannelStripType type, UWORD number)
{
    cUINameColourManager* names = Names();
    if (names == nullptr)
        return;
    const sChannelStripKey key{type, UBYTE(number)};
    if (mListening && key == mListenedKey)
        return;
    StopListeningToNameAndColourChanges();
    mListenedKey = key;
    names->ListenToColourChanged(this, mListenedKey);
    names->ListenToNameChanges(this, mListenedKey);
    mListening = true;
}

void cNameAndColourForm::StopListeningToNameAndColourChanges()
{
    if (!mListening)
        return;
    mListening = false;
    if (cUINameColourManager* names = Names()) {
        names->StopListeningToColourChanged(this, mListenedKey);
        names->StopListeningToNameChanges(this, mListenedKey);
    }
}

// A change handed over from another thread may arrive after the form has moved on to another
// channel or to a range: it would show another channel's name, so it is traced and dropped.
bool cNameAndColourForm::IsListenedKey(sChannelStripKey key) const
{
    if (!mListening)
        return false;
    if (key != mListenedKey) {
        DebugErrTrace(TRACE_HERE, "Listening to wrong channel strip key");
        return false;
    }
    return true;
}

// Called on the thread that applied the change; the widgets are shown on the GUI thread. A change
// queued for a form that is gone by then is dropped with the form.
void cNameAndColourForm::NameChanged(sChannelStripKey key, QString name)
{
    QMetaObject::invokeMethod(
        this,
        [this, key, name] {
            if (IsListenedKey(key))
                mUi->mNameEditButton->SetLabelText(name);
        },
        Qt::QueuedConnection);
}

void cNameAndColourForm::ColourChanged(sChannelStripKey key, eLCDBacklightColours colour)
{
    QMetaObject::invokeMethod(
        this,
        [this, key, colour] {
            if (IsListenedKey(key))
                mUi->mColourSelect->SetSelectedColour(colour);
        },
        Qt::QueuedConnection);
}

bool cNameAndColourForm::IsStereoInputPair(UWORD number)
{
    if (number % 2 != 0 || number + 1 >= 2 * NUMBER_OF_INPUT_PAIRS)
        return false;
    cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    return rack != nullptr && rack->GetInputConfiguration().mIsStereo[number / 2] != 0;
}

void cNameAndColourForm::ApplyColour(eLCDBacklightColours Colour)
{
    ApplyColourChanges(Colour);
}

void cNameAndColourForm::ApplyColourChanges(eLCDBacklightColours colour)
{
    QList<tColourTask> tasks;
    for (int channel = mStartChannel; channel <= mEndChannel; ++channel)
        tasks.append(tColourTask{sChannelStripKey{mCurrentType, UBYTE(channel)}, colour});
    // The right leg of a stereo input ending the range takes the colour with its left leg.
    if (mCurrentType == CST_INPUT && IsStereoInputPair(mEndChannel))
        tasks.append(tColourTask{sChannelStripKey{CST_INPUT, UBYTE(mEndChannel + 1)}, colour});
    if (cUINameColourManager* names = Names())
        names->PerformColourTasks(tasks);
    mUi->mColourSelect->SetSelectedColour(colour);
}

void cNameAndColourForm::DisconnectRangeFromExternalControl()
{
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager()) {
        manager->DisconnectThisWidget(mStartValue);
        manager->DisconnectThisWidget(mEndValue);
    }
}

void cNameAndColourForm::NameEditButtonPressed()
{
    DisconnectRangeFromExternalControl();
    cUINameColourManager* names = Names();
    mNamePopup->SetText(names != nullptr ? names->GetName(sChannelStripKey{mCurrentType, UBYTE(mStartChannel)})
                                         : QString());
    mNamePopup->Display();
}

void cNameAndColourForm::ApplyName(QString Name)
{
    ApplyNameChanges(Name);
    mNamePopup->Close();
}

void cNameAndColourForm::ApplyNameChanges(const QString& name)
{
    QList<tNameTask> tasks;
    tasks.append(tNameTask(sChannelStripKey{mCurrentType, UBYTE(mStartChannel)}, name));
    if (mCurrentType == CST_INPUT && IsStereoInputPair(mStartChannel))
        tasks.append(tNameTask(sChannelStripKey{CST_INPUT, UBYTE(mStartChannel + 1)}, name));
    if (cUINameColourManager* names = Names())
        names->PerformNameTasks(tasks);
}

void cNameAndColourForm::ResetNames()
{
    QList<tNameTask> tasks;
    for (int channel = mStartChannel; channel <= mEndChannel; ++channel) {
        const tNameTask task(sChannelStripKey{mCurrentType, UBYTE(channel)});
        tasks.append(task);
        if (mCurrentType == CST_INPUT && IsStereoInputPair(UWORD(channel))) {
            tasks.append(tNameTask(sChannelStripKey{CST_INPUT, UBYTE(channel + 1)}, task.mName));
            ++channel;
        }
    }
    if (cUINameColourManager* names = Names())
        names->PerformNameTasks(tasks);
}

cPopupMessage* cNameAndColourForm::AskQuestion(QPointer<cPopupMessage>& slot, const QString& title,
                                               const QString& text)
{
    DisconnectRangeFromExternalControl();
    delete slot.data();
    slot = new cPopupMessage(this, title, text, POPUP_BUTTONS_YES_NO, POPUP_ICON_QUESTION, true, true);
    slot->Display(UI_LAYER_13);
    return slot;
}

void cNameAndColourForm::ColourResetButtonPressed()
{
    AskQuestion(mColourResetPopup, tr("Reset Colour?"), ColourResetMessage())
        ->setObjectName(QStringLiteral("ResetColourPopup"));
}

void cNameAndColourForm::NameResetButtonPressed()
{
    AskQuestion(mNameResetPopup, tr("Reset Name?"), NameResetMessage())->setObjectName(QStringLiteral("ResetNamePopup"));
}

void cNameAndColourForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source == nullptr || result != POPUP_RESULT_POSITIVE)
        return;
    if (source == mColourResetPopup) {
        const int index = mTypeList->CurrentIndex();
        if (index >= 0 && index < kNumberOfTypes)
            ApplyColourChanges(cProjectUIUtility::GetChannelStripDefaultColour(kTypes[index]));
    } else if (source == mNameResetPopup) {
        ResetNames();
        UpdateNameAndColourControls();
    }
}

QString cNameAndColourForm::NumberText(UWORD number) const
{
    const sRepresentedData* data = CurrentData();
    for (int entry = 0; entry < EntryCount(data); ++entry)
        if (data->mValues[entry] == number && data->mTexts != nullptr)
            return data->mTexts[entry];
    return QString::number(int(number) + 1);
}

QString cNameAndColourForm::SelectedChannelsString() const
{
    const QString type = cProjectUIUtility::GetChannelTypeFullName(mCurrentType, true);
    if (mStartChannel == mEndChannel)
        return tr("%1 Channel %2", "%1:Channel type, %2:Channel number").arg(type, NumberText(mStartChannel));
    return tr("%1 Channels %2 to %3", "%1:Channel type, %2%3:Channel number")
        .arg(type, NumberText(mStartChannel), NumberText(mEndChannel));
}

QString cNameAndColourForm::ColourResetMessage() const
{
    return tr("Reset the colour of %1 to %2.\nContinue?", "%1:Channel description, %2:Colour")
        .arg(SelectedChannelsString(), ColourName(cProjectUIUtility::GetChannelStripDefaultColour(mCurrentType)));
}

QString cNameAndColourForm::NameResetMessage() const
{
    return tr("Reset the name of %1 to default.\nContinue?", "%1:Channel description").arg(SelectedChannelsString());
}

void cNameAndColourForm::UpdatePermissions()
{
    SetPermissionBlockingWidgets(PermissionOfType(mCurrentType));
}

void cNameAndColourForm::SetPermissionBlockingWidgets(eUserPermissions permission)
{
    for (cPermissionBlockingWidget* blocker : mControlBlockers) {
        if (blocker == nullptr)
            continue;
        blocker->SetEnabled(true);
        blocker->SetPermission(permission);
    }
}

#include "moc_NameAndColourForm.cpp"
