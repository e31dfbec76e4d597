#include "QtGUIComponents/Widgets/PageStyledOpaqueMeters.h"

#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "WidgetTestDoubles.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kGreen = QStringLiteral("background-color: rgb(50, 250, 50);");

// Two pages side by side in one window: meters made as ever, with sheets of their own, and meters
// made for a page whose sheet styles them all.
class PageStyledOpaqueMetersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks;
        looks.mGraphicsFactory = &mFactory;
        looks.mFonts.clear();
        mLooks = std::make_unique<cUILooks>(looks);
        mWindow.resize(200, 200);
        mOwnSheets = new QWidget(&mWindow);
        mOwnSheets->setGeometry(0, 0, 100, 200);
        mOwnSheets->setStyleSheet(QStringLiteral("background-color: transparent"));
        // A form's see-through sheet above, the meters' sheet on the widget that holds them.
        auto* form = new QWidget(&mWindow);
        form->setGeometry(100, 0, 100, 200);
        form->setStyleSheet(QStringLiteral("background-color: transparent"));
        mPageSheet = new QWidget(form);
        mPageSheet->setGeometry(0, 0, 100, 200);
        mPageSheet->setStyleSheet(cPageStyledOpaqueMeters::PageStyleSheet());
    }
    // Made bare, as a strip makes its meters, and then moved in.
    static cMeterWidget* Meter(QWidget* page, eMeterStyle style, int x)
    {
        auto* meter = new cMeterWidget(nullptr);
        meter->setGeometry(x, 10, 12, 102);
        meter->Init(-12288, 0, style, nullptr, 0);
        meter->setParent(page);
        meter->show();
        return meter;
    }

    cRecordingGraphicsFactory mFactory;
    std::unique_ptr<cUILooks> mLooks;
    QWidget mWindow;
    QWidget* mOwnSheets = nullptr;
    QWidget* mPageSheet = nullptr;
};

// A bordered meter (style 1) has its bar opaque; a borderless one (style 6) the meter as well.
TEST_F(PageStyledOpaqueMetersTest, MetersMadeForAPageTakeTheSameBackgroundFromItsSheet)
{
    const struct
    {
        eMeterStyle mStyle;
        bool mOuterOpaque;
    } cases[] = {{METER_STYLE_DEFAULT_BALLISTICS, false}, {METER_STYLE_SQUARE_GREEN, true}};
    int x = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mStyle);
        cMeterWidget* own = Meter(mOwnSheets, c.mStyle, x);
        cMeterWidget* paged = nullptr;
        {
            const cPageStyledOpaqueMeters styledByPage;
            paged = Meter(mPageSheet, c.mStyle, x);
        }
        x += 40;
        EXPECT_FALSE(cPageStyledOpaqueMeters::IsActive());
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));

        EXPECT_EQ(own->BasicMeter()->styleSheet(), kGreen);
        EXPECT_EQ(own->styleSheet(), c.mOuterOpaque ? kGreen : QString());
        EXPECT_TRUE(paged->BasicMeter()->styleSheet().isEmpty());
        EXPECT_TRUE(paged->styleSheet().isEmpty());
        EXPECT_TRUE(paged->BasicMeter()->property(cPageStyledOpaqueMeters::kMarkProperty).toBool());
        EXPECT_EQ(paged->property(cPageStyledOpaqueMeters::kMarkProperty).toBool(), c.mOuterOpaque);

        // The declaration reaches both alike: the same background brush and the same attributes.
        for (auto pair : {std::make_pair<QWidget*, QWidget*>(own, paged),
                          std::make_pair<QWidget*, QWidget*>(own->BasicMeter(), paged->BasicMeter())}) {
            EXPECT_EQ(pair.first->palette().color(QPalette::Window), pair.second->palette().color(QPalette::Window));
            EXPECT_EQ(pair.first->testAttribute(Qt::WA_StyledBackground),
                      pair.second->testAttribute(Qt::WA_StyledBackground));
            EXPECT_EQ(pair.first->testAttribute(Qt::WA_OpaquePaintEvent),
                      pair.second->testAttribute(Qt::WA_OpaquePaintEvent));
        }
        EXPECT_EQ(paged->BasicMeter()->palette().color(QPalette::Window), QColor(50, 250, 50));
        const QImage ownLook = own->grab().toImage();
        EXPECT_EQ(ownLook, paged->grab().toImage());
    }
}

} // namespace
