#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectDropWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Patching/SourceSelectorClient.h"
#include "QRVCommon/TouchScreen/Patching/SourceSelectorManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QEvent>

namespace {

// The strip picture's border above and to the left of the tile it carries, and the side of the
// icon in its corner.
int DragBorder()
{
    return cQRVScreenScaling::Truncated(18);
}

int DragIconSide()
{
    return cQRVScreenScaling::Truncated(35);
}

cChannelManager* TileChannels()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

cSourceSelectorManager* TileManager()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSourceSelectorManager() : nullptr;
}

} // namespace

sBindingRow SourceOnLevelRow(QObject* control, const char* controlName, const char* objectName)
{
    return sBindingRow::Value(control, objectName, cSourceSelectorClient::kOnLevelBase)
        .ControlNamed(controlName)
        .Stride(1)
        .Format(&FORMAT_GAIN_DB_1DP)
        .Range(cSourceSelectorClient::kOnLevelLowest, cSourceSelectorClient::kOnLevelHighest)
        .LevelType();
}

cSourceChannelWidget::cSourceChannelWidget(UBYTE source, UBYTE selector, sChannelStripKey key, int width,
                                           int height, bool withLevelBar, const cControlData& controlData,
                                           QWidget* parent)
    : cSquishableWidget(false, false, false, parent)
    , cControlData(controlData)
    , mSource(source)
    , mSelector(selector)
    , mKey(key)
    , mManager(TileManager())
{
    setObjectName(QStringLiteral("SourceChannelWidget: %1").arg(int(source) + 1));
    setFixedSize(width, height);
    if (ULONG(key.mChannelStripType) >= NUMBER_OF_CHANNEL_STRIP_TYPES)
        DebugErrTrace(TRACE_HERE, "Creating channel strip with invalid type %d", int(key.mChannelStripType));

    // The bar takes room at the foot: the texts move up by four pixels each.
    const int bar = withLevelBar ? 4 : 0;
    const sFontStyle& font = cTouchScreenFontManager::Instance()->White10();
    mOuterPanel = new cStyledPanel(this);
    mOuterPanel->SetStyle(QStringLiteral("DEFAULT"));
    mOuterPanel->setGeometry(0, 0, width, height);
    mUpperText = new cTextDisplay(QString(), font, mOuterPanel);
    mUpperText->setGeometry(0, 0, width, height / 2 - bar);
    mUpperText->SetAlignment(Qt::AlignCenter);
    mLowerPanel = new cStyledPanel(mOuterPanel);
    mLowerPanel->SetStyle(QStringLiteral("DEFAULT"));
    mLowerPanel->setGeometry(0, height / 2 - bar, width, height / 2 + bar);
    mLowerText = new cTextDisplay(QString(), font, mLowerPanel);
    mLowerText->setGeometry(0, 0, width, mLowerPanel->height() - 2 * bar);
    mLowerText->SetAlignment(Qt::AlignCenter);
    if (withLevelBar) {
        mLevelBar = new cValueWidget(GetControlFlags(), this);
        mLevelBar->setObjectName(QStringLiteral("SourceOnLevelBar"));
        mLevelBar->setGeometry(5, height - 9, width - 10, 6);
        mLevelBar->Init(font, cValueWidgetBase::DISPLAY_STYLE_BAR);
        // Six pixels high, the bar would cut its level text to a stripe: it shows the level by
        // its length alone.
        mLevelBar->GetTextDisplay()->hide();
        mLevelBar->GetUnitsTextDisplay()->hide();
        // The bar only shows the level; the name and level popup edits it.
        mLevelBar->SetMouseControlSuspended(true);
    }
    mDisabledOverlay = new cColouredWidget(this, QColor(255, 255, 255, 80));
    mDisabledOverlay->setGeometry(0, 0, width, height);
    mDisabledOverlay->hide();

    if (mManager != nullptr) {
        connect(mManager, &cSourceSelectorManager::SourcesChannelNameChanged, this,
                &cSourceChannelWidget::SourcesChannelNameChanged);
        connect(mManager, &cSourceSelectorManager::SourcesChannelColourChanged, this,
                &cSourceChannelWidget::SourcesChannelColourChanged);
    }
    LinkLevelBar();
    SetDisplayedKey();
    SourcesChannelNameChanged(mSelector, mSource);
    SourcesChannelColourChanged(mSelector, mSource);
}

