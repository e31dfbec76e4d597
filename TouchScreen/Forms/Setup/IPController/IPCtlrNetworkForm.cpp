#include "TouchScreen/Forms/Setup/IPController/IPCtlrNetworkForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrFormTexts.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrSettingsClients.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/ScreenTextStyles.h"
#include "TouchScreen/Forms/Setup/Config/NetworkAddressEditor.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr int kAreaWidth = 790;
constexpr int kAreaHeight = 600;
constexpr int kPopupButtonWidth = 80;

using IPCtlrForms::ButtonLabel;

// A popup's buttons at the width this form's questions use.
struct sPopupButtons
{
    sButtonDetail mButtons[4];

    explicit sPopupButtons(std::initializer_list<sButtonDetail> buttons)
    {
        int i = 0;
        for (const sButtonDetail& button : buttons) {
            mButtons[i] = button;
            mButtons[i].Width = kPopupButtonWidth;
            ++i;
        }
        for (; i < 4; ++i)
            mButtons[i] = BUTTON_END_MARKER;
    }
};

} // namespace

// The form's controls, at the 1024 x 768 design size.
struct Ui_cIPCtlrNetworkForm
{
    cStyledPanel* mMainPanel = nullptr;
    cSwitchWidget* mDHCPButton = nullptr;
    cSwitchWidget* mIPAddressEdit = nullptr;
    cSwitchWidget* mSubnetMaskEdit = nullptr;
    cSwitchWidget* mGatewayEdit = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cSwitchWidget* mCloseButton = nullptr;

    void setupUi(QWidget* form)
    {
        form->resize(364, 334);
        const sFontStyle labelStyle = ScreenTextStyles::Value();
        const sFontStyle& titleStyle = cTouchScreenFontManager::Instance()->TitleText();
        const int titleHeight = std::min(cQRVScreenScaling::GetScaledGeometry(0, 0, 32, 32).height(), 255);
        mMainPanel = new cStyledPanel(form);
        mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
        mMainPanel->setGeometry(7, 7, 351, 321);
        mMainPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
        mMainPanel->SetFont(titleStyle, false);
        mMainPanel->SetTitle(cIPCtlrNetworkForm::tr("Network Settings"), UBYTE(titleHeight), Qt::Horizontal,
                             Qt::AlignHCenter);

        auto label = [&](const char* name, int y, const QString& text) {
            auto* created = new cTextDisplay(text, labelStyle, mMainPanel);
            created->setObjectName(QString::fromLatin1(name));
            created->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
            created->SetTextWrapMode(Qt::TextSingleLine);
            // Right-aligned up to x 150 from x 30; a label our font draws wider than that (as
            // "DHCP Enabled") starts further left so that it shows whole.
            const int width = std::max(120, created->sizeHint().width());
            created->setGeometry(150 - width, y, width, 30);
        };
        auto button = [&](const char* name, const QRect& geometry, const char* style, const QString& text) {
            auto* created = new cSwitchWidget(mMainPanel);
            created->setObjectName(QString::fromLatin1(name));
            SetSwitchStyleAndFonts(created, QString::fromLatin1(style));
            created->SetLabelText(text);
            created->setGeometry(geometry);
            return created;
        };
        auto edit = [&](const char* name, int y) {
            auto* created = new cSwitchWidget(mMainPanel);
            created->setObjectName(QString::fromLatin1(name));
            created->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"));
            created->SetMomentary(false);
            created->SetNumberOfStates(1);
            created->SetFonts(labelStyle, labelStyle, labelStyle);
            created->setGeometry(170, y, 150, 30);
            return created;
        };

        label("mDHCPLabel", 50, cIPCtlrNetworkForm::tr("DHCP Enabled"));
        mDHCPButton = button("mDHCPButton", QRect(170, 50, 50, 30), "LATCHING_GREY_GREEN", ButtonLabel("OFF"));
        mDHCPButton->SetLabelText(ButtonLabel("OFF"), ButtonLabel("ON"));
        label("mIPAddressLabel", 100, cIPCtlrNetworkForm::tr("IP Address"));
        mIPAddressEdit = edit("mIPAddressEdit", 100);
        label("mSubnetMaskLabel", 150, cIPCtlrNetworkForm::tr("Subnet Mask"));
        mSubnetMaskEdit = edit("mSubnetMaskEdit", 150);
        label("mGatewayLabel", 200, cIPCtlrNetworkForm::tr("Gateway"));
        mGatewayEdit = edit("mGatewayEdit", 200);
        mApplyButton = button("mApplyButton", QRect(50, 270, 100, 30), "MOMENTARY_GREEN", ButtonLabel("Apply"));
        mCancelButton = button("mCancelButton", QRect(170, 270, 100, 30), "MOMENTARY_RED", ButtonLabel("Cancel"));
        mCloseButton = button("mCloseButton", QRect(289, 1, 60, 30), "MOMENTARY_RED", ButtonLabel("Close"));
    }
};

