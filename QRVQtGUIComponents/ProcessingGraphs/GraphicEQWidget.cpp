#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/ImageManager.h"
#include "QRVQtGUIComponents/FaderStyles.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScaleUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QSignalMapper>
#include <QSpacerItem>
#include <QThread>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const UWORD kLabelledMarks[] = {0x7400, 0x8000, 0x8C00};
const UWORD kLineMarks[] = {0x7400, 0x7A00, 0x8000, 0x8600, 0x8C00};
const UWORD kTickMarks[] = {0x7400, 0x7700, 0x7A00, 0x7D00, 0x8000, 0x8300, 0x8600, 0x8900, 0x8C00};
constexpr UWORD kZeroGain = 0x8000;
constexpr int kLabelHeight = 9;

enum class eMarks
{
    LINES,
    LONG_AND_SHORT_TICKS,
    SHORT_TICKS,
};

enum class eInside
{
    NOTHING,
    GREY,
    BRUSHED_ALUMINIUM,
    BLUE_POWDER_COAT,
    GREEN_VINYL,
    BLUE_BRUSHED_ALUMINIUM,
};

enum class eLogo
{
    NONE,
    CONSTANT_Q,
    PROPORTIONAL_Q,
    DIGI_GEQ,
    HYBRID,
};

// Everything a skin key decides about the bank's own drawing; the faders draw themselves.
struct sBankLook
{
    const char* mKey;
    QRgb mZeroColour;
    QRgb mOtherColour;
    int mPenFactor;
    eMarks mMarks;
    int mLabelBoxWidth;
    int mLabelRightOffset;
    eInside mInside;
    eLogo mLogo;
    QPoint mLogoPosition;
    bool mOutline;
    QRgb mOutlineColour;
};

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite150 = 0x96FFFFFF;
constexpr QRgb kWhite140 = 0x8CFFFFFF;
constexpr QRgb kCharcoal = 0xFF1C1C1C;
constexpr QRgb kMidGrey = 0xFF808080;

const sBankLook kLooks[] = {
    {"BACK_IN_BLACK_FADER", kWhite, kWhite150, 1, eMarks::LONG_AND_SHORT_TICKS, 21, 24, eInside::GREY,
     eLogo::CONSTANT_Q, {7, 6}, true, kBlack},
    {"BACK_IN_BLACK_EDITOR_FADER", kWhite, kWhite150, 1, eMarks::LONG_AND_SHORT_TICKS, 14, 17, eInside::GREY,
     eLogo::CONSTANT_Q, {7, 6}, true, kBlack},
    {"BACK_IN_BLACK_OVERVIEW_FADER", kWhite, kWhite150, 1, eMarks::LONG_AND_SHORT_TICKS, 14, 17, eInside::GREY,
     eLogo::CONSTANT_Q, {7, 6}, true, kBlack},
    {"BRUSHED_ALU_FADER", kBlack, kBlack, 2, eMarks::LINES, 21, 24, eInside::BRUSHED_ALUMINIUM, eLogo::PROPORTIONAL_Q,
     {7, 6}, true, kBlack},
    {"BRUSHED_ALU_EDITOR_FADER", kBlack, kBlack, 2, eMarks::LINES, 14, 17, eInside::BRUSHED_ALUMINIUM,
     eLogo::PROPORTIONAL_Q, {7, 6}, true, kBlack},
    {"BRUSHED_ALU_OVERVIEW_FADER", kBlack, kBlack, 2, eMarks::LINES, 14, 17, eInside::BRUSHED_ALUMINIUM,
     eLogo::PROPORTIONAL_Q, {7, 6}, true, kBlack},
    {"MINORITY_REPORT_FADER", kBlack, kCharcoal, 1, eMarks::LONG_AND_SHORT_TICKS, 21, 24, eInside::GREEN_VINYL,
     eLogo::DIGI_GEQ, {7, 7}, true, kCharcoal},
    {"MINORITY_REPORT_EDITOR_FADER", kBlack, kCharcoal, 1, eMarks::LONG_AND_SHORT_TICKS, 14, 17, eInside::GREEN_VINYL,
     eLogo::DIGI_GEQ, {7, 7}, true, kCharcoal},
    {"MINORITY_REPORT_OVERVIEW_FADER", kBlack, kCharcoal, 1, eMarks::LONG_AND_SHORT_TICKS, 14, 17,
     eInside::GREEN_VINYL, eLogo::DIGI_GEQ, {7, 7}, true, kCharcoal},
    {"BAD_SCIENCE_FADER", kWhite, kMidGrey, 1, eMarks::SHORT_TICKS, 21, 24, eInside::BLUE_BRUSHED_ALUMINIUM,
     eLogo::HYBRID, {7, 8}, true, kBlack},
    {"BAD_SCIENCE_EDITOR_FADER", kWhite, kMidGrey, 1, eMarks::SHORT_TICKS, 14, 17, eInside::BLUE_BRUSHED_ALUMINIUM,
     eLogo::HYBRID, {7, 8}, true, kBlack},
    {"BAD_SCIENCE_OVERVIEW_FADER", kWhite, kMidGrey, 1, eMarks::SHORT_TICKS, 14, 17, eInside::BLUE_BRUSHED_ALUMINIUM,
     eLogo::HYBRID, {7, 8}, true, kBlack},
    {"PLASTIC_ALIEN_FADER", kWhite, kWhite140, 1, eMarks::SHORT_TICKS, 21, 24, eInside::BLUE_POWDER_COAT, eLogo::NONE,
     {0, 0}, true, kBlack},
    {"PLASTIC_ALIEN_OVERVIEW_FADER", kWhite, kWhite140, 1, eMarks::SHORT_TICKS, 21, 24, eInside::BLUE_POWDER_COAT,
     eLogo::NONE, {0, 0}, true, kBlack},
    // The simple overview skin has the constant-Q background and the plain scale.
    {"SIMPLE_OVERVIEW_FADER", kWhite, kWhite, 1, eMarks::LINES, 21, 24, eInside::GREY, eLogo::CONSTANT_Q, {7, 6}, true,
     kBlack},
};

