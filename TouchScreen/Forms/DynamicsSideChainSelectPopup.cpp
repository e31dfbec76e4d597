#include "TouchScreen/Forms/DynamicsSideChainSelectPopup.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Type list row -> the strip type its channels have.
constexpr eChannelStripType kTypes[cDynamicsSideChainSelectPopup::kNumberOfTypes] = {
    CST_NONE,     CST_INPUT,      CST_MONO_GROUP, CST_STEREO_GROUP,  CST_MONO_AUX,
    CST_STEREO_AUX, CST_MAIN, CST_MONO_MATRIX, CST_STEREO_MATRIX,
};
// Driver names are kept in 64 bytes with their terminator.
constexpr int kDriverNameSize = 64;

cChannelManager* Channels()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

bool IsMixType(ULONG type)
{
    return (type >= CST_MONO_GROUP && type <= CST_MAIN) || type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX;
}

// The strip types whose sources read name and type, and follow the name.
bool IsDescribedType(ULONG type)
{
    return (type >= CST_INPUT && type <= CST_MAIN) || type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX;
}

cChannel* LeftLeg(cChannel* channel)
{
    if (channel != nullptr && channel->IsStereo() && !channel->IsLeftHand() && channel->GetPairedChannel() != nullptr)
        return channel->GetPairedChannel();
    return channel;
}

cTextDisplay* Text(QWidget* parent, const QString& text, QRect geometry)
{
    auto* display = new cTextDisplay(text, cFontManager::StyleOrNone(&cFontManager::mWhite12), parent);
    display->setGeometry(geometry);
    display->SetAlignment(Qt::AlignCenter);
    return display;
}

// "<prefix> <what>" in a driver's 64 bytes; empty, traced, when it does not fit.
QByteArray DriverName(const QByteArray& prefix, const char* what)
{
    char name[kDriverNameSize];
    const int length = std::snprintf(name, sizeof(name), "%s %s", prefix.constData(), what);
    if (length < 0 || length >= kDriverNameSize) {
        DebugErrTrace(TRACE_HERE, "Driver name too long for \"%s\"", prefix.constData());
        return QByteArray();
    }
    return QByteArray(name);
}

} // namespace

cDynamicsSideChainSelectListWidgetPainter::cDynamicsSideChainSelectListWidgetPainter(cChannel* channel)
    // No channel has the key of no strip: no row reads as the popup's own.
    : cSideChainSelectListWidgetPainter(channel, sChannelStripKey{})
{
}

class cDynamicsSideChainSelectPopup::cSuspension
{
public:
    explicit cSuspension(bool& suspended) : mSuspended(suspended), mRaised(!suspended) { mSuspended = true; }
    ~cSuspension() { Lift(); }
    void Lift()
    {
        if (mRaised)
            mSuspended = false;
        mRaised = false;
    }

private:
    bool& mSuspended;
    bool mRaised;
};

cDynamicsSideChainSelectPopup::cDynamicsSideChainSelectPopup(const QString& name, cListSelectionWidgetParent* parent,
                                                             const cControlData& controlData)
    : QWidget(nullptr)
    , cControlData(controlData)
    , mParent(parent)
    , mName(name.toLatin1())
{
    setObjectName(QStringLiteral("DynamicsSideChainSelectPopup: %1").arg(name));
    // The self-keyed defaults until a unit is bound.
    for (int flag = 0; flag < 8; ++flag)
        mTargetFlags[flag] = true;
    BuildWidgets();
    connect(mApply, &cSwitchWidget::Released, this, &cDynamicsSideChainSelectPopup::ApplyPressed);
    connect(mCancel, &cSwitchWidget::Released, this, &cDynamicsSideChainSelectPopup::CancelPressed);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance()) {
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cDynamicsSideChainSelectPopup::InputConfigurationChanged);
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cDynamicsSideChainSelectPopup::MixerConfigurationChanged);
    }
    connect(mTypeList, &cListSelectionWidget::DisplayStateChangedSignal, this,
            &cDynamicsSideChainSelectPopup::ChannelTypeListClosed);
    UpdateButtons();
}

cDynamicsSideChainSelectPopup::~cDynamicsSideChainSelectPopup()
{
    if (mChannelList != nullptr)
        mChannelList->RemoveAllItems();
    qDeleteAll(mListItems);
    mListItems.clear();
}

