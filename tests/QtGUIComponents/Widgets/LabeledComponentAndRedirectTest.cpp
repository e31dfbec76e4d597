#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/MouseRedirectingManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UILooks.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class cFixedHintWidget : public QWidget
{
public:
    cFixedHintWidget(QSize hint, QSizePolicy::Policy horizontal = QSizePolicy::Fixed) : mHint(hint)
    {
        setSizePolicy(horizontal, QSizePolicy::Fixed);
        setMinimumSize(0, 0);
    }
    QSize sizeHint() const override { return mHint; }
    QSize minimumSizeHint() const override { return mHint; }
    QSize mHint;
};

TEST(LabeledComponentLayoutTest, LabelAndComponentAreCentred)
{
    const struct
    {
        eLabelAlignment mAlignment;
        QSizePolicy::Policy mHorizontal;
        QRect mLabel;
        QRect mComponent;
    } cases[] = {
        {LABEL_ABOVE, QSizePolicy::Fixed, {20, 0, 60, 20}, {30, 22, 40, 40}},
        {LABEL_BELOW, QSizePolicy::Fixed, {20, 80, 60, 20}, {30, 0, 40, 40}},
        {LABEL_ABOVE, QSizePolicy::Expanding, {20, 0, 60, 20}, {0, 22, 100, 40}},
    };
    for (const auto& c : cases) {
        QWidget container;
        cFixedHintWidget* label = new cFixedHintWidget(QSize(60, 20));
        cFixedHintWidget* component = new cFixedHintWidget(QSize(40, 40), c.mHorizontal);
        cLabeledComponentLayout* layout = new cLabeledComponentLayout(2, c.mAlignment);
        layout->SetLabel(label);
        layout->SetComponent(component);
        container.setLayout(layout);
        EXPECT_EQ(layout->minimumSize(), QSize(60, 62));
        layout->setGeometry(QRect(0, 0, 100, 100));
        EXPECT_EQ(label->geometry(), c.mLabel) << c.mAlignment;
        EXPECT_EQ(component->geometry(), c.mComponent) << c.mAlignment;
    }
}

TEST(LabeledComponentLayoutTest, EveryAddedItemBecomesTheComponent)
{
    QWidget container;
    cLabeledComponentLayout* layout = new cLabeledComponentLayout(2, LABEL_ABOVE);
    container.setLayout(layout);
    layout->SetLabel(new QWidget);
    layout->SetComponent(new QWidget);
    QWidget* second = new QWidget;
    layout->addWidget(second);
    EXPECT_EQ(layout->count(), 2);
    EXPECT_EQ(layout->itemAt(1)->widget(), second);
    EXPECT_EQ(layout->itemAt(2), nullptr);
    delete layout->takeAt(0);
    EXPECT_EQ(layout->count(), 1);
}

TEST(LabeledComponentTest, NamesFollowTheLabelText)
{
    const cUILooks looks{cUILooks::sOptions()};
    {
        QWidget* unnamed = new QWidget;
        cLabeledComponent labeled("Input\nGain", cFontManager::Instance()->mWhite10, unnamed);
        EXPECT_EQ(labeled.objectName(), QString("InputGain"));
        EXPECT_EQ(unnamed->objectName(), QString("InputGain"));
        EXPECT_EQ(unnamed->parentWidget(), &labeled);
        QList<cTextDisplay*> labels = labeled.findChildren<cTextDisplay*>();
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.first()->objectName(), QString("InputGainLabel"));
        EXPECT_EQ(labels.first()->GetText(), QString("Input\nGain"));

        QWidget* named = new QWidget;
        named->setObjectName("Trim");
        cLabeledComponent other("Trim Level", cFontManager::Instance()->mWhite10, named);
        EXPECT_EQ(named->objectName(), QString("Trim"));
    }
}

class cRedirectTarget : public QWidget
{
public:
    explicit cRedirectTarget(QWidget* parent, const char* property = "MousePressRedirect") : QWidget(parent)
    {
        setProperty(property, true);
    }
    QList<QPoint> mPresses;
    QList<QPoint> mReleases;

protected:
    void mousePressEvent(QMouseEvent* event) override { mPresses << event->pos(); }
    void mouseReleaseEvent(QMouseEvent* event) override { mReleases << event->pos(); }
};

class MouseRedirectingManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mRoot.resize(300, 200);
        mLeft = new cRedirectTarget(&mRoot);
        mLeft->setGeometry(50, 50, 40, 20);
        mRight = new cRedirectTarget(&mRoot);
        mRight->setGeometry(94, 50, 40, 20);
        mRoot.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mRoot));
    }

    void Press(QPoint inRoot, bool press = true)
    {
        const QPoint global = mRoot.mapToGlobal(inRoot);
        QMouseEvent event(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, inRoot, global,
                          Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        if (press)
            mManager.RedirectMousePressEvent(&event);
        else
            mManager.RedirectMouseReleaseEvent(&event);
        QApplication::processEvents();
    }

    QWidget mRoot;
    cRedirectTarget* mLeft = nullptr;
    cRedirectTarget* mRight = nullptr;
    cMouseRedirectingManager mManager{&mRoot};
};

TEST_F(MouseRedirectingManagerTest, NearMissesGoToTheNearestWillingWidget)
{
    Press(QPoint(47, 55)); // 3 pixels left of the left widget
    EXPECT_EQ(mLeft->mPresses, QList<QPoint>({QPoint(0, 5)}));
    Press(QPoint(44, 55)); // 6 pixels away: nobody
    EXPECT_EQ(mLeft->mPresses.size(), 1);
    Press(QPoint(92, 60)); // 2 pixels from both: the earlier child wins
    EXPECT_EQ(mLeft->mPresses.last(), QPoint(39, 10));
    EXPECT_TRUE(mRight->mPresses.isEmpty());
    Press(QPoint(90, 60)); // one past the last column
    EXPECT_EQ(mLeft->mPresses.last(), QPoint(39, 10));
    EXPECT_EQ(mManager.LastLocation().LocationDelta.Delta, 0u);
}

TEST_F(MouseRedirectingManagerTest, ReleasesLookForTheirOwnProperty)
{
    cRedirectTarget* releaser = new cRedirectTarget(&mRoot, "MouseReleaseRedirect");
    releaser->setGeometry(200, 50, 20, 20);
    releaser->show();
    Press(QPoint(198, 55), false);
    Press(QPoint(48, 55), false);
    EXPECT_EQ(releaser->mReleases, QList<QPoint>({QPoint(0, 5)}));
    EXPECT_TRUE(mLeft->mReleases.isEmpty());
}

TEST_F(MouseRedirectingManagerTest, HiddenDisabledAndHiddenRootsReceiveNothing)
{
    mLeft->setEnabled(false);
    mRight->hide();
    Press(QPoint(48, 55));
    Press(QPoint(136, 55));
    EXPECT_TRUE(mLeft->mPresses.isEmpty());
    EXPECT_TRUE(mRight->mPresses.isEmpty());
    mLeft->setEnabled(true);
    mRoot.hide();
    Press(QPoint(48, 55));
    EXPECT_TRUE(mLeft->mPresses.isEmpty());
}

TEST(LocationDeltaTest, DeltasOfPointsAroundARectangle)
{
    const QRect rect(10, 10, 20, 10);
    const struct
    {
        QPoint mPoint;
        sLocationDelta mExpected;
    } cases[] = {
        {{15, 12}, {0, 5, 2}}, {{15, 7}, {3, 5, 0}},  {{7, 6}, {5, 0, 0}},   {{33, 6}, {5, 19, 0}},
        {{8, 15}, {2, 0, 5}},  {{7, 23}, {4, 0, 9}},  {{32, 15}, {2, 19, 5}}, {{33, 24}, {5, 19, 9}},
        {{15, 21}, {1, 5, 9}},
    };
    for (const auto& c : cases) {
        const sLocationDelta delta = cMouseRedirectingManager::GetFullLocationDelta(c.mPoint, rect);
        EXPECT_EQ(delta, c.mExpected) << c.mPoint.x() << "," << c.mPoint.y() << " " << delta.Description().toStdString();
    }
    EXPECT_EQ(cMouseRedirectingManager::GetFullLocationDelta(QPoint(0, 0), QRect(0, 0, 0, 5)), sLocationDelta());
}

} // namespace
