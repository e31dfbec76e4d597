#include "TouchScreen/Forms/Setup/IPController/IPCtlrUnitNameForm.h"

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrSettingsClients.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrStatusManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/Keyboard/KeyCharSets.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrPopupParts.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

bool NameInUseOnEitherSide(const QString& name)
{
    // The rack side first, though the form serves only one side: a unit name is unique system wide.
    for (const bool rackSide : {true, false})
        if (cIPCtlrStatusManager* manager = IPCtlrPopupParts::StatusManagerOf(rackSide))
            if (manager->IsIPControllerNameCurrentlyInUse(name))
                return true;
    return false;
}

} // namespace

cIPCtlrUnitNameForm::cIPCtlrUnitNameForm(cFormBase* parentForm, cIPCtlrUnitNameNetObject* client, QWidget* parent)
    : cSquishableWidget(false, false, false, parent)
    , mParentForm(parentForm)
    , mClient(client)
{
    setObjectName(QStringLiteral("IPCtlrUnitNameForm"));
    mKeyboardRect = cQRVScreenScaling::GetScaledGeometry(28, 155, 734, 327);
    CreateUI();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    mKeyboard = new cKeyboardForm(QString(), IPCtlrPopupParts::KeyboardButtons(), CHAR_SET_UNIT_NAME, kMaximumNameLength, this);
    mKeyboard->setObjectName(QStringLiteral("IPCtlrUnitNameKeyboard"));
    mKeyboard->SetTitleText(QString());
    mKeyboard->hide();
    CreatePopups();
    ConnectSignals();
    UpdateFormDirtyState();
}

cIPCtlrUnitNameForm::~cIPCtlrUnitNameForm()
{
    // The popups live on the parent form and would outlive this one.
    for (QPointer<cPopupMessage>* popup : {&mBlankNamePopup, &mUnsavedChangesPopup, &mNotUniquePopup})
        delete popup->data();
    if (mKeyboard->IsOpen())
        mKeyboard->Close();
    delete mKeyboard;
}

void cIPCtlrUnitNameForm::CreateUI()
{
    resize(300, 201);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(7, 7, 286, 191);
    mMainPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mMainPanel->SetFont(cTouchScreenFontManager::Instance()->TitleText(), false);
    mMainPanel->SetTitle(tr("Unit Name"), IPCtlrPopupParts::TitleHeight(), Qt::Horizontal, Qt::AlignHCenter);

    const sFontStyle editStyle = IPCtlrPopupParts::TextEditFont();
    mUnitNameEdit = new cSwitchWidget(mMainPanel);
    mUnitNameEdit->setObjectName(QStringLiteral("mUnitNameEdit"));
    mUnitNameEdit->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"));
    mUnitNameEdit->SetMomentary(false);
    mUnitNameEdit->SetNumberOfStates(1);
    mUnitNameEdit->SetFonts(editStyle, editStyle, editStyle);
    mUnitNameEdit->setGeometry(40, 60, 200, 30);

    const auto button = [&](const char* name, const QRect& geometry, const char* style, const char* label) {
        auto* created = new cSwitchWidget(mMainPanel);
        created->setObjectName(QLatin1String(name));
        SetSwitchStyleAndFonts(created, QLatin1String(style));
        created->SetLabelText(IPCtlrPopupParts::ButtonLabel(label));
        created->setGeometry(geometry);
        created->setFixedHeight(30);
        return created;
    };
    mApplySwitch = button("mApplySwitch", QRect(20, 140, 100, 30), "MOMENTARY_GREEN", "Apply");
    mCancelSwitch = button("mCancelSwitch", QRect(160, 140, 100, 30), "MOMENTARY_RED", "Cancel");
    mCloseButton = button("mCloseButton", QRect(225, 1, 60, 30), "MOMENTARY_RED", "Close");
}

void cIPCtlrUnitNameForm::CreatePopups()
{
    mBlankNamePopup = new cPopupMessage(mParentForm, tr("Unit Name"), tr("Unit Name cannot be blank."),
                                        POPUP_BUTTONS_OK, POPUP_ICON_WARNING, true, true, this);
    mBlankNamePopup->setObjectName(objectName() + QStringLiteral("BlankNamePopup"));
    mUnsavedChangesPopup = IPCtlrPopupParts::MakeUnsavedChangesPopup(mParentForm, this, objectName());
}

void cIPCtlrUnitNameForm::ConnectSignals()
{
    if (mClient != nullptr)
        connect(mClient.data(), &cIPCtlrUnitNameNetObject::UnitNameChanged, this,
                &cIPCtlrUnitNameForm::UpdateUnitNameSlot);
    connect(mUnitNameEdit, &cSwitchWidget::Released, this, &cIPCtlrUnitNameForm::UnitNamePressed);
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cIPCtlrUnitNameForm::UnitNameKeyboardResult);
    connect(mApplySwitch, &cSwitchWidget::Released, this, &cIPCtlrUnitNameForm::ApplyPressed);
    connect(mCancelSwitch, &cSwitchWidget::Released, this, &cIPCtlrUnitNameForm::CancelPressed);
    connect(mCloseButton, &cSwitchWidget::Released, this, &cIPCtlrUnitNameForm::ClosePressed);
}

