#include "TouchScreen/Forms/East/EastSetupQuickForm.h"

#include "tests/TouchScreen/Forms/East/EastQmlImages.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using tQuick = cEastSetupQuickForm;

class EastSetupQuickFormTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cOfflineFormSuiteTest::SetUpTestSuite();
        InstallEastQmlImages();
    }
    static void TearDownTestSuite()
    {
        cOfflineFormSuiteTest::TearDownTestSuite();
        TakeDownEastQmlEngine();
    }
    EastSetupQuickFormTest()
        : cOfflineFormSuiteTest(QSize(800, 700))
    {
        mQuick = new cEastSetupQuickForm(TOUCH_SCREEN_UNIFIED, mForm);
        mQuick->resize(790, 572);
        mQuick->show();
        QCoreApplication::processEvents();
    }

    // Through the visual children: a repeater's items are no QObject children of anything.
    static QQuickItem* Find(QQuickItem* item, const QString& name)
    {
        if (item == nullptr || item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = Find(child, name))
                return found;
        return nullptr;
    }
    QQuickItem* Item(const char* name) const { return Find(mQuick->rootObject(), QLatin1String(name)); }

    cEastSetupQuickForm* mQuick = nullptr;
};

TEST_F(EastSetupQuickFormTest, ThePageTypesChangeOnlyWhenTheyDifferAndASwapAsksTheHostToSwapTheOptions)
{
    QSignalSpy typeChanged(mQuick, &tQuick::PageTypeChanged);
    QSignalSpy page1(mQuick, &tQuick::page1TypeChanged);
    QSignalSpy page3(mQuick, &tQuick::page3TypeChanged);
    QSignalSpy swapped(mQuick, &tQuick::PageSwitchRequest);

    mQuick->setPageType(0, tQuick::Gate);
    ASSERT_EQ(typeChanged.count(), 1);
    EXPECT_EQ(typeChanged.takeFirst().at(0).toInt(), 0);
    EXPECT_EQ(page1.count(), 1);
    mQuick->setPageType(0, tQuick::Gate);
    EXPECT_EQ(typeChanged.count(), 0);
    EXPECT_EQ(page1.count(), 1) << "the same type again tells nobody";

    mQuick->switchPages(0, 2);
    EXPECT_EQ(mQuick->getPageType(0), tQuick::None);
    EXPECT_EQ(mQuick->getPageType(2), tQuick::Gate);
    EXPECT_EQ(page1.count(), 2);
    EXPECT_EQ(page3.count(), 1);
    EXPECT_EQ(typeChanged.count(), 0) << "a swap moves the options, it chooses no new view";
    ASSERT_EQ(swapped.count(), 1);
    EXPECT_EQ(swapped.first(), (QList<QVariant>{0, 2}));
    mQuick->switchPages(1, 1);
    EXPECT_EQ(swapped.count(), 2) << "a page dropped on its own slot still asks";
}

TEST_F(EastSetupQuickFormTest, PagesPastTheThirdAreRefusedWithATrace)
{
    QSignalSpy typeChanged(mQuick, &tQuick::PageTypeChanged);
    QSignalSpy swapped(mQuick, &tQuick::PageSwitchRequest);
    mQuick->setPageType(3, tQuick::FX);
    mQuick->switchPages(0, 3);
    mQuick->SetOptionsDirty(3, true);
    EXPECT_TRUE(Log().HasError("Attempt to set page index greater than 2"));
    EXPECT_TRUE(Log().HasError("Attempt to switch pages with index greater than 2"));
    EXPECT_TRUE(Log().HasError("PageIndex out of range"));
    EXPECT_EQ(typeChanged.count(), 0);
    EXPECT_EQ(swapped.count(), 0);
}

// A page the surface reports is shown but not sent back; a page the user picks is both.
TEST_F(EastSetupQuickFormTest, OnlyThePagesTheUserPicksGoToTheSurface)
{
    QSignalSpy shown(mQuick, &tQuick::currentPageIndexChanged);
    QSignalSpy physical(mQuick, &tQuick::ChangePhysicalPageIndex);
    mQuick->NetworkSetCurrentPageIndex(2);
    EXPECT_EQ(mQuick->GetCurrentPageIndex(), 2);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(physical.count(), 0);
    mQuick->setCurrentPageIndex(1);
    EXPECT_EQ(shown.count(), 2);
    EXPECT_EQ(physical.count(), 1);
    mQuick->setCurrentPageIndex(1);
    EXPECT_EQ(physical.count(), 1);

    // The names on the views and above the slots are 0.3 of an item's width high.
    mQuick->setPageType(0, tQuick::SendLevels);
    QQuickItem* available = Item("availableItem0");
    ASSERT_NE(available, nullptr);
    QQuickItem* label = nullptr;
    for (QQuickItem* child : available->findChildren<QQuickItem*>())
        if (child->objectName() == QLatin1String("label"))
            label = child;
    ASSERT_NE(label, nullptr);
    const double width = label->parentItem()->width();
    EXPECT_NEAR(label->property("font").value<QFont>().pixelSize(), 0.3 * width, 1.0);
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(mQuick->grab().save(QStringLiteral(PICTURES_DIR "/east-setup-quick-form.png")));
}

