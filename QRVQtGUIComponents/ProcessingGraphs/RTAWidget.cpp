#include "QRVQtGUIComponents/ProcessingGraphs/RTAWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/ImageManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProcessingGraphs/RTAWidgetDriver.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/PeakBandMeterWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const kRTABandLabels[cRTAWidget::kMaximumBands] = {
    "20",  "25",  "31.5", "40",   "50", "63",   "80", "100", "125", "160", "200",
    "250", "315", "400",  "500",  "630", "800", "1k", "1k25", "1k6", "2k", "2k5",
    "3k15", "4k", "5k",   "6k3",  "8k", "10k",  "12k5", "16k", "20k",
};

// The project style "Arial Narrow" 7 pt bold, white.
constexpr int kLabelFontStyle = 73;
constexpr int kMeterScaleOffset = 4608;
constexpr int kPanelWidth = 701;
constexpr int kLabelWidth = 20;
constexpr int kLabelGap = 4;
constexpr int kPanelHeight = 235;

} // namespace

cRTAWidget::cRTAWidget(const cControlData& controlData, QWidget* parent)
    : QWidget(parent)
    , cRTAWidgetBase(controlData)
{
}

cRTAWidget::~cRTAWidget()
{
    DestroyDriver();
    // The wrappers delete their meter drivers, which take the messages-poll lock themselves.
    qDeleteAll(mLeftDrivers);
    qDeleteAll(mRightDrivers);
}

const char* cRTAWidget::BandLabel(int band)
{
    return band >= 0 && band < kMaximumBands ? kRTABandLabels[band] : "";
}

