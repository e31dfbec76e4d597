#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QResizeEvent>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor kSelectedFill(255, 200, 0, 200);
const QColor kUnselectedFill(255, 255, 255, 50);
const QColor kDisabledWash(255, 255, 255, 80);
const QColor kBandEdge(0, 0, 0, 160);
const QColor kMuteWash(250, 50, 50, 100);
const QColor kInvalidColour(255, 255, 255);
constexpr int kStripAlpha = 200;
constexpr int kPastelAmount = 60;
constexpr int kNameCharacters = 6;
// Beyond this many characters a number text ("1/2") breaks after each slash.
constexpr int kLongNumberText = 5;
constexpr int kUnassignedPointSize = 9;
constexpr int kMuteCorners = 7;

QFont FontOf(const sFontStyle& style)
{
    return style.mFont != nullptr ? style.mFont->mFont : QFont();
}

QColor ColourOf(const sFontStyle& style)
{
    return style.mColour != nullptr ? *style.mColour : QColor(Qt::white);
}

QString BreakLongNumberText(QString number)
{
    if (number.size() > kLongNumberText)
        number.replace(QStringLiteral("/"), QStringLiteral("/\n"));
    return number;
}

cChannelManager* Channels()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

// The channel follows the rack's input configuration with its pairing, so a strip with a channel
// asks it: the prefix then agrees with the "5/6" of its number text. Without one, the rack says.
bool IsStereoInput(const sChannelStripKey& key, const cChannel* channel)
{
    if (key.mChannelStripType != CST_INPUT)
        return false;
    if (channel != nullptr)
        return channel->IsStereo();
    const unsigned pair = key.mChannelStripTypeNumber / 2U;
    if (pair >= unsigned(NUMBER_OF_INPUT_PAIRS))
        return false;
    return cProjectUIUtility::CurrentInputConfiguration().mIsStereo[pair] != 0;
}

} // namespace

sChannelStripWidgetStyle::sChannelStripWidgetStyle()
    : mMinimumWidth(cQRVScreenScaling::Truncated(27))
    , mHeight(cQRVScreenScaling::Truncated(98))
    , mLabelWidth(cQRVScreenScaling::Truncated(36))
    , mLabelHeight(cQRVScreenScaling::Truncated(36))
    , mNameLength(cQRVScreenScaling::Truncated(54))
    , mNameThickness(cQRVScreenScaling::Truncated(19))
    , mCornerRadius(cQRVScreenScaling::Truncated(3))
{
    if (const cFontManager* fonts = cFontManager::Instance()) {
        mSpacerFontStyle = fonts->mWhite13;
        mLabelFontStyle = fonts->mWhite8DemiBold;
        mLabelFirstLineFontStyle = fonts->mWhite7Bold;
        mNameFontStyle = fonts->mWhite8DemiBold;
    }
}

cChannelStripWidget::cChannelStripWidget(cChannel* channel, const sChannelStripWidgetStyle& style, QWidget* parent,
                                         bool showMuteIndicator)
    : cSquishableWidget(channel != nullptr, false, true, parent)
    , mStyle(style)
    , mShowMuteIndicator(showMuteIndicator)
{
    const sChannelStripKey key = channel != nullptr ? channel->GetChannelStripKey() : sChannelStripKey{};
    Squishable = key != sChannelStripKey{};
    Init(key);
}

cChannelStripWidget::cChannelStripWidget(sChannelStripKey key, const sChannelStripWidgetStyle& style, QWidget* parent,
                                         bool showMuteIndicator)
    : cSquishableWidget(key != sChannelStripKey{}, false, true, parent)
    , mStyle(style)
    , mShowMuteIndicator(showMuteIndicator)
{
    Init(key);
}

cChannelStripWidget::cChannelStripWidget(cChannelStripWidget& other)
    : cSquishableWidget(false, false, false, nullptr)
    , mStyle(other.mStyle)
    , mShowMuteIndicator(other.mShowMuteIndicator)
{
    Init(other.mRequestedKey);
    // A copy (a drag's picture) is no strip of the form for the GUI-test object map.
    Squishable = false;
    DynamicWidget = false;
}

