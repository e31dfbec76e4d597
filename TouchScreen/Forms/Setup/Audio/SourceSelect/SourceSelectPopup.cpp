#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectPopup.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/Patching/SourceSelectorManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/ListSelectionPopup.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UserControl.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

constexpr eChannelStripType kTypes[cSourceSelectPopup::NUMBER_OF_TYPES] = {CST_NONE, CST_MONO_AUX, CST_STEREO_AUX,
                                                                           CST_MONO_MATRIX, CST_STEREO_MATRIX};

cChannelManager* PopupChannels()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

bool IsAuxType(eChannelStripType type)
{
    return type == CST_MONO_AUX || type == CST_STEREO_AUX;
}

bool IsMixType(eChannelStripType type)
{
    return (type >= CST_MONO_GROUP && type <= CST_MAIN) || type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX;
}

cSwitchWidget* MakePopupButton(QWidget* parent, const char* name, const char* style, const QString& label,
                          const QRect& rect)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->SetMomentary(true);
    SetSwitchStyleAndFonts(button, QString::fromLatin1(style));
    button->SetLabelText(label);
    button->setGeometry(rect);
    return button;
}

} // namespace

cSourceOutputSelectListWidgetPainter::cSourceOutputSelectListWidgetPainter(cChannel* channel, UBYTE selector,
                                                                           cSourceSelectorManager* manager)
    : mChannel(channel)
    , mSelector(selector)
    , mManager(manager)
{
    if (mChannel != nullptr)
        connect(mChannel, QOverload<QString>::of(&cChannel::NameChanged), this, &cSourceOutputSelectListWidgetPainter::SetDescription,
                Qt::UniqueConnection);
    SetDescription();
}

sChannelStripKey cSourceOutputSelectListWidgetPainter::GetKey() const
{
    return mChannel != nullptr ? mChannel->GetChannelStripKey() : sChannelStripKey{};
}

int cSourceOutputSelectListWidgetPainter::UsingSelector() const
{
    if (mManager == nullptr || mChannel == nullptr)
        return -1;
    const sChannelStripKey key = GetKey();
    for (UBYTE i = 0; i < cSourceSelectorManager::kNumberOfSourceSelectors; ++i) {
        if (mManager->GetOutputChannelStripKey(i) == key)
            return i;
    }
    return -1;
}

void cSourceOutputSelectListWidgetPainter::SetDescription()
{
    if (mChannel == nullptr) {
        mText.clear();
    } else {
        const eChannelStripType type = mChannel->GetChannelStripKey().mChannelStripType;
        if (IsAuxType(type) || type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX)
            mText = QStringLiteral("%1").arg(mChannel->GetName());
        else
            mText = QStringLiteral("Unhandled: %1, %2").arg(int(type)).arg(int(mChannel->GetChannelNumber()));
        const int user = UsingSelector();
        if (user >= 0)
            mText = tr("%1) %2 - In use").arg(user + 1).arg(mText);
    }
    Q_EMIT DescriptionChanged();
    Q_EMIT NeedsRepaint();
}

void cSourceOutputSelectListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    if (mManager != nullptr && mChannel != nullptr) {
        if (mManager->GetOutputChannelStripKey(mSelector) == GetKey())
            painter.fillRect(rect, QColor(0, 200, 0, 150));
        else if (UsingSelector() >= 0)
            painter.fillRect(rect, QColor(200, 200, 0, 150));
    }
    cAbstractListItem::CustomPaint(painter, rect);
}

void cSourceOutputSelectListWidgetPainter::SetCurrentSourceSelector(UBYTE selector)
{
    if (selector == mSelector)
        return;
    mSelector = selector;
    Q_EMIT NeedsRepaint();
}