// The bar's driver goes before the bar.
cSourceChannelWidget::~cSourceChannelWidget() = default;

void cSourceChannelWidget::LinkLevelBar()
{
    if (mLevelBar == nullptr || mManager == nullptr)
        return;
    // Another selector is another object: the old link goes with its table.
    mLevelLink.reset();
    const QByteArray object = mManager->GetObjectName(mSelector).toLatin1();
    if (object.isEmpty())
        return;
    const QByteArray name = QByteArray("Source Selector Channel On ") + QByteArray::number(int(mSource));
    sBindingRow row = SourceOnLevelRow(mLevelBar, "Level Bar", name.constData());
    // This tile's source, once: a tile never moves to another source.
    row.mParameter = UWORD(row.mParameter + mSource);
    mLevelLink = std::make_unique<cBindingTable>("Source Selector Tile", GetTouchScreenType());
    mLevelLink->SetRemotePath(object.toStdString());
    mLevelLink->AddRow(row.Fixed());
    mLevelLink->Bind(this, -1);
}

QString cSourceChannelWidget::GetUpperText() const
{
    return mUpperText->GetText();
}

QString cSourceChannelWidget::GetLowerText() const
{
    return mLowerText->GetText();
}

void cSourceChannelWidget::SetDisplayedKey()
{
    mValid = false;
    mDisplayedKey = mKey;
    if (mLevelBar != nullptr)
        mLevelBar->setVisible(mKey.mChannelStripType != CST_NONE);
    if (mKey.mChannelStripType == CST_NONE) {
        mUpperText->SetText(QString());
        return;
    }
    cChannelManager* channels = TileChannels();
    cChannel* channel = channels != nullptr && ULONG(mKey.mChannelStripType) < NUMBER_OF_CHANNEL_STRIP_TYPES
                            ? channels->GetChannel(mKey)
                            : nullptr;
    if (channel != nullptr) {
        mValid = true;
        // A stereo pair shows as its left leg.
        cChannel* pair = channel->GetPairedChannel();
        if (pair != nullptr && pair->GetChannelNumber() < channel->GetChannelNumber())
            channel = pair;
        mDisplayedKey = channel->GetChannelStripKey();
    }
    QString text;
    if (mDisplayedKey.mChannelStripType == CST_MAIN) {
        text = cProjectUIUtility::GetMainChannelTypeDescription(mDisplayedKey.mChannelStripTypeNumber);
    } else {
        QString name = cProjectUIUtility::GetChannelTypeShortName(mDisplayedKey.mChannelStripType, true);
        if (channel != nullptr && channel->GetChannelStripKey().mChannelStripType == CST_INPUT && channel->IsStereo())
            name = cProjectUIUtility::GetChannelTypeShortStereoPrefix() + name;
        text = QStringLiteral("%1 %2").arg(name, channel != nullptr ? channel->GetChannelNumberString() : QString());
    }
    mUpperText->SetText(text);
}

void cSourceChannelWidget::SourcesChannelNameChanged(UBYTE SourceSelectorNumber, UBYTE SourceNumber)
{
    if (SourceSelectorNumber != mSelector || SourceNumber != mSource)
        return;
    QString text;
    if (mValid && mManager != nullptr)
        text = mManager->GetSourceChannelName(mSelector, mSource);
    else if (mDisplayedKey.mChannelStripType != CST_NONE)
        text = tr("Invalid");
    mLowerText->SetText(text);
}

void cSourceChannelWidget::SourcesChannelColourChanged(UBYTE SourceSelectorNumber, UBYTE SourceNumber)
{
    if (SourceSelectorNumber != mSelector || SourceNumber != mSource)
        return;
    int colour = 0;
    if ((mValid || mDisplayedKey.mChannelStripType != CST_NONE) && mManager != nullptr)
        colour = int(mManager->GetSourceChannelColour(mSelector, mSource));
    QColor base = cProjectUIUtility::GetQColour(colour);
    QColor light = cUIUtility::GetPastel(base, 60);
    light.setAlpha(200);
    QColor dark = light.darker(200);
    dark.setAlpha(100);
    mLowerPanel->SetForeground(light);
    mLowerPanel->SetBackground(light);
    mOuterPanel->SetBackground(dark);
}

