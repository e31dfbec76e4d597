#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnitType.h"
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
#include "QtGUIComponents/Widgets/UserControl.h"
#include "StageBox/Core/FX/FXManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/FXForm.h"
#include "tests/QRVEditor/Program/FXScreenSteps.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// The FX screen's panels as a person meets them: the FX key, the first unit's front or back
// panel, a program loaded on the rack as a recall loads it.
class FXPanelsPassTest : public LauncherPassTest
{
public:
    static void SetUpTestSuite() { ShareOneStart(); }

protected:
    static cUserInterfaceDialog& Window() { return FXPassWindow(); }

    static void Picture(QWidget* widget, const QString& file)
    {
        QDir().mkpath(QStringLiteral(PICTURES_DIR));
        widget->grab().save(QStringLiteral(PICTURES_DIR "/") + file);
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
        SendToFXManager(UWORD(0x1002 + slot), QByteArray(bytes, 2));
        (void)QTest::qWaitFor([&] { return StoredOnRack(slot) == value; }, 2000);
        QTest::qWait(60);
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
            cFXControlUnitBase* front = RecallOnFirstFXUnit(form, IFX_PROG_EMPTY_RACK);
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
                ASSERT_NE(RecallOnFirstFXUnit(form, eIFXDSPProgType(program)), nullptr) << program;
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
            RecallOnFirstFXUnit(form, IFX_PROG_EMPTY_RACK);
        },
    });
    EXPECT_EQ(result, 0);
}