cSourceSelectPopup::cSourceSelectPopup(UBYTE selector, cFormBase* parentForm, const cControlData& controlData)
    : QWidget(nullptr)
    , cControlData(controlData)
    , mSelector(selector)
    , mParentForm(parentForm)
{
    setObjectName(QStringLiteral("cSourceSelectPopup"));
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    mManager = holder != nullptr ? holder->GetSourceSelectorManager() : nullptr;
    mTarget = mManager != nullptr ? mManager->GetOutputChannelStripKey(mSelector) : sChannelStripKey{};
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const sFontStyle& font = fonts->White10();
    resize(350, 460);

    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("Panel"));
    mPanel->setGeometry(0, 0, 349, 459);
    mPanel->SetStyle(QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->SetFont(font);
    mPanel->SetTitle(tr("Set Output"), UBYTE(40 * cScreenScaling::GetScalingFactor()));
    auto* output = new cTextDisplay(tr("Output"), font, mPanel);
    output->setObjectName(QStringLiteral("OutputText"));
    output->setGeometry(115, 35, 120, 30);
    output->SetAlignment(Qt::AlignCenter);

    mTypeList = new cListSelectionWidget(*this, mPanel);
    mTypeList->setObjectName(QStringLiteral("SourceSelect Channel Type List"));
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mTypeList->GetListbox());
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    mTypeList->Init(parentForm, parentForm, font, styles->Selected, styles->Normal, styles->Touched,
                    styles->Inactive);
    mTypeList->setGeometry(55, 60, 240, 31);
    PopulateChannelTypeList();
    mTypeListDriver = new cListboxControlDriverWrapper(
        mTypeList->GetListbox(), ApplyPrefix(GetTouchScreenType(), "Source Selector Select Type List").mName,
        GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_BACKED);
    connect(mTypeList, &cListSelectionWidget::CurrentIndexChanged, this, &cSourceSelectPopup::ChannelTypeChanged);
    connect(mTypeList, &cListSelectionWidget::DisplayStateChangedSignal, this,
            &cSourceSelectPopup::ChannelTypeListClosed);

    mOutputList = new cQRVListboxWidget(GetControlFlags(), mPanel);
    mOutputList->setObjectName(QStringLiteral("SourceSelect Available Channel List"));
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mOutputList);
    mOutputList->setGeometry(55, 105, 240, 288);
    mOutputList->hide();
    mOutputListDriver = new cListboxControlDriverWrapper(
        mOutputList, ApplyPrefix(GetTouchScreenType(), "Source Selector Select Channel List").mName,
        GetExternalControllerManager(), cListboxControlDriverWrapper::DELTA_BACKED);

    mNoChannels = new cTextDisplay(tr("No Channels"), font, mPanel);
    mNoChannels->setObjectName(QStringLiteral("NoChannelsText"));
    mNoChannels->setGeometry(115, 105, 120, 30);
    mNoChannels->SetAlignment(Qt::AlignCenter);
    mNoChannels->hide();
    mOfThisType = new cTextDisplay(tr("of this type"), font, mPanel);
    mOfThisType->setObjectName(QStringLiteral("OfThisTypeText"));
    mOfThisType->setGeometry(115, 135, 120, 30);
    mOfThisType->SetAlignment(Qt::AlignCenter);
    mOfThisType->hide();

    mApply = MakePopupButton(mPanel, "SourceSelect Apply Button", "MOMENTARY_GREEN",
                        QCoreApplication::translate("cUICommonTr", "Apply", "Button label"), QRect(65, 410, 100, 40));
    mCancel = MakePopupButton(mPanel, "SourceSelect Cancel Button", "MOMENTARY_RED",
                         QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"),
                         QRect(185, 410, 100, 40));
    connect(mApply, &cSwitchWidget::Released, this, &cSourceSelectPopup::ApplyPressed);
    connect(mCancel, &cSwitchWidget::Released, this, &cSourceSelectPopup::CancelPressed);

    if (holder != nullptr) {
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cSourceSelectPopup::InputConfigurationChanged);
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cSourceSelectPopup::MixerConfigurationChanged);
    }
    if (mManager != nullptr) {
        connect(mManager, &cSourceSelectorManager::OutputChanged, this, &cSourceSelectPopup::OutputChanged);
        connect(mManager, &cSourceSelectorManager::OutputDescriptionChanged, this,
                &cSourceSelectPopup::OutputDescriptionChanged);
    }
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CancelPressed();
}

cSourceSelectPopup::~cSourceSelectPopup()
{
    ClearItems();
    delete mMessage.data();
}

QRect cSourceSelectPopup::PopupGeometry()
{
    return cQRVScreenScaling::GetScaledGeometry(220, 70, 350, 460);
}

void cSourceSelectPopup::PopulateChannelTypeList()
{
    mTypeList->AddItem(tr("Unassigned"));
    for (int i = TYPE_MONO_AUX; i < NUMBER_OF_TYPES; ++i)
        mTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(kTypes[i], true));
    mTypeList->UpdateList();
    mTypeList->SetCurrentIndex(TYPE_UNASSIGNED);
}

void cSourceSelectPopup::ClearItems()
{
    if (mOutputList != nullptr)
        mOutputList->RemoveAllItems();
    qDeleteAll(mItems);
    mItems.clear();
}

bool cSourceSelectPopup::IsMissingMix(const sChannelStripKey& key)
{
    if (!IsMixType(key.mChannelStripType))
        return false;
    cChannelManager* channels = PopupChannels();
    return channels == nullptr || channels->GetChannel(key) == nullptr;
}