const sBankLook kOtherLook = {"", kWhite, kWhite, 1, eMarks::LINES, 21, 24, eInside::NOTHING, eLogo::NONE, {0, 0},
                              false, kBlack};

const sBankLook& LookOf(const QString& key)
{
    const QByteArray latin = key.toLatin1();
    for (const sBankLook& look : kLooks) {
        if (std::strcmp(look.mKey, latin.constData()) == 0)
            return look;
    }
    return kOtherLook;
}

bool IsOneOf(const QString& key, std::initializer_list<const char*> keys)
{
    for (const char* candidate : keys) {
        if (key == QLatin1String(candidate))
            return true;
    }
    return false;
}

QImage LogoImage(eLogo logo)
{
    const cImageManager* images = cImageManager::Instance();
    switch (logo) {
    case eLogo::CONSTANT_Q:
        return images->mGEQConstQLogo;
    case eLogo::PROPORTIONAL_Q:
        return images->mGEQNonConstQLogo;
    case eLogo::DIGI_GEQ:
        return images->mGEQDigiQLogo;
    case eLogo::HYBRID:
        return images->mGEQHybridLogo;
    case eLogo::NONE:
        break;
    }
    return QImage();
}

QImage TextureImage(eInside inside)
{
    const cTextureImages& textures = cImageManager::Instance()->TextureImages();
    switch (inside) {
    case eInside::BRUSHED_ALUMINIUM:
        return textures.mBrushedAluminium;
    case eInside::BLUE_POWDER_COAT:
        return textures.mBluePowderCoat;
    case eInside::GREEN_VINYL:
        return textures.mGreenVinyl;
    case eInside::BLUE_BRUSHED_ALUMINIUM:
        return textures.mBlueBrushedAluminium;
    case eInside::NOTHING:
    case eInside::GREY:
        break;
    }
    return QImage();
}

// Draws an image at its own size times the screen scaling.
void DrawScaled(QPainter& painter, QPointF at, const QImage& image, double scale)
{
    if (image.isNull())
        return;
    painter.drawImage(QRectF(at, QSizeF(image.size()) * scale), image);
}

} // namespace

cGraphicEQWidget::cGraphicEQWidget(const cControlData& controlData, QWidget* parent)
    : QWidget(parent)
    , cControlData(controlData)
{
}

