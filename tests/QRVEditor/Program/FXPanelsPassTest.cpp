#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/RotaryValueWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "StageBox/Core/FX/FXManagerNetObject.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/FXForm.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

// The FX screen's panels as a person meets them: the FX key, the first unit's front or back
// panel, a program loaded on the rack as a recall loads it.
class FXPanelsPassTest : public LauncherPassTest
{
public:
    static void SetUpTestSuite() { ShareOneStart(); }

protected:
    static cUserInterfaceDialog& Window() { return *cApplication::Get()->GetUserInterfaceDialog(); }

    static void Picture(QWidget* widget, const QString& file)
    {
        QDir().mkpath(QStringLiteral(PICTURES_DIR));
        widget->grab().save(QStringLiteral(PICTURES_DIR "/") + file);
    }

    static cFXForm* ShowFXScreen()
    {
        if (Window().GetTFTState() != TFT_STATE_FX) {
            Window().SetTFTState(TFT_STATE_FX);
            QTest::qWait(300);
        }
        cFXForm* shown = nullptr;
        QTest::qWaitFor(
            [&] {
                for (cFXForm* form : Window().findChildren<cFXForm*>())
                    if (form->isVisible())
                        shown = form;
                return shown != nullptr;
            },
            5000);
        return shown;
    }

    static void SendToRack(UWORD method, const QByteArray& payload)
    {
        cMessagesPollLocker lock;
        const cNetObject* manager = gRegistryRouter->FindObjectByName("FX Manager 01");
        if (manager == nullptr)
            return;
        cKVNetMessage message;
        message.SetLength(UWORD(payload.size()));
        message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(payload.constData()), payload.size(), 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = manager->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = method;
        SyscallSendMessage(message);
    }
    static UWORD StoredOnRack(UWORD slot)
    {
        cMessagesPollLocker lock;
        const auto* manager =
            dynamic_cast<const cFXManagerNetObject*>(gRegistryRouter->FindObjectByName("FX Manager 01"));
        return manager != nullptr ? manager->GetStoredValue(UBYTE(slot)) : 0;
    }
    // A parameter of the first unit set on the rack, as the surface or another editor sets it.
    static void SetOnRack(UWORD slot, UWORD value)
    {
        const char bytes[2] = {char(value >> 8), char(value & 0xFF)};
        SendToRack(UWORD(0x1002 + slot), QByteArray(bytes, 2));
        QTest::qWaitFor([&] { return StoredOnRack(slot) == value; }, 2000);
        QTest::qWait(60);
    }

    static bool BuilderBusy()
    {
        cSystemBuilder* builder = gSystemBuilder.Load();
        return builder != nullptr && builder->IsBusy();
    }
    // The program recalled on the first unit, every value at its lowest, and the front panel the
    // form builds for it once its links are made.
    static cFXControlUnitBase* Load(cFXForm* form, eIFXDSPProgType program)
    {
        QByteArray record(cFXManagerNetObject::kStatusRecordLength, '\0');
        record[0] = 1;
        record[2] = char(program);
        SendToRack(cFXManagerNetObject::kStatusRecordMethod, record);
        const eFXUnitType type = cFXGUIIdentity::GetSFXUnitType(program).mType;
        cFXControlUnitBase* panel = nullptr;
        QTest::qWaitFor(
            [&] {
                panel = qobject_cast<cFXControlUnitBase*>(form->GetFrontPanel(0));
                return panel != nullptr && panel->GetFXUnitType() == type && !form->IsWaitingForBuilder() &&
                       !BuilderBusy();
            },
            5000);
        QTest::qWait(200);
        return panel != nullptr && panel->GetFXUnitType() == type ? panel : nullptr;
    }

    // The parameter slot a driver is bound to, from the name it gives its control, or -1.
    static int SlotOf(cUserControlDriverWrapper* driver)
    {
        cUserControl* control = driver->GetValueInterpreter() != nullptr ? driver->GetValueInterpreter()->GetControl() : nullptr;
        if (control == nullptr)
            return -1;
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("ParamControl (\\d+)$")).match(control->objectName());
        return match.hasMatch() ? match.captured(1).toInt() - 1 : -1;
    }

    // The widget's own painting alone, its children left out: what the panel's picture shows.
    static QImage Background(QWidget* widget)
    {
        QImage image(widget->size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    }
    // The text colour's contrast with the least contrasting pixel of the place: a knob's pointer
    // or a rule under a text leaves it near 1.
    static double WorstContrast(const QImage& image, const QRect& place, const QColor& ink)
    {
        const QRect area = place & image.rect();
        double worst = 21.0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const double ratio = cProjectUIUtility::GetContrastRatio(ink, image.pixelColor(x, y));
                worst = std::min(worst, std::max(ratio, 1.0 / ratio));
            }
        return worst;
    }
    // How far the colours of a place stray from its first pixel's, at most.
    static int Spread(const QImage& image, const QRect& place)
    {
        const QRect area = place & image.rect();
        if (area.isEmpty())
            return 0;
        const QColor first = image.pixelColor(area.topLeft());
        int spread = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                spread = std::max({spread, std::abs(c.red() - first.red()), std::abs(c.green() - first.green()),
                                   std::abs(c.blue() - first.blue())});
            }
        return spread;
    }
};

