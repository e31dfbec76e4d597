#include "TouchScreen/Forms/Setup/IPController/IPCtlrAvailableUnitsForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrStatusManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrTexts.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LayeredParent.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrPopupParts.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace {

const sButtonDetail* MoveDeviceButtons()
{
    static const sButtonDetail buttons[3] = {BUTTON_OK, BUTTON_CANCEL_RED, BUTTON_END_MARKER};
    return buttons;
}

// The form's object name by model (the model's name and "AvailableUnitsForm"), or null for an
// unknown model.
const char* AvailableUnitsFormName(eIPControllerManagerType type)
{
    switch (type) {
    case IP_CONTROLLER_REMTA:
        return "RemtaAvailableUnitsForm";
    case IP_CONTROLLER_REMVO:
        return "RemvoAvailableUnitsForm";
    case IP_CONTROLLER_REMKO:
        return "RemkoAvailableUnitsForm";
    case IP_CONTROLLER_GPIO_UNIT:
        return "RemgoAvailableUnitsForm";
    }
    return nullptr;
}

// Every octet 0 to 255; an empty field counts as 0, as the keypad reads it.
bool HasOnlyIPv4Octets(const cIPKeyboardForm& keypad)
{
    const QList<QLineEdit*>& fields = keypad.Fields();
    if (fields.size() != 4)
        return false;
    for (const QLineEdit* field : fields) {
        if (field->text().isEmpty())
            continue;
        bool ok = false;
        const uint octet = field->text().toUInt(&ok, 10);
        if (!ok || octet > 255)
            return false;
    }
    return true;
}

} // namespace

struct Ui_cIPCtlrAvailableUnitsForm
{
    cStyledPanel* mMainPanel = nullptr;
    cSwitchWidget* mTargetNameEdit = nullptr;
    cQRVListboxWidget* mUnitsListbox = nullptr;
    cSwitchWidget* mApplySwitch = nullptr;
    cSwitchWidget* mCloseSwitch = nullptr;

    void setupUi(cIPCtlrAvailableUnitsForm* form)
    {
        form->resize(303, 350);
        form->setWindowTitle(QStringLiteral("Form"));
        mMainPanel = new cStyledPanel(form);
        mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
        mMainPanel->setGeometry(0, 0, 303, 350);
        mMainPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
        mMainPanel->SetFont(cTouchScreenFontManager::Instance()->TitleText(), false);

        const sFontStyle& editStyle = IPCtlrPopupParts::TextEditFont();
        mTargetNameEdit = new cSwitchWidget(mMainPanel);
        mTargetNameEdit->setObjectName(QStringLiteral("mTargetNameEdit"));
        mTargetNameEdit->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"));
        mTargetNameEdit->SetMomentary(false);
        mTargetNameEdit->SetNumberOfStates(1);
        mTargetNameEdit->SetFonts(editStyle, editStyle, editStyle);
        mTargetNameEdit->setGeometry(40, 45, 223, 30);

        mUnitsListbox = new cQRVListboxWidget(form->GetControlFlags(), mMainPanel);
        mUnitsListbox->setObjectName(QStringLiteral("mUnitsListbox"));
        mUnitsListbox->setGeometry(20, 85, 263, 205);
        cQRVListboxWidget::ApplyTouchScreenFontStyles(*mUnitsListbox);

        const auto button = [&](const char* name, const QRect& geometry, const char* style, const char* label) {
            auto* created = new cSwitchWidget(mMainPanel);
            created->setObjectName(QLatin1String(name));
            SetSwitchStyleAndFonts(created, QLatin1String(style));
            created->SetLabelText(IPCtlrPopupParts::ButtonLabel(label));
            created->setGeometry(geometry);
            return created;
        };
        mApplySwitch = button("mApplySwitch", QRect(30, 303, 110, 32), "MOMENTARY_GREEN", "Apply");
        mCloseSwitch = button("mCloseSwitch", QRect(163, 303, 110, 32), "MOMENTARY_RED", "Cancel");
    }
};

