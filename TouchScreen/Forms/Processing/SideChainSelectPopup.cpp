#include "TouchScreen/Forms/Processing/SideChainSelectPopup.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"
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
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "TouchScreen/Forms/Processing/SideChainSelectListWidgetPainter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>

namespace {

// Type list index -> the strip type its channels have.
constexpr eChannelStripType kTypes[cSideChainSelectPopup::kNumberOfTypes] = {
    CST_NONE,       CST_INPUT, CST_MONO_GROUP,     CST_STEREO_GROUP, CST_MONO_AUX, CST_STEREO_AUX,
    CST_MAIN, CST_MONO_MATRIX, CST_STEREO_MATRIX,
};

bool IsMixType(eChannelStripType type)
{
    return (type >= CST_MONO_GROUP && type <= CST_MAIN) || type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX;
}

cChannelManager* Channels()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

cTextDisplay* Text(QWidget* parent, const QString& text, QRect geometry, const sFontStyle& font)
{
    auto* display = new cTextDisplay(text, font, parent);
    display->setGeometry(cQRVScreenScaling::GetScaledGeometry(geometry));
    display->SetAlignment(Qt::AlignCenter);
    return display;
}

} // namespace

class cSideChainSelectPopup::cBusy
{
public:
    explicit cBusy(bool& busy) : mBusy(busy), mOutermost(!busy) { mBusy = true; }
    ~cBusy()
    {
        if (mOutermost)
            mBusy = false;
    }
    bool IsOutermost() const { return mOutermost; }

private:
    bool& mBusy;
    const bool mOutermost;
};

cSideChainSelectPopup::cSideChainSelectPopup(cListSelectionWidgetParent* parent, bool compressor,
                                             const cControlData& controlData)
    : QWidget(nullptr)
    , cControlData(controlData)
    , mParent(parent)
    , mCompressor(compressor)
{
    BuildWidgets();
    connect(mTypeList, &cListSelectionWidget::CurrentIndexChanged, this, &cSideChainSelectPopup::ChannelTypeChanged);
    connect(mApply, &cSwitchWidget::Released, this, &cSideChainSelectPopup::ApplyPressed);
    connect(mCancel, &cSwitchWidget::Released, this, &cSideChainSelectPopup::CancelPressed);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance()) {
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cSideChainSelectPopup::InputConfigurationChanged);
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cSideChainSelectPopup::MixerConfigurationChanged);
    }
    NotifySourceText();
    connect(mTypeList, &cListSelectionWidget::DisplayStateChangedSignal, this, &cSideChainSelectPopup::ChannelTypeListClosed);

    const QByteArray name =
        QByteArray(ApplyPrefix(GetTouchScreenType(), compressor ? "Comp Side Chain Select" : "Gate Side Chain Select").mName);
    mSelect = new cSideChainSelectQObject(this, name.constData());
    setObjectName(QStringLiteral("cSideChainSelectPopup - %1 - %2")
                      .arg(QString::fromLatin1(name), compressor ? QStringLiteral("Compressor") : QStringLiteral("Gate")));
    // The object's messages arrive on the syscall thread.
    connect(mSelect, &cSideChainSelectQObject::NetworkSelectedSource, this,
            &cSideChainSelectPopup::SetTargetChannelStripKey, Qt::QueuedConnection);
    mSelect->LinkToChannelSelector(compressor);
}

cSideChainSelectPopup::~cSideChainSelectPopup()
{
    // The rows go before the list that shows them.
    if (mChannelList != nullptr)
        mChannelList->RemoveAllItems();
    qDeleteAll(mPainters);
    mPainters.clear();
}

