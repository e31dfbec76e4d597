#include "QRVQtGUIComponents/FaderStyles.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/ImageManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UISettings.h"

#include <QPainter>

#include <cmath>

namespace {

struct sSkin
{
    const char* mName;
    QImage cFaderImages::*mKnob;
    int mBarWidth; // 0: no lit bar
    int mBarHeight;
    QRgb mBarColour;
    bool mShownWhenDisabled;
};

const QRgb kAmberBar = qRgba(255, 200, 0, 200);
const QRgb kSolidAmberBar = qRgb(255, 200, 0);

const sSkin kSkins[] = {
    {"SIMPLE_OVERVIEW_FADER", &cFaderImages::mOverview, 0, 0, 0, true},
    {"PLASTIC_ALIEN_FADER", &cFaderImages::mFCS960Large, 0, 0, 0, false},
    {"PLASTIC_ALIEN_OVERVIEW_FADER", &cFaderImages::mFCS960Small, 0, 0, 0, true},
    {"BACK_IN_BLACK_FADER", &cFaderImages::mDbx2231Large, 21, 4, kAmberBar, false},
    {"BACK_IN_BLACK_EDITOR_FADER", &cFaderImages::mDbx2231Medium, 14, 3, kAmberBar, false},
    {"BACK_IN_BLACK_OVERVIEW_FADER", &cFaderImages::mDbx2231Small, 9, 2, kAmberBar, true},
    {"BRUSHED_ALU_FADER", &cFaderImages::mDN360Large, 10, 4, kAmberBar, false},
    {"BRUSHED_ALU_EDITOR_FADER", &cFaderImages::mDN360Medium, 6, 3, kAmberBar, false},
    {"BRUSHED_ALU_OVERVIEW_FADER", &cFaderImages::mDN360Small, 5, 2, kAmberBar, true},
    {"MINORITY_REPORT_FADER", &cFaderImages::mMinorityReportLarge, 15, 2, kSolidAmberBar, false},
    {"MINORITY_REPORT_EDITOR_FADER", &cFaderImages::mMinorityReportMedium, 12, 2, kSolidAmberBar, false},
    {"MINORITY_REPORT_OVERVIEW_FADER", &cFaderImages::mMinorityReportSmall, 5, 2, kSolidAmberBar, true},
    {"BAD_SCIENCE_FADER", &cFaderImages::mBadScienceLarge, 19, 4, kAmberBar, false},
    {"BAD_SCIENCE_EDITOR_FADER", &cFaderImages::mBadScienceMedium, 15, 3, kAmberBar, false},
    {"BAD_SCIENCE_OVERVIEW_FADER", &cFaderImages::mBadScienceSmall, 7, 2, kAmberBar, true},
};

const sSkin* FindSkin(const QString& style)
{
    for (const sSkin& skin : kSkins) {
        if (style == QLatin1String(skin.mName))
            return &skin;
    }
    return nullptr;
}

bool IsDefaultLook(const QString& style)
{
    return style == QLatin1String("FADER_STYLE_DEFAULT");
}

bool IsEditorLook(const QString& style)
{
    return style.startsWith(QLatin1String("FADER_STYLE_EDITOR_FADER"));
}

// Before the look settings are made, faders show their connection as by default.
bool ShowsConnected()
{
    return gUISettings == nullptr || gUISettings->enableDisplayAsConnected;
}

bool BeingMoved(const cFaderWidget& fader)
{
    const bool mouseAvailable = fader.IsMouseControlForced() || !fader.IsMouseControlSuspended();
    return mouseAvailable && fader.IsGestureActive();
}

} // namespace

cFaderStyles::cFaderStyles(cFaderWidget* fader, const QString& style)
{
    if (fader != nullptr)
        fader->SetFaderImageData(this);
    SetStyle(style);
}

