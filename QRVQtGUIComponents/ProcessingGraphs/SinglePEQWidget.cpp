#include "QRVQtGUIComponents/ProcessingGraphs/SinglePEQWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/CompactValueWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricEqTypes.h"
#include "QRVQtGUIComponents/ProcessingGraphs/SinglePEQWidgetDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/internal/EQGraphLooks.h"
#include "QRVQtGUIComponents/ProcessingGraphs/internal/FadingReadout.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

const UBYTE kLowBandTypes[] = {PEQ_LOW_SHELF, PEQ_BELL, PEQ_HIGH_PASS};
const UBYTE kHighBandTypes[] = {PEQ_HIGH_SHELF, PEQ_BELL, PEQ_LOW_PASS};

struct sBandLook
{
    QRgb mColour;
    UWORD mLowest;
    UWORD mHighest;
};
const sBandLook kBandLooks[] = {
    {qRgb(192, 70, 255), 10699, 26007},
    {qRgb(50, 190, 190), 14420, 36707},
    {qRgb(50, 100, 190), 32098, 54709},
    {qRgb(250, 60, 60), 41314, 56622},
};


} // namespace

cSinglePEQWidget::cSinglePEQWidget(const cControlData& controlData, QWidget* parent)
    : cParametricWidgetBase(parent)
    , cControlData(controlData)
{
    static const int registered = (qRegisterMetaType<UWORD>("UWORD"), qRegisterMetaType<GAIN>("GAIN"), 0);
    Q_UNUSED(registered);
}

cSinglePEQWidget::~cSinglePEQWidget()
{
    cMessagesPollLocker lock;
    mDriver.reset();
    mBand.reset();
}

void cSinglePEQWidget::Init(const char* name, ePEQModes mode, bool fullRange)
{
    if (mInitialised) {
        DebugErrTrace(TRACE_HERE, "Trying to setup %s on a previously set up cSinglePEQWidget!",
                      name != nullptr ? name : "");
        return;
    }
    if (name == nullptr) {
        DebugErrTrace(TRACE_HERE, "Single-band EQ graph made without a name");
        return;
    }
    mMode = mode;
    Graph()->SetGainRange(-20, 20);
    mBand = std::make_unique<cPEQBand>(this);
    setEnabled(false);
    switch (mode) {
    case SECOND_BAND:
        mBandIndex = 1;
        break;
    case THIRD_BAND:
        mBandIndex = 2;
        break;
    case FOURTH_BAND:
        mBandIndex = 3;
        mBand->SetAvailableEQTypes(3, kHighBandTypes);
        break;
    default:
        mBandIndex = 0;
        mBand->SetAvailableEQTypes(3, kLowBandTypes);
        break;
    }
    const sBandLook& look = kBandLooks[mBandIndex];
    mBand->SetColour(QColor(look.mColour));
    const UWORD lowest = fullRange ? UWORD(10699) : look.mLowest;
    const UWORD highest = fullRange ? UWORD(56622) : look.mHighest;
    mBand->SetRange(lowest, highest, -EQGraphLooks::kBandGainLimit, EQGraphLooks::kBandGainLimit);
    Graph()->SetFreqRange(lowest, highest);
    Graph()->Resize(size());
    mBand->SetPixelWidth(Graph());
    connect(this, &cSinglePEQWidget::BypassSignal, this, &cSinglePEQWidget::BypassEvent, Qt::QueuedConnection);
    connect(this, &cSinglePEQWidget::EQTypeChanged, this, &cSinglePEQWidget::UpdateEQType, Qt::QueuedConnection);
    {
        cMessagesPollLocker lock;
        mDriver = std::make_unique<cSinglePEQWidgetDriver>(name, this);
        // Named as its driver, as every graph is, for the GUI tests' object map.
        setObjectName(QString::fromLatin1(name));
        mInitialised = true;
        mDriver->ReSend();
    }
    CreateReadouts(name);
    mShowValuesOnChannelChange = false;
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::ChannelChanged, this, &cSinglePEQWidget::ChangeChannel);
    ChangeChannel(nullptr);
}

