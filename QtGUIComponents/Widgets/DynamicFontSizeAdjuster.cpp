#include "QtGUIComponents/Widgets/DynamicFontSizeAdjuster.h"

#include <QtGlobal>

cDynamicFontSizeAdjuster* cDynamicFontSizeAdjuster::instance = nullptr;

void cDynamicFontSizeAdjuster::Init()
{
    if (instance == nullptr)
        instance = new cDynamicFontSizeAdjuster();
}

void cDynamicFontSizeAdjuster::Cleanup()
{
    delete instance;
    instance = nullptr;
}

cDynamicFontSizeAdjuster* cDynamicFontSizeAdjuster::Instance()
{
    if (instance == nullptr)
        qFatal("QtGUIComponents/Widgets/DynamicFontSizeAdjuster Cannot use fonts before Init in main e.g. globals");
    return instance;
}

void cDynamicFontSizeAdjuster::SetFontSizeAdjuster(int FontSizeAdjuster)
{
    if (FontSizeAdjuster == mFontSizeAdjuster)
        return;
    mFontSizeAdjuster = FontSizeAdjuster;
    Q_EMIT FontSizeAdjusterChanged(FontSizeAdjuster);
}

void cDynamicFontSizeAdjuster::IncreaseFontSizeAdjuster()
{
    ++mFontSizeAdjuster;
    Q_EMIT FontSizeAdjusterChanged(mFontSizeAdjuster);
}

void cDynamicFontSizeAdjuster::DecreaseFontSizeAdjuster()
{
    --mFontSizeAdjuster;
    Q_EMIT FontSizeAdjusterChanged(mFontSizeAdjuster);
}

#include "moc_DynamicFontSizeAdjuster.cpp"
