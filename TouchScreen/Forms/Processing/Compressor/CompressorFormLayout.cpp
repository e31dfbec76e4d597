// How the compressor tab lays itself out for the channel's compressor model, and the switches that
// show and hide parts of it.
#include "TouchScreen/Forms/Processing/Compressor/CompressorForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorGraphWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorTypeWatcher.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/SwitchableColouredPanel.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/Processing/Compressor/CompressorFormWidgets.h"
#include "TouchScreen/Forms/Processing/SideChainSelectPopup.h"

#include <QCoreApplication>

using namespace CompressorFormWidgets;

void cCompressorForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    ApplyTypeIfShown();
}

void cCompressorForm::CompressorTypeChanged()
{
    ApplyTypeIfShown();
}

void cCompressorForm::ApplyTypeIfShown()
{
    // A model that arrives while the tab is hidden is laid out when it shows next.
    if (!IsShowing())
        return;
    const int type = mTypeWatcher->compressorType();
    if (type == mCurrentType)
        return;
    mCurrentType = type;
    SetToCompressorType();
}

void cCompressorForm::ShowSideChainPanel()
{
    if (!mSideChainPanelShown) {
        mSideChainPanel->show();
        mSideChainPanelShown = true;
    }
}

void cCompressorForm::HideSideChainPanel()
{
    mSideChainPanel->hide();
    mSideChainPanelShown = false;
    // A hidden field keeps no hold on the rotary.
    mSideChain.mHPF->PublicRequestDisconnection();
    mSideChain.mLPF->PublicRequestDisconnection();
}

void cCompressorForm::SetToCompressorType()
{
    // An unknown type leaves no model's panel behind: everything is hidden before the type is read.
    for (int model = 0; model < NUMBER_OF_MODELS; ++model)
        if (QWidget* panel = GetModelPanel(model))
            panel->hide();
    mClassicPanel->hide();
    mSkinnedBackground->hide();
    mPeakWatermark->hide();
    mRMSWatermark->hide();
    mDuckerLogo->hide();
    DisconnectModelRotaries();
    mHold->PublicRequestDisconnection();
    mDepth->PublicRequestDisconnection();
    mInOutLabel->SetText(Common("Comp"));

    const bool ducker = mCurrentType == MODEL_DUCKER;
    switch (mCurrentType) {
    case MODEL_MANUAL_PEAK:
    case MODEL_MANUAL_RMS:
    case MODEL_DUCKER: {
        (mCurrentType == MODEL_MANUAL_PEAK ? mPeakWatermark : mRMSWatermark)->setVisible(!ducker);
        mClassicPanel->show();
        mHoldComponent->setVisible(ducker);
        mDepthComponent->setVisible(ducker);
        mKneeComponent->setVisible(!ducker);
        mRatioComponent->setVisible(!ducker);
        mGainComponent->setVisible(!ducker);
        if (ducker) {
            mRatio->PublicRequestDisconnection();
            mGain->PublicRequestDisconnection();
        }
        mSideChainInPanel->hide();
        ShowSideChainPanel();
        mDuckerLogo->setVisible(ducker);
        struct sLayout
        {
            QPoint mThreshold, mDepth, mAttack, mHold, mRelease;
            QRect mGainReduction, mOutput, mSideChain, mGraph;
        };
        static const sLayout manual = {{380, 207},         {380, 300},         {140, 20},          {18, 10},
                                       {260, 20},          {320, 110, 16, 260}, {338, 110, 16, 260},
                                       {30, 110, 16, 260}, {53, 110, 260, 260}};
        static const sLayout duck = {{60, 315},         {180, 315},         {350, 70},         {350, 160},
                                     {350, 250},        {280, 85, 16, 220}, {300, 85, 16, 220}, {30, 85, 16, 220},
                                     {53, 85, 220, 220}};
        const sLayout& layout = ducker ? duck : manual;
        MoveScaled(mThresholdComponent, layout.mThreshold.x(), layout.mThreshold.y());
        MoveScaled(mDepthComponent, layout.mDepth.x(), layout.mDepth.y());
        MoveScaled(mAttackComponent, layout.mAttack.x(), layout.mAttack.y());
        MoveScaled(mHoldComponent, layout.mHold.x(), layout.mHold.y());
        MoveScaled(mReleaseComponent, layout.mRelease.x(), layout.mRelease.y());
        mAttackComponent->show();
        mReleaseComponent->show();
        mHoldComponent->setVisible(ducker);
        mGainReductionMeter->setGeometry(cQRVScreenScaling::GetScaledGeometry(layout.mGainReduction));
        mOutputMeter->setGeometry(cQRVScreenScaling::GetScaledGeometry(layout.mOutput));
        mSideChainMeter->setGeometry(cQRVScreenScaling::GetScaledGeometry(layout.mSideChain));
        mGraph->setGeometry(cQRVScreenScaling::GetScaledGeometry(layout.mGraph));
        mAttackReleasePanel->setVisible(!ducker);
        if (ducker)
            mInOutLabel->SetText(QCoreApplication::translate("cCompressorForm", "Ducker"));
        break;
    }
    case MODEL_GLINT:
    case MODEL_PEDALO:
    case MODEL_EVENOR:
        if (QWidget* panel = GetModelPanel(mCurrentType))
            panel->show();
        mSideChainInPanel->hide();
        ShowSideChainPanel();
        break;
    case MODEL_FERRIN:
    case MODEL_FERRIN_VU:
        mSkinnedBackground->show();
        if (QWidget* panel = GetModelPanel(mCurrentType))
            panel->show();
        for (cValueWidget* field : {mAttack, mRelease, mRatio, mThreshold, mGain})
            field->PublicRequestDisconnection();
        mSideChainInPanel->show();
        SCFButtonPressed();
        break;
    case MODEL_BRISK_LIMITER:
        mSkinnedBackground->show();
        if (QWidget* panel = GetModelPanel(mCurrentType))
            panel->show();
        mSideChainInPanel->hide();
        HideSideChainPanel();
        if (mSideChain.mPopup->IsDisplaying())
            mSideChain.mPopup->Close();
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled compressor type: %d", mCurrentType);
        break;
    }
}

void cCompressorForm::SCFButtonPressed()
{
    const bool on = mSCFSwitch->GetIsOn();
    if (!on && mSideChainPanelShown)
        HideSideChainPanel();
    else if (on && !mSideChainPanelShown)
        ShowSideChainPanel();
}

void cCompressorForm::CompressorIn()
{
    SetModelBackgroundsIn(mInOutSwitch->GetIsOn());
}

void cCompressorForm::ParallelPathMode(UBYTE mode)
{
    const bool on = mode != 0;
    mDisabledDryComponent->setVisible(!on);
    mDisabledWetComponent->setVisible(!on);
    mDryComponent->setVisible(on);
    mWetComponent->setVisible(on);
    if (!on) {
        mDry->PublicRequestDisconnection();
        mWet->PublicRequestDisconnection();
    }
}
