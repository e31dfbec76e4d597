#include "QRVQtGUIComponents/TabWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QBoxLayout>
#include <QPainter>
#include <QStackedWidget>

cTabPane::cTabPane(const sTabWidgetStyle* style, cTabWidget* parent)
    : QWidget(parent)
    , mStyle(style)
{
    setObjectName(QStringLiteral("TabPane"));
    QHBoxLayout* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mStack = new QStackedWidget(this);
    const int margin = style != nullptr ? style->PaneMargin : 0;
    mStack->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(mStack);
}

void cTabPane::AddToStack(cTab* tab)
{
    if (tab == nullptr)
        return;
    QWidget* contents = dynamic_cast<QWidget*>(tab->GetLinkedObject());
    if (contents != nullptr && mStack->indexOf(contents) < 0)
        mStack->addWidget(contents);
}

void cTabPane::ShowTabContents(QWidget* contents)
{
    if (contents != nullptr && mStack->indexOf(contents) >= 0)
        mStack->setCurrentWidget(contents);
}

QWidget* cTabPane::GetContentsParent() const
{
    return mStack;
}

QWidget* cTabPane::GetCurrentTabContents() const
{
    return mStack->currentWidget();
}

void cTabPane::SetMargins(int left, int top, int right, int bottom)
{
    mStack->setContentsMargins(left, top, right, bottom);
}

void cTabPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mStack->setGeometry(rect());
    if (cDrawingUtility::ShowsWithItsForm(this))
        TakeBackground();
    else
        mBackground = QPixmap();
}

void cTabPane::TakeBackground()
{
    if (mStyle == nullptr || mStyle->PaneKey == QLatin1String("TRANSPARENT_PANE")) {
        mBackground = QPixmap();
        return;
    }
    const QString direction = mStyle->IsHorizontal() ? QStringLiteral(" Horizontal") : QStringLiteral(" Vertical");
    mBackground = cGraphicsFactory::Instance()->GetTabPane(size(), mStyle->PaneKey + direction);
}

void cTabPane::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Hidden with its form, the pane lets its background go to the factory's next sweep; the
    // next paint takes it again, from the cache while it is still there.
    mBackground = QPixmap();
    cGraphicsFactory::SweepWhenIdle();
}

void cTabPane::paintEvent(QPaintEvent*)
{
    if (mBackground.isNull() && !size().isEmpty())
        TakeBackground();
    if (mBackground.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), mBackground);
}

cTabWidget::cTabWidget(QWidget* parent)
    : cTabControllerAbstractQWidget(parent)
{
}

cTabWidget::~cTabWidget()
{
    if (!mBarIsExternal)
        delete GetTabBar();
    SetTabBar(nullptr);
    // A tab request made while the pane's contents go finds no pane, not one half taken down.
    cTabPane* pane = mPane;
    mPane = nullptr;
    delete pane;
}

bool cTabWidget::RefuseSecondSetup() const
{
    if (!IsSetUp())
        return false;
    DebugErrTrace(TRACE_HERE, "Setup() called on TabWidget more than once.");
    return true;
}

cTabBar* cTabWidget::MakeBar(const sTabWidgetStyle* style)
{
    cTabBar* bar = new cTabBar(this);
    bar->SetStyle(style);
    bar->SetTabController(this);
    SetTabBar(bar);
    mBarIsExternal = false;
    return bar;
}

void cTabWidget::Init(unsigned short barThickness, unsigned short spacing, const sTabWidgetStyle* style)
{
    if (RefuseSecondSetup())
        return;
    cTabBar* bar = MakeBar(style);
    const QBoxLayout::Direction direction = style->IsHorizontal() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    QBoxLayout* layout = new QBoxLayout(direction, this);
    if (style->IsHorizontal())
        bar->setFixedHeight(barThickness);
    else
        bar->setFixedWidth(barThickness);
    mPane = new cTabPane(style, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->addWidget(bar);
    layout->addWidget(mPane);
    SetSetUp();
}

void cTabWidget::Init(QRect barGeometry, QRect paneGeometry, const sTabWidgetStyle* style)
{
    if (RefuseSecondSetup())
        return;
    cTabBar* bar = MakeBar(style);
    bar->setGeometry(barGeometry);
    mPane = new cTabPane(style, this);
    mPane->setGeometry(paneGeometry);
    SetSetUp();
}

void cTabWidget::Init(cTabBar* bar, const sTabWidgetStyle* style)
{
    if (RefuseSecondSetup())
        return;
    if (bar != nullptr)
        bar->SetTabController(this);
    SetTabBar(bar);
    mBarIsExternal = true;
    mPane = new cTabPane(style, this);
    QHBoxLayout* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mPane);
    SetSetUp();
}

void cTabWidget::SetMousePressRedirect(bool redirect)
{
    if (GetTabBar() != nullptr)
        GetTabBar()->SetMousePressRedirect(redirect);
}

void cTabWidget::SetPaneMargins(int left, int top, int right, int bottom)
{
    if (mPane != nullptr)
        mPane->SetMargins(left, top, right, bottom);
}

void cTabWidget::HandleTabStorage(cTab* tab)
{
    if (mPane != nullptr)
        mPane->AddToStack(tab);
}

void cTabWidget::DisplayTabContents(cTab* tab)
{
    if (tab == nullptr || mPane == nullptr)
        return;
    QWidget* contents = dynamic_cast<QWidget*>(tab->GetLinkedObject());
    if (contents != nullptr && contents != mPane->GetCurrentTabContents())
        mPane->ShowTabContents(contents);
}

void cTabWidget::HideTabContents(cTab* tab)
{
    if (tab == nullptr)
        return;
    if (QWidget* contents = dynamic_cast<QWidget*>(tab->GetLinkedObject()))
        contents->hide();
}

cMetaTabWidget::cMetaTabWidget(QWidget* parent)
    : cTabControllerAbstractQWidget(parent)
{
}

cMetaTabWidget::~cMetaTabWidget()
{
    delete GetTabBar();
    SetTabBar(nullptr);
}

void cMetaTabWidget::Init(cTabGroup* group, cTabControllerAbstractQWidget* target, const sTabWidgetStyle* style)
{
    if (IsSetUp()) {
        DebugErrTrace(TRACE_HERE, "Setup() called on SuperTabWidget more than once.");
        return;
    }
    mTarget = target;
    cTabBar* bar = new cTabBar(this);
    bar->move(0, 0);
    bar->setFixedHeight(height());
    bar->SetStyle(style);
    bar->SetTabController(this);
    SetTabBar(bar);
    SetSetUp();
    AddTabGroup(group);
    ShowTabGroup(group);
    if (target != nullptr)
        connect(this, &cTabControllerAbstractQWidget::TabChangeRequestBlocked, target,
                &cTabControllerAbstractQWidget::TabChangeRequestBlocked);
}

void cMetaTabWidget::DisplayTabContents(cTab* tab)
{
    if (tab == nullptr || mTarget.isNull())
        return;
    if (cTabGroup* group = dynamic_cast<cTabGroup*>(tab->GetLinkedObject()))
        mTarget->ShowTabGroup(group);
}

bool cMetaTabWidget::CurrentTabCanClose() const
{
    return mTarget.isNull() || mTarget->CurrentTabCanClose();
}

void cMetaTabWidget::ResumeTabChange()
{
    if (GetPausedGroup() != nullptr && GetPausedIndex() != kNothingPaused)
        cTabControllerAbstract::ResumeTabChange();
    else if (!mTarget.isNull())
        mTarget->ResumeTabChange();
}

#include "moc_TabWidget.cpp"
