#include "QRVQtGUIComponents/UILooks.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ProjectDrawingUtility.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QRVQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/UISettings.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

cUILooks::cUILooks()
    : cUILooks(sOptions())
{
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
    if (mOptions.mGraphicsFactory == nullptr) {
        mGraphicsFactory = std::make_unique<cProjectGraphicsFactory>();
        mOptions.mGraphicsFactory = mGraphicsFactory.get();
    }
    if (mOptions.mSwitchImageFactory == nullptr) {
        mSwitchImageFactory = std::make_unique<cProjectSwitchImageFactory>();
        mOptions.mSwitchImageFactory = mSwitchImageFactory.get();
    }
    gProjectGraphicsFactory = mOptions.mGraphicsFactory;
    gProjectSwitchImageFactory = mOptions.mSwitchImageFactory;
    mUISettings = new cUISettings;
    gUISettings = mUISettings;
    mDrawingUtility = std::make_unique<cProjectDrawingUtility>();
    gDrawingUtility = mDrawingUtility.get();
    InitFonts(mOptions.mFontScale > 0.0f ? mOptions.mFontScale : float(cScreenScaling::GetScalingFactor()));
}

cUILooks::~cUILooks()
{
    if (!mSetUp)
        return;
    CleanupFonts();
    cSwitchImageFactory::DeleteInstance();
    gProjectSwitchImageFactory = nullptr;
    mSwitchImageFactory.reset();
    cGraphicsFactory::DeleteInstance();
    gProjectGraphicsFactory = nullptr;
    mGraphicsFactory.reset();
    gUISettings = nullptr;
    // The QML engine may hold the settings as its singleton: they go the way QObjects go, and
    // with no loop left to pick the deletion up it is delivered now.
    mUISettings->deleteLater();
    QCoreApplication::sendPostedEvents(mUISettings, QEvent::DeferredDelete);
    mUISettings = nullptr;
    gDrawingUtility = nullptr;
    mDrawingUtility.reset();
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
    switch (mOptions.mFonts) {
    case eFonts::None:
        break;
    case eFonts::Base:
        cFontManager::Init(scale);
        break;
    case eFonts::Project:
        cProjectFontManager::Init(scale);
        break;
    }
    for (const sFontTable& table : mOptions.mMoreFonts)
        if (table.mInit != nullptr)
            table.mInit(scale);
    mFontsUp = true;
}

void cUILooks::CleanupFonts()
{
    if (!mFontsUp)
        return;
    mFontsUp = false;
    for (auto table = mOptions.mMoreFonts.rbegin(); table != mOptions.mMoreFonts.rend(); ++table)
        if (table->mCleanup != nullptr)
            table->mCleanup();
    // Each cleanup is harmless without its table, and a layer above may have freed these.
    if (mOptions.mFonts == eFonts::Project)
        cProjectFontManager::Cleanup();
    if (mOptions.mFonts != eFonts::None)
        cFontManager::Cleanup();
}
