#include "TouchScreen/Core/CustomRotaryPopup.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/RotaryAssignWidget.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QtGUIComponents/Widgets/XcbHelper.h"
#include "TouchScreen/Core/CustomRotaryPopupLayout.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>

namespace {

// The area of the form the popup is centred in, in unscaled pixels.
constexpr int kCentringWidth = 790;
constexpr int kCentringHeight = 560;

const QList<eChannelStripType> kSendDestinations = {CST_MONO_AUX,     CST_STEREO_AUX,  CST_MONO_FX_SEND,
                                                    CST_STEREO_FX_SEND, CST_MONO_MATRIX, CST_STEREO_MATRIX};

} // namespace

cCustomRotaryPopup::cCustomRotaryPopup(eCustomRotaryId rotary, cFormBase* form, const QString& name,
                                       QWidget* parent)
    : QWidget(parent)
    , cControlData(form != nullptr ? static_cast<const cControlData&>(*form) : cControlData())
    , mUi(std::make_unique<Ui::cCustomRotaryPopup>(GetControlFlags()))
    , mRotary(rotary)
    , mForm(form)
{
    mHelpTag = QStringLiteral("CustomRotaryPopup");
    setObjectName(name);
    CreateUI();
    CreateDrivers(name);
    ConnectSignalSlots();
}

cCustomRotaryPopup::~cCustomRotaryPopup()
{
    if (mShown && mForm != nullptr)
        mForm->RemoveFromLocalLayer(this);
}

void cCustomRotaryPopup::CreateUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const double scale = cScreenScaling::GetScalingFactor();
    mUi->setupUi(this);
    QMetaObject::connectSlotsByName(this);

    mChannelTypeSelector = new cListSelectionWidget(*this, mUi->mChannelTypeComponent);
    mChannelTypeSelector->setObjectName(QStringLiteral("mChannelTypeSelect"));
    mChannelTypeSelector->setGeometry(0, 20, 190, 35);
    mChannelTypeSelector->setFixedSize(190, 35);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mChannelTypeSelector->GetListbox());
    const sListboxFontStyles* listStyles = cTouchScreenFontManager::GetListboxStyles();
    mChannelTypeSelector->Init(mForm, mForm, fonts->White10(), listStyles->Selected, listStyles->Normal,
                               listStyles->Touched, listStyles->Inactive);
    mUi->mChannelTypeComponent->Init(mUi->mChannelTypeLabel, mChannelTypeSelector, 2, LABEL_ABOVE);

    mUi->mChannelPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mUi->mChannelPanel->SetFont(fonts->TitleText(), false);
    mUi->mChannelPanel->SetTitle(tr("Custom %1 Channel Setup").arg(int(mRotary) + 1), UBYTE(int(32 * scale)),
                                 Qt::Horizontal, Qt::AlignCenter);

    mUi->mChannelNumberEdit->Init(fonts->White10(), cValueWidgetBase::DISPLAY_STYLE_PLAIN);
    mUi->mChannelNumberEdit->setFixedSize(80, 40);
    mUi->mChannelNumberEdit->SetCurrentPos(0);
    mUi->mChannelNumberCompenent->Init(tr("Channel Number"), fonts->White10(), mUi->mChannelNumberEdit, 8,
                                       LABEL_ABOVE);

    SetSwitchStyleAndFonts(mUi->mApplyButton, QStringLiteral("MOMENTARY_GREEN"));
    mUi->mApplyButton->SetLabelText(tr("Apply", "Button label"));
    SetSwitchStyleAndFonts(mUi->mResetButton, QStringLiteral("MOMENTARY_RED"));
    mUi->mResetButton->SetLabelText(tr("Cancel", "Button label"));

    SetChannelTypes(kSendDestinations);

    mUi->mChannelTypeLabel->SetFontStyle(fonts->White10());
    mUi->mChannelTypeLabel->SetText(tr("Send Channel"));
    mUi->mChannelTypeLabel->SetAlignment(Qt::AlignHCenter);

    const int width = int(this->width() * scale);
    const int height = int(this->height() * scale);
    mPopupRect = QRect(int((kCentringWidth * scale - width) * 0.5), int((kCentringHeight * scale - height) * 0.5),
                       width, height);

    mRotaryAssignWidget = new cRotaryAssignWidget(QSize(100, 60), mUi->mChannelPanel);
    mRotaryAssignWidget->move(400, 56);

    mUi->mValidImage->SetIcon(QStringLiteral("CROSS"));
    mUi->mValidImage->raise();
    mUi->mValidImage->hide();
    hide();
}

void cCustomRotaryPopup::CreateDrivers(const QString& name)
{
    const QByteArray selectName = (name + QStringLiteral(" Channel Select Driver")).toUtf8();
    const QByteArray numberName = (name + QStringLiteral(" Channel Number Driver")).toUtf8();
    mChannelSelectDriver = new cListboxControlDriverWrapper(
        mChannelTypeSelector->GetListbox(), ApplyPrefix(GetTouchScreenType(), selectName.constData()).mName,
        GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_BACKED);
    mChannelNumberDriver = new cUserControlDataRepresenter(
        mUi->mChannelNumberEdit, ApplyPrefix(GetTouchScreenType(), numberName.constData()).mName,
        cProjectUIUtility::GetRepresentedData(mSelectedKey.mChannelStripType), GetExternalControllerManager(),
        mUi->mChannelNumberEdit->ContinuousControllerType(), false);
}

