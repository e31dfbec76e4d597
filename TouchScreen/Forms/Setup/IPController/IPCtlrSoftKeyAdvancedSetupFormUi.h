#pragma once

#include <QList>

class QWidget;
class cLabeledComponent;
class cListSelectionWidget;
class cSquishableWidget;
class cStyledPanel;
class cSwitchWidget;

// The key editor's widget tree at the 1024 x 768 design size; the frames overlap, and only those
// of the chosen function show.
struct Ui_cIPCtlrSoftKeyAdvancedSetupForm
{
    cStyledPanel* mMainPanel = nullptr;
    cLabeledComponent* mFunctionComponent = nullptr;
    cLabeledComponent* mGPIFunctionComponent = nullptr;
    cLabeledComponent* mGPOFunctionComponent = nullptr;
    cListSelectionWidget* mFunctionList = nullptr;
    cListSelectionWidget* mGPIFunctionList = nullptr;
    cListSelectionWidget* mGPOFunctionList = nullptr;
    cSquishableWidget* mChannelSelectFrame = nullptr;
    cSquishableWidget* mChannelSelectWithMutesFrame = nullptr;
    cSquishableWidget* mSendChannelSelectFrame = nullptr;
    cSquishableWidget* mReceiveChannelSelectFrame = nullptr;
    cSquishableWidget* mPAFLChannelSelectFrame = nullptr;
    cSquishableWidget* mInvertLEDFrame = nullptr;
    cSquishableWidget* mLEDOnOffFrame = nullptr;
    cSquishableWidget* mFXUnitSelectFrame = nullptr;
    cSquishableWidget* mCustomMIDIFrame = nullptr;
    cSquishableWidget* mSceneControlFrame = nullptr;
    cSquishableWidget* mMuteGroupSelectFrame = nullptr;
    cSquishableWidget* mLayerSelectFrame = nullptr;
    cSquishableWidget* mAMMSoftkeyFrame = nullptr;
    cSwitchWidget* mApplySwitch = nullptr;
    cSwitchWidget* mCancelSwitch = nullptr;
    cSwitchWidget* mCloseButton = nullptr;

    void setupUi(QWidget* form);
};