cGraphicEQWidget::~cGraphicEQWidget()
{
    DestroyDriver();
    // The wrappers delete their drivers under the messages-poll lock; the faders and labels are
    // the bank's Qt children.
    qDeleteAll(mDrivers);
}

bool cGraphicEQWidget::IsOverviewKey(const QString& key)
{
    return IsOneOf(key, {"BACK_IN_BLACK_OVERVIEW_FADER", "BRUSHED_ALU_OVERVIEW_FADER",
                         "MINORITY_REPORT_OVERVIEW_FADER", "BAD_SCIENCE_OVERVIEW_FADER",
                         "PLASTIC_ALIEN_OVERVIEW_FADER", "SIMPLE_OVERVIEW_FADER"});
}

bool cGraphicEQWidget::IsEditorKey(const QString& key)
{
    return IsOneOf(key, {"BACK_IN_BLACK_EDITOR_FADER", "BRUSHED_ALU_EDITOR_FADER", "MINORITY_REPORT_EDITOR_FADER",
                         "BAD_SCIENCE_EDITOR_FADER"});
}

void cGraphicEQWidget::Init(const char* name, UBYTE bands, QString faderKey, bool showLabels)
{
    if (mInitialised.load()) {
        DebugErrTrace(TRACE_HERE, "Recalling Setup() of GEQ NYI");
        return;
    }
    // The label table covers the console's 28 bands.
    if (bands == 0 || (showLabels && bands > kBands)) {
        DebugErrTrace(TRACE_HERE, "%s: a GEQ bank of %u bands%s is not possible", name != nullptr ? name : "",
                      unsigned(bands), showLabels ? " with labels" : "");
        return;
    }
    if (name == nullptr)
        name = "";
    mBands = bands;
    mShowLabels = showLabels;

    const double scale = cScreenScaling::GetScalingFactor();
    mLayout = new QHBoxLayout(this);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    mLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));

    mFaders.resize(bands);
    mDrivers.resize(bands);
    mFaderNames.resize(bands);
    if (showLabels)
        mLabels.resize(bands);
    mConnectionMapper = new QSignalMapper(this);
    for (int band = 0; band < bands; ++band) {
        auto* column = new QVBoxLayout;
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(int(8 * scale));
        auto* fader = new cFaderWidget(GetControlFlags(), this);
        column->addWidget(fader, 1);
        if (showLabels) {
            auto* label = new cTextDisplay(this);
            label->SetAlignment(Qt::AlignCenter);
            label->setFixedHeight(kLabelHeight);
            column->addWidget(label, 0, Qt::AlignCenter);
            mLabels[band] = label;
        }
        mLayout->addLayout(column);

        char faderName[sScreenObjectName::kSize];
        std::snprintf(faderName, sizeof faderName, "%s Fader %02d", name, band + 1);
        mDrivers[band] = new cUserControlDriverWrapper(&FORMAT_GAIN_DB_1DP, fader, faderName, kMinimumGain,
                                                       kMaximumGain, false, GetExternalControllerManager(),
                                                       cUserControl::LINEAR);
        const cNetObject* object = mDrivers[band]->GetAudioObject();
        mFaderNames[band] = QByteArray(object != nullptr ? object->GetName() : faderName);
        fader->SetMouseControlForced(true);
        connect(fader, &cUserControl::ConnectionChanged, mConnectionMapper, qOverload<>(&QSignalMapper::map));
        mConnectionMapper->setMapping(fader, band);
        fader->SetDynamicName(QStringLiteral("GEQFader"), UBYTE(band));
        mFaders[band] = fader;
    }
    // mappedInt is Qt 5.15's name for the mapper's mapped(int).
    connect(mConnectionMapper, &QSignalMapper::mappedInt, this,
            &cGraphicEQWidget::FaderConnectedToExternalControlChanged);
    mLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    mInitialised.store(true);

    SetStyle(faderKey);
    CreateDriver(name, bands);
}