void cSideChainSelectPopup::BuildWidgets()
{
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("Panel"));
    // The popup sits at its scaled place on the layer, so its contents scale with it; at any other
    // screen scaling base-pixel geometries would leave them short of the panel's edges.
    mPanel->setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, 349, 459));
    mPanel->SetStyle(QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->SetFont(cFontManager::StyleOrNone(&cFontManager::mWhite14Bold));
    mPanel->SetTitle(tr("Side Chain Source Select"), UBYTE(40 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                     Qt::AlignHCenter);

    // The 10-point white keeps the heading clear of the title bar above and the list below.
    mHeading =
        Text(mPanel, tr("Patch From"), QRect(115, 35, 120, 30), cFontManager::StyleOrNone(&cFontManager::mWhite10));

    mTypeList = new cListSelectionWidget(*this, mPanel);
    mTypeList->setObjectName(QStringLiteral("Sidechain Channel Type List"));
    mTypeList->setGeometry(cQRVScreenScaling::GetScaledGeometry(75, 60, 200, 31));
    if (const cFontManager* fonts = cFontManager::Instance())
        mTypeList->Init(mParent, mParent != nullptr ? dynamic_cast<QWidget*>(mParent) : nullptr, fonts->mWhite12,
                        fonts->mWhite12, fonts->mGrey12, fonts->mBlack12, fonts->mGrey12);
    mTypeList->AddItem(tr("Self Keyed"));
    for (int index = 1; index < kNumberOfTypes; ++index)
        mTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(kTypes[index], true));

    mChannelList = new cQRVListboxWidget(GetControlFlags(), mPanel);
    mChannelList->setObjectName(QStringLiteral("Available Channel List"));
    mChannelList->setGeometry(cQRVScreenScaling::GetScaledGeometry(75, 105, 200, 288));
    mChannelList->hide();

    const sFontStyle& emptyFont = cFontManager::StyleOrNone(&cFontManager::mWhite12);
    mEmptyText1 = Text(mPanel, tr("No Channels"), QRect(115, 105, 120, 30), emptyFont);
    mEmptyText2 = Text(mPanel, tr("of this type"), QRect(115, 135, 120, 30), emptyFont);
    mEmptyText1->hide();
    mEmptyText2->hide();

    mApply = new cSwitchWidget(mPanel);
    mApply->setObjectName(QStringLiteral("Sidechain Apply Button"));
    mApply->setGeometry(cQRVScreenScaling::GetScaledGeometry(65, 410, 100, 40));
    SetSwitchStyleAndFonts(mApply, QStringLiteral("MOMENTARY_GREEN"));
    mApply->SetLabelText(QCoreApplication::translate("cUICommonTr", "Apply", "Button label"));
    mCancel = new cSwitchWidget(mPanel);
    mCancel->setObjectName(QStringLiteral("Sidechain Cancel Button"));
    mCancel->setGeometry(cQRVScreenScaling::GetScaledGeometry(185, 410, 100, 40));
    SetSwitchStyleAndFonts(mCancel, QStringLiteral("MOMENTARY_RED"));
    mCancel->SetLabelText(QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"));

    const QByteArray typeDriver = QByteArray(
        ApplyPrefix(GetTouchScreenType(),
                    mCompressor ? "Comp Side Chain Select Type List" : "Gate Side Chain Select Type List")
            .mName);
    const QByteArray channelDriver = QByteArray(
        ApplyPrefix(GetTouchScreenType(),
                    mCompressor ? "Comp Side Chain Select Channel List" : "Gate Side Chain Select Channel List")
            .mName);
    mTypeListDriver = new cListboxControlDriverWrapper(mTypeList->GetListbox(), typeDriver.constData(),
                                                       GetExternalControllerManager(),
                                                       cListboxControlDriverWrapper::SWITCH_BACKED);
    mChannelListDriver = new cListboxControlDriverWrapper(mChannelList, channelDriver.constData(),
                                                          GetExternalControllerManager(),
                                                          cListboxControlDriverWrapper::DELTA_BACKED);
    mTypeList->SetCurrentIndex(0);
    CheckDirtyStatus();
}

eChannelStripType cSideChainSelectPopup::TypeOfIndex(int index)
{
    if (index < 0 || index >= kNumberOfTypes) {
        DebugErrTrace(TRACE_HERE, "Unhandled ChannelType: %d", index);
        return CST_NONE;
    }
    return kTypes[index];
}

int cSideChainSelectPopup::IndexOfType(eChannelStripType type)
{
    for (int index = 1; index < kNumberOfTypes; ++index)
        if (kTypes[index] == type)
            return index;
    return -1;
}

QRect cSideChainSelectPopup::PopupRect() const
{
    return cQRVScreenScaling::GetScaledGeometry(220, 70, 350, 460);
}

sChannelStripKey cSideChainSelectPopup::OwnKey() const
{
    return mChannel != nullptr ? mChannel->Key() : sChannelStripKey{};
}

bool cSideChainSelectPopup::IsMissingMix(const sChannelStripKey& key) const
{
    return IsMixType(key.mChannelStripType) && !cProjectUIUtility::CurrentMixerConfiguration().DoesMixChannelExist(key);
}

bool cSideChainSelectPopup::IsSelfKeyed() const
{
    // No strip type is no other channel: the selector holds it before any source was chosen.
    return mChannel == nullptr || mSourceKey == mChannel->Key() || mSourceKey.mChannelStripType == CST_NONE ||
           IsMissingMix(mSourceKey);
}

void cSideChainSelectPopup::SetChannel(cChannel* channel)
{
    mChannel = channel;
    if (channel != nullptr)
        for (cSideChainSelectListWidgetPainter* painter : mPainters)
            painter->SetCurrentChannel(channel->Key());
    NotifySourceText();
}

void cSideChainSelectPopup::NotifySourceText()
{
    QString text;
    cChannel* source = nullptr;
    if (IsSelfKeyed()) {
        text = tr("Self Keyed");
    } else {
        cChannelManager* channels = Channels();
        source = channels != nullptr ? channels->GetChannel(mSourceKey) : nullptr;
        if (source == nullptr) {
            text = QStringLiteral("Unknown: %1, %2").arg(int(mSourceKey.mChannelStripType)).arg(
                int(mSourceKey.mChannelStripTypeNumber));
        } else {
            if (source->IsStereo() && !source->IsLeftHand() && source->GetPairedChannel() != nullptr)
                source = source->GetPairedChannel();
            text = cSideChainSelectListWidgetPainter::Describe(*source);
        }
    }
    // One connection, to the source now shown: a rename of it reads again once.
    if (source != mSourceNameChannel) {
        disconnect(mSourceNameConnection);
        mSourceNameChannel = source;
        if (source != nullptr)
            mSourceNameConnection = connect(source, SIGNAL(NameChanged(QString)), this, SLOT(NotifySourceText()));
    }
    Q_EMIT SelectedSourceText(text);
}

void cSideChainSelectPopup::Display()
{
    if (mParent == nullptr || mDisplaying)
        return;
    mParent->AddToLocalLayer(this, PopupRect(), UI_LAYER_5, true);
    mDisplaying = true;
    show();
}

void cSideChainSelectPopup::Close()
{
    if (mParent != nullptr)
        mParent->RemoveFromLocalLayer(this);
    mDisplaying = false;
    hide();
    mTypeList->CloseListBox();
    mChannelList->PublicRequestDisconnection();
}

void cSideChainSelectPopup::ExternalCloseRequest(QPoint pos)
{
    if (PopupRect().contains(pos))
        return;
    Close();
}

void cSideChainSelectPopup::ApplyPressed()
{
    if (mChannel == nullptr) {
        DebugErrTrace(TRACE_HERE, "no cahnnel!");
        return;
    }
    mSelect->SetChannel(GetSelectedChannelStripKey());
    Close();
}

void cSideChainSelectPopup::SelectType(int index)
{
    if (mTypeList->CurrentIndex() == index)
        ChannelTypeChanged(index);
    else
        mTypeList->SetCurrentIndex(index);
}

void cSideChainSelectPopup::CancelPressed()
{
    {
        cBusy busy(mBusy);
        const eChannelStripType type = mSourceKey.mChannelStripType;
        if (mChannel == nullptr || mSourceKey == mChannel->Key() || IsMissingMix(mSourceKey) || type == CST_NONE) {
            SelectType(0);
        } else {
            const int index = IndexOfType(type);
            if (index < 0) {
                DebugErrTrace(TRACE_HERE, "Unhandled Channel Strip Type, %d, %d", int(type),
                              int(mSourceKey.mChannelStripTypeNumber));
                SelectType(0);
            } else {
                SelectType(index);
                SetAvailableChannelListToTarget();
            }
        }
        if (!busy.IsOutermost())
            return;
    }
    CheckDirtyStatus();
}

void cSideChainSelectPopup::ChannelTypeChanged(int index)
{
    {
        cBusy busy(mBusy);
        disconnect(mChannelList, &cListboxWidget::SelectedItemChanged, this, &cSideChainSelectPopup::CheckDirtyStatus);
        mChannelList->RemoveAllItems();
        qDeleteAll(mPainters);
        mPainters.clear();

        QList<cChannel*> channels;
        const eChannelStripType type = TypeOfIndex(index);
        cChannelManager* manager = Channels();
        if (type != CST_NONE && manager != nullptr)
            channels = manager->GetChannels(type);
        mChannelList->setVisible(!channels.isEmpty());
        const bool empty = channels.isEmpty() && index != 0;
        mEmptyText1->setVisible(empty);
        mEmptyText2->setVisible(empty);

        const sChannelStripKey own = OwnKey();
        for (cChannel* channel : channels) {
            auto* painter = new cSideChainSelectListWidgetPainter(channel, own);
            mPainters.append(painter);
            mChannelList->AddItemLater(painter);
        }
        mChannelList->UpdateingListIsComplete();
        mChannelList->SetIndex(0, true);
        connect(mChannelList, &cListboxWidget::SelectedItemChanged, this, &cSideChainSelectPopup::CheckDirtyStatus);
        if (!busy.IsOutermost())
            return;
    }
    CheckDirtyStatus();
}

void cSideChainSelectPopup::ChannelTypeListClosed(bool visible)
{
    if (visible)
        return;
    if (mDisplaying && mApply->isEnabled() && mChannelList->isVisible())
        mChannelList->PublicRequestConnection();
    else
        mChannelList->PublicRequestDisconnection();
}

void cSideChainSelectPopup::SetTargetChannelStripKey(sChannelStripKey key)
{
    // The left leg stands for a stereo input pair.
    if (key.mChannelStripType == CST_INPUT) {
        cChannelManager* channels = Channels();
        cChannel* channel = channels != nullptr ? channels->GetChannel(key) : nullptr;
        if (channel != nullptr && channel->IsStereo() && !channel->IsLeftHand() && channel->GetPairedChannel() != nullptr)
            key = channel->GetPairedChannel()->Key();
    }
    mSourceKey = key;
    CancelPressed();
    NotifySourceText();
}

void cSideChainSelectPopup::InputConfigurationChanged()
{
    SetTargetChannelStripKey(mSourceKey);
}

void cSideChainSelectPopup::MixerConfigurationChanged()
{
    SetTargetChannelStripKey(mSourceKey);
}

void cSideChainSelectPopup::SetAvailableChannelListToTarget()
{
    for (int row = 0; row < mPainters.size(); ++row) {
        if (mPainters[row]->GetChannelKey() == mSourceKey) {
            mChannelList->SetIndex(row, true);
            return;
        }
    }
}

sChannelStripKey cSideChainSelectPopup::GetSelectedChannelStripKey() const
{
    if (mChannel == nullptr)
        return sChannelStripKey{};
    const int index = mTypeList->CurrentIndex();
    if (index == 0)
        return mChannel->Key();
    if (index < 0 || index >= kNumberOfTypes) {
        DebugErrTrace(TRACE_HERE, "Unhandled ChannelType: %d", index);
        return mChannel->Key();
    }
    const int row = mChannelList->GetSelectedIndex();
    if (mPainters.isEmpty() || row < 0 || row >= mPainters.size())
        return sChannelStripKey{};
    return mPainters[row]->GetChannelKey();
}

void cSideChainSelectPopup::CheckDirtyStatus()
{
    if (mBusy)
        return;
    const sChannelStripKey selected = GetSelectedChannelStripKey();
    const bool same = selected == mSourceKey;
    mApply->setEnabled(!same && selected.mChannelStripType != CST_NONE);
    mCancel->setEnabled(!same && !IsMissingMix(mSourceKey));
}

void cSideChainSelectPopup::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void cSideChainSelectPopup::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

bool cSideChainSelectPopup::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

#include "moc_SideChainSelectPopup.cpp"
