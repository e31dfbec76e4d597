#include "QtGUIComponents/Widgets/FontManager.h"

#include "QtGUIComponents/Widgets/FontFamilies.h"

#include <QtGlobal>

namespace {
cFontManager* sTable = nullptr;
}

const QColor cFontManager::kWhite(255, 255, 255, 255);
const QColor cFontManager::kSilver(209, 211, 212, 255);
const QColor cFontManager::kGrey(100, 100, 100, 255);
const QColor cFontManager::kLightGrey(225, 225, 225, 255);
const QColor cFontManager::kSlate(82, 87, 92, 255);
const QColor cFontManager::kBlack(0, 0, 0, 255);
const QColor cFontManager::kYellow(255, 255, 0, 255);

cFontManager::cFontManager(float factor)
    : mFactor(factor)
    , mSourceArial6(FontFamilies::kArial, 6, -1)
    , mSourceArial6Bold(FontFamilies::kArial, 6, 75)
    , mSourceArial7(FontFamilies::kArial, 7, -1)
    , mSourceArial7Bold(FontFamilies::kArial, 7, 75)
    , mSourceArial8(FontFamilies::kArial, 8, -1)
    , mSourceArial8DemiBold(FontFamilies::kArial, 8, 63)
    , mSourceArial8Bold(FontFamilies::kArial, 8, 75)
    , mSourceArial9(FontFamilies::kArial, 9, -1)
    , mSourceArial9Bold(FontFamilies::kArial, 9, 75)
    , mSourceArial10(FontFamilies::kArial, 10, -1)
    , mSourceArial10Bold(FontFamilies::kArial, 10, 75)
    , mSourceArial11(FontFamilies::kArial, 11, -1)
    , mSourceArial12(FontFamilies::kArial, 12, -1)
    , mSourceArial12Bold(FontFamilies::kArial, 12, 75)
    , mSourceArial12Black(FontFamilies::kArial, 12, 87)
    , mSourceArial13(FontFamilies::kArial, 13, -1)
    , mSourceArial14(FontFamilies::kArial, 14, -1)
    , mSourceArial14Bold(FontFamilies::kArial, 14, 75)
    , mSourceArial15(FontFamilies::kArial, 15, -1)
    , mSourceArial16(FontFamilies::kArial, 16, -1)
    , mSourceArial20(FontFamilies::kArial, 20, -1)
    , mSourceArial20Bold(FontFamilies::kArial, 20, 75)
    , mSourceArial24Bold(FontFamilies::kArial, 24, 75)
    , mSourceArial24(FontFamilies::kArial, 24, -1)
    , mArial6(mSourceArial6, factor)
    , mArial6Bold(mSourceArial6Bold, factor)
    , mArial7(mSourceArial7, factor)
    , mArial7Bold(mSourceArial7Bold, factor)
    , mArial8(mSourceArial8, factor)
    , mArial8DemiBold(mSourceArial8DemiBold, factor)
    , mArial8Bold(mSourceArial8Bold, factor)
    , mArial9(mSourceArial9, factor)
    , mArial9Bold(mSourceArial9Bold, factor)
    , mArial10(mSourceArial10, factor)
    , mArial10Bold(mSourceArial10Bold, factor)
    , mArial11(mSourceArial11, factor)
    , mArial12(mSourceArial12, factor)
    , mArial12Bold(mSourceArial12Bold, factor)
    , mArial12Black(mSourceArial12Black, factor)
    , mArial13(mSourceArial13, factor)
    , mArial14(mSourceArial14, factor)
    , mArial14Bold(mSourceArial14Bold, factor)
    , mArial15(mSourceArial15, factor)
    , mArial16(mSourceArial16, factor)
    , mArial20(mSourceArial20, factor)
    , mArial20Bold(mSourceArial20Bold, factor)
    , mArial24Bold(mSourceArial24Bold, factor)
    , mArial24(mSourceArial24, factor)
    , mWhite6(&mArial6, &kWhite)
    , mWhite7Bold(&mArial7Bold, &kWhite)
    , mWhite8DemiBold(&mArial8DemiBold, &kWhite)
    , mWhite9(&mArial9, &kWhite)
    , mWhite10(&mArial10, &kWhite)
    , mWhite10Bold(&mArial10Bold, &kWhite)
    , mWhite11(&mArial11, &kWhite)
    , mWhite12(&mArial12, &kWhite)
    , mWhite12Bold(&mArial12Bold, &kWhite)
    , mWhite13(&mArial13, &kWhite)
    , mWhite14(&mArial14, &kWhite)
    , mWhite14Bold(&mArial14Bold, &kWhite)
    , mWhite16(&mArial16, &kWhite)
    , mWhite20(&mArial20, &kWhite)
    , mSilver8DemiBold(&mArial8DemiBold, &kSilver)
    , mSilver9(&mArial9, &kSilver)
    , mSilver10(&mArial10, &kSilver)
    , mSilver12(&mArial12, &kSilver)
    , mGrey6Bold(&mArial6Bold, &kGrey)
    , mGrey7Bold(&mArial7Bold, &kGrey)
    , mGrey8DemiBold(&mArial8DemiBold, &kGrey)
    , mGrey10(&mArial10, &kGrey)
    , mGrey12(&mArial12, &kGrey)
    , mLightGrey8DemiBold(&mArial8DemiBold, &kLightGrey)
    , mLightGrey13(&mArial13, &kLightGrey)
    , mSlate10(&mArial10, &kSlate)
    , mSlate12(&mArial12, &kSlate)
    , mBlack6Bold(&mArial6Bold, &kBlack)
    , mBlack7Bold(&mArial7Bold, &kBlack)
    , mBlack8DemiBold(&mArial8DemiBold, &kBlack)
    , mBlack9(&mArial9, &kBlack)
    , mBlack10(&mArial10, &kBlack)
    , mBlack11(&mArial11, &kBlack)
    , mBlack12(&mArial12, &kBlack)
    , mBlack16(&mArial16, &kBlack)
    , mYellow7Bold(&mArial7Bold, &kYellow)
    , mYellow8DemiBold(&mArial8DemiBold, &kYellow)
    , mYellow9(&mArial9, &kYellow)
    , mYellow10(&mArial10, &kYellow)
    , mYellow12(&mArial12, &kYellow)
{
}

void cFontManager::Init(float fontScalingFactor)
{
    if (sTable == nullptr)
        sTable = new cFontManager(fontScalingFactor);
}

cFontManager* cFontManager::Instance()
{
    if (sTable == nullptr)
        qFatal("QtGUIComponents/Widgets/FontManager Cannot use fonts before Init in main e.g. globals");
    return sTable;
}

const sFontStyle& cFontManager::StyleOrNone(const sFontStyle cFontManager::*style)
{
    static const sFontStyle none;
    return sTable != nullptr ? sTable->*style : none;
}

void cFontManager::Cleanup()
{
    delete sTable;
    sTable = nullptr;
}
