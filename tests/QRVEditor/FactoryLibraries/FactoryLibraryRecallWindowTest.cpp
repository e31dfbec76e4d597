#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/Shows/FactoryLibraryStandIns.h"
#include "QRVCommon/Shows/LibraryFile.h"
#include "QRVEditor/FactoryLibraryRecords.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/GateForm.h"
#include "TouchScreen/Forms/Processing/ParametricForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The processing screen of the window the program builds, on an offline system that ships the
// factory file the build writes: input 1 changed, then its default library recalled as a person
// does it. Every case leaves input 1 as fresh as it found it and no channel selected.
class FactoryLibraryRecallWindowTest : public cOfflineShellSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        {
            // The writer's own rack, taken down before the suite's system is built.
            cFactoryLibraryRecords records;
            ASSERT_TRUE(records.IsComplete());
            const auto record = [&records](eLibraryType type, eLibraryObject object) {
                return records.Record(type, object);
            };
            cOfflineRackAndSurface::FactoryLibraries() = LibraryFile::Text(FactoryLibraryStandIns::Libraries(record));
        }
        // The console's Library key reaches the popups as the program joins it.
        cLibraryFormIntermediate::InstallInUIManagerHolder();
        cOfflineShellSuiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        cOfflineShellSuiteTest::TearDownTestSuite();
        cOfflineRackAndSurface::FactoryLibraries().clear();
        cUIManagerHolder::SetLibraryFormIntermediateMaker({});
    }
    ~FactoryLibraryRecallWindowTest() override
    {
        Select(nullptr);
        SettleShell();
    }

    static cProcessingForm* OpenTab(cProcessingForm::eTabKind kind)
    {
        Select(Channel(CST_INPUT, 0));
        SettleShell();
        if (Window().GetTFTState() != TFT_STATE_PROCESSING)
            PressScreenKey(TFT_STATE_PROCESSING);
        SettleShell();
        auto* form = ShownForm<cProcessingForm>();
        if (form == nullptr)
            return nullptr;
        cStyledTab* tab = form->GetTabBar()->GetStyledTab(form->GetTab(kind));
        if (tab == nullptr)
            return nullptr;
        QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
        SettleShell();
        return form;
    }
    static void Click(QWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        SettleShell();
    }
    // A value the rack's object takes from a control, as a turned control sends it.
    static void SendToRack(const char* name, UWORD method, const std::vector<UBYTE>& payload)
    {
        const cNetObject* object = RackObject(name);
        ASSERT_NE(object, nullptr);
        PostToObject(System().Rack().System(), *object, method, payload);
        SettleShell();
    }
    // The open popup's "Default <type>" row touched, then Recall; the popup slides shut.
    static void RecallDefault(cLibraryForm* library, const char* picture)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { SettleShell(); return library->IsOpen(); }, 3000));
        const QString name = FactoryLibraryStandIns::DefaultLibraryName(library->GetLibraryType());
        cQRVListboxWidget* list = library->GetList();
        for (int row = 0; row < list->Count() && library->SelectedKey().mName != name; ++row) {
            list->SetSelectedIndex(row);
            SettleShell();
        }
        ASSERT_EQ(library->SelectedKey(), sLibraryKey(name, LIBRARY_LOCATION_FACTORY, library->GetLibraryType()));
        auto* recall = library->GetList()->parentWidget()->findChild<cSwitchWidget*>(QStringLiteral("RecallButton"));
        ASSERT_NE(recall, nullptr);
        ASSERT_TRUE(recall->isVisible());
        ASSERT_TRUE(recall->isEnabled());
        SavePicture(&Window(), picture);
        Click(recall);
        ASSERT_TRUE(QTest::qWaitFor([&] { SettleShell(); return library->IsClosed(); }, 3000));
    }
};

// The rack's gate and parametric EQ parameters, as their controls link to them.
constexpr const char* kGate = "Gate, Input Channel 01";
constexpr UWORD kGateThreshold = PARAMETER_BASE + 1;
constexpr UWORD kGateIn = PARAMETER_BASE + 6;
constexpr UWORD kGateParameters = 7;
constexpr const char* kPEQ = "Parametric EQ, Input Channel 01";
constexpr UWORD kPEQBands = PARAMETER_BASE + 1;
constexpr UWORD kPEQBypass = PARAMETER_BASE + 2;

} // namespace

