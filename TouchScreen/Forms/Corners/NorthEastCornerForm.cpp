#include "TouchScreen/Forms/Corners/NorthEastCornerForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Core/ChannelToolbars/MixChannelIndicationToolbarWidget.h"
#include "TouchScreen/Core/ChannelToolbars/ToolbarLabels.h"

#include <QPropertyAnimation>

using ChannelToolbarLabels::Truncated;

namespace {

// The second line shares its name with the north-west corner's; GUI tests tell them apart by
// their holders.
const sCornerScenePanel::sNames kNextNames = {"NextWidget", "NextSceneTitle", "NextSceneLabel",
                                              "CurrentSceneLabelLine2"};

} // namespace

cNorthEastCornerForm::cNorthEastCornerForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("NorthEastCornerForm"));
    mHelpTag = QStringLiteral("NorthEastCornerForm");
    switch (GetTouchScreenType()) {
    case TOUCH_SCREEN_PROCESSING:
        CreateToolbar();
        break;
    case TOUCH_SCREEN_UNIFIED:
        CreateToolbar();
        CreateNextSceneWidgets();
        mNext.mPanel->hide();
        mNext.mPanel->move(0, -Truncated(55));
        break;
    case TOUCH_SCREEN_SETTINGS:
    case TOUCH_SCREEN_EXTERNAL:
        CreateNextSceneWidgets();
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled TouchScreenAppType: %d", int(GetTouchScreenType()));
        break;
    }
}

// A slide in progress goes with the corner rather than run on at a panel that is gone.
cNorthEastCornerForm::~cNorthEastCornerForm()
{
    if (QPropertyAnimation* slide = mRunningSlide.data()) {
        slide->disconnect(this);
        delete slide;
    }
}

void cNorthEastCornerForm::CreateToolbar()
{
    mToolbar = new cMixChannelIndicationToolbarWidget(this);
    mToolbar->setObjectName(QStringLiteral("MixChannelIndicationToolbarWidget"));
    mToolbar->setGeometry(0, 0, Truncated(112), Truncated(55));
    mToolbar->ChangeMixChannel(cUIManagerHolder::Instance()->GetCurrentMixChannel());
    mToolbar->show();
}

void cNorthEastCornerForm::CreateNextSceneWidgets()
{
    mGoSceneNumber = 0;
    mNext.Build(this, kNextNames, "NORTH_EAST_MAIN", tr("Next"), CornerLooks::NextTitle(), CornerLooks::NextName());
    cSceneManagerIntermediateClient* scenes = CornerSceneClient();
    SceneIndexesChanged(0, 0, 0, scenes != nullptr ? scenes->SceneIndexToNumber(scenes->GetGoSceneIndex()) : 0);
    if (scenes == nullptr)
        return;
    connect(scenes, &cSceneManagerIntermediateClient::SceneIndexesChanged, this,
            &cNorthEastCornerForm::SceneIndexesChanged, Qt::QueuedConnection);
    connect(scenes, QOverload<UWORD>::of(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
            &cNorthEastCornerForm::SceneHeaderChanged, Qt::QueuedConnection);
}

void cNorthEastCornerForm::SetSceneName(const QString& name)
{
    mNext.SetName(name);
}

void cNorthEastCornerForm::SceneIndexesChanged(UWORD, UWORD, UWORD, UWORD GoSceneNumber)
{
    mGoSceneNumber = GoSceneNumber;
    SetSceneName(CornerSceneName(GoSceneNumber));
}

void cNorthEastCornerForm::SceneHeaderChanged(UWORD SceneNumber)
{
    if (SceneNumber == mGoSceneNumber)
        SceneIndexesChanged(0, 0, 0, mGoSceneNumber);
}

void cNorthEastCornerForm::GoTimerStarted()
{
    mNext.SetNameStyle(CornerLooks::GoName());
}

void cNorthEastCornerForm::GoTimerComplete()
{
    mNext.SetNameStyle(CornerLooks::NextName());
}

void cNorthEastCornerForm::AnimateSceneIndication(bool AnimateDown)
{
    if (mNext.mPanel == nullptr)
        return;
    if (mRunningSlide.isNull()) {
        QPropertyAnimation* slide = MakeCornerSlide(mNext.mPanel, AnimateDown);
        connect(slide, &QAbstractAnimation::finished, this, &cNorthEastCornerForm::FinishedAnimating);
        connect(slide, &QObject::destroyed, this, &cNorthEastCornerForm::AnimationDeleted);
        mRunningSlide = slide;
        slide->start(QAbstractAnimation::DeleteWhenStopped);
    }
    mNext.mPanel->show();
}

void cNorthEastCornerForm::FinishedAnimating()
{
    mRunningSlide = nullptr;
}

// The guarded pointer lets go of a deleted slide by itself. A slide is deleted only after it has
// ended, when the end may already have started the next one: that one is still running.
void cNorthEastCornerForm::AnimationDeleted()
{
}

#include "moc_NorthEastCornerForm.cpp"
