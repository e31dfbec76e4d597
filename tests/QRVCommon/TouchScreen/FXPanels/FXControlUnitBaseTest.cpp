#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QColor>
#include <QImage>

#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

// Front panels of the rack's units on a form of the case's own, on the suite's offline rack and
// surface, which no case changes.
class FXControlUnitBaseTest : public cOfflineFormSuiteTest
{
protected:
    static cFXUnit* Unit(UBYTE number) { return Holder().GetFXRack()->GetFXUnit(number); }

    std::unique_ptr<cFXControlUnitBase> Panel(const char* name, UBYTE unit, eFXUnitType type)
    {
        return std::make_unique<cFXControlUnitBase>(name, mForm, Unit(unit), type);
    }
};

constexpr eFXUnitType kEcho = eFXUnitType(34);

TEST_F(FXControlUnitBaseTest, IsNamedAfterItsNameTypeAndUnit)
{
    const struct
    {
        UBYTE mUnit;
        const char* mObjectName;
    } cases[] = {{0, "FXControlUnitBase:FXForm Echo:1"}, {2, "FXControlUnitBase:FXForm Echo:3"},
                 {15, "FXControlUnitBase:FXForm Echo:16"}};
    for (const auto& entry : cases) {
        const auto panel = Panel("FXForm", entry.mUnit, kEcho);
        EXPECT_EQ(panel->objectName(), QString::fromLatin1(entry.mObjectName));
        EXPECT_STREQ(panel->GetControlUnitName(), "FXForm Echo");
        EXPECT_EQ(panel->GetFXUnitType(), kEcho);
        EXPECT_EQ(panel->GetFXUnit(), Unit(entry.mUnit));
    }
}

TEST_F(FXControlUnitBaseTest, ANameTooLongForTheTextIsCut)
{
    cRecordingEventLogger log;
    const std::string name(70, 'N');
    const auto panel = Panel(name.c_str(), 0, kEcho);
    EXPECT_EQ(std::strlen(panel->GetControlUnitName()), size_t(cFXControlUnitBase::kControlUnitNameLength));
    EXPECT_EQ(std::string(panel->GetControlUnitName()), name.substr(0, 63));
    EXPECT_TRUE(log.HasError("cut to 63 characters"));
}

TEST_F(FXControlUnitBaseTest, HasThePanelSizeAndTakesANewScaleOnResize)
{
    const auto panel = Panel("FXForm", 0, kEcho);
    EXPECT_EQ(panel->size(), QSize(790, 272));
    const double factor = cScreenScaling::GetScalingFactor();
    cScreenScaling::SetScalingFactor(1.25);
    EXPECT_EQ(panel->size(), QSize(790, 272)) << "until asked";
    panel->Resize();
    EXPECT_EQ(panel->size(), QSize(988, 340));
    cScreenScaling::SetScalingFactor(factor);
}

TEST_F(FXControlUnitBaseTest, StretchesItsBackgroundOverThePanel)
{
    const auto panel = Panel("FXForm", 1, kEcho);
    EXPECT_TRUE(panel->GetBackgroundPixmap().isNull());
    QImage background(100, 50, QImage::Format_RGB32);
    background.fill(QColor(200, 30, 30));
    for (int x = 50; x < 100; ++x) {
        for (int y = 25; y < 50; ++y)
            background.setPixelColor(x, y, QColor(30, 30, 200));
    }
    panel->CreateBackgroundPixmap(background);
    const QImage shown = panel->grab().toImage();
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(200, 30, 30));
    EXPECT_EQ(shown.pixelColor(390, 130), QColor(200, 30, 30));
    EXPECT_EQ(shown.pixelColor(400, 140), QColor(30, 30, 200)) << "the quarter of the picture, a quarter of the panel";
    EXPECT_EQ(shown.pixelColor(787, 269), QColor(30, 30, 200));
}

} // namespace