cIPCtlrAvailableUnitsForm::cIPCtlrAvailableUnitsForm(const QString& name, eIPControllerManagerType type,
                                                     cIPCtlrStatusManager* statusManager,
                                                     cLayeredParent* layeredParent, const cControlData& controlData,
                                                     QWidget* parent)
    : cSquishableWidget(false, false, false, parent)
    , cControlData(controlData)
    , mUi(std::make_unique<Ui_cIPCtlrAvailableUnitsForm>())
    , mTargetIPControllerManagerType(type)
    , mStatusManager(statusManager)
    , mLayeredParent(layeredParent)
{
    mUi->setupUi(this);
    const char* formName = AvailableUnitsFormName(type);
    const UBYTE titleHeight = IPCtlrPopupParts::TitleHeight();
    static const char* const kTitles[] = {"Remta Units", "Remvo Units", "Remko Units", "GPIO Units"};
    if (formName == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unahndled Ip Type: %d", int(type));
        setObjectName(QStringLiteral("??AvailableUnitsForm"));
        DebugErrTrace(TRACE_HERE, "Unhandled mTargetIPControllerManagerType: %d", int(type));
        mUi->mApplySwitch->setEnabled(false);
        cQRVScreenScaling::ScaleWidget(this);
        cQRVScreenScaling::ScaleWidgetUIChildren(this);
        return;
    }
    setObjectName(QLatin1String(formName));
    mUi->mMainPanel->SetTitle(tr(kTitles[type]), titleHeight, Qt::Horizontal, Qt::AlignHCenter);
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    const QByteArray driverName = name.toLatin1();
    mListboxDriver = new cListboxControlDriverWrapper(mUi->mUnitsListbox,
                                                      ApplyPrefix(GetTouchScreenType(), driverName.constData()).mName,
                                                      GetExternalControllerManager(),
                                                      cListboxControlDriverWrapper::DELTA_BACKED);
    mIPKeyboard = new cIPKeyboardForm(IPCtlrPopupParts::KeyboardButtons(), this);
    mIPKeyboard->setObjectName(objectName() + QStringLiteral("IPKeyboard"));
    mIPKeyboard->hide();

    connect(mUi->mUnitsListbox, &cListboxWidget::SelectedItemChanged, this,
            &cIPCtlrAvailableUnitsForm::SelectedItemChanged);
    connect(mUi->mTargetNameEdit, &cSwitchWidget::Released, this, &cIPCtlrAvailableUnitsForm::ShowIPAddressKeyboard);
    connect(mIPKeyboard, &cIPKeyboardForm::KeyboardResult, this, &cIPCtlrAvailableUnitsForm::KeyboardResult);
    connect(mUi->mApplySwitch, &cSwitchWidget::Released, this, &cIPCtlrAvailableUnitsForm::ApplySwitchPressed);
    connect(mUi->mCloseSwitch, &cSwitchWidget::Released, this, &cIPCtlrAvailableUnitsForm::CloseSwitchPressed);
    mUi->mApplySwitch->setEnabled(false);
}

cIPCtlrAvailableUnitsForm::~cIPCtlrAvailableUnitsForm()
{
    delete mAlreadyAssignedPopup.data();
    delete mNameTooLongPopup.data();
    if (mKeyboardOpen && mLayeredParent != nullptr)
        mLayeredParent->RemoveFromLocalLayer(mIPKeyboard);
    // A keyboard the layer has had need not be this form's child any more.
    delete mIPKeyboard;
}

QString cIPCtlrAvailableUnitsForm::GetNameEditText() const
{
    return mUi->mTargetNameEdit->GetLabelText();
}

cSwitchWidget* cIPCtlrAvailableUnitsForm::GetNameEdit() const
{
    return mUi->mTargetNameEdit;
}

cSwitchWidget* cIPCtlrAvailableUnitsForm::GetApplySwitch() const
{
    return mUi->mApplySwitch;
}

cSwitchWidget* cIPCtlrAvailableUnitsForm::GetCloseSwitch() const
{
    return mUi->mCloseSwitch;
}

cQRVListboxWidget* cIPCtlrAvailableUnitsForm::GetUnitsListbox() const
{
    return mUi->mUnitsListbox;
}