cIPCtlrNetworkForm::cIPCtlrNetworkForm(cFormBase* parentForm, cIPCtlrUINetworkSettingsManager* manager,
                                       QWidget* parent)
    : cFormBase(cControlData(), parent)
    , mParentForm(parentForm)
    , mManager(manager)
    , mUi(std::make_unique<Ui_cIPCtlrNetworkForm>())
{
    setObjectName(QStringLiteral("IPCtlrNetworkForm"));
    CreateUI();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();

    mAddressEditor = std::make_unique<cNetworkAddressEditor>(
        parentForm, AddressControls(), cQRVScreenScaling::GetScaledGeometry(245, 188, 300, 260),
        QStringLiteral("IPCtlrHostAddressKeyboard"), this);

    connect(mAddressEditor.get(), &cNetworkAddressEditor::Edited, this, &cIPCtlrNetworkForm::UpdateDirty);
    connect(mIPAddressEdit, &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::IPAdressPressed);
    connect(mSubnetMaskEdit, &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::SubnetMaskPressed);
    connect(mGatewayEdit, &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::GatewayPressed);
    connect(mDHCPButton, &cSwitchWidget::StateChangedSignal, this, &cIPCtlrNetworkForm::DHCPStateChanged);
    connect(mAddressEditor->Keyboard(), &cIPKeyboardForm::KeyboardResult, this, &cIPCtlrNetworkForm::HostAddressKeyboardResult);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::CancelPressed);
    connect(mCloseButton, &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::ClosePressed);
    if (mManager != nullptr) {
        // The manager reports from the syscall thread: the automatic connection queues it.
        connect(mManager.data(), &cIPCtlrUINetworkSettingsManager::UpdateNetworkSettings, this,
                &cIPCtlrNetworkForm::UpdateNetworkSettingsSlot);
    }
    ShowStored();
    hide();
}

cIPCtlrNetworkForm::~cIPCtlrNetworkForm()
{
    // The popups are the parent form's children and would outlive this form.
    for (QPointer<cPopupMessage>* popup :
         {&mApplyPopup, &mDHCPPopup, &mUnsavedPopup, &mInvalidAddressPopup})
        delete popup->data();
    mAddressEditor.reset();
    if (mParentForm != nullptr && mDisplayed)
        mParentForm->RemoveFromLocalLayer(this);
}

void cIPCtlrNetworkForm::CreateUI()
{
    mUi->setupUi(this);
    mMainPanel = mUi->mMainPanel;
    mDHCPButton = mUi->mDHCPButton;
    mIPAddressEdit = mUi->mIPAddressEdit;
    mSubnetMaskEdit = mUi->mSubnetMaskEdit;
    mGatewayEdit = mUi->mGatewayEdit;
    mApplyButton = mUi->mApplyButton;
    mCancelButton = mUi->mCancelButton;
    mCloseButton = mUi->mCloseButton;
}