TEST_F(EastSetupQuickFormTest, TheViewOffersTheSixViewsAndOptionsOnlyForPagesWithDetails)
{
    ASSERT_NE(mQuick->rootObject(), nullptr) << "the view loads";
    for (const char* name : {"availableItem0", "availableItem5", "pageSlot0", "pageSlot2", "applyButton"})
        EXPECT_NE(Item(name), nullptr) << name;
    QQuickItem* options = Item("optionsButton1");
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->isEnabled()) << "a page of none has no options";
    mQuick->setPageType(1, tQuick::Compressor);
    mQuick->SetOptionsDirty(1, true);
    EXPECT_TRUE(options->isEnabled());
    EXPECT_EQ(options->property("text").toString(), QLatin1String("Options*"));
    mQuick->setPageType(1, tQuick::Scenes);
    EXPECT_FALSE(options->isEnabled());
    EXPECT_EQ(options->property("text").toString(), QLatin1String("Options"));
    EXPECT_FALSE(Item("applyButton")->isEnabled());
    mQuick->SetApplyEnabled(true);
    EXPECT_TRUE(Item("applyButton")->isEnabled());

    // A click on a page's view makes it the current page and moves the surface to it.
    QSignalSpy physical(mQuick, &tQuick::ChangePhysicalPageIndex);
    QQuickItem* page3 = Item("pageItem2");
    QTest::mouseClick(mQuick, Qt::LeftButton, Qt::NoModifier,
                      page3->mapToScene(QPointF(page3->width() / 2, page3->height() / 2)).toPoint());
    EXPECT_EQ(mQuick->GetCurrentPageIndex(), 2);
    EXPECT_EQ(physical.count(), 1);

    // The names on the views and above the slots are 0.3 of an item's width high.
    mQuick->setPageType(0, tQuick::SendLevels);
    QQuickItem* available = Item("availableItem0");
    ASSERT_NE(available, nullptr);
    QQuickItem* label = nullptr;
    for (QQuickItem* child : available->findChildren<QQuickItem*>())
        if (child->objectName() == QLatin1String("label"))
            label = child;
    ASSERT_NE(label, nullptr);
    const double width = label->parentItem()->width();
    EXPECT_NEAR(label->property("font").value<QFont>().pixelSize(), 0.3 * width, 1.0);
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(mQuick->grab().save(QStringLiteral(PICTURES_DIR "/east-setup-quick-form.png")));
}

TEST_F(EastSetupQuickFormTest, EveryViewIsDarkenedEvenAnEmptyOne)
{
    ASSERT_NE(mQuick->rootObject(), nullptr) << "the view loads";
    const QImage none(QStringLiteral(":/Images/East/None.png"));
    ASSERT_FALSE(none.isNull());
    const QColor bare = none.pixelColor(none.width() / 2, none.height() / 2);
    mQuick->setPageType(0, tQuick::Scenes);
    QCoreApplication::processEvents();
    const QImage shown = mQuick->grabFramebuffer();
    QQuickItem* empty = Item("pageItem2");
    ASSERT_NE(empty, nullptr);
    ASSERT_EQ(mQuick->getPageType(2), tQuick::None);
    // The middle of the empty page's picture, where no name is drawn, shows at half its brightness.
    const QPoint centre = empty->mapToScene(QPointF(empty->width() / 2, empty->height() / 2)).toPoint();
    const QColor darkened = shown.pixelColor(centre);
    EXPECT_NEAR(darkened.red(), bare.red() / 2, 3);
    EXPECT_NEAR(darkened.green(), bare.green() / 2, 3);
    EXPECT_NEAR(darkened.blue(), bare.blue() / 2, 3);
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(shown.save(QStringLiteral(PICTURES_DIR "/east-setup-quick-form-darkened.png")));
}

} // namespace