void cIPCtlrAvailableUnitsForm::UpdateItems(const QList<sUnit>& units)
{
    cQRVListboxWidget* list = mUi->mUnitsListbox;
    list->SetNoSelectedItem();
    list->RemoveAndDeleteAllItems();
    for (const sUnit& unit : units)
        list->AddItem(new cUnitListItem(unit, this));
    list->SetNoSelectedItem();
    SelectedItemChanged();
}

void cIPCtlrAvailableUnitsForm::SetNameEditText(const QString& text)
{
    mUi->mTargetNameEdit->SetLabelText(text);
}

void cIPCtlrAvailableUnitsForm::SelectedItemChanged()
{
    cAbstractListItem* item = mUi->mUnitsListbox->GetSelectedItem();
    if (item == nullptr) {
        SetNameEditText(QString());
        mUi->mApplySwitch->setEnabled(false);
        return;
    }
    SetNameEditText(item->GetDescription());
    mUi->mApplySwitch->setEnabled(true);
}

void cIPCtlrAvailableUnitsForm::SetTargetSlotAndDisplay(unsigned char slot)
{
    {
        // The name edit keeps the slot's name set just before.
        const QSignalBlocker quiet(mUi->mUnitsListbox);
        mUi->mUnitsListbox->SetNoSelectedItem();
    }
    mUi->mApplySwitch->setEnabled(false);
    mTargetSlot = slot;
    Display();
}

void cIPCtlrAvailableUnitsForm::Display()
{
    if (mLayeredParent == nullptr || mDisplayed)
        return;
    const double scale = cScreenScaling::GetScalingFactor();
    mDisplayRect = QRect(int(790 * scale / 2 - width() / 2), int(600 * scale / 2 - height() / 2), width(), height());
    mLayeredParent->AddToLocalLayer(this, mDisplayRect, UI_LAYER_2, true);
    mDisplayed = true;
}

void cIPCtlrAvailableUnitsForm::CloseKeyboard()
{
    if (!mKeyboardOpen)
        return;
    if (mLayeredParent != nullptr)
        mLayeredParent->RemoveFromLocalLayer(mIPKeyboard);
    mIPKeyboard->hide();
    mKeyboardOpen = false;
}

void cIPCtlrAvailableUnitsForm::Close()
{
    CloseKeyboard();
    if (mDisplayed && mLayeredParent != nullptr)
        mLayeredParent->RemoveFromLocalLayer(this);
    mDisplayed = false;
    hide();
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
}

void cIPCtlrAvailableUnitsForm::CloseSwitchPressed()
{
    Close();
}

void cIPCtlrAvailableUnitsForm::ExternalCloseRequest(QPoint Pos)
{
    if (mDisplayRect.contains(Pos))
        return;
    Close();
}

void cIPCtlrAvailableUnitsForm::ShowIPAddressKeyboard()
{
    if (mLayeredParent == nullptr || mKeyboardOpen || mIPKeyboard == nullptr)
        return;
    const QSize size = mIPKeyboard->size();
    const QPoint topLeft = mDisplayRect.topLeft() + QPoint(width() / 2 - size.width() / 2, height() / 2 - size.height() / 2);
    mLayeredParent->AddToLocalLayer(mIPKeyboard, QRect(topLeft, size), UI_LAYER_12, true);
    mKeyboardOpen = true;
    mIPKeyboard->PrepareForEditing();
}

void cIPCtlrAvailableUnitsForm::KeyboardResult(cIPKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mIPKeyboard)
        return;
    if (Result == POPUP_RESULT_POSITIVE) {
        // The keypad reads an octet past 255 as some other number: such an address is no unit's,
        // so the keypad stays open and the form keeps what it had.
        if (!HasOnlyIPv4Octets(*mIPKeyboard))
            return;
        SetNameEditText(mIPKeyboard->GetAddress().toString());
        mUi->mApplySwitch->setEnabled(true);
        CloseKeyboard();
        return;
    }
    if (Result == POPUP_RESULT_NEGATIVE || Result == POPUP_RESULT_NO_ACTION)
        CloseKeyboard();
}

