#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/West/WestProcessingForm.h"

#include <QFlags>

class QWidget;
class cColouredWidget;
class cLabeledComponent;
class cStereoReadyMeterContainer;
class cStyledPanel;
class cValueWidget;

// The strip's designer part: the panel, its dividers and the four sections with the places their
// controls go, in base pixels; shared by the strip's construction and its channel following.
struct cWestProcessingForm::sUi
{
    cStyledPanel* mWestPanel = nullptr;
    QWidget* mTopDivider = nullptr;
    QWidget* mMidDivider = nullptr;
    QWidget* mBottomDivider = nullptr;
    cLabeledComponent* mHPFGraph = nullptr;
    cLabeledComponent* mLPFGraph = nullptr;
    cColouredWidget* mGainSelInvisible = nullptr;
    cLabeledComponent* mGainRotary = nullptr;
    cValueWidget* mGainValue = nullptr;
    cColouredWidget* mTrimSelInvisible = nullptr;
    cLabeledComponent* mTrimRotary = nullptr;
    cStereoReadyMeterContainer* mTrimMeter = nullptr;
    cStereoReadyMeterContainer* mPreampModelMeter = nullptr;
    QWidget* mPreampModelLogo = nullptr;
    cValueWidget* mTrimValue = nullptr;
    cColouredWidget* mHPFSelInvisible = nullptr;
    cValueWidget* mHPFValue = nullptr;
    cColouredWidget* mLPFSelInvisible = nullptr;
    cValueWidget* mLPFValue = nullptr;

    void setupUi(QWidget* form, QFlags<cControlData::ControlFlags> flags);
};
