#include "QRVQtGUIComponents/ChannelStrips/RotaryAssignWidget.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/Highlight/HighlightWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QColor kFrameBase(70, 70, 70);
const QColor kLabelGrey(209, 211, 212);
constexpr int kFrameAlpha = 102;
constexpr int kAllCorners = 15;

QColor FrameColour(eLCDBacklightColours colour)
{
    QColor tint = cProjectUIUtility::GetQColour(colour);
    tint.setAlpha(kFrameAlpha);
    return tint;
}

} // namespace

cRotaryAssignWidget::cRotaryAssignWidget(QSize size, QWidget* parent)
    : QWidget(parent)
    , mNameColourManager(cUIManagerHolder::Instance()->GetNameColourManager())
{
    setFixedSize(size);
    CreateUI();
}

cRotaryAssignWidget::~cRotaryAssignWidget()
{
    StopListeningToNameAndColourChanges();
}

void cRotaryAssignWidget::CreateUI()
{
    const double scale = cScreenScaling::GetScalingFactor();
    const eLCDBacklightColours colour =
        mNameColourManager != nullptr ? mNameColourManager->GetLCDBacklightColour(mKey) : LCD_BACKLIGHT_UNLIT;
    mHighlight = new cHighlightWidget(this, QString(), QString(), kFrameBase, true, false);
    mHighlight->setGeometry(rect());
    mHighlight->SetBorderLineWidth(int(std::ceil(3 * scale)));
    mHighlight->SetBorderColour(FrameColour(colour));
    mHighlight->SetCornerRadius(int(10 * scale), int(3 * scale));
    mHighlight->SetRoundedCornerFlags(kAllCorners);
    UpdateChannelText(CurrentName());
    ListenToNameandColourChanges();
}

QString cRotaryAssignWidget::CurrentName() const
{
    return mNameColourManager != nullptr ? mNameColourManager->GetName(mKey) : QString();
}

void cRotaryAssignWidget::UpdateChannelText(const QString& name)
{
    const cFontManager* fonts = cFontManager::Instance();
    const double scale = cScreenScaling::GetScalingFactor();
    if (mTypeLabel != nullptr)
        mTypeLabel->SetText(QString());
    if (mNameLabel != nullptr)
        mNameLabel->SetText(QString());

    // The label box is kept in 8 bits: past 255 pixels it holds at 255 rather than wrap round.
    const int labelWidth = std::min(255, int(std::min(double(width()), 90 * scale)));
    const int labelHeight = std::min(255, int(std::min(double(height()), 30 * scale)));
    const QString typeText =
        QStringLiteral("%1 %2")
            .arg(cProjectUIUtility::GetChannelTypeFullName(mKey.mChannelStripType, true))
            .arg(int(mKey.mChannelStripTypeNumber) + 1);
    if (mTypeLabel == nullptr)
        mTypeLabel = new cTextDisplay(typeText, sFontStyle(&fonts->mArial10, &kLabelGrey), this);
    else
        mTypeLabel->SetText(typeText);
    mTypeLabel->SetAlignment(Qt::AlignCenter);
    mTypeLabel->setGeometry((width() - labelWidth) / 2, int(5 * scale), labelWidth, labelHeight);

    if (mNameLabel == nullptr)
        mNameLabel = new cTextDisplay(name, sFontStyle(&fonts->mArial12, &kLabelGrey), this);
    else
        mNameLabel->SetText(name);
    mNameLabel->SetAlignment(Qt::AlignCenter);
    const int nameWidth = int(std::min(double(width()), 90 * scale));
    const int nameHeight =
        std::max(0, int(std::min(height() - (mTypeLabel->geometry().bottom() + 1) - 5 * scale, 30 * scale)));
    mNameLabel->setGeometry((width() - nameWidth) / 2, int(height() - (5 * scale + nameHeight)), nameWidth,
                            nameHeight);
    mTypeLabel->raise();
    mNameLabel->raise();
}

void cRotaryAssignWidget::SettingChanged(sChannelStripKey key)
{
    StopListeningToNameAndColourChanges();
    mKey = key;
    UpdateChannelText(CurrentName());
    UpdateChannelColour(mNameColourManager != nullptr ? mNameColourManager->GetLCDBacklightColour(mKey)
                                                      : LCD_BACKLIGHT_UNLIT);
    ListenToNameandColourChanges();
}

template <typename tChange>
void cRotaryAssignWidget::OnOwnThread(tChange change)
{
    if (QThread::currentThread() == thread())
        change();
    else
        QMetaObject::invokeMethod(this, std::move(change), Qt::QueuedConnection);
}

void cRotaryAssignWidget::NameChanged(sChannelStripKey key, QString name)
{
    // The key is compared on the widget's thread, where it changes.
    OnOwnThread([this, key, name] {
        if (key == mKey)
            UpdateChannelText(name);
    });
}

void cRotaryAssignWidget::ColourChanged(sChannelStripKey key, eLCDBacklightColours colour)
{
    OnOwnThread([this, key, colour] {
        if (key == mKey)
            UpdateChannelColour(colour);
    });
}

void cRotaryAssignWidget::UpdateChannelColour(eLCDBacklightColours colour)
{
    mHighlight->SetBorderColour(FrameColour(colour));
}

void cRotaryAssignWidget::ListenToNameandColourChanges()
{
    if (mNameColourManager == nullptr || mListening)
        return;
    mNameColourManager->ListenToNameChanges(this, mKey);
    mNameColourManager->ListenToColourChanged(this, mKey);
    mListening = true;
}

void cRotaryAssignWidget::StopListeningToNameAndColourChanges()
{
    if (mNameColourManager == nullptr || !mListening)
        return;
    mNameColourManager->StopListeningToNameChanges(this, mKey);
    mNameColourManager->StopListeningToColourChanged(this, mKey);
    mListening = false;
}

void cRotaryAssignWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (mHighlight != nullptr)
        mHighlight->setGeometry(rect());
    UpdateChannelText(CurrentName());
}

#include "moc_RotaryAssignWidget.cpp"