QString cIPCtlrUnitNameForm::CurrentName() const
{
    return mCurrentName;
}

QString cIPCtlrUnitNameForm::GetEditedName() const
{
    return mUnitNameEdit->GetLabelText();
}

bool cIPCtlrUnitNameForm::IsDirty() const
{
    return GetEditedName() != CurrentName();
}

void cIPCtlrUnitNameForm::SetUnitName(const QString& name)
{
    mUnitNameEdit->SetLabelText(name);
}

void cIPCtlrUnitNameForm::UpdateFormDirtyState()
{
    const bool dirty = IsDirty();
    mApplySwitch->setEnabled(dirty);
    mCancelSwitch->setEnabled(dirty);
}

void cIPCtlrUnitNameForm::SelectedManagerSlotChanged(eIPControllerManagerType IPControllerManagerType, UBYTE Slot)
{
    if (mClient != nullptr)
        mClient->SetSelectedDevice(IPControllerManagerType, Slot);
}

void cIPCtlrUnitNameForm::UpdateUnitNameSlot(QString UnitName)
{
    mCurrentName = UnitName;
    SetUnitName(UnitName);
    UpdateFormDirtyState();
}

void cIPCtlrUnitNameForm::Display()
{
    if (mParentForm == nullptr || mDisplayed)
        return;
    const double scale = cScreenScaling::GetScalingFactor();
    const int left = int(scale * 790 / 2 - width() / 2);
    const int top = int(scale * 600 / 2 - height() / 2);
    mDisplayRect = QRect(left, top, width(), height());
    mParentForm->AddToLocalLayer(this, mDisplayRect, UI_LAYER_2, true);
    mDisplayed = true;
}

void cIPCtlrUnitNameForm::CloseForm()
{
    if (mKeyboard->IsOpen())
        mKeyboard->Close();
    if (mParentForm != nullptr && mDisplayed)
        mParentForm->RemoveFromLocalLayer(this);
    mDisplayed = false;
    hide();
}

void cIPCtlrUnitNameForm::UnitNamePressed()
{
    if (mParentForm == nullptr || mKeyboard->IsOpen())
        return;
    mKeyboard->SetText(GetEditedName());
    mKeyboard->Open(mKeyboardRect, mParentForm, false);
    mKeyboard->SelectText();
}

void cIPCtlrUnitNameForm::UnitNameKeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mKeyboard)
        return;
    if (Result == POPUP_RESULT_NEGATIVE || Result == POPUP_RESULT_NO_ACTION) {
        mKeyboard->Close();
        return;
    }
    if (Result != POPUP_RESULT_POSITIVE)
        return;
    const QString text = mKeyboard->GetText();
    if (text.isEmpty()) {
        // The keyboard stays open for another try.
        if (mBlankNamePopup != nullptr && !mBlankNamePopup->IsDisplaying())
            mBlankNamePopup->Display(UI_LAYER_13);
        return;
    }
    SetUnitName(text);
    UpdateFormDirtyState();
    mKeyboard->Close();
}

void cIPCtlrUnitNameForm::CancelPressed()
{
    SetUnitName(CurrentName());
    UpdateFormDirtyState();
}

void cIPCtlrUnitNameForm::ApplyPressed()
{
    const QString name = GetEditedName();
    if (NameInUseOnEitherSide(name)) {
        delete mNotUniquePopup.data();
        mNotUniquePopup = new cPopupMessage(mParentForm, tr("Unit Name not unique"),
                                            tr("Unit Name\n%1\n is already in use").arg(name), POPUP_BUTTONS_OK,
                                            POPUP_ICON_ERROR, true, true, this);
        mNotUniquePopup->setObjectName(objectName() + QStringLiteral("NotUniquePopup"));
        mNotUniquePopup->Display(UI_LAYER_13);
        SetUnitName(CurrentName());
        mKeyboard->SetText(CurrentName());
        UpdateFormDirtyState();
        return;
    }
    // A name sent becomes the current one at once, so the form reopens clean before the unit's
    // answer arrives; a name the client could not send leaves the last one.
    if (mClient != nullptr && mClient->SetUnitName(name))
        mCurrentName = name;
    UpdateFormDirtyState();
    CloseForm();
}

void cIPCtlrUnitNameForm::ClosePressed()
{
    if (IsDirty()) {
        if (mUnsavedChangesPopup != nullptr && !mUnsavedChangesPopup->IsDisplaying())
            mUnsavedChangesPopup->Display(UI_LAYER_13);
        return;
    }
    CloseForm();
}

void cIPCtlrUnitNameForm::ExternalCloseRequest(QPoint Pos)
{
    if (mDisplayRect.contains(Pos))
        return;
    ClosePressed();
}

void cIPCtlrUnitNameForm::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Source == nullptr || Source != mUnsavedChangesPopup)
        return;
    switch (Result) {
    case POPUP_RESULT_NEGATIVE:
        SetUnitName(CurrentName());
        UpdateFormDirtyState();
        CloseForm();
        break;
    case POPUP_RESULT_POSITIVE:
        ApplyPressed();
        break;
    default:
        break;
    }
}

#include "moc_IPCtlrUnitNameForm.cpp"