void cRTAWidget::Init(QString name, UBYTE bands)
{
    if (mPanel != nullptr) {
        DebugErrTrace(TRACE_HERE, "%s: the RTA display is built already", qPrintable(name));
        return;
    }
    if (bands == 0 || bands > kMaximumBands) {
        DebugErrTrace(TRACE_HERE, "%s: an RTA display of %u bands is not possible (1 to %d)", qPrintable(name),
                      unsigned(bands), kMaximumBands);
        return;
    }
    mBands = bands;
    setObjectName(name);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    mPanel->setFixedSize(kPanelWidth, kPanelHeight);
    mPanel->SetStyle(QStringLiteral("SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mPanel->SetTitle(QString());
    mPanel->SetBackground(QColor(35, 35, 120));
    outer->addWidget(mPanel);

    auto* rows = new QVBoxLayout(mPanel);
    rows->setSpacing(20);
    rows->setContentsMargins(42, 10, 10, 10);
    rows->addStretch();
    QHBoxLayout* leftRow = new QHBoxLayout;
    QHBoxLayout* rightRow = new QHBoxLayout;
    for (QHBoxLayout* row : {leftRow, rightRow}) {
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch();
    }
    rows->addLayout(leftRow);
    rows->addLayout(rightRow);
    rows->addStretch();

    FitLabelFont(cProjectFontManager::Instance()->Style(kLabelFontStyle), bands, kLabelWidth);
    const sFontStyle& labelStyle = mLabelStyle;
    for (int band = 0; band < bands; ++band) {
        if (band == 10 || band == 20) {
            leftRow->addSpacing(20);
            rightRow->addSpacing(20);
        }
        for (int side = 0; side < 2; ++side) {
            const bool left = side == 0;
            auto* column = new QVBoxLayout;
            column->setSpacing(0);
            column->setContentsMargins(0, 0, 0, 0);
            auto* meter = new cPeakBandMeterWidget(mPanel);
            meter->setFixedSize(11, 80);
            meter->Init(kMeterFloor, 0, METER_STYLE_DEFAULT, nullptr, kMeterScaleOffset);
            column->addWidget(meter, 0, Qt::AlignBottom | Qt::AlignHCenter);
            auto* label = new cTextDisplay(QString::fromLatin1(kRTABandLabels[band]), labelStyle, mPanel);
            label->setFixedWidth(kLabelWidth);
            mLabels.append(label);
            // Under its own meter in both rows: kept to the left of its column, a right-row label
            // ran into its neighbour's ("3k15 4k").
            label->SetAlignment(Qt::AlignTop | Qt::AlignHCenter);
            column->addWidget(label, 0, Qt::AlignTop);
            (left ? leftRow : rightRow)->addLayout(column);

            const QByteArray meterName =
                QString::asprintf(left ? "%s RTA Left Channel Meter %d" : "%s RTA Right Channel Meter %d",
                                  qPrintable(name), band)
                    .toLatin1();
            const sScreenObjectName fullName = ApplyPrefix(GetTouchScreenType(), meterName.constData());
            auto* driver = new cMeterWidgetDriverWrapper(meter, fullName.mName);
            (left ? mLeftMeters : mRightMeters).append(meter);
            (left ? mLeftDrivers : mRightDrivers).append(driver);
        }
    }
    leftRow->addStretch();
    rightRow->addStretch();

    const double scale = cScreenScaling::GetScalingFactor();
    QPixmap logo = QPixmap::fromImage(cImageManager::Instance()->mRTALogo);
    if (!logo.isNull() && scale != 1.0)
        logo = logo.scaled(logo.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    mLogo = new cImageWidget(mPanel);
    mLogo->SetPixmap(logo);
    mLogo->setFixedSize(logo.size());
    mLogo->move(0, 0);

    CreateDriver(name, bands);
    // The display is known by its driver's name, as the object map of the GUI tests finds it.
    if (GetDriver() != nullptr)
        setObjectName(QString::fromLatin1(GetDriver()->GetName()));
    CreateAssignments();
}

void cRTAWidget::FitLabelFont(const sFontStyle& style, int bands, int width)
{
    mLabelFont = style.mFont != nullptr ? *style.mFont : sFont();
    QFont& font = mLabelFont.mFont;
    const auto widest = [&] {
        const QFontMetrics metrics(font);
        int most = 0;
        for (int band = 0; band < bands; ++band)
            most = std::max(most, metrics.horizontalAdvance(QString::fromLatin1(kRTABandLabels[band])));
        return most;
    };
    // A label that fills its column runs into the next one's, so a few pixels stay free.
    while (widest() > width - kLabelGap && font.pointSizeF() > 4)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    mLabelFont.mMetricsComputed = false;
    mLabelStyle = sFontStyle(&mLabelFont, style.mColour);
}

void cRTAWidget::CreateAssignments()
{
    if (GetDriver() == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s: no RTA driver to link before Init", qPrintable(objectName()));
        return;
    }
    for (int band = 0; band < mBands; ++band) {
        mLeftDrivers[band]->Link(kMeteringRepeater, UWORD(P_LEFT_LEVEL + band), 0);
        mRightDrivers[band]->Link(kMeteringRepeater, UWORD(P_RIGHT_LEVEL + band), 0);
    }
    const QByteArray bankSwitcher = (cUIManagerHolder::GetSurfaceHostName() + "Bank Switcher Manager").toLatin1();
    cMessagesPollLocker lock;
    CreateAssignmentsUtility(kMeteringRepeater, P_PEAK_BAND, GetDriver()->GetName(), cRTAWidgetDriver::P_PEAK_BAND,
                             false, 0, 0);
    CreateAssignmentsUtility(bankSwitcher.constData(), kPeakBandShownParameter, GetDriver()->GetName(),
                             cRTAWidgetDriver::P_PEAK_BAND_SHOWN, false, 0, 1);
}

void cRTAWidget::ShowPeakBand(UBYTE band)
{
    if (band >= mBands) {
        // None is a peak band the analyser may name; any other band past the display has no meter.
        if (band != kNoPeakBandByte)
            DebugErrTrace(TRACE_HERE, "%s: no meter for peak band %u of %u", qPrintable(objectName()), unsigned(band),
                          unsigned(mBands));
        return;
    }
    // A silent analyser names band 0 as its peak: nothing to mark.
    if (band == 0 && mLeftMeters[0]->GetMeterLevelProperty() <= kMeterFloor)
        return;
    SetPeakLook(band, true);
}

void cRTAWidget::HidePeakBand(UBYTE band)
{
    if (GetPeakBand() == kNoPeakBand || band >= mBands)
        return;
    SetPeakLook(band, false);
}

void cRTAWidget::SetPeakLook(UBYTE band, bool peak)
{
    QPointer<cPeakBandMeterWidget> left = mLeftMeters[band];
    QPointer<cPeakBandMeterWidget> right = mRightMeters[band];
    QMetaObject::invokeMethod(
        this,
        [left, right, peak]() {
            if (left)
                left->SetIsPeakBand(peak);
            if (right)
                right->SetIsPeakBand(peak);
        },
        Qt::AutoConnection);
}

void cRTAWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (mLogo != nullptr)
        mLogo->move(0, 0);
}

#include "moc_RTAWidget.cpp"
