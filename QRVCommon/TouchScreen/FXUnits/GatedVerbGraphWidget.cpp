#include "QRVCommon/TouchScreen/FXUnits/GatedVerbGraphWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/GatedVerbControlUnit.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

// The envelope's fill and outline.
const QColor kEnvelopeColour(155, 215, 255, 210);
// The "!" inside the warning triangle.
const QColor kWarningMarkColour(25, 56, 93, 255);

// The widget's scale per base pixel: about 1/355 and 1/95, so 1 at the base size.
constexpr double kWidthPerPixel = 0.002817;
constexpr double kHeightPerPixel = 0.010526;

// Nearest integer, halves away from zero.
int RoundAway(double value)
{
    return value >= 0 ? int(std::floor(value + 0.5)) : int(std::ceil(value - 0.5));
}

// Steps of a time parameter above its zero, toward zero: d for the envelope (32 per pixel),
// t for the warning (16 per millisecond step).
int EnvelopeSteps(UWORD value)
{
    return (int(value) - 32768) / 32;
}

int TimeSteps(UWORD value)
{
    return (int(value) - 32768) / 16;
}

QPen EnvelopePen(const QColor& colour)
{
    return QPen(QBrush(colour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QFont BaseFont(bool small)
{
    const cFontManager* fonts = cFontManager::Instance();
    const sFontStyle* style = nullptr;
    if (fonts != nullptr)
        style = small ? &fonts->mWhite7Bold : &fonts->mWhite10;
    if (style == nullptr || style->mFont == nullptr)
        return QFont();
    return style->mFont->mFont;
}

} // namespace

const UWORD cGatedVerbGraphWidget::kParameterIndices[kNumberOfValues] = {0, 2, 3, 4};

cGatedVerbGraphWidget::cGatedVerbGraphWidget(cGatedVerbControlUnit* panel, cFXUnit* unit)
    : QWidget(panel)
    , cControlData(panel != nullptr ? cControlData(*panel) : cControlData())
    , mPanel(panel)
    , mFXUnit(unit)
{
    SetSizeProperties();
    const sFontStyle& style = cFXPanelBuilding::FontStyle(31);
    for (int i = 0; i < kNumberOfValues; ++i) {
        mValueWidgets[i] = new cValueWidget(GetControlFlags(), this);
        mValueWidgets[i]->Init(style, cValueWidgetBase::DISPLAY_STYLE_PLAIN);
        mValueWidgets[i]->hide();
    }
    CreateControls();
}

cGatedVerbGraphWidget::~cGatedVerbGraphWidget() = default;

void cGatedVerbGraphWidget::CreateControls()
{
    if (mPanel == nullptr || mFXUnit == nullptr) {
        DebugErrTrace(TRACE_HERE, "Gate envelope made without its panel or unit");
        return;
    }
    const ULONG program = mFXUnit->GetIFXDSPProgType();
    for (int i = 0; i < kNumberOfValues; ++i) {
        const UWORD index = kParameterIndices[i];
        // Drivers of the graph's own, beside the rotaries' drivers of the same parameters.
        const QByteArray name = cFXPanelBuilding::ObjectName(
            mPanel, cFXPanelBuilding::ParamControlName(mPanel, index, false) + QByteArrayLiteral("Graph"));
        const sIFXDSPParameterType& type = cFXProgramDefine::GetParameterType(program, index);
        mDrivers[i] = new cUserControlDriverWrapper(sFXCCFormat::GetKVCCFormat(type.mFormat), mValueWidgets[i],
                                                    name.constData(), type.mMin, type.mMax, false,
                                                    GetExternalControllerManager(), cUserControl::LINEAR);
        char object[cFXUnit::kLinkNameSize] = {};
        mFXUnit->GetFXCCNameToLinkTo(object, index);
        mDrivers[i]->LinkRange(object, mFXUnit->GetFXCCRangeParamToLinkTo(index), 0);
        mDrivers[i]->Link(object, mFXUnit->GetFXCCValueParamToLinkTo(index), 0, true);
        mValueWidgets[i]->ConnectToValueInterpreter(mDrivers[i]->GetValueInterpreter());
        connect(mDrivers[i]->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &cGatedVerbGraphWidget::Update);
    }
}

cUserControlDriverWrapper* cGatedVerbGraphWidget::GetDriver(int value) const
{
    return value >= 0 && value < kNumberOfValues ? mDrivers[value] : nullptr;
}

double cGatedVerbGraphWidget::WidthScale() const
{
    return width() * kWidthPerPixel;
}

double cGatedVerbGraphWidget::HeightScale() const
{
    return height() * kHeightPerPixel;
}

int cGatedVerbGraphWidget::GetRelativeX(int n) const
{
    return RoundAway(n * WidthScale());
}

int cGatedVerbGraphWidget::GetRelativeY(int n) const
{
    return RoundAway(n * HeightScale());
}

void cGatedVerbGraphWidget::SetSizeProperties()
{
    mLeftEdge = GetRelativeX(5);
    mRightEdge = GetRelativeX(344);
    mBaseline = GetRelativeY(78);
    mBaselinePlusOne = mBaseline + 1;
    mTickTop = mBaseline + 2;
    mTickBottom = GetRelativeY(2) + mBaseline + 1;
    mLabelBaseline = GetRelativeY(93);
}

void cGatedVerbGraphWidget::Update()
{
    cDrawingUtility::Update(this);
}

void cGatedVerbGraphWidget::resizeEvent(QResizeEvent*)
{
    SetSizeProperties();
    Update();
}

UWORD cGatedVerbGraphWidget::Value(int value) const
{
    // Without a driver the parameter reads as its zero, which draws the collapsed envelope.
    const cUserControlDriverWrapper* driver = GetDriver(value);
    if (driver == nullptr || driver->GetValueInterpreter() == nullptr)
        return 32768;
    return driver->GetValueInterpreter()->GetCurrentValue();
}

cGatedVerbGraphWidget::sEnvelope cGatedVerbGraphWidget::Envelope() const
{
    const double scale = WidthScale();
    sEnvelope envelope;
    envelope.mPredelay = RoundAway(EnvelopeSteps(Value(0)) * scale);
    envelope.mStart = mLeftEdge + envelope.mPredelay + 1;
    envelope.mPeakStart = envelope.mStart + RoundAway(EnvelopeSteps(Value(1)) * scale);
    envelope.mPeakEnd = envelope.mPeakStart + RoundAway(EnvelopeSteps(Value(2)) * scale);
    envelope.mEnd = envelope.mPeakEnd + RoundAway(EnvelopeSteps(Value(3)) * scale);
    return envelope;
}

QPainterPath cGatedVerbGraphWidget::EnvelopePath() const
{
    const sEnvelope envelope = Envelope();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(mLeftEdge, mBaseline);
    path.lineTo(mLeftEdge + envelope.mPredelay, mBaseline);
    path.lineTo(envelope.mStart, mBaseline);
    path.lineTo(envelope.mPeakStart, 0);
    path.lineTo(envelope.mPeakEnd, 0);
    path.lineTo(envelope.mEnd, mBaseline);
    path.lineTo(envelope.mEnd + 1, mBaseline);
    path.lineTo(mRightEdge, mBaseline);
    path.lineTo(mRightEdge, mBaselinePlusOne);
    path.lineTo(mLeftEdge, mBaselinePlusOne);
    path.closeSubpath();
    return path;
}

bool cGatedVerbGraphWidget::IsWarningShown() const
{
    return TimeSteps(Value(1)) + TimeSteps(Value(2)) + TimeSteps(Value(3)) >= kWarningSteps;
}

void cGatedVerbGraphWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);

    const QPen pen = EnvelopePen(kEnvelopeColour);
    painter.setPen(pen);
    painter.setBrush(QBrush(kEnvelopeColour));
    painter.drawPath(EnvelopePath());

    painter.setFont(BaseFont(false));
    const struct
    {
        int mX;
        const char* mText;
    } labels[] = {{3, "0"}, {71, "150"}, {146, "300"}, {221, "450"}, {296, "600"}};
    for (const auto& label : labels)
        painter.drawText(QPoint(GetRelativeX(label.mX), mLabelBaseline), QString::fromLatin1(label.mText));
    for (const int x : {6, 81, 156, 231, 306})
        painter.drawLine(GetRelativeX(x), mTickTop, GetRelativeX(x), mTickBottom);

    if (!IsWarningShown())
        return;
    const int left = GetRelativeX(251) + Envelope().mStart;
    painter.drawText(QPoint(left + GetRelativeX(1), GetRelativeY(21)), QStringLiteral("M"));
    painter.drawText(QPoint(left + GetRelativeX(2), GetRelativeY(36)), QStringLiteral("A"));
    painter.drawText(QPoint(left + GetRelativeX(2), GetRelativeY(50)), QStringLiteral("X"));
    QPainterPath triangle;
    triangle.setFillRule(Qt::WindingFill);
    triangle.moveTo(left, GetRelativeY(67));
    triangle.lineTo(left + GetRelativeX(6), GetRelativeY(53));
    triangle.lineTo(left + GetRelativeX(7), GetRelativeY(53));
    triangle.lineTo(left + GetRelativeX(12), GetRelativeY(67));
    triangle.closeSubpath();
    painter.fillPath(triangle, QBrush(kEnvelopeColour));
    painter.setFont(BaseFont(true));
    painter.setPen(EnvelopePen(kWarningMarkColour));
    painter.drawText(QPoint(left + GetRelativeX(5), GetRelativeY(66)), QStringLiteral("!"));
}

#include "moc_GatedVerbGraphWidget.cpp"