void cCustomRotaryPopup::ConnectSignalSlots()
{
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cCustomRotaryPopup::ApplyChanges);
    connect(mUi->mResetButton, &cSwitchWidget::Released, this, &cCustomRotaryPopup::ResetChanges);
    connect(mChannelTypeSelector, &cListSelectionWidget::CurrentIndexChanged, this,
            &cCustomRotaryPopup::ChannelTypeChanged);
    connect(mChannelNumberDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cCustomRotaryPopup::ChannelNumberChanged);
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixerConfigurationChanged, this,
            &cCustomRotaryPopup::MixerConfigurationChanged);
}

void cCustomRotaryPopup::SetChannelTypes(QList<eChannelStripType> types)
{
    if (types != mChannelTypes)
        mChannelTypes = types;
    mChannelTypeSelector->RemoveAndDeleteAllItems();
    for (eChannelStripType type : mChannelTypes)
        mChannelTypeSelector->AddItem(cProjectUIUtility::GetChannelTypeFullName(type, true));
    mChannelTypeSelector->SetCurrentIndex(0);
}

void cCustomRotaryPopup::SetSelectedChannelStripKey(sChannelStripKey key)
{
    const int index = mChannelTypes.indexOf(key.mChannelStripType);
    if (index < 0) {
        DebugErrTrace(TRACE_HERE, "Channel type %d not available in current selection", int(key.mChannelStripType));
        return;
    }
    if (mChannelTypeSelector->CurrentIndex() != index)
        mChannelTypeSelector->SetCurrentIndex(index);
    // The type's numbers are the driver's table once the type is selected.
    if (mSelectedKey.mChannelStripType != key.mChannelStripType)
        ChannelTypeChanged(index);
    if (mChannelNumberDriver->IsDataRepresentedWithinBounds(key.mChannelStripTypeNumber)
        && mChannelNumberDriver->GetSelectedData() != key.mChannelStripTypeNumber)
        mChannelNumberDriver->SetSelectedData(key.mChannelStripTypeNumber);
}

sCustomRotaryDefinition cCustomRotaryPopup::GetCustomRotaryUISetting() const
{
    sCustomRotaryDefinition definition;
    definition.mMode = CUSTOM_ROTARY_MODE_SEND_LEVEL;
    definition.mSendStrip = mSelectedKey;
    return definition;
}

bool cCustomRotaryPopup::IsSelectionValid() const
{
    return cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mSelectedKey);
}

bool cCustomRotaryPopup::DiffersFromStored() const
{
    const cUICustomRotaryManager* rotaries = cUIManagerHolder::Instance()->GetCustomRotaryManager();
    if (rotaries == nullptr)
        return true;
    const sCustomRotaryDefinition stored = rotaries->GetCustomRotarySetting(mRotary);
    return stored.mMode != CUSTOM_ROTARY_MODE_SEND_LEVEL || stored.mSendStrip != mSelectedKey;
}

bool cCustomRotaryPopup::IsFormDirty() const
{
    return DiffersFromStored();
}

void cCustomRotaryPopup::UpdateIsDirtyState()
{
    mDirty = DiffersFromStored();
    UpdateApplyCancelEnabled();
}

void cCustomRotaryPopup::UpdateApplyCancelEnabled()
{
    mUi->mApplyButton->setEnabled(mDirty);
    mUi->mResetButton->setEnabled(mDirty);
}

void cCustomRotaryPopup::UpdateIsValidState()
{
    mUi->mValidImage->setVisible(!IsSelectionValid());
}

void cCustomRotaryPopup::ChannelTypeChanged(int Index)
{
    if (mChannelTypes.isEmpty() || Index < 0 || Index >= mChannelTypes.size())
        return;
    mSelectedKey.mChannelStripType = mChannelTypes.at(Index);
    mChannelNumberDriver->SetDataSet(cProjectUIUtility::GetRepresentedData(mSelectedKey.mChannelStripType));
}

void cCustomRotaryPopup::ChannelNumberChanged()
{
    mSelectedKey.mChannelStripTypeNumber = UBYTE(mChannelNumberDriver->GetSelectedData());
    mRotaryAssignWidget->SettingChanged(mSelectedKey);
    UpdateIsValidState();
    UpdateIsDirtyState();
}

void cCustomRotaryPopup::MixerConfigurationChanged()
{
    UpdateIsDirtyState();
    UpdateIsValidState();
}

void cCustomRotaryPopup::Display()
{
    if (mForm == nullptr || mShown)
        return;
    mShown = true;
    mForm->AddToLocalLayer(this, mPopupRect, UI_LAYER_13, true);
    cXcbHelper::ActivateWindow(this);
    UpdateIsDirtyState();
    show();
}

void cCustomRotaryPopup::Close()
{
    if (mForm == nullptr || !mShown)
        return;
    mUi->mChannelNumberEdit->PublicRequestDisconnection();
    mShown = false;
    hide();
    mForm->RemoveFromLocalLayer(this);
}

void cCustomRotaryPopup::ApplyChanges()
{
    Q_EMIT ApplyPressed();
    Close();
}

void cCustomRotaryPopup::ResetChanges()
{
    Close();
}

void cCustomRotaryPopup::ExternalCloseRequest(QPoint Point)
{
    if (!mPopupRect.contains(Point))
        Close();
}

#include "moc_CustomRotaryPopup.cpp"