void cSinglePEQWidget::CreateReadouts(const char* name)
{
    cFontManager* fonts = cFontManager::Instance();
    const QString base = QString::fromLatin1(name);
    const QByteArray freqName = QStringLiteral("%1_Freq_Value").arg(base).toLatin1();
    const QByteArray gainName = QStringLiteral("%1_Gain_Value").arg(base).toLatin1();
    cExternalControllerManagerBase* manager = GetExternalControllerManager();
    mFrequency = std::make_unique<cFadingReadout>(
        *this, this,
        cFadingReadout::sSetup{freqName.constData(), &EQGraphLooks::kFrequencyReadoutFormat, 10699, 56622, &fonts->mWhite12, &fonts->mWhite10,
                               0, manager},
        this);
    mGain = std::make_unique<cFadingReadout>(
        *this, this,
        cFadingReadout::sSetup{gainName.constData(), &EQGraphLooks::kGainReadoutFormat, 0x7100, 0x8F00, &fonts->mWhite12, &fonts->mWhite10, 0,
                               manager},
        this);
    connect(mFrequency->Readout(), &cCompactValueWidget::ContentChanged, this,
            qOverload<>(&cSinglePEQWidget::UpdateFrequencyPosition), Qt::QueuedConnection);
    connect(this, &cSinglePEQWidget::FrequencyChanged, this, qOverload<UWORD>(&cSinglePEQWidget::UpdateFrequencyPosition),
            Qt::QueuedConnection);
    connect(mGain->Readout(), &cCompactValueWidget::ContentChanged, this,
            qOverload<>(&cSinglePEQWidget::UpdateGainPosition), Qt::QueuedConnection);
    connect(this, &cSinglePEQWidget::GainChanged, this, qOverload<GAIN>(&cSinglePEQWidget::UpdateGainPosition),
            Qt::QueuedConnection);
    mQuietTimer = new QTimer(this);
    mQuietTimer->setSingleShot(true);
    mQuietTimer->setInterval(EQGraphLooks::kChannelChangeQuietMs);
}

void cSinglePEQWidget::Link(const char* object, UWORD frequencyParameter, UWORD gainParameter, UBYTE remove)
{
    if (!mFrequency) {
        DebugErrTrace(TRACE_HERE, "Single-band EQ graph linked before Init");
        return;
    }
    mFrequency->Link(object, frequencyParameter, remove);
    mGain->Link(object, gainParameter, remove);
}

void cSinglePEQWidget::SetGain(GAIN gain)
{
    if (!mBand)
        return;
    mBand->SetGainValue(gain);
    mBand->SetHandleY(int(GetGraphPosFromGain(gain / 256.0)));
    Q_EMIT GainChanged(gain);
    RequestSPlaneCalculation(mBand.get());
}

void cSinglePEQWidget::SetFreq(UWORD freq)
{
    if (!mBand)
        return;
    mBand->SetFrequencyValue(freq);
    mBand->SetHandleX(int(GetGraphPosFromFreq(freq)));
    Q_EMIT FrequencyChanged(freq);
    RequestSPlaneCalculation(mBand.get());
}

void cSinglePEQWidget::SetQ(UWORD width)
{
    if (!mBand)
        return;
    mBand->SetWidthValue(width);
    RequestSPlaneCalculation(mBand.get());
}

void cSinglePEQWidget::SetEQType(UBYTE type)
{
    if (!mBand)
        return;
    mBand->SetEQType(type);
    Q_EMIT EQTypeChanged();
}

void cSinglePEQWidget::SetBandBypass(UBYTE bypass)
{
    if (!mBand)
        return;
    mBand->SetBandBypass(bypass);
    cDrawingUtility::Update(this);
}

void cSinglePEQWidget::SetBypass(bool bypass)
{
    mBypass.store(bypass);
    Q_EMIT BypassSignal();
}

