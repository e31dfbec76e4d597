#include "TouchScreen/Forms/Setup/Config/NetworkForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/NetworkConnectionCounter.h"
#include "QRVCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/ScreenTextStyles.h"

#include <QCoreApplication>
#include <QHostAddress>

#include <algorithm>

namespace {

constexpr int kMaximumUnitNameLength = 16;
// Styles hold pointers to their colours.
const QColor kLabelColour(209, 211, 212);

// "Number of connections:" fits its 190 pixels on one line only below 12 points.
sFontStyle NetworkLabelStyle()
{
    return sFontStyle(&cFontManager::Instance()->mArial11, &kLabelColour);
}

QString NetworkButtonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

const sButtonDetail* NetworkKeyboardButtons()
{
    // Made on first use: the common buttons are themselves made at start-up, in another unit.
    static const sButtonDetail buttons[3] = {BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_END_MARKER};
    return buttons;
}

// The places of the controls in the full and the compact layout, in design pixels.
struct sLayout
{
    QRect mNetworkPanel, mReset, mDHCPLabel, mDHCP, mIPLabel, mIP, mMaskLabel, mMask, mGatewayLabel, mGateway,
        mApply, mCancel, mUnitNamePanel, mUnitName, mConnectionsPanel, mCountLabel, mCount;
};

const sLayout kFull{{7, 7, 416, 488},     {165, 60, 101, 30},  {80, 130, 120, 30}, {220, 130, 45, 30},
                    {80, 190, 120, 30},   {220, 190, 150, 30}, {80, 250, 120, 30}, {220, 250, 150, 30},
                    {80, 310, 120, 30},   {220, 310, 150, 30}, {101, 386, 100, 30}, {217, 386, 100, 30},
                    {429, 7, 334, 224},   {81, 105, 170, 30},  {429, 237, 334, 258}, {40, 120, 190, 30},
                    {254, 120, 40, 30}};
const sLayout kCompact{{7, 7, 416, 310},    {165, 40, 101, 30},  {80, 90, 120, 30},  {220, 90, 45, 30},
                       {80, 130, 120, 30},  {220, 130, 150, 30}, {80, 170, 120, 30}, {220, 170, 150, 30},
                       {80, 210, 120, 30},  {220, 210, 150, 30}, {101, 260, 100, 30}, {217, 260, 100, 30},
                       {429, 7, 334, 135},  {81, 62, 170, 30},   {429, 148, 334, 169}, {40, 79, 190, 30},
                       {254, 79, 40, 30}};

bool IsUnitNameCharacter(QChar c)
{
    if (c.unicode() > 0x7F)
        return false;
    const char latin = c.toLatin1();
    return (latin >= 'A' && latin <= 'Z') || (latin >= 'a' && latin <= 'z') || (latin >= '0' && latin <= '9') ||
           QByteArrayLiteral(" -_=+[]{}").contains(latin);
}

} // namespace