// In base pixels: the editor scales the popup with its children once.
void cDynamicsSideChainSelectPopup::BuildWidgets()
{
    mPanel = new cStyledPanel(this);
    // Named first: its title then renames it, as every titled panel is.
    mPanel->setObjectName(QStringLiteral("Panel"));
    mPanel->setGeometry(0, 0, 349, 449);
    mPanel->SetStyle(QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    const cTouchScreenFontManager* screenFonts = cTouchScreenFontManager::Instance();
    mPanel->SetFont(screenFonts->TitleText());
    mPanel->SetTitle(tr("Side Chain Source Select"), UBYTE(40 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                     Qt::AlignHCenter);

    mSourceLabel = Text(mPanel, tr("External Source Select"), QRect(75, 40, 200, 30));
    mSourceLabel->SetFontStyle(cFontManager::StyleOrNone(&cFontManager::mWhite10));

    mTypeList = new cListSelectionWidget(*this, mPanel);
    mTypeList->setObjectName(QStringLiteral("Sidechain Channel Type List"));
    mTypeList->setGeometry(75, 70, 200, 31);
    const sListboxFontStyles* listStyles = cTouchScreenFontManager::GetListboxStyles();
    mTypeList->Init(mParent, mParent != nullptr ? dynamic_cast<QWidget*>(mParent) : nullptr,
                    cFontManager::StyleOrNone(&cFontManager::mWhite12), listStyles->Selected, listStyles->Normal,
                    listStyles->Touched, listStyles->Inactive);
    mTypeList->AddItem(QStringLiteral("Self Keyed"));
    for (int row = 1; row < kNumberOfTypes; ++row)
        mTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(kTypes[row], true));
    mTypeList->SetCurrentIndex(0);

    mChannelList = new cQRVListboxWidget(GetControlFlags(), mPanel);
    mChannelList->setObjectName(QStringLiteral("Available Channel List"));
    mChannelList->setGeometry(75, 115, 200, 258);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mChannelList);
    mChannelList->hide();

    mHint1 = Text(mPanel, tr("No Channels"), QRect(75, 115, 120, 30));
    mHint2 = Text(mPanel, tr("of this type"), QRect(75, 145, 120, 30));
    mHint1->hide();
    mHint2->hide();

    mApply = new cSwitchWidget(mPanel);
    mApply->setGeometry(65, 400, 100, 40);
    SetSwitchStyleAndFonts(mApply, QStringLiteral("MOMENTARY_GREEN"));
    mApply->SetLabelText(QCoreApplication::translate("cUICommonTr", "Apply", "Button label"));
    mApply->setObjectName(QStringLiteral("Sidechain Apply Button"));
    mCancel = new cSwitchWidget(mPanel);
    mCancel->setGeometry(185, 400, 100, 40);
    SetSwitchStyleAndFonts(mCancel, QStringLiteral("MOMENTARY_RED"));
    mCancel->SetLabelText(QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"));
    mCancel->setObjectName(QStringLiteral("Sidechain Cancel Button"));

    const QByteArray typeDriver = DriverName(mName, "Side Chain Select Type List");
    if (!typeDriver.isEmpty())
        mTypeListDriver = new cListboxControlDriverWrapper(mTypeList->GetListbox(), typeDriver.constData(),
                                                           GetExternalControllerManager(),
                                                           cListboxControlDriverWrapper::SWITCH_BACKED);
    const QByteArray channelDriver = DriverName(mName, "Side Chain Select Channel List");
    if (!channelDriver.isEmpty())
        mChannelListDriver = new cListboxControlDriverWrapper(mChannelList, channelDriver.constData(),
                                                              GetExternalControllerManager(),
                                                              cListboxControlDriverWrapper::DELTA_BACKED);
    connect(mTypeList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cDynamicsSideChainSelectPopup::ChannelTypeChanged);
}

eChannelStripType cDynamicsSideChainSelectPopup::TypeOfRow(int row)
{
    if (row < 0 || row >= kNumberOfTypes) {
        DebugErrTrace(TRACE_HERE, "Unhandled ChannelType: %d", row);
        return CST_NONE;
    }
    return kTypes[row];
}

int cDynamicsSideChainSelectPopup::RowOfType(ULONG type)
{
    for (int row = 0; row < kNumberOfTypes; ++row)
        if (ULONG(kTypes[row]) == type)
            return row;
    return -1;
}

QRect cDynamicsSideChainSelectPopup::PopupRect()
{
    return cQRVScreenScaling::GetScaledGeometry(220, 75, 350, 450);
}

void cDynamicsSideChainSelectPopup::SetDynamicsUnit(cDynamicsUnitClient* unit)
{
    if (unit == mUnit)
        return;
    if (mUnit != nullptr)
        disconnect(mUnit.data(), &cDynamicsUnitClient::NetworkSelectedSource, this,
                   &cDynamicsSideChainSelectPopup::SetTargetSideChainSettings);
    mUnit = unit;
    if (unit != nullptr)
        connect(unit, &cDynamicsUnitClient::NetworkSelectedSource, this,
                &cDynamicsSideChainSelectPopup::SetTargetSideChainSettings);
    SetTargetSideChainSettings();
}

void cDynamicsSideChainSelectPopup::SetTargetSideChainSettings()
{
    if (mUnit != nullptr) {
        for (int flag = 0; flag < kNumberOfFlags; ++flag)
            mTargetFlags[flag] = mUnit->GetSideChainSetting(UBYTE(flag));
        mTargetKey = mUnit->GetSideChainSource();
    } else {
        for (int flag = 0; flag < kNumberOfFlags; ++flag)
            mTargetFlags[flag] = flag < 8;
        mTargetKey = sChannelStripKey{};
    }
    // The left leg stands for a stereo input pair.
    if (mTargetKey.mChannelStripType == CST_INPUT) {
        cChannelManager* channels = Channels();
        cChannel* channel = channels != nullptr ? channels->GetChannel(mTargetKey) : nullptr;
        if (channel != nullptr && !channel->IsLeftHand() && channel->GetPairedChannel() != nullptr)
            mTargetKey = channel->GetPairedChannel()->Key();
    }
    CancelPressed();
    NotifySourceText();
}

void cDynamicsSideChainSelectPopup::InputConfigurationChanged()
{
    SetTargetSideChainSettings();
}

void cDynamicsSideChainSelectPopup::MixerConfigurationChanged()
{
    SetTargetSideChainSettings();
}

bool cDynamicsSideChainSelectPopup::TreatAsSelfKeyed() const
{
    const ULONG type = mTargetKey.mChannelStripType;
    if (type == CST_NONE)
        return true;
    return IsMixType(type) && !cProjectUIUtility::CurrentMixerConfiguration().DoesMixChannelExist(mTargetKey);
}

void cDynamicsSideChainSelectPopup::NotifySourceText()
{
    disconnect(mSourceNameConnection);
    mSourceNameChannel = nullptr;
    if (TreatAsSelfKeyed()) {
        Q_EMIT SelectedSourceText(QStringLiteral("Self Keyed"));
        return;
    }
    cChannelManager* channels = Channels();
    cChannel* source = LeftLeg(channels != nullptr ? channels->GetChannel(mTargetKey) : nullptr);
    QString text;
    if (source == nullptr) {
        text = QStringLiteral("Unknown: %1, %2")
                   .arg(int(mTargetKey.mChannelStripType))
                   .arg(int(mTargetKey.mChannelStripTypeNumber));
    } else {
        text = cSideChainSelectListWidgetPainter::Describe(*source);
        if (IsDescribedType(source->Key().mChannelStripType)) {
            mSourceNameChannel = source;
            mSourceNameConnection = connect(source, SIGNAL(NameChanged(QString)), this, SLOT(NotifySourceText()));
        }
    }
    Q_EMIT SelectedSourceText(text);
}

void cDynamicsSideChainSelectPopup::UpdateButtons()
{
    if (mDirtyCheckSuspended)
        return;
    const sChannelStripKey selected = GetSelectedChannelStripKey();
    const bool dirty = selected.mChannelStripType != mTargetKey.mChannelStripType ||
                       selected.mChannelStripTypeNumber != mTargetKey.mChannelStripTypeNumber;
    mApply->setEnabled(dirty);
    mCancel->setEnabled(dirty);
}

void cDynamicsSideChainSelectPopup::CheckDirtyStatus()
{
    UpdateButtons();
}

sChannelStripKey cDynamicsSideChainSelectPopup::GetSelectedChannelStripKey() const
{
    const int row = mTypeList->CurrentIndex();
    if (mUnit == nullptr || row == 0)
        return sChannelStripKey{};
    if (row < 0 || row >= kNumberOfTypes) {
        DebugErrTrace(TRACE_HERE, "Unhandled ChannelType: %d", row);
        return sChannelStripKey{};
    }
    const int selected = mChannelList->GetSelectedIndex();
    if (selected < 0 || selected >= mListItems.size())
        return sChannelStripKey{};
    return mListItems[selected]->GetChannelKey();
}

void cDynamicsSideChainSelectPopup::CancelPressed()
{
    {
        cSuspension suspension(mDirtyCheckSuspended);
        ResetToTargetChannel();
    }
    UpdateButtons();
}

void cDynamicsSideChainSelectPopup::ResetToTargetChannel()
{
    {
        cSuspension suspension(mDirtyCheckSuspended);
        int row = RowOfType(mTargetKey.mChannelStripType);
        if (row < 0) {
            DebugErrTrace(TRACE_HERE, "Unhandled Channel Strip Type, %d, %d", int(mTargetKey.mChannelStripType),
                          int(mTargetKey.mChannelStripTypeNumber));
            row = 0;
        }
        // Always rebuilds the channel list, also when the row stays.
        mTypeList->SetCurrentIndex(row);
        SetAvailableChannelListToTarget();
    }
    UpdateButtons();
}

void cDynamicsSideChainSelectPopup::SetAvailableChannelListToTarget()
{
    if (mTargetKey.mChannelStripType == CST_NONE) {
        if (!mListItems.isEmpty())
            mChannelList->SetIndex(0, true);
        return;
    }
    for (int row = 0; row < mListItems.size(); ++row)
        if (mListItems[row]->GetChannelKey() == mTargetKey) {
            mChannelList->SetIndex(row, true);
            return;
        }
}

void cDynamicsSideChainSelectPopup::ChannelTypeChanged(int)
{
    {
        cSuspension suspension(mDirtyCheckSuspended);
        disconnect(mChannelList, &cListboxWidget::SelectedItemChanged, this,
                   &cDynamicsSideChainSelectPopup::CheckDirtyStatus);
        mChannelList->RemoveAllItems();
        qDeleteAll(mListItems);
        mListItems.clear();

        bool allSelfKeyed = true;
        for (int flag = 0; flag < 8; ++flag)
            allSelfKeyed = allSelfKeyed && mTargetFlags[flag];
        const int row = mTypeList->CurrentIndex();
        QList<cChannel*> channels;
        bool hintsWanted = !allSelfKeyed;
        if (row == 0) {
            hintsWanted = false;
        } else if (row > 0 && row < kNumberOfTypes) {
            if (cChannelManager* manager = Channels())
                channels = manager->GetChannels(kTypes[row]);
        } else {
            DebugErrTrace(TRACE_HERE, "Unhandled ChannelType: %d", row);
        }
        mChannelList->setVisible(!channels.isEmpty());
        mHint1->setVisible(channels.isEmpty() && hintsWanted);
        mHint2->setVisible(channels.isEmpty() && hintsWanted);

        for (cChannel* channel : channels) {
            auto* item = new cDynamicsSideChainSelectListWidgetPainter(channel);
            mListItems.append(item);
            mChannelList->AddItemLater(item);
        }
        mChannelList->UpdateingListIsComplete();
        mChannelList->SetIndex(0, true);
        connect(mChannelList, &cListboxWidget::SelectedItemChanged, this,
                &cDynamicsSideChainSelectPopup::CheckDirtyStatus);
    }
    UpdateButtons();
}

void cDynamicsSideChainSelectPopup::ChannelTypeListClosed(bool Visible)
{
    if (Visible)
        return;
    if (mDisplaying && mApply->isEnabled() && mChannelList->isVisible())
        mChannelList->PublicRequestConnection();
    else
        mChannelList->PublicRequestDisconnection();
}

void cDynamicsSideChainSelectPopup::ApplyPressed()
{
    if (mUnit == nullptr) {
        DebugErrTrace(TRACE_HERE, "no mDynamicsUnitClient!");
        return;
    }
    mUnit->SetSideChainChannel(&mTargetFlags[0], &mTargetFlags[4], &mTargetFlags[8], &mTargetFlags[12],
                               GetSelectedChannelStripKey());
    Close();
}

void cDynamicsSideChainSelectPopup::Display()
{
    if (mParent == nullptr || mDisplaying)
        return;
    mParent->AddToLocalLayer(this, PopupRect(), UI_LAYER_5, true);
    mDisplaying = true;
    show();
}

void cDynamicsSideChainSelectPopup::Close()
{
    if (mParent != nullptr)
        mParent->RemoveFromLocalLayer(this);
    mDisplaying = false;
    hide();
    mTypeList->CloseListBox();
    mChannelList->PublicRequestDisconnection();
}

void cDynamicsSideChainSelectPopup::ExternalCloseRequest(QPoint Pos)
{
    if (PopupRect().contains(Pos))
        return;
    Close();
}

#include "moc_DynamicsSideChainSelectPopup.cpp"
