#include "QRVCommon/TouchScreen/FXUnits/internal/SDRAMTestIndicators.h"

#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"

#include <QByteArray>

namespace SDRAMTestIndicators {

namespace {

// One step, so each indicator is a two-image light. Held by pointer by every indicator.
SWORD gThreshold[1] = {kThreshold};

struct sIndicatorRow
{
    const char* mDriverFormat;
    // The unit's first, third and fifth output meters.
    ULONG mMeterType;
    int mX;
    int mY;
};

// "Runing" is the name the external tools know the running indicator's driver by.
constexpr sIndicatorRow kRows[NUMBER_OF_INDICATORS] = {
    {"Passed Meter", 36, 190, 96},
    {"Failed Meter", 38, 190, 135},
    {"Runing Meter", 40, 190, 55},
};

} // namespace

void Build(cFXControlUnitBase* panel, sMeterWidgetImages* const (&images)[NUMBER_OF_INDICATORS],
           cMeterWidget* (&indicators)[NUMBER_OF_INDICATORS])
{
    for (int i = 0; i < NUMBER_OF_INDICATORS; ++i) {
        indicators[i] = new cMeterWidget(panel);
        indicators[i]->setFixedSize(kWidth, kHeight);
        indicators[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        indicators[i]->SetStepped(1, gThreshold, cBasicMeterWidget::VERTICAL);
    }
    const char* prefix = panel->GetControlUnitName();
    const QByteArray unit = QByteArray::number(cFXPanelBuilding::UnitNumber(panel));
    for (int i = 0; i < NUMBER_OF_INDICATORS; ++i) {
        const QByteArray name = cFXPanelBuilding::ObjectName(
            panel, QByteArray(prefix) + " FXUnit " + unit + ' ' + kRows[i].mDriverFormat, false);
        indicators[i]->Init(-12288, 0, METER_STYLE_DEFAULT_BALLISTICS, images[i], 4608);
        cFXPanelBuilding::LinkMeter(panel, indicators[i], name, kRows[i].mMeterType, cFXPanelBuilding::kNoBallistics,
                                    -cFXPanelBuilding::kNoBallistics);
    }
    for (int i = 0; i < NUMBER_OF_INDICATORS; ++i)
        indicators[i]->move(kRows[i].mX, kRows[i].mY);
}

} // namespace SDRAMTestIndicators