cNetworkForm::cNetworkForm(cFormBase* parentForm, cNetworkConnectionCounter* counter,
                           cUINetworkSettingsManager* manager, bool showReset, bool compact)
    : cSquishableWidget(false, false, false, parentForm)
    , mParentForm(parentForm)
    , mCounter(counter)
    , mManager(manager)
    , mShowReset(showReset)
{
    mNameKeyboardRect = cQRVScreenScaling::GetScaledGeometry(28, 155, 734, 327);
    const QRect addressKeyboardRect = cQRVScreenScaling::GetScaledGeometry(245, 188, 302, 262);
    CreateUI(compact);
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    mNameKeyboard = new cKeyboardForm(QString(), NetworkKeyboardButtons(), CHAR_SET_UNIT_NAME, kMaximumUnitNameLength, this);
    mNameKeyboard->setObjectName(QStringLiteral("UnitNameKeyboard"));
    mNameKeyboard->hide();
    mAddressEditor = std::make_unique<cNetworkAddressEditor>(parentForm, AddressControls(), addressKeyboardRect,
                                                             QStringLiteral("HostAddressKeyboard"), this);
    CreatePopups();

    setObjectName(QStringLiteral("NetworkForm"));
    connect(mUnitNameEdit, &cSwitchWidget::Released, this, &cNetworkForm::UnitNamePressed);
    connect(mAddressEditor.get(), &cNetworkAddressEditor::Edited, this, &cNetworkForm::UpdateDirty);
    connect(mIPAddressEdit, &cSwitchWidget::Released, this, &cNetworkForm::IPAdressPressed);
    connect(mSubnetMaskEdit, &cSwitchWidget::Released, this, &cNetworkForm::SubnetMaskPressed);
    connect(mGatewayEdit, &cSwitchWidget::Released, this, &cNetworkForm::GatewayPressed);
    connect(mDHCPButton, &cSwitchWidget::StateChangedSignal, this, &cNetworkForm::DHCPStateChanged);
    connect(mAddressEditor->Keyboard(), &cIPKeyboardForm::KeyboardResult, this, &cNetworkForm::HostAddressKeyboardResult);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cNetworkForm::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cNetworkForm::CancelPressed);
    connect(mResetButton, &cSwitchWidget::Released, this, &cNetworkForm::ResetButtonPressed);
    connect(mNameKeyboard, &cKeyboardForm::KeyboardResult, this, &cNetworkForm::UnitNameKeyboardResult);
    if (mCounter != nullptr)
        connect(mCounter.data(), &cNetworkConnectionCounter::NumberOfConnectionsChanged, this,
                &cNetworkForm::NumberOfConnectionsChanged);
    UpdateAddressEnabled();
    UpdateDirty();
}

cNetworkForm::~cNetworkForm()
{
    // The popups are the holder's children and would outlive the form.
    for (QPointer<cPopupMessage>* popup :
         {&mApplyPopup, &mDHCPPopup, &mBlankNamePopup, &mInvalidNamePopup, &mInvalidAddressPopup})
        delete popup->data();
    if (mParentForm != nullptr && mNameKeyboard->IsOpen())
        mNameKeyboard->Close();
    // A keyboard the layer has had need not be this form's child any more.
    delete mNameKeyboard;
    mAddressEditor.reset();
}

