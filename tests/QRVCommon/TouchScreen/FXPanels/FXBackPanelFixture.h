#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBackPanelBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioPatchTask.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

// A back panel dressed as a unit type's class dresses it: three backgrounds of its own, each with
// a band of its own colour, and the name and description texts in their style.
class cTestBackPanel : public cFXControlUnitBackPanelBase
{
public:
    cTestBackPanel(cFormBase* parentForm, cFXUnit* unit)
        : cFXControlUnitBackPanelBase(parentForm, unit)
    {
        SetFxUnitBackPaneStyle();
    }

    static QColor BandOf(int background)
    {
        const QColor bands[] = {QColor(40, 150, 90), QColor(180, 120, 40), QColor(120, 60, 170)};
        return bands[background];
    }

    int mStyleCount = 0;

    cListSelectionWidget* PatchingType() const { return mPatchingTypeList; }
    cListSelectionWidget* SystemFXType() const { return mSystemFXChannelTypeList; }
    cListSelectionWidget* InsertType() const { return mInsertFXChannelTypeList; }
    cUserControlDataRepresenter* SystemFXNumber() const { return mSystemFXChannelNumberRepresenter; }
    cUserControlDataRepresenter* InsertNumber() const { return mInsertFXChannelNumberRepresenter; }
    cUserControlDataRepresenter* LeftNumber() const { return mInsertFXDualMonoLeftChannelNumberRepresenter; }
    cUserControlDataRepresenter* RightNumber() const { return mInsertFXDualMonoRightChannelNumberRepresenter; }
    cSwitchWidget* Apply() const { return mApplyButton; }
    cSwitchWidget* Cancel() const { return mCancelButton; }
    cSwitchWidget* DualMono() const { return mDualMonoButton; }
    cSwitchWidget* ViewOutputs() const { return mViewOutputsButton; }
    cSwitchWidget* UnassignOutputs() const { return mUnassignOutputsButton; }
    cImageWidget* ApplyCross() const { return mApplyCross; }
    cImageWidget* CancelCross() const { return mCancelCross; }
    cTextDisplay* ConfigurationChanged() const { return mConfigurationChangedText; }
    cTextDisplay* LeftDescription() const { return mInsertFXInputLeftDescription; }
    cTextDisplay* OutputDescription(int i) const { return mOutputDescriptions[i]; }
    QWidget* OutputsView() const { return mOutputsOverlay; }
    cPopupMessage* Question() const { return mUnassignOutputsPopup; }
    void Answer(cPopupMessage* popup, eMessageResult result) { ActionPopupResult(popup, result); }

protected:
    void SetFxUnitBackPaneStyle() override
    {
        ++mStyleCount;
        mSystemFXBackground = Background(0);
        mInsertFXBackground = Background(1);
        mExpandedIOBackground = Background(2);
    }

private:
    // A panel-sized picture: a dark gradient and, along its bottom, a band of the background's colour.
    static QImage Background(int background)
    {
        QImage image(790, 272, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 0, 272);
        gradient.setColorAt(0, QColor(70, 74, 80));
        gradient.setColorAt(1, QColor(28, 30, 34));
        painter.fillRect(image.rect(), gradient);
        painter.fillRect(QRect(0, 262, 790, 10), BandOf(background));
        return image;
    }
};

// The unit's inputs and outputs as the patching model holds them.
inline sAudioSource FeedOf(const cFXUnit& unit, UBYTE input)
{
    cAudioReceivePoint* point = unit.GetAudioReceivePoint(input);
    cAudioSendPoint* feed = point != nullptr ? point->GetSendPoint() : nullptr;
    sAudioSource source;
    if (feed != nullptr) {
        source.mSourceType = feed->GetSourceType();
        source.mSourceNumber = feed->GetSourceNumber();
    }
    return source;
}

inline sAudioSource MakeSource(eAudioSourceType type, UWORD number)
{
    sAudioSource source;
    source.mSourceType = type;
    source.mSourceNumber = number;
    return source;
}

// Feeds a unit's input from a source, as another screen would patch it.
inline void Feed(cFXUnit& unit, UBYTE input, sAudioSource source)
{
    cAudioSendReceivePointManager* manager = cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
    sASRPMTask task;
    task.mTaskKind = sASRPMTask::SET_TARGET_TO_HAVE_SOURCE;
    task.mReceivePoint = unit.GetAudioReceivePoint(input);
    task.mSendPoint = manager->GetSendPoint(source);
    manager->PerformTasks({task});
}

inline void Unfeed(cFXUnit& unit, UBYTE input)
{
    sASRPMTask task;
    task.mTaskKind = sASRPMTask::UNASSIGN_RECEIVE_POINT;
    task.mReceivePoint = unit.GetAudioReceivePoint(input);
    cUIManagerHolder::Instance()->GetAudioSendReceivePointManager()->PerformTasks({task});
}