void cGraphicEQWidget::SetStyle(QString faderKey)
{
    if (!mInitialised.load()) {
        DebugErrTrace(TRACE_HERE, "Don't SetStyle() before Setup()");
        return;
    }
    // The GEQ forms restyle from their type driver, on the syscall thread: the faders and the
    // layout belong to the GUI thread, which takes the call over.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, faderKey]() { SetStyle(faderKey); }, Qt::QueuedConnection);
        return;
    }
    if (faderKey == mFaderKey)
        return;
    mFaderKey = faderKey;
    {
        // A new knob height moves each fader's position, which its driver reads on the syscall
        // thread's tick: the faders restyle under the messages-poll lock.
        cMessagesPollLocker lock;
        for (cFaderWidget* fader : qAsConst(mFaders))
            cFaderStyles::SetFaderStyle(fader, mFaderKey);
    }
    ++mStyleApplications;
    mFaderKnobHeight = mFaders.isEmpty() ? 0 : mFaders.first()->FaderKnobHeight();
    UpdateSize();
    UpdateLabelStyle();
    mScalePixmapDirty = true;
    mBackgroundPixmapDirty = true;
    cDrawingUtility::Update(this);
}

const char* cGraphicEQWidget::GetBandFaderNetObjectName(UBYTE band) const
{
    if (!mInitialised.load()) {
        DebugErrTrace(TRACE_HERE, "GetFaderDriver() called before Setup()");
        return nullptr;
    }
    if (band >= mBands) {
        DebugErrTrace(TRACE_HERE, "%s: no fader for band %u of %u", qPrintable(objectName()), unsigned(band),
                      unsigned(mBands));
        return nullptr;
    }
    return mFaderNames[band].constData();
}

void cGraphicEQWidget::SetName(const char* name)
{
    QWidget::setObjectName(QString::fromLatin1(name));
}

void cGraphicEQWidget::SetBypassed(bool bypassed)
{
    if (!mInitialised.load()) {
        DebugErrTrace(TRACE_HERE, "SetBypassed() called before Setup() (don't link before to Setup())");
        return;
    }
    if (mBypassApplied && bypassed == mBypassed)
        return;
    mBypassed = bypassed;
    for (cFaderWidget* fader : qAsConst(mFaders))
        fader->SetBypassed(bypassed);
    mBypassApplied = true;
    ++mBypassApplications;
}

void cGraphicEQWidget::FaderConnectedToExternalControlChanged(int band)
{
    if (!mShowLabels || band < 0 || band >= mLabels.size())
        return;
    const bool connected = mFaders[band]->IsControlConnected();
    mLabels[band]->SetFontStyle(connected ? mConnectedBandLabelStyle : mBandLabelStyle);
}

void cGraphicEQWidget::FontSizeAdjusterChanged()
{
    mScalePixmapDirty = true;
    cDrawingUtility::Update(this);
}

void cGraphicEQWidget::UpdateSize()
{
    const double scale = cScreenScaling::GetScalingFactor();
    const int reserved = !mShowLabels ? 0 : (IsEditorKey(mFaderKey) ? 34 : 48);
    const UWORD usable = UWORD(std::trunc(width() - scale * reserved));
    mFaderAreaWidth = usable - usable % mBands;
    if (mShowLabels)
        mLayout->setContentsMargins(0, int(scale * 32), 0, int(scale * 9));
    else
        mLayout->setContentsMargins(0, int(scale * 15), 0, int(scale * 15));
    const int faderWidth = usable / mBands;
    for (int band = 0; band < mBands; ++band) {
        mFaders[band]->setFixedWidth(faderWidth);
        if (mShowLabels)
            mLabels[band]->setFixedWidth(faderWidth);
    }
    FitBandLabels();
}

