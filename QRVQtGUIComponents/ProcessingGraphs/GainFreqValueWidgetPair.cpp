#include "QRVQtGUIComponents/ProcessingGraphs/GainFreqValueWidgetPair.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/CompactValueWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricEqTypes.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/internal/EQGraphLooks.h"
#include "QRVQtGUIComponents/ProcessingGraphs/internal/FadingReadout.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QRect>

namespace {

// The channel selector lays each band out as width, frequency, gain, range and bypass.
constexpr UWORD kSelectorBandBase = 0x1031;
constexpr UWORD kSelectorBandStride = 5;

} // namespace

cGainFreqValueWidgetPair::cGainFreqValueWidgetPair(int band, const cControlData& controlData,
                                                   cParametricWidget* owner)
    : QObject(owner)
    , cControlData(controlData)
    , mBand(band)
    , mOwner(owner)
{
    connect(owner, &cParametricWidget::EQTypeChanged, this,
            qOverload<UBYTE>(&cGainFreqValueWidgetPair::UpdateEQType), Qt::QueuedConnection);
}

// The read-outs are the graph's children: they go here, before the graph.
cGainFreqValueWidgetPair::~cGainFreqValueWidgetPair()
{
    if (mFrequency)
        delete mFrequency->Readout();
    if (mGain)
        delete mGain->Readout();
}

void cGainFreqValueWidgetPair::CreateLabels(const char* name)
{
    if (mFrequency) {
        DebugErrTrace(TRACE_HERE, "Band %d of %s already has its read-outs", mBand, name != nullptr ? name : "");
        return;
    }
    const cPEQBand* band = mOwner->Band(mBand);
    mTextColour = band != nullptr ? band->Colour().lighter(80) : QColor(Qt::white);
    cFontManager* fonts = cFontManager::Instance();
    const sFontStyle valueFont(&fonts->mArial12, &mTextColour);
    const sFontStyle unitsFont(&fonts->mArial10, &mTextColour);
    const QByteArray base = name != nullptr ? QByteArray(name) : QByteArray();
    const QByteArray freqName = QStringLiteral("%1_Freq_Value %2").arg(QString::fromLatin1(base)).arg(mBand).toLatin1();
    const QByteArray gainName = QStringLiteral("%1_Gain_Value %2").arg(QString::fromLatin1(base)).arg(mBand).toLatin1();
    mFrequency = std::make_unique<cFadingReadout>(
        *this, mOwner,
        cFadingReadout::sSetup{freqName.constData(), &EQGraphLooks::kFrequencyReadoutFormat, 10699, 56622, &valueFont, &unitsFont, 2,
                               nullptr},
        this);
    mGain = std::make_unique<cFadingReadout>(
        *this, mOwner,
        cFadingReadout::sSetup{gainName.constData(), &EQGraphLooks::kGainReadoutFormat, 0x7100, 0x8F00, &valueFont, &unitsFont, 2, nullptr},
        this);
    connect(mFrequency->Readout(), &cCompactValueWidget::ContentChanged, this,
            qOverload<>(&cGainFreqValueWidgetPair::UpdateFrequencyPosition), Qt::QueuedConnection);
    connect(mOwner, &cParametricWidget::FrequencyChanged, this,
            qOverload<UBYTE, UWORD>(&cGainFreqValueWidgetPair::UpdateFrequencyPosition), Qt::QueuedConnection);
    connect(mGain->Readout(), &cCompactValueWidget::ContentChanged, this,
            qOverload<>(&cGainFreqValueWidgetPair::UpdateGainPosition), Qt::QueuedConnection);
    connect(mOwner, &cParametricWidget::GainChanged, this,
            qOverload<UBYTE, GAIN>(&cGainFreqValueWidgetPair::UpdateGainPosition), Qt::QueuedConnection);
}

void cGainFreqValueWidgetPair::Link(const char* object, UBYTE remove)
{
    if (!mFrequency)
        return;
    mFrequency->Link(object, UWORD(kSelectorBandBase + kSelectorBandStride * mBand), remove);
    mGain->Link(object, UWORD(kSelectorBandBase + 1 + kSelectorBandStride * mBand), remove);
}

void cGainFreqValueWidgetPair::SetInhibited(bool inhibited)
{
    mInhibited = inhibited;
    if (inhibited && mFrequency) {
        mFrequency->HideAtOnce();
        mGain->HideAtOnce();
    }
}

void cGainFreqValueWidgetPair::ShowFrequencyValue()
{
    if (mFrequency)
        mFrequency->Show();
}

