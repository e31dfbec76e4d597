#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitFactory.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitTable.h"
#include "QRVCommon/TouchScreen/FXUnits/TwoTapDelayControlUnit.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "tests/QRVCommon/TouchScreen/FXModulationPanels/FXPanelTestFixture.h"

#include <set>
#include <string>
#include <vector>

namespace {

using cPanelLifeTest = cFXPanelTest;

// Every net object name a panel's drivers registered.
std::vector<std::string> ObjectNames(const QWidget* panel)
{
    std::vector<std::string> names;
    for (const cUserControlDriverWrapper* driver : panel->findChildren<cUserControlDriverWrapper*>())
        if (const cNetObject* object = driver->GetAudioObject())
            names.emplace_back(object->GetName());
    for (const cMeterWidgetDriverWrapper* meter : panel->findChildren<cMeterWidgetDriverWrapper*>())
        names.push_back(meter->GetObjectName().toStdString());
    return names;
}

// One unit runs every program these panels show in turn, each panel replaced by the next in the
// middle of a tap pair and while its meters are linked: no object of a panel outlives it, and no
// two of a panel's objects share a name.
TEST_F(cPanelLifeTest, APanelReplacedMidTapLeavesNoObjectBehind)
{
    const int programs[] = {10, 20, 8, 9, 12, 16, 39, 7, 27, 26, 25, 10};
    for (int program : programs) {
        SCOPED_TRACE(program);
        LoadProgram(eIFXDSPProgType(program));
        const tFXControlUnitMaker maker = cFXControlUnitFactory::Table().Find(Unit().GetSFXUnitType().mType);
        ASSERT_NE(maker, nullptr);
        cFXControlUnitBase* panel = maker("FXForm", mForm, &Unit());
        panel->setParent(mForm);
        panel->show();
        SettleAll();
        if (auto* twoTap = qobject_cast<cTwoTapDelayControlUnit*>(panel))
            twoTap->LeftTapPressed(1000);

        const std::vector<std::string> names = ObjectNames(panel);
        EXPECT_FALSE(names.empty());
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
        for (const std::string& name : names)
            EXPECT_NE(gRegistryRouter->FindObjectByName(name.c_str()), nullptr) << name;

        delete panel;
        SettleAll();
        for (const std::string& name : names)
            EXPECT_EQ(gRegistryRouter->FindObjectByName(name.c_str()), nullptr) << name;
    }
}

} // namespace