void cFaderStyles::SetStyle(const QString& style)
{
    mStyle = style;
    cFaderWidget* fader = Fader();
    if (const sSkin* skin = FindSkin(style)) {
        // No style turns this off again: an overview fader stays visible when disabled.
        if (skin->mShownWhenDisabled && fader != nullptr)
            fader->SetShowFaderWhenDisabled(true);
        mClipBackground = false;
        if (fader != nullptr)
            fader->SetFaderKnobHeight(GetFaderImage(style).height());
    } else if (!IsDefaultLook(style) && !IsEditorLook(style)) {
        DebugErrTrace(TRACE_HERE, "Unhandled skin: %s", style.toLocal8Bit().constData());
        return;
    }
    if (fader != nullptr)
        fader->RequestUpdate();
}

void cFaderStyles::ChangeStyle(const QString& style)
{
    if (style != mStyle)
        SetStyle(style);
}

QImage cFaderStyles::GetFaderImage(const QString& style)
{
    const sSkin* skin = FindSkin(style);
    if (skin == nullptr) {
        DebugErrTrace(TRACE_HERE, "No image for this fader style");
        return QImage();
    }
    const QImage knob = cImageManager::Instance()->FaderImages().*(skin->mKnob);
    if (knob.isNull())
        return knob;
    const double s = cScreenScaling::GetScalingFactor();
    return knob.scaled(static_cast<int>(std::lround(knob.width() * s)), static_cast<int>(std::lround(knob.height() * s)),
                       Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void cFaderStyles::SetFaderStyle(cFaderWidget* fader, const QString& style)
{
    if (fader == nullptr)
        return;
    if (auto* styles = dynamic_cast<cFaderStyles*>(fader->FaderImageData()))
        styles->ChangeStyle(style);
    else
        new cFaderStyles(fader, style);
}

void cFaderStyles::CreateFader()
{
    const cFaderWidget* fader = Fader();
    if (fader == nullptr)
        return;
    const int width = fader->width();
    if (IsDefaultLook(mStyle) || IsEditorLook(mStyle)) {
        QString knobStyle = mStyle;
        if (IsDefaultLook(mStyle)) {
            if (BeingMoved(*fader) && ShowsConnected())
                knobStyle += QLatin1String(" HIGHLIGHTED");
            else
                knobStyle += fader->IsBypassed() ? QLatin1String(" INACTIVE") : QLatin1String(" ACTIVE");
        }
        mFaderPixmap = cGraphicsFactory::Instance()->GetFaderKnob(QSize(width, fader->FaderKnobHeight()), knobStyle);
        return;
    }

    const sSkin* skin = FindSkin(mStyle);
    if (skin == nullptr)
        DebugErrTrace(TRACE_HERE, "Unhandled style: %s", mStyle.toLocal8Bit().constData());
    const QImage knob = GetFaderImage(mStyle);
    if (width <= 0 || knob.height() <= 0) {
        mFaderPixmap = QPixmap();
        return;
    }
    QPixmap pixmap(width, knob.height());
    pixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&pixmap);
    painter.drawImage(width / 2 - knob.width() / 2, 0, knob);
    const bool live = !fader->IsBypassed() || BeingMoved(*fader);
    if (skin != nullptr && skin->mBarWidth > 0 && ShowsConnected() && live) {
        const double s = cScreenScaling::GetScalingFactor();
        const int barWidth = static_cast<int>(skin->mBarWidth * s) & 0xFF;
        const int barHeight = static_cast<int>(skin->mBarHeight * s) & 0xFF;
        const int left = static_cast<int>(pixmap.width() * 0.5 - barWidth * 0.5);
        const int top = static_cast<int>(pixmap.height() * 0.5 - barHeight * 0.5);
        painter.fillRect(QRect(left, top, barWidth, barHeight), QColor::fromRgba(skin->mBarColour));
    }
    painter.end();
    mFaderPixmap = pixmap;
}

void cFaderStyles::CreateBackground()
{
    const cFaderWidget* fader = Fader();
    if (fader == nullptr)
        return;
    const QString state = fader->IsDisplayedAsConnected() ? QStringLiteral(" ACTIVE") : QStringLiteral(" INACTIVE");
    mBackgroundPixmap = cGraphicsFactory::Instance()->GetFaderSlot(fader->size(), mStyle + state);
}