void cChannelStripWidget::Init(sChannelStripKey key)
{
    if (key.mChannelStripType >= NUMBER_OF_CHANNEL_STRIP_TYPES)
        DebugErrTrace(TRACE_HERE, "Creating channel strip with invalid type %d", int(key.mChannelStripType));

    mDisabledColour = QColor(255, 255, 0, 160);
    mIsFixedWidthSpacer = false;
    mSelected = false;
    mMinimumSizeValid = false;
    mStripPanel = nullptr;

    resize(sizeHint());
    setAttribute(Qt::WA_DeleteOnClose);
    if (mStyle.mFixedHeight)
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);

    mRequestedKey = key;
    cChannel* channel = nullptr;
    cChannelManager* channels = Channels();
    if (key.mChannelStripType == CST_NONE) {
        mShownKey = sChannelStripKey{CST_NONE, key.mChannelStripTypeNumber};
    } else if (channels != nullptr) {
        if (key.mChannelStripType == CST_MONO_FX_SEND || key.mChannelStripType == CST_STEREO_FX_SEND) {
            // An FX send strip stands for a mix bus only while the mixer has one for it.
            if (cProjectUIUtility::CurrentMixerConfiguration().DoesMixChannelExist(key))
                channel = channels->GetChannel(key);
        } else {
            channel = channels->GetChannel(key);
        }
    }
    if (key.mChannelStripType != CST_NONE) {
        if (channel != nullptr) {
            mChannelExists = true;
            if (!channel->IsLeftHand() && channel->GetPairedChannel() != nullptr)
                channel = channel->GetPairedChannel();
            mShownKey = channel->GetChannelStripKey();
        } else {
            mChannelExists = false;
            mShownKey = mRequestedKey;
        }
    }
    mChannel = channel;

    if (mShownKey.mChannelStripType == CST_NONE)
        return;

    const QString labelText = LabelText();
    mIdentifier =
        QStringLiteral("%1 %2").arg(int(mShownKey.mChannelStripType)).arg(int(mShownKey.mChannelStripTypeNumber) + 1);
    SetDynamicName(
        tr("%1 Channel Strip").arg(cProjectUIUtility::GetChannelTypeFullName(mShownKey.mChannelStripType, true)),
        UBYTE(mShownKey.mChannelStripTypeNumber + 1));
    BuildLayout(labelText);

    if (mChannel != nullptr) {
        const QString name = mChannel->GetName();
        SetColour(mChannel->GetColour());
        connect(mChannel, &cChannel::ChannelNameChanged, this, QOverload<QString>::of(&cChannelStripWidget::SetName));
        connect(mChannel, &cChannel::ChannelColourChanged, this,
                QOverload<eLCDBacklightColours>::of(&cChannelStripWidget::SetColour));
        if (mShowMuteIndicator)
            connect(mChannel, &cChannel::IsMutedChanged, this, &cChannelStripWidget::ShowMuted);
        SetName(name, true);
    } else {
        SetColour(kInvalidColour);
        mStripPanel->SetBackground(QStringLiteral("CONSTRUCTION_STRIPES"));
        SetName(tr("INVALID"), false);
    }
}

QString cChannelStripWidget::LabelText() const
{
    if (mShownKey.mChannelStripType == CST_MAIN) {
        QString text = cProjectUIUtility::GetMainChannelTypeDescription(mShownKey.mChannelStripTypeNumber);
        if (mStyle.mShowTypeShortName && mStyle.mTwoLineLabel)
            text.replace(QLatin1Char(' '), QLatin1Char('\n'));
        return text;
    }
    const QString number = BreakLongNumberText(mChannel != nullptr ? mChannel->GetChannelNumberString() : QString());
    if (!mStyle.mShowTypeShortName)
        return number;
    QString shortName = cProjectUIUtility::GetChannelTypeShortName(mShownKey.mChannelStripType, true);
    if (IsStereoInput(mShownKey, mChannel))
        shortName.prepend(cProjectUIUtility::GetChannelTypeShortStereoPrefix());
    return QStringLiteral("%1%2%3")
        .arg(shortName, mStyle.mTwoLineLabel ? QStringLiteral("\n") : QStringLiteral(" "), number);
}

