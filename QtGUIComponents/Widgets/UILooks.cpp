#include "QtGUIComponents/Widgets/UILooks.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/UISettings.h"

#include <utility>

cUILooks::sFontTable cUILooks::BaseFonts()
{
    return {&cFontManager::Init, &cFontManager::Cleanup};
}

cUILooks::cUILooks(sOptions options)
    : mOptions(std::move(options))
{
    if (gProjectGraphicsFactory != nullptr || gProjectSwitchImageFactory != nullptr || gUISettings != nullptr ||
        gDrawingUtility != nullptr) {
        DebugErrTrace(TRACE_HERE, "Graphics globals are already initialised");
        return;
    }
    mSetUp = true;
    if (mOptions.mScaling > 0.0)
        cScreenScaling::SetScalingFactor(mOptions.mScaling);
    // Made in the start-up order, each published as it is made: the painter, the switch images,
    // the settings, then the drawing utility.
    if (mOptions.mGraphicsFactory == nullptr && mOptions.mMakeGraphicsFactory) {
        mGraphicsFactory = mOptions.mMakeGraphicsFactory();
        mOptions.mGraphicsFactory = mGraphicsFactory.get();
    }
    gProjectGraphicsFactory = mOptions.mGraphicsFactory;
    if (mOptions.mSwitchImageFactory == nullptr && mOptions.mMakeSwitchImageFactory) {
        mSwitchImageFactory = mOptions.mMakeSwitchImageFactory();
        mOptions.mSwitchImageFactory = mSwitchImageFactory.get();
    }
    gProjectSwitchImageFactory = mOptions.mSwitchImageFactory;
    if (mOptions.mUISettings) {
        mUISettings = new cUISettings;
        gUISettings = mUISettings;
    }
    if (mOptions.mDrawingUtility == nullptr && mOptions.mMakeDrawingUtility) {
        mDrawingUtility = mOptions.mMakeDrawingUtility();
        mOptions.mDrawingUtility = mDrawingUtility.get();
    }
    gDrawingUtility = mOptions.mDrawingUtility;
    InitFonts(mOptions.mFontScale > 0.0f ? mOptions.mFontScale : float(cScreenScaling::GetScalingFactor()));
}

cUILooks::~cUILooks()
{
    if (!mSetUp)
        return;
    cSwitchImageFactory::DeleteInstance();
    gProjectSwitchImageFactory = nullptr;
    mSwitchImageFactory.reset();
    cGraphicsFactory::DeleteInstance();
    gProjectGraphicsFactory = nullptr;
    mGraphicsFactory.reset();
    gUISettings = nullptr;
    if (mUISettings != nullptr) {
        // The QML engine may hold the settings as its singleton and is stopped after the looks:
        // they go when the event loop next picks deletions up, not now.
        mUISettings->deleteLater();
        mUISettings = nullptr;
    }
    gDrawingUtility = nullptr;
    mDrawingUtility.reset();
    // The font tables go last, after the graphics globals, as the program's exit frees them.
    CleanupFonts();
    if (mOptions.mScaling > 0.0)
        cScreenScaling::SetScalingFactor(1.0);
}

void cUILooks::Rescale(double factor, float fontScale)
{
    if (!mSetUp || factor <= 0.0) {
        DebugErrTrace(TRACE_HERE, "No looks to rescale to %f", factor);
        return;
    }
    cScreenScaling::SetScalingFactor(factor);
    cGraphicsFactory::Instance()->ClearCache();
    cSwitchImageFactory::Instance()->ClearCache();
    SetFontScale(fontScale > 0.0f ? fontScale : float(factor));
}

void cUILooks::SetFontScale(float scale)
{
    if (!mSetUp || scale <= 0.0f) {
        DebugErrTrace(TRACE_HERE, "No fonts to make at scale %f", double(scale));
        return;
    }
    CleanupFonts();
    InitFonts(scale);
}

void cUILooks::InitFonts(float scale)
{
    for (const sFontTable& table : mOptions.mFonts)
        if (table.mInit != nullptr)
            table.mInit(scale);
    mFontsUp = true;
}

void cUILooks::CleanupFonts()
{
    if (!mFontsUp)
        return;
    mFontsUp = false;
    // Each table's cleanup is harmless without its table: a layer above may free those under it.
    for (auto table = mOptions.mFonts.rbegin(); table != mOptions.mFonts.rend(); ++table)
        if (table->mCleanup != nullptr)
            table->mCleanup();
}