// The empty unit, as the FX screen first shows it: its front and back panels name it as the
// unit type does ("Empty Rack"), in as many letters, and say nothing else.
TEST_F(FXPanelsPassTest, AnEmptyUnitsPanelsNameItAsTheEmptyRack)
{
    const int result = Run({
        [&] {
            cFXForm* form = ShowFXScreen();
            ASSERT_NE(form, nullptr);
            cFXControlUnitBase* front = Load(form, IFX_PROG_EMPTY_RACK);
            ASSERT_NE(front, nullptr);
            Picture(&Window(), QStringLiteral("fx-empty-unit-front.png"));
            form->BackPanelButton();
            QTest::qWait(300);
            ASSERT_NE(form->GetBackPanel(0), nullptr);
            Picture(&Window(), QStringLiteral("fx-empty-unit-back.png"));
            const QString name = cFXGUIIdentity::GetSFXUnitType(FX_UNIT_TYPE_EMPTY_RACK).mName;
            const int letters = int(name.count(QRegularExpression(QStringLiteral("\\S"))));
            for (QWidget* panel : {static_cast<QWidget*>(front), form->GetBackPanel(0)}) {
                // The title band's lettering: light columns, one run of them a letter. The
                // picture is drawn to the panel's size, which can blur a letter's one-pixel gap;
                // letters stand two or more apart.
                const QImage picture = Background(panel);
                const double f = picture.height() / 272.0;
                const int top = int(10 * f);
                const int bottom = int(30 * f);
                int runs = 0;
                int gap = 2;
                for (int x = 0; x < picture.width(); ++x) {
                    bool ink = false;
                    for (int y = top; y <= bottom && !ink; ++y)
                        ink = qGray(picture.pixel(x, y)) > 180;
                    runs += ink && gap >= 2 ? 1 : 0;
                    gap = ink ? 0 : gap + 1;
                }
                EXPECT_EQ(runs, letters) << panel->objectName().toStdString() << ": the title reads "
                                         << name.toStdString();
            }
            form->FrontPanelButton();
            QTest::qWait(200);
        },
    });
    EXPECT_EQ(result, 0);
}

// Every effect's back panel, fed from its return and as an insert on a mono channel with Dual
// Mono on: no control of the panel stands on a socket or any other drawing of the picture.
TEST_F(FXPanelsPassTest, NoBackPanelControlCoversTheBackPanelsDrawing)
{
    const int result = Run({
        [&] {
            cFXForm* form = ShowFXScreen();
            ASSERT_NE(form, nullptr);
            form->BackPanelButton();
            QTest::qWait(300);
            QWidget* back = form->GetBackPanel(0);
            ASSERT_NE(back, nullptr);
            auto* patching = back->findChild<cListSelectionWidget*>(QStringLiteral("PatchingTypeList"));
            auto* insertType = back->findChild<cListSelectionWidget*>(QStringLiteral("InsertFXChannelTypeList"));
            auto* dualMono = back->findChild<cSwitchWidget*>(QStringLiteral("DualMonoButton"));
            ASSERT_TRUE(patching != nullptr && insertType != nullptr && dualMono != nullptr);
            const double f = double(back->height()) / 272.0;
            std::map<int, bool> seen;
            for (int program = 0; program < int(IFX_NUMBER_OF_PROG_TYPES); ++program) {
                const eFXUnitType type = cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(program)).mType;
                if (seen[type])
                    continue;
                seen[type] = true;
                ASSERT_NE(Load(form, eIFXDSPProgType(program)), nullptr) << program;
                for (int patchingType : {2, 1}) {
                    patching->SetCurrentIndex(patchingType);
                    if (patchingType == 1) {
                        insertType->SetCurrentIndex(0);
                        dualMono->SetState(1);
                    }
                    QTest::qWait(100);
                    if (program == IFX_PROG_ECHO && patchingType == 1)
                        Picture(&Window(), QStringLiteral("fx-echo-back-panel-dual-mono.png"));
                    EXPECT_EQ(dualMono->isVisible(), patchingType == 1) << program;
                    const QImage picture = Background(back);
                    for (QWidget* control : back->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                        if (!control->isVisible() || control->geometry() == back->rect() ||
                            control->objectName() == QStringLiteral("OutputsOverlay"))
                            continue;
                        // Inside the frames a plate draws round a text, below the title band.
                        QRect place = control->geometry().adjusted(int(4 * f), int(4 * f), -int(4 * f), -int(4 * f));
                        place.setTop(std::max(place.top(), int(38 * f)));
                        EXPECT_LE(Spread(picture, place), 24)
                            << "program " << program << ", " << (patchingType == 1 ? "insert" : "return") << ": "
                            << control->objectName().toStdString() << " covers a drawing";
                    }
                }
                dualMono->SetState(0);
                patching->SetCurrentIndex(2);
            }
            form->FrontPanelButton();
            Load(form, IFX_PROG_EMPTY_RACK);
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