void cChannelStripWidget::BuildLayout(const QString& labelText)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    mStripPanel = new cStyledPanel(this);
    mStripPanel->setFixedWidth(minimumSizeHint().width());
    mStripPanel->SetStyle(mStyle.mPanelStyle);
    outer->addWidget(mStripPanel, 1, Qt::AlignHCenter);

    mStripPanelLayout = new QVBoxLayout(mStripPanel);
    mStripPanelLayout->setContentsMargins(mStyle.mPanelMargins);
    mStripPanelLayout->setSpacing(cQRVScreenScaling::Truncated(3));

    // The label area keeps the label's height whether the label takes one line or two.
    auto* labelArea = new QWidget(mStripPanel);
    labelArea->setFixedHeight(mStyle.mLabelHeight);
    auto* labelLayout = new QVBoxLayout(labelArea);
    labelLayout->setContentsMargins(0, 0, 0, 0);
    labelLayout->setSpacing(0);
    const QStringList lines = labelText.split(QLatin1Char('\n'));
    bool split = false;
    if (mStyle.mShowTypeShortName) {
        const int firstLineWidth = QFontMetrics(FontOf(mStyle.mLabelFontStyle)).horizontalAdvance(lines.first());
        const int room = width() - mStyle.mPanelMargins.left() - mStyle.mPanelMargins.right();
        split = room < firstLineWidth - 1;
    }
    if (!split) {
        mLabel = new cTextDisplay(labelText, mStyle.mLabelFontStyle, labelArea);
        mLabel->SetAlignment(Qt::AlignHCenter);
        labelLayout->addWidget(mLabel);
    } else {
        // Too wide for one line: the first line in the smaller font, the rest beneath it, the two
        // sharing the label's height.
        const int fontHeight = QFontMetrics(FontOf(mStyle.mLabelFontStyle)).height();
        const int margin = std::max(0, (mStyle.mLabelHeight - int(lines.size()) * fontHeight) / 2);
        labelLayout->setContentsMargins(0, margin, 0, margin);
        mLabel = new cTextDisplay(lines.first(), mStyle.mLabelFirstLineFontStyle, labelArea);
        mLabel->SetAlignment(Qt::AlignHCenter);
        labelLayout->addWidget(mLabel);
        QString rest;
        for (int i = 1; i < lines.size(); ++i)
            rest += lines.at(i) + QLatin1Char('\n');
        rest = rest.trimmed();
        if (!rest.isEmpty()) {
            mSecondLabel = new cTextDisplay(rest, mStyle.mLabelFontStyle, labelArea);
            mSecondLabel->SetAlignment(Qt::AlignHCenter);
            labelLayout->addWidget(mSecondLabel);
        }
    }
    mStripPanelLayout->addWidget(labelArea);

    mNameArea = new QWidget(mStripPanel);
    mNameLayout = new QVBoxLayout(mNameArea);
    mNameLayout->setContentsMargins(1, 0, 1, 0);
    mNameLayout->setSpacing(0);
    mStripPanelLayout->addWidget(mNameArea);
}

void cChannelStripWidget::SetName(QString name)
{
    SetName(std::move(name), true);
}

void cChannelStripWidget::SetName(QString name, bool truncate)
{
    if (mNameLayout == nullptr) {
        DebugErrTrace(TRACE_HERE, "Channel strip of type none has no name");
        return;
    }
    delete mNamePanel;
    mMuteOverlay = nullptr;
    mNameDisplay = nullptr;

    mNamePanel = new cStyledPanel(mNameArea);
    mNameLayout->addWidget(mNamePanel);
    mNamePanel->SetStyle(mStyle.mNamePanelStyle);
    mNamePanel->SetForeground(mColour);
    mNamePanelLayout = new QVBoxLayout(mNamePanel);
    mNamePanelLayout->setContentsMargins(0, 0, 0, 0);
    mNamePanelLayout->setSpacing(cQRVScreenScaling::Truncated(1));

    if (truncate)
        name.truncate(kNameCharacters);

    const bool vertical = mStyle.mNameOrientation == Qt::Vertical;
    const QSize least = vertical ? QSize(mStyle.mNameThickness, mStyle.mNameLength)
                                 : QSize(mStyle.mNameLength, mStyle.mNameThickness);
    for (QWidget* area : {mNameArea, static_cast<QWidget*>(mNamePanel)}) {
        area->setMinimumSize(least);
        area->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    }
    mNameDisplay = new cTextDisplay(name, mStyle.mNameFontStyle, mNamePanel);
    if (vertical)
        mNameDisplay->SetTextOrientation(Qt::Vertical);
    mNamePanelLayout->addWidget(mNameDisplay);
    InvalidateSize();

    if (mChannel != nullptr && mChannel->IsMuted())
        ShowMuted(true);
}

void cChannelStripWidget::ShowMuted(bool muted)
{
    if (!mChannelExists || mChannel == nullptr || !mShowMuteIndicator || mNamePanel == nullptr)
        return;
    // Most channels are never muted while a strip shows them.
    if (muted && mMuteOverlay == nullptr)
        MakeMuteOverlay();
    if (mMuteOverlay != nullptr)
        mMuteOverlay->setVisible(muted);
}