void cGainFreqValueWidgetPair::ShowGainValue()
{
    if (mGain)
        mGain->Show();
}

void cGainFreqValueWidgetPair::HideFrequencyValue()
{
    if (mFrequency)
        mFrequency->Hide();
}

void cGainFreqValueWidgetPair::HideGainValue()
{
    if (mGain)
        mGain->Hide();
}

void cGainFreqValueWidgetPair::UpdateFrequencyPosition()
{
    if (const cPEQBand* band = mOwner->Band(mBand))
        PlaceFrequency(band->GetFrequency());
}

void cGainFreqValueWidgetPair::UpdateGainPosition()
{
    if (const cPEQBand* band = mOwner->Band(mBand))
        PlaceGain(band->GetGain());
}

void cGainFreqValueWidgetPair::UpdateFrequencyPosition(UBYTE Band, UWORD Freq)
{
    if (Band == mBand)
        PlaceFrequency(Freq);
}

void cGainFreqValueWidgetPair::UpdateGainPosition(UBYTE Band, GAIN Gain)
{
    if (Band == mBand)
        PlaceGain(Gain);
}

void cGainFreqValueWidgetPair::UpdateEQType(UBYTE Band)
{
    const cPEQBand* band = mOwner->Band(mBand);
    if (Band != mBand || band == nullptr || !mGain)
        return;
    if (band->DoesEQTypeUseGain())
        mGain->Show();
    else
        mGain->Hide();
    PlaceFrequency(band->GetFrequency());
}

void cGainFreqValueWidgetPair::PlaceFrequency(UWORD freq)
{
    const cPEQBand* band = mOwner->Band(mBand);
    if (band == nullptr || !mFrequency)
        return;
    const QSize text = mFrequency->Readout()->minimumSize();
    const int w = text.width();
    const int h = text.height();
    int left = int(mOwner->GetGraphPosFromFreq(freq)) - (w + 3) / 2;
    int right = left + w + 3;
    if (left <= 1) {
        left = 2;
        right = w + 5;
    } else {
        const int limit = mOwner->width() - 3;
        if (right > limit) {
            left -= right - limit;
            right = limit;
        }
    }
    int top = 0;
    int bottom = h + 3;
    const UBYTE type = band->GetEQType();
    const float y0 = mOwner->Graph()->YOrigin();
    if (DoesEQTypeUseGain(type) && mLastGainSign >= 0) {
        top = int(y0 + 1);
        bottom = top + h + 3;
    } else if (type <= kLastParametricEqType) {
        bottom = int(y0 - 1);
        top = bottom - (h + 3);
    }
    mFrequency->Readout()->setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
    // Remembered before the gain is placed, which may place the frequency again.
    const bool moved = freq != mLastFreq;
    mLastFreq = freq;
    if (moved) {
        PlaceGain(band->GetGain());
        if (!mInhibited)
            mFrequency->Show();
    }
}

void cGainFreqValueWidgetPair::PlaceGain(GAIN gain)
{
    const cPEQBand* band = mOwner->Band(mBand);
    if (band == nullptr || !mGain)
        return;
    const QSize text = mGain->Readout()->minimumSize();
    const int w = text.width();
    const int h = text.height();
    const double dB = gain / 256.0;
    const int y = int(mOwner->GetGraphPosFromGain(dB));
    int left = int(mOwner->GetGraphPosFromFreq(band->GetFrequency())) - (w + 3) / 2;
    int right = left + w + 3;
    int top;
    int bottom;
    if (dB > 0) {
        bottom = y - 1;
        top = bottom - (h + 3);
    } else {
        top = y + 1;
        bottom = y + h + 4;
    }
    if (top <= 0) {
        bottom += 1 - top;
        top = 1;
    } else if (bottom >= mOwner->height() - 1) {
        top -= bottom - (mOwner->height() - 2);
        bottom = mOwner->height() - 2;
    }
    if (left <= 3) {
        left = 4;
        right = w + 7;
    } else {
        const int limit = mOwner->width() - 5;
        if (right > limit) {
            left -= right - limit;
            right = limit;
        }
    }
    mGain->Readout()->setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
    const bool moved = gain != mLastGain;
    mLastGain = gain;
    if (moved) {
        if (band->DoesEQTypeUseGain()) {
            const int sign = dB <= 0 ? -1 : 1;
            if (sign != mLastGainSign) {
                mLastGainSign = sign;
                PlaceFrequency(band->GetFrequency());
            }
        } else {
            mLastGainSign = 1;
        }
        if (!mInhibited)
            mGain->Show();
    }
}

#include "moc_GainFreqValueWidgetPair.cpp"