void cNetworkForm::CreateUI(bool compact)
{
    const sLayout& at = compact ? kCompact : kFull;
    resize(790, compact ? 324 : 511);
    const sFontStyle labelStyle = ScreenTextStyles::Value();
    const sFontStyle& titleStyle = cTouchScreenFontManager::Instance()->TitleText();
    const int titleHeight = std::min(cQRVScreenScaling::GetScaledGeometry(0, 0, 32, 32).height(), 255);
    auto panel = [&](const char* name, const QRect& geometry, const QString& title) {
        auto* created = new cStyledPanel(this);
        created->setObjectName(QString::fromLatin1(name));
        created->setGeometry(geometry);
        created->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
        created->SetFont(titleStyle, false);
        created->SetTitle(title, UBYTE(titleHeight), Qt::Horizontal, Qt::AlignHCenter);
        return created;
    };
    auto label = [&](const char* name, const QRect& geometry, const QString& text, Qt::Alignment alignment,
                     QWidget* parent) {
        auto* created = new cTextDisplay(text, NetworkLabelStyle(), parent);
        created->setObjectName(QString::fromLatin1(name));
        created->SetAlignment(alignment | Qt::AlignVCenter);
        created->SetTextWrapMode(Qt::TextSingleLine);
        created->setGeometry(geometry);
        return created;
    };
    auto button = [&](const char* name, const QRect& geometry, const char* style, QWidget* parent) {
        auto* created = new cSwitchWidget(parent);
        created->setObjectName(QString::fromLatin1(name));
        SetSwitchStyleAndFonts(created, QString::fromLatin1(style));
        created->setGeometry(geometry);
        return created;
    };
    auto edit = [&](const char* name, const QRect& geometry, const QString& text, QWidget* parent) {
        auto* created = new cSwitchWidget(parent);
        created->setObjectName(QString::fromLatin1(name));
        created->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"));
        created->SetMomentary(false);
        created->SetNumberOfStates(1);
        created->SetFonts(labelStyle, labelStyle, labelStyle);
        created->SetLabelText(text);
        created->setGeometry(geometry);
        return created;
    };

    const bool haveManager = mManager != nullptr;
    mNetworkPanel = panel("mNetworkPanel", at.mNetworkPanel, tr("IP Settings"));
    mResetButton = button("mResetButton", at.mReset, "MOMENTARY_RED", mNetworkPanel);
    mResetButton->SetLabelText(NetworkButtonLabel("Reset"));
    mResetButton->setVisible(mShowReset);
    label("mDDHCPLabel", at.mDHCPLabel, tr("DHCP Enabled"), Qt::AlignRight, mNetworkPanel);
    mDHCPButton = button("mDHCPButton", at.mDHCP, "LATCHING_GREY_GREEN", mNetworkPanel);
    mDHCPButton->SetLabelText(NetworkButtonLabel("OFF"), NetworkButtonLabel("ON"));
    mDHCPButton->SetState(haveManager && mManager->GetDHCPEnabled() ? 1 : 0);
    label("mIPAddressLabel", at.mIPLabel, tr("IP Address"), Qt::AlignRight, mNetworkPanel);
    mIPAddressEdit = edit("mIPAddressEdit", at.mIP, haveManager ? mManager->GetIPAddress() : QString(), mNetworkPanel);
    label("mSubnetMaskLabel", at.mMaskLabel, tr("Subnet Mask"), Qt::AlignRight, mNetworkPanel);
    mSubnetMaskEdit =
        edit("mSubnetMaskEdit", at.mMask, haveManager ? mManager->GetSubnetMask() : QString(), mNetworkPanel);
    label("mGatewayLabel", at.mGatewayLabel, tr("Gateway"), Qt::AlignRight, mNetworkPanel);
    mGatewayEdit = edit("mGatewayEdit", at.mGateway, haveManager ? mManager->GetGateway() : QString(), mNetworkPanel);
    mApplyButton = button("mApplyButton", at.mApply, "MOMENTARY_GREEN", mNetworkPanel);
    mApplyButton->SetLabelText(NetworkButtonLabel("Apply"));
    mCancelButton = button("mCancelButton", at.mCancel, "MOMENTARY_RED", mNetworkPanel);
    mCancelButton->SetLabelText(NetworkButtonLabel("Cancel"));

    mUnitNamePanel = panel("mUnitNamePanel", at.mUnitNamePanel, tr("Unit Name"));
    mUnitNameEdit =
        edit("mUnitNameEdit", at.mUnitName, haveManager ? mManager->GetUnitName() : QString(), mUnitNamePanel);

    mRemoteConnectionPanel = panel("mRemoteConnectionPanel", at.mConnectionsPanel, tr("Connections"));
    label("mConnectionCountLabel", at.mCountLabel, tr("Number of connections:"), Qt::AlignLeft,
          mRemoteConnectionPanel);
    mConnectionCountText =
        label("mConnectionCountText", at.mCount,
              QStringLiteral("%1").arg(mCounter != nullptr ? int(mCounter->GetNumberOfConnections()) : 0),
              Qt::AlignHCenter, mRemoteConnectionPanel);
}