void cSourceChannelWidget::ResetSourceChannel(UBYTE selector, sChannelStripKey key, bool force)
{
    const bool wasValid = mValid;
    const bool wasEmpty = mDisplayedKey.mChannelStripType == CST_NONE;
    if (force || key != mKey) {
        mKey = key;
        SetDisplayedKey();
    }
    const bool newSelector = selector != mSelector;
    mSelector = selector;
    if (newSelector)
        LinkLevelBar();
    // The slot's own name and colour changes reach the tile through the manager's signals: a reset
    // reads them again only when what they depend on changed.
    if (!newSelector && wasValid == mValid && wasEmpty == (mDisplayedKey.mChannelStripType == CST_NONE))
        return;
    SourcesChannelNameChanged(mSelector, mSource);
    SourcesChannelColourChanged(mSelector, mSource);
}

void cSourceChannelWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        const bool disabled = !isEnabled();
        mDisabledOverlay->setVisible(disabled);
        if (disabled)
            mDisabledOverlay->raise();
        else
            mDisabledOverlay->lower();
        mDisabledOverlay->setAttribute(Qt::WA_NoMousePropagation, disabled);
    }
    cSquishableWidget::changeEvent(event);
}

cSourceSelectDraggable::cSourceSelectDraggable(UBYTE source, UBYTE selector, sChannelStripKey key, int width,
                                               int height, const cControlData& controlData, QWidget* parent)
    : cDraggableWidget(parent)
    , cControlData(controlData)
    , mIcon(this)
{
    setObjectName(QStringLiteral("SourceSelectDraggable"));
    resize(width + DragBorder(), height + DragBorder());
    // Made before the icon's first showing raises it over the tile.
    mTile = new cSourceChannelWidget(source, selector, key, width, height, false, controlData, this);
    mTile->move(DragBorder(), DragBorder());
}

void cSourceSelectDraggable::HoverEnter(cDropReceiver* receiver)
{
    mOverOtherSlot = receiver != nullptr && receiver != mDragSource;
    mIcon.HoverEnter(mSwapping, mDragSource == nullptr || receiver == mDragSource, DragIconSide());
}

void cSourceSelectDraggable::HoverLeave()
{
    mOverOtherSlot = false;
    mIcon.HoverLeave(mTrashIfNoTarget, DragIconSide());
}

QRect cSourceSelectDraggable::ActiveGeometry()
{
    return mTile->geometry().translated(pos());
}

cSourceSelectDropReceiver::cSourceSelectDropReceiver(cSourceSelectDropWidget* dropWidget, UBYTE source,
                                                     UBYTE selector, sChannelStripKey key, int width, int height,
                                                     const cControlData& controlData, QWidget* parent)
    : cDragSource(parent)
    , cControlData(controlData)
    , mDropWidget(dropWidget)
    , mSource(source)
    , mSelector(selector)
    , mKey(key)
{
    setFixedSize(width, height);
    mTile = new cSourceChannelWidget(source, selector, key, width, height, true, controlData, this);
    mHighlight = new cColouredWidget(this, QColor(0, 0, 0, 0));
    mHighlight->SetRoundedCornerFlags(15);
    mHighlight->SetCornerRadius(4, 4);
    mHighlight->setFixedSize(width, height);
    mHighlight->setAttribute(Qt::WA_TransparentForMouseEvents);
    mHighlight->hide();
    mHighlight->raise();
}

void cSourceSelectDropReceiver::ResetSourceChannel(UBYTE selector, sChannelStripKey key, bool force)
{
    mSelector = selector;
    mKey = key;
    mTile->ResetSourceChannel(selector, key, force);
}

bool cSourceSelectDropReceiver::IsHighlighted() const
{
    return mHighlight->isVisible();
}

cDraggableWidget* cSourceSelectDropReceiver::CreateDraggableWidget(QPoint) const
{
    if (!IsDraggable())
        return nullptr;
    auto* image = new cSourceSelectDraggable(mSource, mSelector, mKey, width(), height(), *this, parentWidget());
    image->SetTrashIfNoTarget(true);
    image->SetSwapping(true);
    image->SetDragSource(const_cast<cSourceSelectDropReceiver*>(this));
    image->setGeometry(DraggableGeometry());
    return image;
}

int cSourceSelectDropReceiver::DragThreshold() const
{
    return int(8 * cScreenScaling::GetScalingFactor());
}

QRect cSourceSelectDropReceiver::DraggableGeometry() const
{
    return geometry().adjusted(-DragBorder(), -DragBorder(), 0, 0);
}

