#include "QtGUIComponents/Widgets/TextDisplayFit.h"

#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QEvent>
#include <QFontMetrics>

cTextDisplayFit::cTextDisplayFit(cTextDisplay* display, const sFontStyle& style, double smallestFactor)
    : QObject(display)
    , mDisplay(display)
    , mStyle(style)
{
    if (style.mFont != nullptr) {
        const QFont& font = style.mFont->mFont;
        const bool points = font.pixelSize() <= 0;
        const double size = points ? font.pointSizeF() : double(font.pixelSize());
        for (double smaller = size - 1; smaller >= size * smallestFactor && smaller >= 1; smaller -= 1) {
            auto fitted = std::make_unique<sFont>(*style.mFont);
            if (points)
                fitted->mFont.setPointSizeF(smaller);
            else
                fitted->mFont.setPixelSize(int(smaller));
            fitted->mMetricsComputed = false;
            mSmaller.push_back(std::move(fitted));
        }
    }
    if (display != nullptr)
        display->installEventFilter(this);
}

cTextDisplayFit::~cTextDisplayFit() = default;

void cTextDisplayFit::Show(const QString& text)
{
    mText = text;
    Fit();
}

bool cTextDisplayFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mDisplay && event->type() == QEvent::Resize)
        Fit();
    return false;
}

void cTextDisplayFit::Fit()
{
    if (mDisplay == nullptr)
        return;
    const int width = mDisplay->contentsRect().width();
    // Not laid out yet: the display's own style until it has a width.
    const auto fits = [&](const sFont* font) {
        return font == nullptr || width <= 0 || QFontMetrics(font->mFont, mDisplay).horizontalAdvance(mText) <= width;
    };
    sFontStyle chosen = mStyle;
    bool whole = fits(mStyle.mFont);
    for (size_t n = 0; !whole && n < mSmaller.size(); ++n) {
        chosen = sFontStyle(mSmaller[n].get(), mStyle.mColour);
        whole = fits(mSmaller[n].get());
    }
    mDisplay->SetFontStyle(chosen);
    mDisplay->SetElideMode(whole ? Qt::ElideNone : Qt::ElideRight);
    mDisplay->SetText(mText);
}
