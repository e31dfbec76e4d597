#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnitType.h"
#include "QRVEditor/Application.h"
#include "StageBox/Core/FX/FXManagerNetObject.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/FXForm.h"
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
    static cUserInterfaceDialog& Window() { return *cApplication::Get()->GetUserInterfaceDialog(); }

    static cFXForm* ShowFXScreen()
    {
        if (Window().GetTFTState() != TFT_STATE_FX) {
            Window().SetTFTState(TFT_STATE_FX);
            QTest::qWait(300);
        }
        cFXForm* shown = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (cFXForm* form : Window().findChildren<cFXForm*>())
                    if (form->isVisible())
                        shown = form;
                return shown != nullptr;
            },
            5000);
        return shown;
    }

    static bool BuilderBusy()
    {
        cSystemBuilder* builder = gSystemBuilder.Load();
        return builder != nullptr && builder->IsBusy();
    }

    // The program recalled on the first unit as a scene recall sends it, and the front panel the
    // form builds for it once its links are made.
    static cFXControlUnitBase* Recall(cFXForm* form, eIFXDSPProgType program)
    {
        QByteArray record(cFXManagerNetObject::kStatusRecordLength, '\0');
        record[0] = 1;
        record[2] = char(program);
        {
            cMessagesPollLocker lock;
            const cNetObject* manager = gRegistryRouter->FindObjectByName("FX Manager 01");
            if (manager == nullptr)
                return nullptr;
            cKVNetMessage message;
            message.SetLength(UWORD(record.size()));
            message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(record.constData()), record.size(), 0);
            message.mConnectionId = LOCAL_CONNECTION_ID;
            message.mDestination = manager->GetHandle();
            message.mSource = INVALID_HANDLE;
            message.mMethod = cFXManagerNetObject::kStatusRecordMethod;
            SyscallSendMessage(message);
        }
        const eFXUnitType type = cFXGUIIdentity::GetSFXUnitType(program).mType;
        cFXControlUnitBase* panel = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                panel = qobject_cast<cFXControlUnitBase*>(form->GetFrontPanel(0));
                return panel != nullptr && panel->GetFXUnitType() == type && !form->IsWaitingForBuilder() &&
                       !BuilderBusy();
            },
            5000);
        QTest::qWait(200);
        return panel != nullptr && panel->GetFXUnitType() == type ? panel : nullptr;
    }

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

    std::string ErrorsSince(size_t firstEntry, int program) const
    {
        std::string errors;
        const std::vector<cRecordingEventLogger::sEntry> entries = mLog.Entries();
        for (size_t k = firstEntry; k < entries.size(); ++k)
            if ((entries[k].mLevel == cRecordingEventLogger::eLevel::Error ||
                 entries[k].mLevel == cRecordingEventLogger::eLevel::ExplicitError) &&
                !(RackRunsNoCodeFor(program) && IsRacksNoCodeTrace(entries[k].mText)))
                errors += "\n  " + entries[k].mText;
        return errors;
    }
};

// A recall of any program, the unit's front and back panels and its button's label built for
// it, tells of no error: each program the rack runs has the panel, pictures and controls it needs.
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
                ASSERT_NE(Recall(form, eIFXDSPProgType(program)), nullptr) << program << " " << name;
                const QString file = QStringLiteral(PICTURES_DIR "/fx-program-%1").arg(program, 2, 10, QLatin1Char('0'));
                Window().grab().save(file + QStringLiteral("-front.png"));
                form->BackPanelButton();
                QTest::qWait(150);
                Window().grab().save(file + QStringLiteral("-back.png"));
                form->FrontPanelButton();
                QTest::qWait(100);
                EXPECT_EQ(ErrorsSince(firstEntry, program), "") << "program " << program << " \"" << name << "\"";
            }
            Recall(form, IFX_PROG_EMPTY_RACK);
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