void cSourceSelectPopup::SetCurrentSourceSelector(UBYTE selector)
{
    mSelector = selector;
    for (cSourceOutputSelectListWidgetPainter* item : mItems)
        item->SetCurrentSourceSelector(selector);
    SetTargetChannelStripKey(mManager != nullptr ? mManager->GetOutputChannelStripKey(mSelector)
                                                 : sChannelStripKey{});
}

void cSourceSelectPopup::SetTargetChannelStripKey(sChannelStripKey TargetChannelStripKey)
{
    // A stereo input stands for its pair as the left leg.
    if (TargetChannelStripKey.mChannelStripType == CST_INPUT) {
        if (cChannelManager* channels = PopupChannels()) {
            cChannel* channel = channels->GetChannel(TargetChannelStripKey);
            cChannel* pair = channel != nullptr ? channel->GetPairedChannel() : nullptr;
            if (pair != nullptr && pair->GetChannelNumber() < channel->GetChannelNumber())
                TargetChannelStripKey = pair->GetChannelStripKey();
        }
    }
    mTarget = TargetChannelStripKey;
    CancelPressed();
    NotifySourceText();
}

void cSourceSelectPopup::NotifySourceText()
{
    Q_EMIT SelectedSourceText(mManager != nullptr ? mManager->GetOutputDescription(mSelector) : QString());
}

bool cSourceSelectPopup::IsUnassigned() const
{
    return mTarget.mChannelStripType == CST_NONE || IsMissingMix(mTarget);
}

void cSourceSelectPopup::CancelPressed()
{
    const bool wasUpdating = mUpdating;
    mUpdating = true;
    int index = TYPE_UNASSIGNED;
    if (!IsUnassigned()) {
        switch (mTarget.mChannelStripType) {
        case CST_MONO_AUX: index = TYPE_MONO_AUX; break;
        case CST_STEREO_AUX: index = TYPE_STEREO_AUX; break;
        case CST_MONO_MATRIX: index = TYPE_MONO_MATRIX; break;
        case CST_STEREO_MATRIX: index = TYPE_STEREO_MATRIX; break;
        default:
            DebugErrTrace(TRACE_HERE, "Unhandled Channel Strip Type, %d, %d", int(mTarget.mChannelStripType),
                          int(mTarget.mChannelStripTypeNumber));
            break;
        }
    }
    // The output list is rebuilt even when the type stays, before the target is found in it.
    mTypeList->SetCurrentIndex(index);
    ChannelTypeChanged(index);
    if (index != TYPE_UNASSIGNED)
        SetAvailableChannelListToTarget();
    mOutputList->PublicRequestDisconnection();
    mUpdating = wasUpdating;
    CheckDirtyStatus();
}

void cSourceSelectPopup::ChannelTypeChanged(int Index)
{
    const bool wasUpdating = mUpdating;
    mUpdating = true;
    disconnect(mOutputList, &cListboxWidget::SelectedItemChanged, this, &cSourceSelectPopup::CheckDirtyStatus);
    ClearItems();
    QList<cChannel*> channels;
    if (Index > TYPE_UNASSIGNED && Index < NUMBER_OF_TYPES) {
        if (cChannelManager* manager = PopupChannels())
            channels = manager->GetChannels(kTypes[Index]);
    } else if (Index != TYPE_UNASSIGNED) {
        DebugErrTrace(TRACE_HERE, "Unhandled ChannelType: %d", Index);
    }
    const bool any = !channels.isEmpty();
    mOutputList->setVisible(any);
    mNoChannels->setVisible(!any && Index != TYPE_UNASSIGNED);
    mOfThisType->setVisible(!any && Index != TYPE_UNASSIGNED);
    for (cChannel* channel : channels) {
        auto* item = new cSourceOutputSelectListWidgetPainter(channel, mSelector, mManager);
        mItems.append(item);
        mOutputList->AddItemLater(item);
    }
    mOutputList->UpdateList();
    if (any)
        mOutputList->SetIndex(0, true);
    connect(mOutputList, &cListboxWidget::SelectedItemChanged, this, &cSourceSelectPopup::CheckDirtyStatus);
    mUpdating = wasUpdating;
    CheckDirtyStatus();
}

void cSourceSelectPopup::SetAvailableChannelListToTarget()
{
    for (int i = 0; i < mItems.size(); ++i) {
        if (mItems.at(i)->GetKey() == mTarget) {
            mOutputList->SetIndex(i, true);
            return;
        }
    }
}