void cNetworkForm::CreatePopups()
{
    mApplyPopup = new cPopupMessage(
        mParentForm, QCoreApplication::translate("cUICommonTr", "Apply Changes?"),
        tr("These changes will not come into effect\nuntil you reboot your units.\nContinue?"), POPUP_BUTTONS_YES_NO,
        POPUP_ICON_POWER, true, true);
    mDHCPPopup = new cPopupMessage(mParentForm, tr("Enable DHCP?"),
                                   tr("Ensure your DHCP router or access point is connected.\n"
                                      "Timeout will occur after 5 minutes.\n"
                                      "These changes will not come into effect\nuntil you reboot your units.\n"
                                      "Continue?"),
                                   POPUP_BUTTONS_YES_NO, POPUP_ICON_POWER, true, true);
    mBlankNamePopup = new cPopupMessage(mParentForm, tr("Unit Name"), tr("Unit Name cannot be blank."), POPUP_BUTTONS_OK,
                                        POPUP_ICON_WARNING, true, true);
    mBlankNamePopup->setObjectName(QStringLiteral("BlankUnitNamePopup"));
    mInvalidNamePopup = new cPopupMessage(mParentForm, tr("Unit Name"), tr("Invalid Unit Name."), POPUP_BUTTONS_OK,
                                          POPUP_ICON_WARNING, true, true);
    mInvalidNamePopup->setObjectName(QStringLiteral("InvalidUnitNamePopup"));
}

void cNetworkForm::SetUnitNameKeyboardLocation(QPoint location)
{
    mNameKeyboardRect.moveTopLeft(location);
}

void cNetworkForm::SetHostAddressKeyboardLocation(QPoint location)
{
    mAddressEditor->MoveKeyboard(location);
}

QRect cNetworkForm::HostAddressKeyboardRect() const
{
    return mAddressEditor->KeyboardRect();
}

cIPKeyboardForm* cNetworkForm::HostAddressKeyboard() const
{
    return mAddressEditor->Keyboard();
}

bool cNetworkForm::IsHostAddressKeyboardOpen() const
{
    return mAddressEditor->IsKeyboardOpen();
}

sNetworkAddressControls cNetworkForm::AddressControls() const
{
    return {mDHCPButton, mIPAddressEdit, mSubnetMaskEdit, mGatewayEdit};
}

sNetworkAddresses cNetworkForm::StoredAddresses() const
{
    return {mManager->GetDHCPEnabled(), mManager->GetIPAddress(), mManager->GetSubnetMask(), mManager->GetGateway()};
}

bool cNetworkForm::IsFormDirty() const
{
    return mManager != nullptr && AddressControls().Shown() != StoredAddresses();
}

bool cNetworkForm::IsValidUnitName(const QString& name)
{
    if (name.isEmpty() || name.size() > kMaximumUnitNameLength)
        return false;
    if (!std::all_of(name.begin(), name.end(), IsUnitNameCharacter))
        return false;
    // A name that reads as an address would be taken for one wherever the unit is looked up.
    QHostAddress address;
    return !address.setAddress(name);
}

QString cNetworkForm::AddressProblem() const
{
    return AddressControls().Problem();
}

cPopupMessage* cNetworkForm::DisplayedPopup() const
{
    for (const QPointer<cPopupMessage>* popup :
         {&mApplyPopup, &mDHCPPopup, &mBlankNamePopup, &mInvalidNamePopup, &mInvalidAddressPopup})
        if (*popup != nullptr && (*popup)->IsDisplaying())
            return *popup;
    return nullptr;
}

void cNetworkForm::ShowPopup(cPopupMessage* popup)
{
    if (popup != nullptr && !popup->IsDisplaying())
        popup->Display(UI_LAYER_13);
}

void cNetworkForm::UnitNamePressed()
{
    if (mParentForm == nullptr || mNameKeyboard->IsOpen())
        return;
    mNameKeyboard->SetText(mUnitNameEdit->GetLabelText());
    mNameKeyboard->Open(mNameKeyboardRect, mParentForm, false);
    mNameKeyboard->SelectText();
}

