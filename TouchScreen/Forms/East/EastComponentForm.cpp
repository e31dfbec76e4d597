#include "TouchScreen/Forms/East/EastComponentForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/PageControl.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TFTSoftRotaryManager.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/East/EastComponentPage.h"
#include "TouchScreen/Forms/East/EastSetupForm.h"

#include <QEasingCurve>
#include <QPropertyAnimation>

#include <cstdlib>

cEastComponentForm::cEastComponentForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("EastComponentForm"));
    mHelpTag = QStringLiteral("EastComponentForm");
    const QRect formRect(0, 0, cQRVScreenScaling::Truncated(112), cQRVScreenScaling::Truncated(541));
    setGeometry(formRect);
    const double s = cScreenScaling::GetScalingFactor();

    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("MainPanel"));
    mMainPanel->SetStyle(QStringLiteral("EAST_MAIN"));
    mMainPanel->SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignHCenter);
    mMainPanel->setGeometry(formRect);

    mSetupForm = new cEastSetupForm(*this, this);
    mSetupForm->hide();

    for (int index = 0; index < kPages; ++index) {
        auto* page = new cEastComponentPage(*this, this, UBYTE(index), mMainPanel);
        page->setGeometry(formRect);
        connect(page, &cEastComponentPage::PageLeft, this, &cEastComponentForm::PageLeft);
        connect(page, &cEastComponentPage::PageRight, this, &cEastComponentForm::PageRight);
        mPages[size_t(index)] = page;
    }

    // Above the pages, so the pips and the overlay stay on top of a sliding page.
    mPageControl = new cPageControl(mMainPanel);
    mPageControl->setObjectName(QStringLiteral("PageControl"));
    mPageControl->Init(kPages, 0, false);
    mPageControl->SetPipSize(QSize(qRound(11 * s), qRound(11 * s)));
    mPageControl->SetPipSpace(5);
    // The pips only show the page; a touch on them goes to the page beneath.
    mPageControl->setAttribute(Qt::WA_TransparentForMouseEvents);
    mPageControl->setGeometry(cQRVScreenScaling::Truncated(112 - 48), cQRVScreenScaling::Truncated(10),
                              cQRVScreenScaling::Truncated(48), cQRVScreenScaling::Truncated(12));

    mSetupOverlay = new cColouredWidget(this, QColor(255, 50, 50, 190).darker(200));
    mSetupOverlay->setObjectName(QStringLiteral("SetupOverlay"));
    mSetupOverlay->SetRoundedCornerFlags(5);
    mSetupOverlay->SetCornerRadius(int(10 * s - 1), 0);
    mSetupOverlay->setGeometry(formRect);
    mSetupOverlay->SetMouseReportingEnabled(true);
    mSetupLabel = new cTextDisplay(tr("Setup"), cTouchScreenFontManager::Instance()->TitleText(), mSetupOverlay);
    mSetupLabel->setObjectName(QStringLiteral("SetupLabel"));
    mSetupLabel->SetAlignment(Qt::AlignCenter);
    const QSize labelSize(cQRVScreenScaling::Truncated(200), cQRVScreenScaling::Truncated(30));
    mSetupLabel->setGeometry((formRect.width() - labelSize.width()) / 2, formRect.height() / 2 - labelSize.height(),
                             labelSize.width(), labelSize.height());
    mSetupIcon = new cImageWidget(mSetupOverlay);
    mSetupIcon->setObjectName(QStringLiteral("SetupIcon"));
    const QSize iconSize(qRound(240 * s), qRound(40 * s));
    mSetupIcon->SetPixmap(cGraphicsFactory::Instance()->GetIcon(iconSize, QStringLiteral("OPTIONS_INDICATOR_ICON")),
                          cImageWidget::SCALE_MODE_FIXED);
    mSetupIcon->resize(iconSize);
    mSetupIcon->move((formRect.width() - iconSize.width()) / 2, mSetupLabel->geometry().bottom() + 1 + 5);
    mSetupOverlay->hide();
    connect(mSetupOverlay, &cColouredWidget::Pressed, this, [this](QPoint) { SetupRequested(); });

    mMiddlePageAnimation = new QPropertyAnimation(mPages[1], "pos", this);
    mRightPageAnimation = new QPropertyAnimation(mPages[2], "pos", this);
    for (QPropertyAnimation* animation : {mMiddlePageAnimation, mRightPageAnimation}) {
        animation->setDuration(kSlideMilliseconds);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        connect(animation, &QPropertyAnimation::finished, this, &cEastComponentForm::AnimationFinished);
    }

    cTFTSoftRotaryManager* manager = cTFTSoftRotaryManager::ForScreen(GetTouchScreenType());
    if (manager != nullptr)
        connect(manager, &cTFTSoftRotaryManager::SoftRotaryPage, this, &cEastComponentForm::SetCurrentPage,
                Qt::QueuedConnection);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance()) {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cEastComponentForm::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cEastComponentForm::InputConfigurationChanged);
        if (cUIUserProfileManager* profiles = holder->GetUserProfileManager())
            connect(profiles, &cUIUserProfileManager::CurrentUserChanged, this,
                    &cEastComponentForm::CurrentUserChanged);
    }
    if (cUISetupSwitchManager* setup = GetSetupSwitchManager())
        connect(setup, &cUISetupSwitchManager::SetupSwitchState, this, &cEastComponentForm::SetupSwitchState,
                Qt::QueuedConnection);

    const UBYTE current = manager != nullptr ? manager->GetCurrentPage() : 0;
    mCurrentPage = mPreviousPage = current < kPages ? current : 0;
    for (cEastComponentPage* page : mPages)
        page->move(page->GetPageIndex() == mCurrentPage ? 0 : formRect.width(), 0);
    mPages[mCurrentPage]->SetActive(true);
    mPages[mCurrentPage]->SetVisible(true);
    mPageControl->SetActivePage(mCurrentPage);
}

