#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnitType.h"
#include "QRVEditor/Application.h"
#include "StageBox/Core/FX/FXManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/FXForm.h"
#include "tests/QRVEditor/Program/FXScreenSteps.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTest>

#include <string>
#include <vector>

namespace {

// Every program of the rack recalled on the first unit and shown on the FX screen, front and
// back, as a person meets it after a recall.
class FXProgramsPassTest : public LauncherPassTest
{
public:
    static void SetUpTestSuite() { ShareOneStart(); }

protected:
    static cUserInterfaceDialog& Window() { return FXPassWindow(); }

    // The rack has no DSP code for these three programs: it mutes the unit and says so for the
    // program and each of its parameters. The editor's side of them must still be quiet.
    static bool RackRunsNoCodeFor(int program)
    {
        return program == IFX_PROG_OVERDRIVE || program == IFX_PROG_DISTORTION || program == IFX_PROG_CHANNEL_MODEL;
    }
    static bool IsRacksNoCodeTrace(const std::string& text)
    {
        for (const char* said : {"Code = ", "not handled", "mParameterPendingChange not invalidated"})
            if (text.find(said) != std::string::npos && text.find("StageBox/Core/FX/") != std::string::npos)
                return true;
        return false;
    }

    // The unit types with no pictures of their own (Tremelo, Gated Resonator, Speaker Matrix,
    // Overdrive, Channel Model) show the empty unit's label, and the label is traced as such.
    static bool IsUnpicturedTypeTrace(const std::string& text)
    {
        for (int type : {6, 11, 13, 28, 30})
            if (text.find("Unandled EFXUnitType: " + std::to_string(type) + "\t") != std::string::npos)
                return true;
        return false;
    }

    std::string ErrorsSince(size_t firstEntry, int program) const
    {
        std::string errors;
        const std::vector<cRecordingEventLogger::sEntry> entries = mLog.Entries();
        for (size_t k = firstEntry; k < entries.size(); ++k)
            if ((entries[k].mLevel == cRecordingEventLogger::eLevel::Error ||
                 entries[k].mLevel == cRecordingEventLogger::eLevel::ExplicitError) &&
                !(RackRunsNoCodeFor(program) && IsRacksNoCodeTrace(entries[k].mText)) &&
                !IsUnpicturedTypeTrace(entries[k].mText))
                errors += "\n  " + entries[k].mText;
        return errors;
    }
};

// A recall of any program, the unit's front and back panels and its button's label built for
// it, tells of no error but the label of a type without pictures: each program the rack runs has
// the panel and controls it needs.
TEST_F(FXProgramsPassTest, EveryProgramRecallsWithoutAnError)
{
    const int result = Run({
        [&] {
            cFXForm* form = ShowFXScreen();
            ASSERT_NE(form, nullptr);
            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            for (int program = 0; program < int(IFX_NUMBER_OF_PROG_TYPES); ++program) {
                const std::string name = cFXProgramDefine::GetProgramName(ULONG(program));
                const size_t firstEntry = mLog.EntryCount();
                ASSERT_NE(RecallOnFirstFXUnit(form, eIFXDSPProgType(program)), nullptr) << program << " " << name;
                const QString file = QStringLiteral(PICTURES_DIR "/fx-program-%1").arg(program, 2, 10, QLatin1Char('0'));
                Window().grab().save(file + QStringLiteral("-front.png"));
                form->BackPanelButton();
                QTest::qWait(150);
                Window().grab().save(file + QStringLiteral("-back.png"));
                form->FrontPanelButton();
                QTest::qWait(100);
                EXPECT_EQ(ErrorsSince(firstEntry, program), "") << "program " << program << " \"" << name << "\"";
            }
            RecallOnFirstFXUnit(form, IFX_PROG_EMPTY_RACK);
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