// Every effect's front panel: each value read-out that lies on the picture (on a knob or beside
// its control) shows its value whole, standing out from everything under it, follows its
// parameter from the rack, and follows its control back to the rack.
TEST_F(FXPanelsPassTest, EveryReadOutOnAFrontShowsItsValueLegiblyAndFollowsItsControlBothWays)
{
    const int result = Run({
        [&] {
            cFXForm* form = ShowFXScreen();
            ASSERT_NE(form, nullptr);
            int readOutsSeen = 0;
            for (int program = 0; program < int(IFX_NUMBER_OF_PROG_TYPES); ++program) {
                cFXControlUnitBase* panel = RecallOnFirstFXUnit(form, eIFXDSPProgType(program));
                ASSERT_NE(panel, nullptr) << program;
                // The read-outs: the text pair of each knob that carries its value, and each
                // twin text.
                struct sReadOut
                {
                    QWidget* mWidget;
                    std::vector<cTextDisplay*> mTexts;
                };
                std::vector<sReadOut> readOuts;
                for (QWidget* widget : panel->findChildren<QWidget*>()) {
                    if (!widget->isVisible() ||
                        (qobject_cast<cRotaryValueWidget*>(widget) == nullptr &&
                         qobject_cast<cTwinTextWidget*>(widget) == nullptr))
                        continue;
                    sReadOut readOut{widget, {}};
                    for (cTextDisplay* text : widget->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
                        readOut.mTexts.push_back(text);
                    // A knob whose value the panel shows in a read-out of its own carries none.
                    if (!readOut.mTexts.empty() && !readOut.mTexts.front()->GetText().isEmpty())
                        readOuts.push_back(readOut);
                }
                if (readOuts.empty())
                    continue;
                const QString name = QString::fromLatin1(cFXProgramDefine::GetProgramName(ULONG(program)));
                const auto legible = [&](const sReadOut& readOut, const char* when) {
                    const QRect inside = readOut.mWidget->rect();
                    for (cTextDisplay* text : readOut.mTexts) {
                        if (text->GetText().isEmpty())
                            continue;
                        const std::string what = name.toStdString() + ", " + when + ", \"" +
                                                 text->GetText().toStdString() + "\"";
                        EXPECT_EQ(text->ShownText(), text->GetText()) << what << ": whole";
                        EXPECT_TRUE(inside.contains(text->geometry())) << what << ": inside its read-out";
                    }
                    // The ground the texts stand on, without them.
                    for (cTextDisplay* text : readOut.mTexts)
                        text->hide();
                    const QImage ground = panel->grab().toImage();
                    for (cTextDisplay* text : readOut.mTexts)
                        text->show();
                    for (cTextDisplay* text : readOut.mTexts) {
                        if (text->GetText().isEmpty())
                            continue;
                        const std::string what = name.toStdString() + ", " + when + ", \"" +
                                                 text->GetText().toStdString() + "\"";
                        const QRect place(text->mapTo(panel, QPoint(0, 0)), text->size());
                        const QColor ink = text->FontStyle().mColour != nullptr ? *text->FontStyle().mColour : QColor();
                        EXPECT_GE(WorstContrast(ground, place, ink), 3.0) << what << ": stands out from all under it";
                    }
                };
                // Which parameter each read-out follows: the one whose lowest and highest values,
                // set on the rack, give it two texts.
                std::map<QWidget*, cUserControlDriverWrapper*> follows;
                for (cUserControlDriverWrapper* driver : panel->findChildren<cUserControlDriverWrapper*>()) {
                    const int found = SlotOf(driver);
                    if (found < 0)
                        continue;
                    const UWORD slot = UWORD(found);
                    const sIFXDSPParameterType& type = cFXProgramDefine::GetParameterType(ULONG(program), slot);
                    SetOnRack(slot, type.mMin);
                    std::vector<QString> low;
                    for (const sReadOut& readOut : readOuts)
                        low.push_back(readOut.mTexts.front()->GetText());
                    SetOnRack(slot, type.mMax);
                    for (size_t n = 0; n < readOuts.size(); ++n)
                        if (readOuts[n].mTexts.front()->GetText() != low[n] && follows.count(readOuts[n].mWidget) == 0)
                            follows[readOuts[n].mWidget] = driver;
                    SetOnRack(slot, type.mMin);
                }
                for (const sReadOut& readOut : readOuts) {
                    ++readOutsSeen;
                    const std::string what = name.toStdString() + ", " +
                                             readOut.mTexts.front()->GetText().toStdString();
                    ASSERT_EQ(follows.count(readOut.mWidget), 1u) << what << ": follows no parameter";
                    cUserControlDriverWrapper* driver = follows[readOut.mWidget];
                    const UWORD slot = UWORD(SlotOf(driver));
                    const sIFXDSPParameterType& type = cFXProgramDefine::GetParameterType(ULONG(program), slot);
                    const cKVCCFormat* format = sFXCCFormat::GetKVCCFormat(type.mFormat);
                    cUserControl* control = driver->GetValueInterpreter()->GetControl();
                    ASSERT_NE(control, nullptr) << what;
                    // From the rack: each end of the range, in the read-out as the format writes it.
                    for (const UWORD value : {type.mMin, type.mMax}) {
                        SetOnRack(slot, value);
                        if (driver->GetControllerType() != cUserControl::NON_LINEAR)
                            EXPECT_EQ(readOut.mTexts.front()->GetText(), format->interpretValue(value)) << what;
                        legible(readOut, value == type.mMin ? "lowest" : "highest");
                    }
                    // From the control: turned through its range, the read-out goes with it and
                    // stays clear of the knob's pointer; at its lowest, so does the rack's value.
                    const QString atHighest = readOut.mTexts.front()->GetText();
                    for (const float position : {0.75f, 0.5f, 0.25f}) {
                        control->SetCurrentPos(position);
                        QTest::qWait(100);
                        legible(readOut, "turned part way");
                    }
                    control->SetCurrentPos(0.0f);
                    (void)QTest::qWaitFor([&] { return StoredOnRack(slot) != type.mMax; }, 2000);
                    QTest::qWait(100);
                    EXPECT_LT(StoredOnRack(slot), type.mMax) << what << ": the rack follows the control";
                    EXPECT_NE(readOut.mTexts.front()->GetText(), atHighest) << what << ": the read-out follows the control";
                    if (driver->GetControllerType() != cUserControl::NON_LINEAR)
                        EXPECT_EQ(readOut.mTexts.front()->GetText(), format->interpretValue(StoredOnRack(slot))) << what;
                    legible(readOut, "turned down");
                }
                const QString file = QStringLiteral("fx-read-outs-%1.png").arg(name.toLower().remove(QLatin1Char(' ')));
                Picture(&Window(), file);
            }
            EXPECT_GT(readOutsSeen, 0);
            RecallOnFirstFXUnit(form, IFX_PROG_EMPTY_RACK);
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
