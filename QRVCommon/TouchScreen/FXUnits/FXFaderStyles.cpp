#include "QRVCommon/TouchScreen/FXUnits/FXFaderStyles.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QPainter>

#include <vector>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kLightGrey(230, 230, 230);

// The left column covers x 1 to 23 and the right x 33 to 56; a major mark's white centre line is
// a pixel wider on the outer side, with light grey lines above and below it. x 24 to 32 stay
// clear for the knob's slot.
void AddMinor(std::vector<cFXFaderStyles::sColouredRect>& rects, UWORD y)
{
    rects.push_back({1, y, 23, 1, kWhite});
    rects.push_back({33, y, 24, 1, kWhite});
}

void AddMajor(std::vector<cFXFaderStyles::sColouredRect>& rects, UWORD y)
{
    rects.push_back({1, UWORD(y - 1), 23, 1, kLightGrey});
    rects.push_back({33, UWORD(y - 1), 24, 1, kLightGrey});
    rects.push_back({0, y, 24, 1, kWhite});
    rects.push_back({33, y, 25, 1, kWhite});
    rects.push_back({1, UWORD(y + 1), 23, 1, kLightGrey});
    rects.push_back({33, UWORD(y + 1), 24, 1, kLightGrey});
}

// Marks from top to bottom; the outer majors are one knob travel (height - 29) apart.
std::vector<cFXFaderStyles::sColouredRect> MakeRects(std::initializer_list<std::pair<UWORD, bool>> marks)
{
    std::vector<cFXFaderStyles::sColouredRect> rects;
    for (auto [y, major] : marks) {
        if (major)
            AddMajor(rects, y);
        else
            AddMinor(rects, y);
    }
    return rects;
}

const std::vector<cFXFaderStyles::sColouredRect> kShortRects =
    MakeRects({{13, true}, {27, false}, {41, false}, {54, false}, {68, false}, {81, true}});
const std::vector<cFXFaderStyles::sColouredRect> kLongRects =
    MakeRects({{13, true}, {28, false}, {42, false}, {57, false}, {71, false}, {85, true}, {100, false},
               {114, false}, {129, false}, {143, false}, {157, true}});

const cFXFaderStyles::sFXStyle kShortStyle = {58, 97, UWORD(kShortRects.size()), kShortRects.data()};
const cFXFaderStyles::sFXStyle kLongStyle = {58, 173, UWORD(kLongRects.size()), kLongRects.data()};

cFXImages* Images()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetFXImages() : nullptr;
}

} // namespace

void cFXFaderStyles::sColouredRect::Paint(QPainter* painter) const
{
    painter->fillRect(QRect(mLeft, mTop, mWidth, mHeight), mColour);
}

cFXFaderStyles::cFXFaderStyles(cFaderWidget* fader, eFXFaderStyle style) : mStyle(style)
{
    if (fader == nullptr) {
        DebugErrTrace(TRACE_HERE, "No fader for the FX fader look");
        return;
    }
    fader->SetFaderImageData(this);
    SetStyle(style);
}

cFXFaderStyles::~cFXFaderStyles() = default;

const cFXFaderStyles::sFXStyle& cFXFaderStyles::GetScale(eFXFaderStyle style)
{
    return style == FX_FADER_STYLE_LONG ? kLongStyle : kShortStyle;
}

void cFXFaderStyles::SetFaderStyle(cFaderWidget* fader, eFXFaderStyle style)
{
    if (fader == nullptr) {
        DebugErrTrace(TRACE_HERE, "No fader for the FX fader look");
        return;
    }
    if (auto* look = dynamic_cast<cFXFaderStyles*>(fader->FaderImageData())) {
        look->ChangeStyle(style);
        return;
    }
    // The fader takes it over and deletes its old look.
    new cFXFaderStyles(fader, style);
}

void cFXFaderStyles::ChangeStyle(eFXFaderStyle style)
{
    if (style != mStyle)
        SetStyle(style);
}

void cFXFaderStyles::SetStyle(eFXFaderStyle style)
{
    mStyle = style;
    if (style != FX_FADER_STYLE_SHORT && style != FX_FADER_STYLE_LONG) {
        DebugErrTrace(TRACE_HERE, "Unhandled skin");
        return;
    }
    if (mOwner == nullptr)
        return;
    mOwner->SetShowFaderWhenDisabled(true);
    // The scale runs on under the knob.
    mClipBackground = false;
    if (cFXImages* images = Images()) {
        // Copies: a later remake of the caches leaves this look as it is until its next style.
        mCapPixmap = QPixmap::fromImage(images->GetPitchDoublerFaderImage());
        mConnectedCapPixmap = QPixmap::fromImage(images->GetPitchDoublerFaderTFTImage());
    } else {
        DebugErrTrace(TRACE_HERE, "No FX image cache for the fader caps");
    }
    mOwner->RequestUpdate();
}

void cFXFaderStyles::CreateFader()
{
    if (mOwner == nullptr || mOwner->width() == 0 || mOwner->height() == 0)
        return;
    const QPixmap& cap = mOwner->IsDisplayedAsConnected() ? mConnectedCapPixmap : mCapPixmap;
    if (cap.isNull()) {
        mFaderPixmap = QPixmap();
        return;
    }
    mFaderPixmap = QPixmap(mOwner->width(), cap.height());
    mFaderPixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&mFaderPixmap);
    painter.drawPixmap(QRect(0, 0, mOwner->width(), cap.height()), cap);
}

void cFXFaderStyles::CreateBackground()
{
    switch (mStyle) {
    case FX_FADER_STYLE_SHORT:
        CreateScaleLines(&kShortStyle);
        return;
    case FX_FADER_STYLE_LONG:
        CreateScaleLines(&kLongStyle);
        return;
    }
    DebugErrTrace(TRACE_HERE, "Unhandled skin");
}

void cFXFaderStyles::CreateScaleLines(const sFXStyle* style)
{
    if (style == nullptr)
        return;
    // The scale is drawn at its design size; the fader stretches it over itself when painting.
    mBackgroundPixmap = QPixmap(style->mWidth, style->mHeight);
    mBackgroundPixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&mBackgroundPixmap);
    for (UWORD i = 0; i < style->mNumberOfRects; ++i)
        style->mRects[i].Paint(&painter);
}