GAIN cSinglePEQWidget::GetGraphGain() const
{
    return mBand ? mBand->GetGain() : GAIN(0);
}

UWORD cSinglePEQWidget::GetGraphFreq() const
{
    return mBand ? mBand->GetFrequency() : UWORD(0);
}

UWORD cSinglePEQWidget::GetGraphQ() const
{
    return mBand ? mBand->GetWidth() : UWORD(0);
}

UBYTE cSinglePEQWidget::GetEQType() const
{
    return mBand ? mBand->GetEQType() : UBYTE(0);
}

UBYTE cSinglePEQWidget::GetBandBypass() const
{
    return mBand ? mBand->GetBandBypass() : UBYTE(0);
}

UWORD cSinglePEQWidget::GetFreqRangeMin() const
{
    return mBand ? mBand->LowestFreq() : UWORD(0);
}

UWORD cSinglePEQWidget::GetFreqRangeMax() const
{
    return mBand ? mBand->HighestFreq() : UWORD(0);
}

void cSinglePEQWidget::SetFreqRange(UWORD FreqMin, UWORD FreqMax)
{
    if (!mBand)
        return;
    if (FreqMax <= FreqMin) {
        DebugErrTrace(TRACE_HERE, "Single-band EQ graph refused frequency range %u .. %u", unsigned(FreqMin),
                      unsigned(FreqMax));
        return;
    }
    Graph()->SetFreqRange(FreqMin, FreqMax);
    mBand->SetFreqRange(FreqMin, FreqMax);
    mBand->SetRangeCoords();
    RequestSPlaneCalculation(mBand.get());
    Q_EMIT FrequencyChanged(mBand->GetFrequency());
    Q_EMIT GainChanged(mBand->GetGain());
}

bool cSinglePEQWidget::QuietAfterChannelChange() const
{
    return mQuietTimer != nullptr && mQuietTimer->isActive();
}

void cSinglePEQWidget::ChangeChannel(cChannel*)
{
    if (!mFrequency)
        return;
    if (mShowValuesOnChannelChange) {
        ShowFrequencyValue();
        ShowGainValue();
        return;
    }
    mGain->HideAtOnce();
    mFrequency->HideAtOnce();
    mQuietTimer->start();
}

void cSinglePEQWidget::ShowFrequencyValue()
{
    if (mFrequency)
        mFrequency->Show();
}

void cSinglePEQWidget::ShowGainValue()
{
    if (mGain)
        mGain->Show();
}

void cSinglePEQWidget::HideFrequencyValue()
{
    if (mFrequency)
        mFrequency->Hide();
}

void cSinglePEQWidget::HideGainValue()
{
    if (mGain)
        mGain->Hide();
}

void cSinglePEQWidget::UpdateFrequencyPosition()
{
    if (mBand)
        UpdateFrequencyPosition(mBand->GetFrequency());
}

void cSinglePEQWidget::UpdateGainPosition()
{
    if (mBand)
        UpdateGainPosition(mBand->GetGain());
}

void cSinglePEQWidget::UpdateEQType()
{
    if (!mBand || !mGain)
        return;
    if (mBand->DoesEQTypeUseGain())
        mGain->Show();
    else
        mGain->Hide();
    UpdateFrequencyPosition();
}

void cSinglePEQWidget::UpdateFrequencyPosition(UWORD Freq)
{
    if (!mBand || !mFrequency)
        return;
    const QSize text = mFrequency->Readout()->minimumSize();
    const int w = text.width();
    const int h = text.height();
    int left = int(GetGraphPosFromFreq(Freq)) - (w - 1) / 2;
    int right = left + w - 1;
    if (left <= 1) {
        left = 2;
        right = w + 1;
    } else {
        const int limit = width() - 3;
        if (right > limit) {
            left -= right - limit;
            right = limit;
        }
    }
    int top = 0;
    int bottom = h - 1;
    const UBYTE type = mBand->GetEQType();
    const int y0 = int(Graph()->YOrigin());
    if (DoesEQTypeUseGain(type) && mLastGainSign >= 0) {
        top = y0;
        bottom = y0 + h - 1;
    } else if (type <= kLastParametricEqType) {
        bottom = y0;
        top = y0 - (h - 1);
    }
    mFrequency->Readout()->setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
    const bool moved = Freq != mLastFreq;
    mLastFreq = Freq;
    if (moved) {
        UpdateGainPosition(mBand->GetGain());
        if (!QuietAfterChannelChange())
            mFrequency->Show();
    }
}