bool cIPCtlrAvailableUnitsForm::IsUnitAlreadyAssigned()
{
    for (const bool rackSide : {true, false}) {
        cIPCtlrStatusManager* manager = IPCtlrPopupParts::StatusManagerOf(rackSide);
        if (manager == nullptr)
            continue;
        for (int type = IP_CONTROLLER_REMTA; type <= IP_CONTROLLER_GPIO_UNIT; ++type) {
            const int slot = manager->GetIndexOfIPControllerName(eIPControllerManagerType(type), mTargetName);
            if (slot >= 0) {
                CreateAndDisplayAlreadyAssignedMessage(rackSide, UBYTE(slot), eIPControllerManagerType(type));
                return true;
            }
        }
    }
    return false;
}

void cIPCtlrAvailableUnitsForm::CreateAndDisplayAlreadyAssignedMessage(bool onKorvo, UBYTE slot,
                                                                       eIPControllerManagerType type)
{
    mAssignedOnKorvo = onKorvo;
    mAssignedSlot = slot;
    mAssignedType = type;
    QString text;
    switch (mTargetIPControllerManagerType) {
    case IP_CONTROLLER_REMTA:
        text = tr("Remta \"%1\" is already\nassigned to the %2.\n\nPress OK to move this Device.");
        break;
    case IP_CONTROLLER_REMVO:
        text = tr("Remvo \"%1\" is already\nassigned to the %2.\n\nPress OK to move this Device.");
        break;
    case IP_CONTROLLER_REMKO:
        text = tr("Remko \"%1\" is already\nassigned to the %2.\n\nPress OK to move this Device.");
        break;
    case IP_CONTROLLER_GPIO_UNIT:
        text = tr("GPIO \"%1\" is already\nassigned to the %2.\n\nPress OK to move this Device.");
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled mTargetIPControllerManagerType: %d", int(mTargetIPControllerManagerType));
        return;
    }
    text = text.arg(mTargetName, onKorvo ? tr("Korvo") : tr("Surface"));
    delete mAlreadyAssignedPopup.data();
    mAlreadyAssignedPopup = new cPopupMessage(mLayeredParent, tr("Device already assigned"), text, MoveDeviceButtons(),
                                              POPUP_ICON_WARNING, true, true, this);
    mAlreadyAssignedPopup->setObjectName(objectName() + QStringLiteral("UnitAlreadyAssignedPopup"));
    mAlreadyAssignedPopup->Display(UI_LAYER_13);
}

void cIPCtlrAvailableUnitsForm::ApplySwitchPressed()
{
    mTargetName = GetNameEditText();
    if (mTargetName.isEmpty())
        return;
    QByteArray local;
    if (!LocalTextOfAtMost(mTargetName, sIPStatus::kTextLength, local)) {
        // A unit keeps 16 characters, so the slot would look for another name: say so here rather
        // than close as if it were assigned.
        delete mNameTooLongPopup.data();
        mNameTooLongPopup = new cPopupMessage(
            mLayeredParent, tr("Device Name"),
            tr("\"%1\"\nis longer than %2 characters\nand cannot be assigned.").arg(mTargetName).arg(sIPStatus::kTextLength),
            POPUP_BUTTONS_OK, POPUP_ICON_WARNING, true, true, this);
        mNameTooLongPopup->setObjectName(objectName() + QStringLiteral("NameTooLongPopup"));
        mNameTooLongPopup->Display(UI_LAYER_13);
        return;
    }
    if (IsUnitAlreadyAssigned())
        return;
    if (mStatusManager != nullptr)
        mStatusManager->AssignUnitToSlot(mTargetIPControllerManagerType, mTargetSlot, mTargetName);
    Close();
}

void cIPCtlrAvailableUnitsForm::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Source == nullptr || Source != mAlreadyAssignedPopup || Result != POPUP_RESULT_POSITIVE)
        return;
    if (cIPCtlrStatusManager* old = IPCtlrPopupParts::StatusManagerOf(mAssignedOnKorvo))
        old->AssignUnitToSlot(mAssignedType, mAssignedSlot, QString());
    if (mStatusManager != nullptr)
        mStatusManager->AssignUnitToSlot(mTargetIPControllerManagerType, mTargetSlot, mTargetName);
    Close();
}

#include "moc_IPCtlrAvailableUnitsForm.cpp"
