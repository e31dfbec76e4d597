#pragma once

#include "QtGUIComponents/Widgets/Font.h"

// The base font table: 24 Arial fonts scaled for the screen and 40 styles pairing them with the
// palette's colours. One table per process, from Init to Cleanup, read on the GUI thread only;
// widgets keep pointers into it, so it is only replaced while no widget exists.
class cFontManager
{
public:
    static void Init(float fontScalingFactor);
    // Dies with a fatal message when no table exists: no widget may be built before the fonts.
    static cFontManager* Instance();
    static void Cleanup();
    // One style of the table, or an empty style (the widget's own font) while no table exists,
    // for code that may run before Init or after Cleanup.
    static const sFontStyle& StyleOrNone(const sFontStyle cFontManager::*style);
    // The factor the table's fonts were made with, for fonts made later to match them.
    float GetScalingFactor() const { return mFactor; }

    static const QColor kWhite;
    static const QColor kSilver;
    static const QColor kGrey;
    static const QColor kLightGrey;
    static const QColor kSlate;
    static const QColor kBlack;
    static const QColor kYellow;

private:
    explicit cFontManager(float factor);

    float mFactor;

    QFont mSourceArial6;
    QFont mSourceArial6Bold;
    QFont mSourceArial7;
    QFont mSourceArial7Bold;
    QFont mSourceArial8;
    QFont mSourceArial8DemiBold;
    QFont mSourceArial8Bold;
    QFont mSourceArial9;
    QFont mSourceArial9Bold;
    QFont mSourceArial10;
    QFont mSourceArial10Bold;
    QFont mSourceArial11;
    QFont mSourceArial12;
    QFont mSourceArial12Bold;
    QFont mSourceArial12Black;
    QFont mSourceArial13;
    QFont mSourceArial14;
    QFont mSourceArial14Bold;
    QFont mSourceArial15;
    QFont mSourceArial16;
    QFont mSourceArial20;
    QFont mSourceArial20Bold;
    QFont mSourceArial24Bold;
    QFont mSourceArial24;

public:
    sFont mArial6;
    sFont mArial6Bold;
    sFont mArial7;
    sFont mArial7Bold;
    sFont mArial8;
    sFont mArial8DemiBold;
    sFont mArial8Bold;
    sFont mArial9;
    sFont mArial9Bold;
    sFont mArial10;
    sFont mArial10Bold;
    sFont mArial11;
    sFont mArial12;
    sFont mArial12Bold;
    sFont mArial12Black;
    sFont mArial13;
    sFont mArial14;
    sFont mArial14Bold;
    sFont mArial15;
    sFont mArial16;
    sFont mArial20;
    sFont mArial20Bold;
    sFont mArial24Bold;
    sFont mArial24;

    sFontStyle mWhite6;
    sFontStyle mWhite7Bold;
    sFontStyle mWhite8DemiBold;
    sFontStyle mWhite9;
    sFontStyle mWhite10;
    sFontStyle mWhite10Bold;
    sFontStyle mWhite11;
    sFontStyle mWhite12;
    sFontStyle mWhite12Bold;
    sFontStyle mWhite13;
    sFontStyle mWhite14;
    sFontStyle mWhite14Bold;
    sFontStyle mWhite16;
    sFontStyle mWhite20;
    sFontStyle mSilver8DemiBold;
    sFontStyle mSilver9;
    sFontStyle mSilver10;
    sFontStyle mSilver12;
    sFontStyle mGrey6Bold;
    sFontStyle mGrey7Bold;
    sFontStyle mGrey8DemiBold;
    sFontStyle mGrey10;
    sFontStyle mGrey12;
    sFontStyle mLightGrey8DemiBold;
    sFontStyle mLightGrey13;
    sFontStyle mSlate10;
    sFontStyle mSlate12;
    sFontStyle mBlack6Bold;
    sFontStyle mBlack7Bold;
    sFontStyle mBlack8DemiBold;
    sFontStyle mBlack9;
    sFontStyle mBlack10;
    sFontStyle mBlack11;
    sFontStyle mBlack12;
    sFontStyle mBlack16;
    sFontStyle mYellow7Bold;
    sFontStyle mYellow8DemiBold;
    sFontStyle mYellow9;
    sFontStyle mYellow10;
    sFontStyle mYellow12;
};