void cIPCtlrNetworkForm::CreatePopups()
{
    const sPopupButtons yesNo{BUTTON_YES, BUTTON_NO};
    const QString reconnect = tr("This will update the selected device's network settings.\n"
                                 "It will reconnect automatically when finished.\n\nContinue?");
    mApplyPopup = new cPopupMessage(mParentForm, QCoreApplication::translate("cUICommonTr", "Apply Changes?"),
                                    reconnect, yesNo.mButtons, POPUP_ICON_INFORMATION, true, true, this);
    mApplyPopup->setObjectName(objectName() + QStringLiteral("ApplyChangesPopup"));
    mDHCPPopup = new cPopupMessage(mParentForm, tr("Enable DHCP?"),
                                   tr("Ensure your DHCP router or access point is connected.\n") + reconnect,
                                   yesNo.mButtons, POPUP_ICON_INFORMATION, true, true, this);
    mDHCPPopup->setObjectName(objectName() + QStringLiteral("EnableDHCPPopup"));
    sButtonDetail cancel = BUTTON_CANCEL;
    cancel.Style = QStringLiteral("MOMENTARY_DEFAULT");
    const sPopupButtons unsaved{BUTTON_APPLY, BUTTON_DISCARD, cancel};
    mUnsavedPopup = new cPopupMessage(mParentForm, tr("Unsaved Changes"),
                                      tr("Apply/Discard alterations or press Cancel to return."), unsaved.mButtons,
                                      POPUP_ICON_WARNING, true, true, this);
    mUnsavedPopup->setObjectName(objectName() + QStringLiteral("UnsavedChangesPopup"));
}

void cIPCtlrNetworkForm::Display()
{
    if (mParentForm == nullptr || mDisplayed)
        return;
    const int x = int(kAreaWidth * cScreenScaling::GetScalingFactor()) / 2 - width() / 2;
    const int y = int(kAreaHeight * cScreenScaling::GetScalingFactor()) / 2 - height() / 2;
    mDisplayRect = QRect(x, y, width(), height());
    mParentForm->AddToLocalLayer(this, mDisplayRect, UI_LAYER_2, true);
    mDisplayed = true;
}

void cIPCtlrNetworkForm::Hide()
{
    mAddressEditor->CloseKeyboard();
    if (!mDisplayed)
        return;
    mDisplayed = false;
    mParentForm->RemoveFromLocalLayer(this);
    hide();
}

sNetworkAddressControls cIPCtlrNetworkForm::AddressControls() const
{
    return {mDHCPButton, mIPAddressEdit, mSubnetMaskEdit, mGatewayEdit};
}

cIPKeyboardForm* cIPCtlrNetworkForm::HostAddressKeyboard() const
{
    return mAddressEditor->Keyboard();
}

bool cIPCtlrNetworkForm::IsHostAddressKeyboardOpen() const
{
    return mAddressEditor->IsKeyboardOpen();
}

bool cIPCtlrNetworkForm::IsFormDirty() const
{
    if (mManager == nullptr)
        return false;
    const sNetworkAddresses stored{mManager->GetDHCPEnabled(), mManager->GetIPAddress(), mManager->GetSubnetMask(),
                                   mManager->GetGateway()};
    return AddressControls().Shown() != stored;
}

void cIPCtlrNetworkForm::ShowStored()
{
    if (mManager != nullptr)
        AddressControls().Show({mManager->GetDHCPEnabled(), mManager->GetIPAddress(), mManager->GetSubnetMask(),
                                mManager->GetGateway()});
    AddressControls().UpdateAddressEnabled();
    UpdateDirty();
}

cPopupMessage* cIPCtlrNetworkForm::DisplayedPopup() const
{
    for (const QPointer<cPopupMessage>* popup :
         {&mApplyPopup, &mDHCPPopup, &mUnsavedPopup, &mInvalidAddressPopup})
        if (*popup != nullptr && (*popup)->IsDisplaying())
            return *popup;
    return nullptr;
}

void cIPCtlrNetworkForm::ShowPopup(cPopupMessage* popup)
{
    if (popup != nullptr && !popup->IsDisplaying())
        popup->Display(UI_LAYER_13);
}

void cIPCtlrNetworkForm::SelectedManagerSlotChanged(eIPControllerManagerType type, UBYTE slot)
{
    if (mManager != nullptr)
        mManager->SetSelectedDevice(type, slot);
}