sChannelStripKey cSourceSelectPopup::GetSelectedChannelStripKey() const
{
    const int index = mTypeList->CurrentIndex();
    if (index == TYPE_UNASSIGNED)
        return sChannelStripKey{};
    if (index < 0 || index >= NUMBER_OF_TYPES) {
        DebugErrTrace(TRACE_HERE, "Unhandled ChannelType: %d", index);
        return sChannelStripKey{};
    }
    const int selected = mOutputList->GetSelectedIndex();
    if (selected < 0 || selected >= mItems.size())
        return sChannelStripKey{};
    return mItems.at(selected)->GetKey();
}

void cSourceSelectPopup::CheckDirtyStatus()
{
    if (mUpdating)
        return;
    const sChannelStripKey selected = GetSelectedChannelStripKey();
    bool taken = false;
    if (mManager != nullptr && selected.mChannelStripType != CST_NONE) {
        for (UBYTE i = 0; i < cSourceSelectorManager::kNumberOfSourceSelectors; ++i)
            taken = taken || mManager->GetOutputChannelStripKey(i) == selected;
    }
    const bool changed = selected != mTarget;
    mApply->setEnabled(changed && !taken);
    mCancel->setEnabled(changed && !IsMissingMix(mTarget));
}

void cSourceSelectPopup::ApplyPressed()
{
    if (mManager == nullptr)
        return;
    const sChannelStripKey selected = GetSelectedChannelStripKey();
    const bool toAux = IsAuxType(selected.mChannelStripType);
    const bool fromAux = IsAuxType(mManager->GetOutputChannelStripKey(mSelector).mChannelStripType);
    if (toAux && !fromAux && mManager->InvalidChannelsPresent(mSelector)) {
        delete mMessage.data();
        mMessage = new cPopupMessage(mParentForm, tr("Remove Channels"),
                                     tr("Aux and Main channels\nwill be removed.\nContinue?"), POPUP_BUTTONS_YES_NO,
                                     POPUP_ICON_QUESTION, true, true, this);
        mMessage->setObjectName(QStringLiteral("RemoveChannelsMessage"));
        mMessage->Display(UI_LAYER_13);
        return;
    }
    ValidatedApply();
}

void cSourceSelectPopup::ValidatedApply()
{
    if (mManager != nullptr)
        mManager->SetOutputChannelStripKey(mSelector, GetSelectedChannelStripKey());
    Close();
}

void cSourceSelectPopup::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Source == nullptr || Source != mMessage.data())
        return;
    if (Result == POPUP_RESULT_POSITIVE)
        ValidatedApply();
    else if (Result == POPUP_RESULT_NEGATIVE)
        CancelPressed();
}

void cSourceSelectPopup::Display()
{
    if (mParentForm == nullptr)
        return;
    mParentForm->AddToLocalLayer(this, PopupGeometry(), UI_LAYER_5, true);
    mDisplaying = true;
}

void cSourceSelectPopup::Close()
{
    if (mParentForm != nullptr && mDisplaying)
        mParentForm->RemoveFromLocalLayer(this);
    mDisplaying = false;
    if (cListSelectionPopup* popup = mTypeList->GetPopup())
        popup->hide();
    mOutputList->PublicRequestDisconnection();
}

void cSourceSelectPopup::ExternalCloseRequest(QPoint Pos)
{
    if (!PopupGeometry().contains(Pos))
        Close();
}

void cSourceSelectPopup::OutputChanged(UBYTE SourceSelectorNumber, sChannelStripKey)
{
    if (SourceSelectorNumber == mSelector && mManager != nullptr)
        SetTargetChannelStripKey(mManager->GetOutputChannelStripKey(mSelector));
    for (cSourceOutputSelectListWidgetPainter* item : mItems)
        item->SetDescription();
    CheckDirtyStatus();
}

void cSourceSelectPopup::OutputDescriptionChanged(UBYTE SourceSelectorNumber, QString)
{
    if (SourceSelectorNumber == mSelector)
        NotifySourceText();
}

void cSourceSelectPopup::InputConfigurationChanged()
{
    SetTargetChannelStripKey(mTarget);
}

void cSourceSelectPopup::MixerConfigurationChanged()
{
    SetTargetChannelStripKey(mTarget);
}

// Once a type is chosen the screen's encoder walks the outputs of that type, while there is a
// new one to apply.
void cSourceSelectPopup::ChannelTypeListClosed(bool Visible)
{
    if (Visible)
        return;
    if (mDisplaying && mApply->isEnabled() && !mOutputList->isHidden())
        mOutputList->PublicRequestConnection();
    else
        mOutputList->PublicRequestDisconnection();
}

#include "moc_SourceSelectPopup.cpp"
