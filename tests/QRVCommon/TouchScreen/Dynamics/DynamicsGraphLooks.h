#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphLineRecords.h"

#include <QColor>

#include <memory>

// The project's looks (fonts, graphics factory) for the life of a test.
struct sDynamicsTestLooks
{
    sDynamicsTestLooks()
    {
        cUILooks::sOptions looks = ProjectLooks();
        looks.mFonts = {cUILooks::BaseFonts()};
        mLooks = std::make_unique<cUILooks>(looks);
    }
    std::unique_ptr<cUILooks> mLooks;
};

// A scale of the dynamics graphs as the editor gives one: grid lines every decade and octave,
// labelled decades, gains every 6 dB.
struct sDynamicsGraphLooks
{
    sDynamicsTestLooks mProjectLooks;
    static constexpr UWORD kFrequencyLines[] = {10699, 15307, 19915, 22611, 27219, 31827, 34523, 39131, 43739, 46435, 51043};
    static constexpr int kGainLines[] = {-24, -18, -12, -6, 6, 12};
    static constexpr UWORD kMajorFrequencyLines[] = {21219, 36526, 51834};
    static constexpr int kMajorGainLines[] = {0};

    sGainFreqGraphLineData mLines{kFrequencyLines, kGainLines, kMajorFrequencyLines, kMajorGainLines,
                                  int(sizeof(kFrequencyLines) / sizeof(UWORD)), int(sizeof(kGainLines) / sizeof(int)),
                                  int(sizeof(kMajorFrequencyLines) / sizeof(UWORD)),
                                  int(sizeof(kMajorGainLines) / sizeof(int))};
    sGraphLegend mFrequencyLegends[3] = {{21219, "100"}, {36526, "1k"}, {51834, "10k"}};
    sGraphLegend mGainLegends[5] = {{12, "+12"}, {6, "+6"}, {0, "0"}, {-6, "-6"}, {-12, "-12"}};
    sGainFreqGraphLineDataWithLegend mLineData{&mLines, mFrequencyLegends, mGainLegends, 3, 5};
    sGraphStyleData mStyle{cFontManager::Instance()->mArial10, 4, 4, 2, 2, QColor(40, 60, 64), QColor(90, 120, 124),
                           QColor(12, 18, 22), QColor(200, 210, 210)};
};