void cGraphicEQWidget::UpdateLabelStyle()
{
    const cFontManager* fonts = cFontManager::Instance();
    if (IsOneOf(mFaderKey, {"BRUSHED_ALU_FADER", "MINORITY_REPORT_FADER"})) {
        mLabelStyle = fonts->mBlack9;
        mConnectedLabelStyle = fonts->mBlack9;
    } else if (IsOneOf(mFaderKey, {"BRUSHED_ALU_EDITOR_FADER", "MINORITY_REPORT_EDITOR_FADER"})) {
        mLabelStyle = fonts->mBlack6Bold;
        mConnectedLabelStyle = fonts->mBlack6Bold;
    } else if (IsOneOf(mFaderKey, {"PLASTIC_ALIEN_FADER", "BACK_IN_BLACK_FADER", "BAD_SCIENCE_FADER"})) {
        mLabelStyle = fonts->mWhite9;
        mConnectedLabelStyle = fonts->mWhite9;
    } else if (IsOneOf(mFaderKey, {"BACK_IN_BLACK_EDITOR_FADER", "BAD_SCIENCE_EDITOR_FADER"})) {
        mLabelStyle = fonts->mWhite6;
        mConnectedLabelStyle = fonts->mWhite6;
    } else {
        mLabelStyle = fonts->mWhite7Bold;
        mConnectedLabelStyle = fonts->mYellow7Bold;
    }
    for (int band = 0; band < mLabels.size(); ++band)
        mLabels[band]->SetText(QString::fromLatin1(BandLabel(band)));
    FitBandLabels();
}

void cGraphicEQWidget::FitBandLabels()
{
    if (mLabels.isEmpty() || mLabelStyle.mFont == nullptr)
        return;
    // A pixel of the fader's width stays free on each side.
    const int column = mLabels.first()->minimumWidth() - 2;
    mBandLabelFont = sFont();
    mBandLabelFont.mFont = BandLabelFont(mLabelStyle.mFont->mFont, column);
    mBandLabelStyle = sFontStyle(&mBandLabelFont, mLabelStyle.mColour);
    mConnectedBandLabelStyle = sFontStyle(&mBandLabelFont, mConnectedLabelStyle.mColour);
    for (int band = 0; band < mLabels.size(); ++band) {
        mLabels[band]->SetFontStyle(mFaders[band]->IsControlConnected() ? mConnectedBandLabelStyle : mBandLabelStyle);
        // The style may point at the same font as before, now resized.
        mLabels[band]->UpdateLabel();
    }
}

int cGraphicEQWidget::GainToY(int gain) const
{
    const cFaderWidget* first = mFaders.first();
    const int faderY = UBYTE(first->y());
    const int travel = first->height() - mFaderKnobHeight;
    const int y0 = travel + mFaderKnobHeight / 2 + faderY;
    return y0 - cScaleUtility::GetHeightFromGain(gain, kMinimumGain, kMaximumGain, travel);
}