void cChannelStripWidget::MakeMuteOverlay()
{
    mMuteOverlay = new cColouredWidget(mNamePanel, kMuteWash);
    mMuteOverlay->SetRoundedCornerFlags(kMuteCorners);
    mMuteOverlay->SetCornerRadius(cQRVScreenScaling::Truncated(3), cQRVScreenScaling::Truncated(3));
    mMuteOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    const bool vertical = mStyle.mNameOrientation == Qt::Vertical;
    mMuteOverlay->setMinimumSize(vertical ? QSize(mStyle.mNameThickness, mStyle.mNameLength)
                                          : QSize(mStyle.mNameLength, mStyle.mNameThickness));
    mMuteOverlay->setSizePolicy(mNamePanel->sizePolicy());
    mMuteOverlay->setGeometry(mNamePanel->rect());
    mMuteOverlay->lower();
    // The overlay lies outside the panel's layout, over the whole panel.
    mNamePanel->installEventFilter(this);
}

cImageWidget* cChannelStripWidget::DisabledOverlay()
{
    if (mDisabledOverlay != nullptr)
        return mDisabledOverlay;
    // Made under the strip's other parts, as it stays until it is shown and raised.
    mDisabledOverlay = new cImageWidget(this);
    mDisabledOverlay->hide();
    mDisabledOverlay->lower();
    mDisabledOverlay->resize(size());
    mDisabledLayerStale = true;
    return mDisabledOverlay;
}

bool cChannelStripWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mNamePanel && mMuteOverlay != nullptr && event->type() == QEvent::Resize)
        mMuteOverlay->setGeometry(mNamePanel->rect());
    return cSquishableWidget::eventFilter(watched, event);
}

void cChannelStripWidget::SetColour(eLCDBacklightColours colour)
{
    QColor tint = cProjectUIUtility::GetQColour(colour);
    SetColour(cUIUtility::GetPastel(tint, kPastelAmount));
}

void cChannelStripWidget::SetColour(QColor colour)
{
    mColour = colour;
    mColour.setAlpha(kStripAlpha);
    SetBackground(mColour);
    if (mNamePanel != nullptr)
        mNamePanel->SetForeground(mColour);
}

void cChannelStripWidget::SetBackground(QColor colour)
{
    if (!mChannelExists || mStripPanel == nullptr)
        return;
    QColor dark = colour.darker(200);
    dark.setAlpha(100);
    mStripPanel->SetBackground(dark);
}

void cChannelStripWidget::SetDisabledColour(QColor colour)
{
    if (colour == mDisabledColour)
        return;
    mDisabledColour = colour;
    UpdateDisabledLayer();
}

void cChannelStripWidget::UpdateDisabledLayer()
{
    if (mDisabledOverlay == nullptr)
        return;
    // Painting the band is most of a strip's build, and most strips are never disabled: a hidden
    // overlay is painted when it is next shown.
    mDisabledLayerStale = mDisabledOverlay->isHidden();
    if (!mDisabledLayerStale)
        SetDisabledLayerPixmap();
}

void cChannelStripWidget::SetDisabledLayerPixmap()
{
    if (mDisabledOverlay == nullptr)
        return;
    const int w = mDisabledOverlay->width();
    const int h = mDisabledOverlay->height();
    if (w <= 0 || h <= 0)
        return;
    const int d = cQRVScreenScaling::Truncated(10);
    const int r = mStyle.mCornerRadius;
    // Every strip of a size and colour shows the same picture: drawn once, while Qt's pixmap
    // cache keeps it, rather than for each of a form's hundreds of strips.
    const QString key = QStringLiteral("ChannelStripDisabled:%1x%2:%3:%4:%5")
                            .arg(w)
                            .arg(h)
                            .arg(d)
                            .arg(r)
                            .arg(mDisabledColour.rgba(), 0, 16);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) {
        mDisabledOverlay->SetPixmap(pixmap, cImageWidget::SCALE_MODE_NONE);
        return;
    }
    pixmap = QPixmap(w, h);
    pixmap.fill(QColor(0, 0, 0, 0));

    QPainterPath band;
    band.moveTo(w - d, 0);
    band.lineTo(w, 0);
    band.lineTo(d, h);
    band.lineTo(0, h);
    band.lineTo(w - d, 0);

    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setClipPath(band);
    painter.setPen(mDisabledColour);
    painter.setBrush(mDisabledColour);
    painter.drawRoundedRect(QRectF(0, 0, w, h), r, r);
    painter.setClipping(false);

    // The band and the rounded rectangle together, odd-even: everything but the band is washed.
    QPainterPath washed = band;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, w, h), r, r);
    washed.addPath(outline);
    washed.setFillRule(Qt::OddEvenFill);
    painter.fillPath(washed, kDisabledWash);

    painter.setClipPath(outline);
    painter.setPen(kBandEdge);
    painter.drawLine(QPointF(w - d, 0), QPointF(0, h));
    painter.drawLine(QPointF(w, 0), QPointF(d, h));
    painter.end();

    QPixmapCache::insert(key, pixmap);
    mDisabledOverlay->SetPixmap(pixmap, cImageWidget::SCALE_MODE_NONE);
}