// Gate tab, Library, "Default Gate", Recall: the threshold and the in switch a person changed go
// back to a fresh channel's, and so does every other gate parameter.
TEST_F(FactoryLibraryRecallWindowTest, TheDefaultGateRecalledOnInputOneGivesItsGateItsDefaults)
{
    const auto parameters = [] {
        std::vector<std::vector<UBYTE>> values;
        for (UWORD n = 0; n < kGateParameters; ++n)
            values.push_back(RackParameter(kGate, UWORD(PARAMETER_BASE + n)));
        return values;
    };
    const std::vector<std::vector<UBYTE>> fresh = parameters();
    ASSERT_EQ(fresh[1].size(), 2u);
    ASSERT_EQ(fresh[6].size(), 1u);
    cProcessingForm* form = OpenTab(cProcessingForm::TAB_GATE);
    ASSERT_NE(form, nullptr);
    auto* gateForm = dynamic_cast<cGateForm*>(form->GetBlockForm(cProcessingForm::FORM_GATE));
    ASSERT_NE(gateForm, nullptr);
    ASSERT_TRUE(gateForm->isVisible());

    // 10 dB higher, and the gate switched the other way.
    const SWORD threshold = SWORD(((fresh[1][0] << 8) | fresh[1][1]) + 0x0A00);
    SendToRack(kGate, kGateThreshold, WordBytes(UWORD(threshold)));
    SendToRack(kGate, kGateIn, {UBYTE(fresh[6][0] ^ 1)});
    ASSERT_NE(RackParameter(kGate, kGateThreshold), fresh[1]) << "the change reached the rack's gate";
    ASSERT_NE(RackParameter(kGate, kGateIn), fresh[6]);

    Click(gateForm->GetLibraryButton());
    RecallDefault(gateForm->GetLibrary(), "window-gate-library-default-gate");
    EXPECT_EQ(parameters(), fresh);
    SavePicture(&Window(), "window-gate-tab-after-default-gate");
}

// PEQ tab, the console's Library key, "Default PEQ", Recall: the bypass a person set goes back to
// a fresh channel's, and the bands are a fresh channel's.
TEST_F(FactoryLibraryRecallWindowTest, TheDefaultPEQRecalledOnInputOneGivesItsEQItsDefaults)
{
    const std::vector<UBYTE> freshBypass = RackParameter(kPEQ, kPEQBypass);
    const std::vector<UBYTE> freshBands = RackParameter(kPEQ, kPEQBands);
    ASSERT_EQ(freshBypass.size(), 1u);
    ASSERT_FALSE(freshBands.empty());
    cProcessingForm* form = OpenTab(cProcessingForm::TAB_PEQ);
    ASSERT_NE(form, nullptr);
    auto* peqForm = dynamic_cast<cParametricForm*>(form->GetBlockForm(cProcessingForm::FORM_PEQ));
    ASSERT_NE(peqForm, nullptr);
    ASSERT_TRUE(peqForm->isVisible());

    ASSERT_NE(peqForm->GetInOutSwitch(), nullptr);
    const bool freshSwitch = peqForm->GetInOutSwitch()->GetIsOn();
    SendToRack(kPEQ, kPEQBypass, {UBYTE(freshBypass[0] ^ 1)});
    ASSERT_NE(RackParameter(kPEQ, kPEQBypass), freshBypass) << "the change reached the rack's EQ";

    auto* key = qobject_cast<cLibraryFormIntermediate*>(Holder().GetLibraryFormIntermediate());
    ASSERT_NE(key, nullptr);
    // A press of the key, as the surface's reaches the intermediate.
    PostToObject(System().Rack().System(), *key, cLibraryFormIntermediate::kSwitchState, {1});
    SettleShell();
    RecallDefault(peqForm->GetLibrary(), "window-peq-library-default-peq");
    EXPECT_EQ(RackParameter(kPEQ, kPEQBypass), freshBypass);
    EXPECT_EQ(RackParameter(kPEQ, kPEQBands), freshBands);
    EXPECT_EQ(peqForm->GetInOutSwitch()->GetIsOn(), freshSwitch) << "the screen follows the recall";
    SavePicture(&Window(), "window-peq-tab-after-default-peq");
}