void cSinglePEQWidget::UpdateGainPosition(GAIN Gain)
{
    if (!mBand || !mGain)
        return;
    const QSize text = mGain->Readout()->minimumSize();
    const int w = text.width();
    const int h = text.height();
    const double dB = Gain / 256.0;
    const int y = int(GetGraphPosFromGain(dB));
    int left = int(GetGraphPosFromFreq(mBand->GetFrequency())) - (w - 1) / 2;
    int right = left + w - 1;
    int top;
    int bottom;
    if (dB > 0) {
        bottom = y;
        top = y - (h - 1);
    } else {
        top = y;
        bottom = y + h - 1;
    }
    if (top <= 0) {
        bottom += 1 - top;
        top = 1;
    } else if (bottom >= height() - 1) {
        top -= bottom - (height() - 2);
        bottom = height() - 2;
    }
    if (left <= 3) {
        left = 4;
        right = w + 3;
    } else {
        const int limit = width() - 5;
        if (right > limit) {
            left -= right - limit;
            right = limit;
        }
    }
    mGain->Readout()->setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
    const bool moved = Gain != mLastGain;
    mLastGain = Gain;
    if (moved) {
        if (mBand->DoesEQTypeUseGain()) {
            const int sign = dB <= 0 ? -1 : 1;
            if (sign != mLastGainSign) {
                mLastGainSign = sign;
                UpdateFrequencyPosition(mBand->GetFrequency());
            }
        } else {
            mLastGainSign = 1;
        }
        if (!QuietAfterChannelChange())
            mGain->Show();
    }
}

void cSinglePEQWidget::BypassEvent()
{
    update();
}

void cSinglePEQWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const double s = cScreenScaling::GetScalingFactor();
    const int gw = Graph()->Width();
    const int gh = Graph()->Height();
    painter.setClipRect(QRectF(s, s, gw - 2 * s, gh - 2 * s));
    painter.fillRect(rect(), QColor(0, 0, 0, 225));
    if (!mInitialised || !mBand)
        return;
    if (mBand->NeedsRecalculation())
        mBand->UpdateSPlaneCalculation(Graph());
    painter.setClipRect(QRect(5, 5, gw - 10, gh - 10));
    const std::vector<float>& points = mBand->CurvePixels();
    if (points.empty())
        return;
    const double y0 = Graph()->YOrigin();
    QPainterPath path;
    path.moveTo(-1, y0 + 0.5);
    path.lineTo(-1, points.front());
    for (size_t i = 0; i < points.size(); ++i)
        path.lineTo(double(i), points[i]);
    path.lineTo(gw + 1, points.back());
    path.lineTo(gw + 1, y0 + 0.5);
    path.moveTo(-1, y0 + 0.5);
    const bool bypassed = mBypass.load() || mBand->GetBandBypass() != 0;
    QPen pen(bypassed ? EQGraphLooks::kBypassedOutline : QColor(Qt::white), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(bypassed ? EQGraphLooks::kBypassedFill : cDrawingUtility::TransformColour(mBand->Colour(), 0, 0, -60, 0));
    painter.drawPath(path);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(QPointF(0, y0), QPointF(gw, y0));
}

void cSinglePEQWidget::resizeEvent(QResizeEvent*)
{
    Graph()->Resize(size());
    if (mBand)
        mBand->SetPixelWidth(Graph());
    update();
}

void cSinglePEQWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    cParametricWidgetBase::changeEvent(event);
}

#include "moc_SinglePEQWidget.cpp"
