#include "QRVQtGUIComponents/ChannelStrips/StripLayoutRowLabels.h"

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScaleUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace {

// The meters run from -30 dB to +18 dB, in 1/256 dB.
constexpr int kMeterBottomGain = -7680;
constexpr int kMeterTopGain = 4608;
constexpr int kTenDecibels = 2560;
// The part of a strip's height that is not meter.
constexpr double kStripWithoutMeter = 98;

} // namespace

cStripLayoutRowLabels::cStripLayoutRowLabels(QWidget* parent)
    : QWidget(parent)
{
    const double scale = cScreenScaling::GetScalingFactor();
    const char* texts[] = {"+10", "0", "-10", "-20"};
    for (size_t i = 0; i < mLabels.size(); ++i) {
        mLabels[i] = new cTextDisplay(QString::fromLatin1(texts[i]), cFontManager::Instance()->mWhite7Bold, this);
        mLabels[i]->setFixedSize(int(15 * scale), int(20 * scale));
    }
    UpdatePositions();
}

const cTextDisplay* cStripLayoutRowLabels::GetLabel(int index) const
{
    return index >= 0 && index < int(mLabels.size()) ? mLabels[size_t(index)] : nullptr;
}

void cStripLayoutRowLabels::UpdatePositions()
{
    const double scale = cScreenScaling::GetScalingFactor();
    const int meter = UWORD(int(height() - kStripWithoutMeter * scale));
    for (size_t i = 0; i < mLabels.size(); ++i) {
        const int gain = kTenDecibels - kTenDecibels * int(i);
        int y = meter - cScaleUtility::GetHeightFromGain(gain, kMeterBottomGain, kMeterTopGain, meter);
        y = int(y + 5 * scale - 20 * scale * 0.5);
        mLabels[i]->move(0, y);
    }
}

void cStripLayoutRowLabels::SetAlignment(Qt::Alignment alignment)
{
    for (cTextDisplay* label : mLabels)
        label->SetAlignment(alignment);
}

void cStripLayoutRowLabels::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (cTextDisplay* label : mLabels)
        label->setFixedWidth(width());
    UpdatePositions();
}

#include "moc_StripLayoutRowLabels.cpp"