void cChannelStripWidget::SetSelected(bool selected)
{
    mSelected = selected;
    cDrawingUtility::Update(this);
}

bool cChannelStripWidget::ToggleSelected()
{
    mSelected = !mSelected;
    cDrawingUtility::Update(this);
    return mSelected;
}

void cChannelStripWidget::SetIsFixedWidthSpacer(UWORD width)
{
    setFixedWidth(width);
    mIsFixedWidthSpacer = true;
    InvalidateSize();
}

void cChannelStripWidget::UpdateLabel()
{
    if (mStyle.mOutlined && ShowsSpacer())
        cDrawingUtility::Update(this);
}

bool cChannelStripWidget::ShowsSpacer() const
{
    return mShownKey.mChannelStripType == CST_NONE || mIsFixedWidthSpacer;
}

int cChannelStripWidget::GetGlobalXCoordinate() const
{
    return mapToGlobal(QPoint(0, 0)).x();
}

int cChannelStripWidget::GetGlobalYCoordinate() const
{
    return mapToGlobal(QPoint(0, 0)).y();
}

QSize cChannelStripWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize cChannelStripWidget::minimumSizeHint() const
{
    if (mMinimumSizeValid)
        return mMinimumSize;
    // Widths are 16-bit pixel counts, as every strip user keeps them.
    UWORD width = UWORD(mStyle.mMinimumWidth);
    if (!mIsFixedWidthSpacer) {
        const UWORD padding = UWORD(cQRVScreenScaling::Truncated(4));
        const UWORD labelNeed = mStyle.mTwoLineLabel
                                    ? UWORD(int(padding + 23 * cScreenScaling::GetScalingFactor()))
                                    : UWORD(mStyle.mLabelWidth + padding);
        const UWORD nameNeed = UWORD(
            padding + (mStyle.mNameOrientation == Qt::Vertical ? mStyle.mNameThickness : mStyle.mNameLength) + 4);
        width = std::max({width, labelNeed, nameNeed});
    }
    mMinimumSize = QSize(width, mStyle.mHeight);
    mMinimumSizeValid = true;
    return mMinimumSize;
}

void cChannelStripWidget::InvalidateSize()
{
    mMinimumSizeValid = false;
    updateGeometry();
}

void cChannelStripWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mStyle.mOutlined) {
        painter.setPen(Qt::black);
        painter.setBrush(mSelected ? kSelectedFill : kUnselectedFill);
        painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
        if (ShowsSpacer()) {
            painter.translate(width(), 0);
            painter.rotate(90);
            painter.setFont(FontOf(mStyle.mSpacerFontStyle));
            painter.setPen(ColourOf(mStyle.mSpacerFontStyle));
            cDrawingUtility::SetHighQuality(painter);
            painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, tr("Spacer"));
        }
    } else if (mStyle.mShowUnassigned && mShownKey.mChannelStripType == CST_NONE) {
        QFont font = FontOf(mStyle.mSpacerFontStyle);
        font.setPointSize(kUnassignedPointSize);
        painter.setFont(font);
        painter.setPen(ColourOf(mStyle.mSpacerFontStyle));
        cDrawingUtility::SetHighQuality(painter);
        painter.drawText(rect(), Qt::AlignCenter, tr("Unassigned"));
    }
}

void cChannelStripWidget::resizeEvent(QResizeEvent* event)
{
    cSquishableWidget::resizeEvent(event);
    InvalidateSize();
    if (mStripPanel != nullptr)
        SetBackground(mColour);
    if (mDisabledOverlay != nullptr) {
        mDisabledOverlay->resize(size());
        UpdateDisabledLayer();
    }
}

void cChannelStripWidget::changeEvent(QEvent* event)
{
    cSquishableWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange || (isEnabled() && mDisabledOverlay == nullptr))
        return;
    if (!isEnabled()) {
        DisabledOverlay()->show();
        if (mDisabledLayerStale)
            UpdateDisabledLayer();
        mDisabledOverlay->raise();
        mDisabledOverlay->setAttribute(Qt::WA_NoMousePropagation, true);
    } else {
        mDisabledOverlay->hide();
        mDisabledOverlay->lower();
        mDisabledOverlay->setAttribute(Qt::WA_NoMousePropagation, false);
    }
}

#include "moc_ChannelStripWidget.cpp"