cEastComponentForm::~cEastComponentForm()
{
    mSetupForm->ForceCloseAndDestroy();
    mMiddlePageAnimation->stop();
    mRightPageAnimation->stop();
    for (cEastComponentPage*& page : mPages)
        delete std::exchange(page, nullptr);
}

bool cEastComponentForm::IsSliding() const
{
    return mMiddlePageAnimation->state() == QAbstractAnimation::Running ||
           mRightPageAnimation->state() == QAbstractAnimation::Running;
}

void cEastComponentForm::AboutToHideForm()
{
    for (QPropertyAnimation* animation : {mMiddlePageAnimation, mRightPageAnimation})
        if (animation->state() == QAbstractAnimation::Running) {
            animation->stop();
            AnimationFinished();
        }
    cFormBase::AboutToHideForm();
}

void cEastComponentForm::SetCurrentPage(UBYTE CurrentPage)
{
    if (CurrentPage >= kPages) {
        DebugErrTrace(TRACE_HERE, "East page %d does not exist", int(CurrentPage));
        return;
    }
    if (CurrentPage == mCurrentPage)
        return;
    for (QPropertyAnimation* animation : {mMiddlePageAnimation, mRightPageAnimation})
        if (animation->state() == QAbstractAnimation::Running) {
            animation->stop();
            AnimationFinished();
        }
    mPages[mCurrentPage]->SetActive(false);
    mPreviousPage = mCurrentPage;
    mCurrentPage = CurrentPage;
    mPageControl->SetActivePage(mCurrentPage);
    cEastComponentPage* previous = mPages[mPreviousPage];
    cEastComponentPage* next = mPages[mCurrentPage];
    for (cEastComponentPage* page : {previous, next}) {
        page->SetVisible(true);
        page->ForceControls(true);
    }
    const QPoint home(0, 0);
    const QPoint parked(width(), 0);
    QPropertyAnimation* animation = nullptr;
    if (mCurrentPage > mPreviousPage) {
        // The higher page slides in over the lower one.
        previous->move(home);
        animation = mCurrentPage == 1 ? mMiddlePageAnimation : mRightPageAnimation;
        animation->setStartValue(parked);
        animation->setEndValue(home);
    } else {
        // The higher page slides out and uncovers the lower one.
        previous->move(home);
        next->move(home);
        animation = mPreviousPage == 1 ? mMiddlePageAnimation : mRightPageAnimation;
        animation->setStartValue(home);
        animation->setEndValue(parked);
    }
    animation->start();
}

void cEastComponentForm::AnimationFinished()
{
    for (cEastComponentPage* page : mPages)
        page->move(page->GetPageIndex() == mCurrentPage ? QPoint(0, 0) : QPoint(width(), 0));
    if (mPreviousPage != mCurrentPage) {
        mPages[mPreviousPage]->SetVisible(false);
        mPages[mPreviousPage]->ForceControls(false);
    }
    mPages[mCurrentPage]->SetActive(true);
    mPages[mCurrentPage]->ForceControls(false);
}

void cEastComponentForm::AskForPage(UBYTE page)
{
    if (cTFTSoftRotaryManager* manager = cTFTSoftRotaryManager::ForScreen(GetTouchScreenType()))
        manager->SetCurrentPage(page);
}

void cEastComponentForm::PageLeft()
{
    if (mCurrentPage > 0)
        AskForPage(UBYTE(mCurrentPage - 1));
}

void cEastComponentForm::PageRight()
{
    if (mCurrentPage + 1 < kPages)
        AskForPage(UBYTE(mCurrentPage + 1));
}

void cEastComponentForm::ResetAllPages()
{
    for (cEastComponentPage* page : mPages)
        page->ResetPage(true);
}

void cEastComponentForm::MixerConfigurationChanged(bool ShowRestore)
{
    if (ShowRestore)
        return;
    mSetupForm->ForceCloseAndDestroy();
    ResetAllPages();
}

void cEastComponentForm::InputConfigurationChanged()
{
    mSetupForm->ForceCloseAndDestroy();
    ResetAllPages();
}

void cEastComponentForm::CurrentUserChanged(UWORD User)
{
    Q_UNUSED(User)
    ResetAllPages();
}

void cEastComponentForm::SetupSwitchState(bool Active)
{
    mSetupOverlay->setVisible(Active);
    if (Active)
        mSetupOverlay->raise();
}

void cEastComponentForm::SetupRequested()
{
    mSetupForm->Display();
}

#include "moc_EastComponentForm.cpp"