void cGraphicEQWidget::UpdateScalePixmap()
{
    mScalePixmapDirty = false;
    mScalePixmap = QPixmap(size());
    mScalePixmap.fill(QColor(0, 0, 0, 0));
    if (mFaders.isEmpty() || width() < 1 || height() < 1)
        return;
    const sBankLook& look = LookOf(mFaderKey);
    const double scale = cScreenScaling::GetScalingFactor();
    const cFaderWidget* first = mFaders.first();
    const int faderY = UBYTE(first->y());
    const int faderHeight = first->height();
    const int faderWidth = first->width();
    const int pen = int(look.mPenFactor * scale);
    const QColor zeroColour = QColor::fromRgba(look.mZeroColour);
    const QColor otherColour = QColor::fromRgba(look.mOtherColour);

    QPainter painter(&mScalePixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    if (mShowLabels && mLabelStyle.mFont != nullptr) {
        painter.setFont(mLabelStyle.mFont->mFont);
        painter.setPen(mLabelStyle.mColour != nullptr ? *mLabelStyle.mColour : QColor(Qt::white));
        const int boxWidth = UBYTE(int(look.mLabelBoxWidth * scale));
        const int leftX = int(3 * scale);
        const int rightX = int(width() - 2 * scale - int(look.mLabelRightOffset * scale));
        for (UWORD gain : kLabelledMarks) {
            const QString text = KVCCValueInterpreter::GetOffsetGainString(gain, 1.0f);
            const int top = int(GainToY(gain) - 10);
            for (int x : {leftX, rightX})
                painter.drawText(QRect(x, top, boxWidth, 20), Qt::AlignRight | Qt::AlignVCenter, text);
        }
    }

    if (look.mMarks == eMarks::LINES) {
        const int half = faderWidth * (mBands / 2) - faderWidth / 2;
        const int centre = width() / 2;
        for (UWORD gain : kLineMarks) {
            painter.setPen(QPen(gain == kZeroGain ? zeroColour : otherColour, pen));
            const int y = GainToY(gain);
            painter.drawLine(centre - half, y, centre + half, y);
        }
        return;
    }

    // One gap's ticks, drawn once and blitted into every gap between faders.
    const bool overview = IsOverviewKey(mFaderKey);
    const int gapWidth = mFaderAreaWidth / mBands;
    if (gapWidth < 1 || faderHeight < 1)
        return;
    QPixmap ticks(gapWidth, faderHeight);
    ticks.fill(QColor(0, 0, 0, 0));
    {
        QPainter tickPainter(&ticks);
        const int shortLength = overview ? 2 : 4;
        const int longLength = overview ? 4 : 8;
        for (UWORD gain : kTickMarks) {
            const int step = (int(gain) - int(kZeroGain)) / 0x300; // in 3 dB steps, -4 to +4
            const bool even = step % 2 == 0;                        // 0, +-6 and +-12 dB
            if (overview && !even)
                continue;
            int tickWidth;
            int length;
            if (look.mMarks == eMarks::LONG_AND_SHORT_TICKS) {
                tickWidth = step == 0 ? 2 : pen;
                length = even ? longLength : shortLength;
            } else {
                tickWidth = step == 0 ? 2 : (even ? 2 * pen : pen);
                length = shortLength;
            }
            if (tickWidth % 2 == 0)
                length -= 1;
            tickPainter.setPen(QPen(step == 0 ? zeroColour : otherColour, tickWidth));
            const int y = GainToY(gain) - faderY;
            const int from = int(std::ceil(gapWidth / 2.0)) - length / 2;
            const int to = gapWidth / 2 + length / 2;
            tickPainter.drawLine(from, y, to, y);
        }
    }
    for (int gap = 0; gap < mBands - 1; ++gap) {
        const int x = (gap - mBands / 2) * faderWidth + width() / 2 + faderWidth / 2;
        painter.drawPixmap(x, faderY, ticks);
    }
}

void cGraphicEQWidget::UpdateBackgroundPixmap()
{
    mBackgroundPixmapDirty = false;
    mBackgroundPixmap = QPixmap(size());
    mBackgroundPixmap.fill(QColor(0, 0, 0, 0));
    if (width() < 2 || height() < 2)
        return;
    const sBankLook& look = LookOf(mFaderKey);
    const double scale = cScreenScaling::GetScalingFactor();
    QPainter painter(&mBackgroundPixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 5, 5);
    painter.setClipPath(outline);

    switch (look.mInside) {
    case eInside::NOTHING:
        break;
    case eInside::GREY:
        if (mShowLabels) {
            painter.fillRect(rect(), QColor(60, 60, 60));
            painter.fillRect(QRect(0, 23, width(), height() - 24 - 23), QColor(40, 40, 40));
        } else {
            painter.fillRect(rect(), QColor(40, 40, 40));
        }
        break;
    default:
        DrawScaled(painter, QPointF(0, 0), TextureImage(look.mInside), scale);
        break;
    }
    if (mShowLabels)
        DrawScaled(painter, look.mLogoPosition, LogoImage(look.mLogo), scale);

    painter.setClipping(false);
    if (look.mOutline) {
        painter.setPen(QColor::fromRgba(look.mOutlineColour));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
    }
}

void cGraphicEQWidget::paintEvent(QPaintEvent*)
{
    if (!mInitialised.load())
        return;
    if (mScalePixmapDirty)
        UpdateScalePixmap();
    if (mBackgroundPixmapDirty)
        UpdateBackgroundPixmap();
    QPainter painter(this);
    painter.drawPixmap(0, 0, mBackgroundPixmap);
    painter.drawPixmap(0, 0, mScalePixmap);
}

void cGraphicEQWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!mInitialised.load())
        return;
    UpdateSize();
    mScalePixmapDirty = true;
    mBackgroundPixmapDirty = true;
}

void cGraphicEQWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (!mInitialised.load() || mBands == 0 || event->type() != QEvent::EnabledChange)
        return;
    const bool suspended = !isEnabled();
    for (cFaderWidget* fader : qAsConst(mFaders))
        fader->SetExternalControlSuspended(suspended);
}

#include "moc_GraphicEQWidget.cpp"
