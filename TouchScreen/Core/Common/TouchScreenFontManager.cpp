#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidgetStyles.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"

#include <memory>

namespace {
std::unique_ptr<cTouchScreenFontManager> sInstance;
float sScale = 0.0f;
sListboxFontStyles sListboxStyles;
} // namespace

cTouchScreenFontManager::cTouchScreenFontManager()
    : mBase(cFontManager::Instance())
    , mProject(cProjectFontManager::Instance())
    , mWhite(255, 255, 255)
    , mTabInactiveColour(209, 211, 212)
    , mTabActiveColour(0, 0, 0)
    , mTabHighlightColour(225, 200, 0)
{
    for (int i = 0; i < kCopiedStyleCount; ++i)
        mStyles[i] = mProject->Style(i);
    mStyles[kCopiedStyleCount] = sFontStyle(&mBase->mArial10, &mWhite);
    mStyles[kCopiedStyleCount + 1] = sFontStyle(&mBase->mArial9, &mWhite);
    mInactiveTab = sFontStyle(&mBase->mArial12, &mTabInactiveColour);
    mActiveTab = sFontStyle(&mBase->mArial12, &mTabActiveColour);
    mHighlightedTab = sFontStyle(&mBase->mArial12, &mTabHighlightColour);
}

void cTouchScreenFontManager::Init(float scale)
{
    if (sInstance)
        return;
    sScale = scale;
    cProjectFontManager::Init(scale);
    sInstance.reset(new cTouchScreenFontManager());
    const cFontManager* fonts = sInstance->mBase;
    sListboxStyles = {fonts->mBlack12, fonts->mWhite12, fonts->mBlack12, fonts->mGrey12};
    cQRVListboxWidget::SetTouchScreenFontStyles(&sListboxStyles);
}

void cTouchScreenFontManager::Cleanup()
{
    if (!sInstance)
        return;
    // The shared looks point into the table: they go first and are rebuilt at the next scale.
    cTabWidgetStyles::Reset();
    cChannelStripWidgetStyles::Reset();
    cQRVListboxWidget::SetTouchScreenFontStyles(nullptr);
    sInstance.reset();
    sScale = 0.0f;
    cProjectFontManager::Cleanup();
}

cTouchScreenFontManager* cTouchScreenFontManager::Instance()
{
    if (!sInstance)
        qFatal("TouchScreen/Core/TouchScreenFontManager Cannot use fonts before Init in main e.g. globals");
    return sInstance.get();
}

float cTouchScreenFontManager::GetScale()
{
    return sScale;
}

const sListboxFontStyles* cTouchScreenFontManager::GetListboxStyles()
{
    return sInstance ? &sListboxStyles : nullptr;
}

const sFontStyle& cTouchScreenFontManager::Style(int index) const
{
    if (index < 0 || index >= kStyleCount) {
        DebugErrTrace(TRACE_HERE, "Touch-screen font style %d is outside the table", index);
        return mStyles[0];
    }
    return mStyles[index];
}

const sFontStyle& cTouchScreenFontManager::TitleText() const
{
    return mBase->mWhite12Bold;
}