void cSourceSelectDropReceiver::DropEvent(cDropReceiver* target)
{
    // Dragged away from every slot: the slot is cleared.
    if (target == nullptr && mKey.mChannelStripType != CST_NONE)
        mDropWidget->SetSourceChannel(mSource, sChannelStripKey{}, true);
}

void cSourceSelectDropReceiver::DropAction(cDragSource* source)
{
    if (auto* strip = qobject_cast<cChannelStripDragSource*>(source)) {
        const sChannelStripKey key = strip->GetStripKey();
        if (key != mKey && mDropWidget->CanSetSourceChannel(key))
            mDropWidget->SetSourceChannel(mSource, key, true);
        return;
    }
    if (auto* slot = qobject_cast<cSourceSelectDropReceiver*>(source)) {
        if (slot->GetKey() == mKey || slot->GetSourceIndex() == mSource)
            return;
        mDropWidget->SwapSourceChannel(mSource, slot->GetSourceIndex());
    }
}

void cSourceSelectDropReceiver::HoverEnter(cDragSource* source)
{
    if (auto* strip = qobject_cast<cChannelStripDragSource*>(source)) {
        if (!mDropWidget->CanSetSourceChannel(strip->GetStripKey()))
            return;
    }
    mHighlight->SetColour(QColor(255, 0, 0, 130));
    mHighlight->show();
    mHighlight->raise();
}

void cSourceSelectDropReceiver::HoverLeave()
{
    mHighlight->hide();
}

cSourceSelectDropWidget::cSourceSelectDropWidget(cDragAndDropFramework* framework, cSourceSelectorManager* manager,
                                                 UBYTE selector, const cControlData& controlData, QWidget* parent)
    : QWidget(parent)
    , cControlData(controlData)
    , mManager(manager)
    , mSelector(selector)
{
    setObjectName(QStringLiteral("SourceSelectDropWidget"));
    for (int i = 0; i < kSlots; ++i) {
        const sChannelStripKey key =
            mManager != nullptr ? mManager->GetSourceChannelStripKey(mSelector, UBYTE(i)) : sChannelStripKey{};
        auto* slot = new cSourceSelectDropReceiver(this, UBYTE(i), mSelector, key, 100, 40, controlData, this);
        slot->SetDynamicName(QStringLiteral("SourceSelectDropReceiver"), i);
        slot->move(10 + 108 * (i % 5), 10 + 48 * (i / 5));
        mSlots[size_t(i)] = slot;
        if (framework != nullptr) {
            framework->RegisterSource(slot);
            framework->RegisterReceiver(slot);
        }
    }
    if (mManager != nullptr)
        connect(mManager, &cSourceSelectorManager::SourcesChanged, this, &cSourceSelectDropWidget::SourcesChanged);
}

cSourceSelectDropReceiver* cSourceSelectDropWidget::GetSlot(int index) const
{
    return index >= 0 && index < kSlots ? mSlots[size_t(index)] : nullptr;
}

void cSourceSelectDropWidget::UpdateKeys(bool force)
{
    for (int i = 0; i < kSlots; ++i) {
        const sChannelStripKey key =
            mManager != nullptr ? mManager->GetSourceChannelStripKey(mSelector, UBYTE(i)) : sChannelStripKey{};
        mSlots[size_t(i)]->ResetSourceChannel(mSelector, key, force);
    }
}

void cSourceSelectDropWidget::SourcesChanged(UBYTE SourceSelectorNumber)
{
    if (SourceSelectorNumber == mSelector)
        UpdateKeys(false);
}

void cSourceSelectDropWidget::SetCurrentSourceSelector(UBYTE selector)
{
    if (selector == mSelector)
        return;
    mSelector = selector;
    UpdateKeys(false);
}

void cSourceSelectDropWidget::SetSourceChannel(UBYTE source, sChannelStripKey key, bool takeNameAndColour)
{
    if (mManager != nullptr)
        mManager->SetSourceChannelStripKey(mSelector, source, key, takeNameAndColour);
}

void cSourceSelectDropWidget::SwapSourceChannel(UBYTE first, UBYTE second)
{
    if (mManager != nullptr)
        mManager->SwapSourceChannelStripKey(mSelector, first, second);
}

bool cSourceSelectDropWidget::CanSetSourceChannel(sChannelStripKey key) const
{
    return mManager != nullptr && mManager->CanSetSourceChannelStripKey(mSelector, key);
}

#include "moc_SourceSelectDropWidget.cpp"