void cIPCtlrNetworkForm::UpdateNetworkSettingsSlot(bool DHCPEnabled, QString IPAddress, QString SubnetMask,
                                                   QString Gateway)
{
    AddressControls().Show({DHCPEnabled, IPAddress, SubnetMask, Gateway});
    UpdateDirty();
}

void cIPCtlrNetworkForm::UpdateDirty()
{
    const bool dirty = IsFormDirty();
    mApplyButton->setEnabled(dirty);
    mCancelButton->setEnabled(dirty);
}

void cIPCtlrNetworkForm::AskToApply()
{
    if (mManager == nullptr)
        return;
    // Addresses that are not dotted IPv4, or a zero, broadcast or non-contiguous mask, would leave
    // the unit unreachable once it takes them: they are refused here and never sent.
    const QString problem = AddressControls().Problem();
    if (!problem.isEmpty()) {
        delete mInvalidAddressPopup.data();
        mInvalidAddressPopup = new cPopupMessage(mParentForm, tr("Invalid Network Settings"), problem,
                                                 POPUP_BUTTONS_OK, POPUP_ICON_WARNING, true, true, this);
        mInvalidAddressPopup->setObjectName(objectName() + QStringLiteral("InvalidNetworkSettingsPopup"));
        ShowPopup(mInvalidAddressPopup);
        return;
    }
    ShowPopup(mDHCPButton->GetIsOn() && !mManager->GetDHCPEnabled() ? mDHCPPopup : mApplyPopup);
}

void cIPCtlrNetworkForm::ApplyPressed()
{
    AskToApply();
}

void cIPCtlrNetworkForm::Apply()
{
    if (mManager == nullptr)
        return;
    DebugDiagnosticTrace(TRACE_HERE, "Network Settings Changed");
    mManager->SetNetworkSettings(mDHCPButton->GetIsOn(), mIPAddressEdit->GetLabelText(),
                                 mSubnetMaskEdit->GetLabelText(), mGatewayEdit->GetLabelText());
    UpdateDirty();
}

void cIPCtlrNetworkForm::CancelPressed()
{
    ShowStored();
}

void cIPCtlrNetworkForm::CloseRule()
{
    if (IsFormDirty())
        ShowPopup(mUnsavedPopup);
    else
        Hide();
}

void cIPCtlrNetworkForm::ClosePressed()
{
    CloseRule();
}

void cIPCtlrNetworkForm::ExternalCloseRequest(QPoint point)
{
    if (mDisplayRect.contains(point) || DisplayedPopup() != nullptr || mAddressEditor->IsKeyboardOpen())
        return;
    CloseRule();
}

void cIPCtlrNetworkForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source == nullptr)
        return;
    if (source == mApplyPopup || source == mDHCPPopup) {
        if (result != POPUP_RESULT_POSITIVE)
            return;
        Apply();
        Hide();
        return;
    }
    if (source != mUnsavedPopup)
        return;
    switch (result) {
    case POPUP_RESULT_POSITIVE:
        // The change still needs its own confirmation.
        AskToApply();
        break;
    case POPUP_RESULT_NEGATIVE:
        CancelPressed();
        Hide();
        break;
    default:
        break;
    }
}

void cIPCtlrNetworkForm::IPAdressPressed()
{
    mAddressEditor->OpenKeyboard(mIPAddressEdit);
}

void cIPCtlrNetworkForm::SubnetMaskPressed()
{
    mAddressEditor->OpenKeyboard(mSubnetMaskEdit);
}

void cIPCtlrNetworkForm::GatewayPressed()
{
    mAddressEditor->OpenKeyboard(mGatewayEdit);
}

void cIPCtlrNetworkForm::DHCPStateChanged()
{
    mAddressEditor->DHCPChanged();
}

void cIPCtlrNetworkForm::HostAddressKeyboardResult(cIPKeyboardForm* Source, eMessageResult Result)
{
    mAddressEditor->KeyboardResult(Source, Result);
}

#include "moc_IPCtlrNetworkForm.cpp"