void cNetworkForm::UnitNameKeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mNameKeyboard)
        return;
    if (Result == POPUP_RESULT_NEGATIVE || Result == POPUP_RESULT_NO_ACTION) {
        mNameKeyboard->Close();
        return;
    }
    if (Result != POPUP_RESULT_POSITIVE)
        return;
    const QString name = mNameKeyboard->GetText();
    if (!IsValidUnitName(name)) {
        // The keyboard stays open with the text for another try.
        mNameKeyboard->SetText(name);
        ShowPopup(name.isEmpty() ? mBlankNamePopup : mInvalidNamePopup);
        return;
    }
    if (mManager != nullptr)
        mManager->SetUnitName(name);
    mUnitNameEdit->SetLabelText(name);
    mNameKeyboard->Close();
}

void cNetworkForm::UpdateAddressEnabled()
{
    AddressControls().UpdateAddressEnabled();
}

void cNetworkForm::UpdateDirty()
{
    const bool dirty = IsFormDirty();
    mApplyButton->setEnabled(dirty);
    mCancelButton->setEnabled(dirty);
}

void cNetworkForm::ApplyPressed()
{
    if (mManager == nullptr)
        return;
    // Addresses that are not dotted IPv4, or a zero, broadcast or non-contiguous mask, would leave
    // the unit unreachable after its reboot: they are refused here and never sent.
    const QString problem = AddressProblem();
    if (!problem.isEmpty()) {
        delete mInvalidAddressPopup.data();
        mInvalidAddressPopup = new cPopupMessage(mParentForm, tr("Invalid Network Settings"), problem, POPUP_BUTTONS_OK,
                                                 POPUP_ICON_WARNING, true, true);
        mInvalidAddressPopup->setObjectName(QStringLiteral("InvalidNetworkSettingsPopup"));
        ShowPopup(mInvalidAddressPopup);
        return;
    }
    ShowPopup(mDHCPButton->GetIsOn() && !mManager->GetDHCPEnabled() ? mDHCPPopup : mApplyPopup);
}

void cNetworkForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source == nullptr || (source != mApplyPopup && source != mDHCPPopup))
        return;
    if (result != POPUP_RESULT_POSITIVE || mManager == nullptr)
        return;
    DebugDiagnosticTrace(TRACE_HERE, "Network Settings Changed");
    mManager->SetNetworkSettings(mDHCPButton->GetIsOn(), mIPAddressEdit->GetLabelText(),
                                 mSubnetMaskEdit->GetLabelText(), mGatewayEdit->GetLabelText());
    UpdateDirty();
}

void cNetworkForm::CancelPressed()
{
    if (mManager == nullptr)
        return;
    AddressControls().Show(StoredAddresses());
    UpdateDirty();
}

void cNetworkForm::ResetButtonPressed()
{
    if (mManager == nullptr)
        return;
    mIPAddressEdit->SetLabelText(mManager->GetDefaultIPAddress());
    mSubnetMaskEdit->SetLabelText(mManager->GetDefaultSubnetMask());
    mGatewayEdit->SetLabelText(mManager->GetDefaultGateway());
    mDHCPButton->SetState(mManager->GetDefaultDHCPEnabled() ? 1 : 0);
    UpdateAddressEnabled();
    UpdateDirty();
}

void cNetworkForm::NumberOfConnectionsChanged(UBYTE NumberOfConnections)
{
    mConnectionCountText->SetText(QStringLiteral("%1").arg(int(NumberOfConnections)));
}

void cNetworkForm::IPAdressPressed()
{
    mAddressEditor->OpenKeyboard(mIPAddressEdit);
}

void cNetworkForm::SubnetMaskPressed()
{
    mAddressEditor->OpenKeyboard(mSubnetMaskEdit);
}

void cNetworkForm::GatewayPressed()
{
    mAddressEditor->OpenKeyboard(mGatewayEdit);
}

void cNetworkForm::DHCPStateChanged()
{
    mAddressEditor->DHCPChanged();
}

void cNetworkForm::HostAddressKeyboardResult(cIPKeyboardForm* Source, eMessageResult Result)
{
    mAddressEditor->KeyboardResult(Source, Result);
}

#include "moc_NetworkForm.cpp"
