#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnitButton.h"
#include "QRVCommon/TouchScreen/Patching/AudioPatchTask.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QVector>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

class cSelections : public cFXUnitParent
{
public:
    void FXUnitSelected(UBYTE fxUnit, bool selected) override { mSelected.push_back({fxUnit, selected}); }
    std::vector<std::pair<UBYTE, bool>> mSelected;
};

// Counts the paints a widget receives.
class cPaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++mPaints;
        return false;
    }
    int mPaints = 0;
};

// The rack's FX units on the suite's offline rack and surface, each button on a form of the case's
// own. Every case starts on new image caches, so the logos load for the first time in it, and gets
// back the units' programs, names and patching as it found them.
class cFXUnitButtonTest : public cOfflineFormSuiteTest
{
protected:
    cFXUnitButtonTest()
    {
        cFXImages::InstallInUIManagerHolder();
        Holder().RecreateImageCaches();
        for (int n = 0; n < cFXUnit::kNumberOfFXUnits; ++n) {
            mNamesBefore.push_back(Unit(n)->GetProgramName());
            mTypesBefore.push_back(Unit(n)->GetSFXUnitType().mType);
        }
    }
    ~cFXUnitButtonTest() override
    {
        for (const auto& [unit, program] : mProgramsBefore) {
            SendProgram(unit, program);
            EXPECT_EQ(Unit(unit)->GetSFXUnitType().mType, mTypesBefore[size_t(unit)]) << "unit " << unit + 1 << " is back";
        }
        Settle();
        for (int n = 0; n < cFXUnit::kNumberOfFXUnits; ++n)
            if (Unit(n)->GetProgramName() != mNamesBefore[size_t(n)])
                Unit(n)->UpdateProgramName(mNamesBefore[size_t(n)].toLatin1().constData());
        QCoreApplication::processEvents();
    }

    static cFXUnit* Unit(int n) { return Holder().GetFXRack()->GetFXUnit(UBYTE(n)); }
    static cAudioSendReceivePointManager* Points() { return Holder().GetAudioSendReceivePointManager(); }

    std::unique_ptr<cFXUnitButton> Button(int unit)
    {
        auto button = std::make_unique<cFXUnitButton>(&mSelections, Unit(unit), cControlData(mRecord), mForm);
        button->show();
        Settle();
        return button;
    }

    // A program type loaded on the rack's FX manager of the unit, as the rack reports it; the
    // unit's program before the case's first load is given back when the case ends.
    void LoadProgram(int unit, UWORD program)
    {
        if (mProgramsBefore.count(unit) == 0) {
            const std::vector<UBYTE> before = RackParameter(ManagerName(unit).constData(), kProgramType);
            ASSERT_EQ(before.size(), 2u) << "the FX manager reports its program";
            mProgramsBefore[unit] = UWORD(before[0] << 8 | before[1]);
        }
        SendProgram(unit, program);
    }
    void SendProgram(int unit, UWORD program)
    {
        const cNetObject* manager = RackObject(ManagerName(unit).constData());
        if (manager == nullptr)
            return;
        const UBYTE payload[] = {UBYTE(program >> 8), UBYTE(program & 0xFF)};
        cKVNetMessage message;
        message.SetLength(sizeof(payload));
        message.SetDataBufferBytes(payload, sizeof(payload), 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = manager->GetHandle();
        message.mSource = mProbe.GetHandle();
        message.mMethod = kProgramType;
        SyscallSendMessage(message);
        Settle();
        QCoreApplication::processEvents();
    }
    static QByteArray ManagerName(int unit) { return QString::asprintf("FX Manager %02d", unit + 1).toLatin1(); }
    static constexpr UWORD kProgramType = 0x1000;

    static void Feed(cFXUnit* unit, eAudioSourceType type, UWORD number)
    {
        sAudioSource source;
        source.mSourceType = type;
        source.mSourceNumber = number;
        sASRPMTask task;
        task.mTaskKind = sASRPMTask::SET_TARGET_TO_HAVE_SOURCE;
        task.mReceivePoint = unit->GetAudioReceivePoint(0);
        task.mSendPoint = Points()->GetSendPoint(source);
        Points()->PerformTasks({task});
    }

    static int MeterLinks(ULONG type, UBYTE number)
    {
        const cNetObject* repeater = gRegistryRouter->FindObjectByName("Metering Repeater");
        return repeater != nullptr ? repeater->GetNumberOfInformListItems(cMeteringUtility::GetParamPoint(type, number))
                                   : -1;
    }

    static QImage Shown(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }
    static QImage Shown(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

    cSelections mSelections;
    cRecordingNetObject mProbe{"FX Button Test Probe", 8};
    std::vector<QString> mNamesBefore;
    std::vector<decltype(sFXUnitType::mType)> mTypesBefore;
    std::map<int, UWORD> mProgramsBefore;
};

TEST_F(cFXUnitButtonTest, ShowsItsUnitsNumberNamesAndLinkedMeters)
{
    const int leftBefore = MeterLinks(33, 4);
    const int rightBefore = MeterLinks(34, 4);
    auto button = Button(4);
    EXPECT_EQ(button->objectName(), QLatin1String("FX Unit 05 Button"));
    cTextDisplay* number = button->findChild<cTextDisplay*>(QStringLiteral("NumberText"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetText(), QLatin1String("5"));
    EXPECT_EQ(button->GetProgramNameText()->GetText(), Unit(4)->GetProgramName());
    EXPECT_EQ(button->GetReceivePointNameText()->GetText(), Unit(4)->GetFirstReceivePointName());

    const cMeterWidgetDriverWrapper* left = button->GetLeftMeter()->findChild<cMeterWidgetDriverWrapper*>();
    const cMeterWidgetDriverWrapper* right = button->GetRightMeter()->findChild<cMeterWidgetDriverWrapper*>();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // Named with the screen's prefix, so the same button on another screen has other names.
    EXPECT_EQ(left->GetObjectName(), QLatin1String("Un FX Unit 05 Button Meter Left"));
    EXPECT_EQ(right->GetObjectName(), QLatin1String("Un FX Unit 05 Button Meter Right"));
    EXPECT_EQ(MeterLinks(33, 4), leftBefore + 1);
    EXPECT_EQ(MeterLinks(34, 4), rightBefore + 1);

    Unit(4)->UpdateProgramName("Plate Hall");
    QCoreApplication::processEvents();
    EXPECT_EQ(button->GetProgramNameText()->GetText(), QLatin1String("Plate Hall"));

    button.reset();
    Settle();
    EXPECT_EQ(MeterLinks(33, 4), leftBefore) << "the meters' links go with the button";
}

TEST_F(cFXUnitButtonTest, NumbersAndNamesKeepInsideTheirPlaces)
{
    // The ink of a text lies inside its display, and the two name rows do not meet.
    const auto fits = [](const cTextDisplay* display) {
        const QFontMetrics metrics(display->FontStyle().mFont->mFont);
        const QString shown = display->ShownText();
        const QRect ink = metrics.tightBoundingRect(shown);
        return metrics.horizontalAdvance(shown) <= display->contentsRect().width() &&
               ink.height() <= display->height();
    };
    const QString longName = QStringLiteral("Long Stereo Tap Delay Hall");
    for (int unit : {0, 9, 15}) {
        SCOPED_TRACE(unit + 1);
        auto button = Button(unit);
        const cTextDisplay* number = button->findChild<cTextDisplay*>(QStringLiteral("NumberText"));
        ASSERT_NE(number, nullptr);
        const cTextDisplay* source = button->GetReceivePointNameText();
        const cTextDisplay* program = button->GetProgramNameText();
        // The names' rows lie beside the number's plate, which runs down the whole left edge.
        EXPECT_EQ(number->geometry(), QRect(1, 0, 24, 45));
        EXPECT_EQ(source->geometry(), QRect(25, 49, 65, 12));
        EXPECT_EQ(program->geometry(), QRect(25, 62, 65, 12));
        EXPECT_EQ(*number->FontStyle().mColour, QColor(0, 0, 0));
        EXPECT_EQ(*source->FontStyle().mColour, QColor(255, 255, 255));
        EXPECT_EQ(source->FontStyle().mFont->mFont.weight(), 63);
        // The longest name the rack gives (a unit without a bus of its own), an eight-character
        // name of wide letters, and no program; all whole, the short one at the rows' own size
        // and the long ones no smaller than they must be.
        Unit(unit)->UpdateProgramName("Empty Rack");
        QCoreApplication::processEvents();
        const sFont* rowFont = program->FontStyle().mFont;
        ASSERT_NE(rowFont, nullptr);
        for (const char* sourceName : {"Bus Unavailable", "WWWWWWWW"}) {
            SCOPED_TRACE(sourceName);
            button->SetFXReceivePointName(QString::fromLatin1(sourceName));
            QCoreApplication::processEvents();
            EXPECT_TRUE(fits(number)) << number->GetText().toStdString();
            EXPECT_EQ(source->ShownText(), QLatin1String(sourceName));
            EXPECT_EQ(program->ShownText(), QLatin1String("Empty Rack"));
            EXPECT_TRUE(fits(source)) << source->ShownText().toStdString();
            EXPECT_TRUE(fits(program)) << program->ShownText().toStdString();
            const double shown = source->FontStyle().mFont->mFont.pointSizeF();
            EXPECT_LE(shown, rowFont->mFont.pointSizeF());
            QFont larger = source->FontStyle().mFont->mFont;
            larger.setPointSizeF(shown + 1);
            EXPECT_TRUE(shown == rowFont->mFont.pointSizeF() ||
                        QFontMetrics(larger).horizontalAdvance(source->GetText()) > source->contentsRect().width())
                << "a size larger than " << shown << " fits";
        }
        // A name too long for the row is cut with an ellipsis and kept whole.
        Unit(unit)->UpdateProgramName(longName.toLatin1().constData());
        QCoreApplication::processEvents();
        EXPECT_EQ(program->GetText(), longName);
        EXPECT_TRUE(program->ShownText().endsWith(QChar(0x2026))) << program->ShownText().toStdString();
        EXPECT_TRUE(fits(program)) << program->ShownText().toStdString();
        EXPECT_FALSE(source->geometry().intersects(program->geometry()));
        EXPECT_LE(program->geometry().bottom(), button->height() - 1);
    }
}

TEST_F(cFXUnitButtonTest, IsFixedAtTheScaledDesignSize)
{
    const double before = cScreenScaling::GetScalingFactor();
    const struct
    {
        double mFactor;
        QSize mSize;
    } cases[] = {{1.0, QSize(92, 78)}, {1.5, QSize(138, 117)}, {1.25, QSize(115, 97)}};
    for (const auto& c : cases) {
        cScreenScaling::SetScalingFactor(c.mFactor);
        auto button = Button(0);
        EXPECT_EQ(button->minimumSize(), c.mSize) << c.mFactor;
        EXPECT_EQ(button->maximumSize(), c.mSize) << c.mFactor;
    }
    cScreenScaling::SetScalingFactor(before);
}

TEST_F(cFXUnitButtonTest, RepaintsOnlyWhenItsLookChanges)
{
    auto button = Button(0);
    cPaintCounter paints;
    button->installEventFilter(&paints);
    QCoreApplication::processEvents();
    paints.mPaints = 0;

    button->SetOn(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.mPaints, 0);
    button->SetOn(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.mPaints, 1);
    button->SetOn(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.mPaints, 1);

    // Two reverb programs share one unit type: the second keeps the logo and paints nothing.
    LoadProgram(0, 2);
    ASSERT_EQ(button->GetShownFXUnitType(), FX_UNIT_TYPE_RVX);
    const qint64 reverbLogo = button->GetLogoOnPixmap().cacheKey();
    paints.mPaints = 0;
    LoadProgram(0, 3);
    EXPECT_EQ(button->GetLogoOnPixmap().cacheKey(), reverbLogo);
    EXPECT_EQ(paints.mPaints, 0);
}

TEST_F(cFXUnitButtonTest, TakesTheLabelsOfItsUnitsNewType)
{
    auto button = Button(0);
    cFXImages* images = Holder().GetFXImages();
    EXPECT_EQ(Shown(button->GetLogoOffPixmap()), Shown(images->GetFXUnitButtonLogoOff(FX_UNIT_TYPE_EMPTY_RACK)));
    LoadProgram(0, 36);
    EXPECT_EQ(Unit(0)->GetSFXUnitType().mType, FX_UNIT_TYPE_ECHO);
    EXPECT_EQ(button->GetShownFXUnitType(), FX_UNIT_TYPE_ECHO);
    EXPECT_EQ(Shown(button->GetLogoOnPixmap()), Shown(images->GetEchoButtonON()));
    EXPECT_EQ(Shown(button->GetLogoOffPixmap()), Shown(images->GetEchoButtonOFF()));
}

TEST_F(cFXUnitButtonTest, ReportsOnlyLeftPresses)
{
    auto button = Button(6);
    for (Qt::MouseButton pressed : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), pressed, pressed, Qt::NoModifier);
        QCoreApplication::sendEvent(button.get(), &press);
    }
    ASSERT_EQ(mSelections.mSelected.size(), 1u);
    EXPECT_EQ(mSelections.mSelected[0], std::make_pair(UBYTE(6), true));
}

TEST_F(cFXUnitButtonTest, LogosLoadOnAnotherThreadWhileTheRackIsBuilt)
{
    // The QML logo provider asks on Qt's image-loading thread while the GUI thread builds the
    // buttons, whose labels and number plates come from the same cache's first loads.
    cFXImages* images = Holder().GetFXImages();
    std::atomic<bool> building{true};
    std::atomic<int> nullLogos{0};
    std::thread loader([&] {
        do {
            for (ULONG type = 0; type < FX_NUMBER_OF_UNIT_TYPES; ++type)
                nullLogos += images->GetFXUnitLogo(eFXUnitType(type)).isNull() ? 1 : 0;
        } while (building.load());
    });
    std::vector<std::unique_ptr<cFXUnitButton>> buttons;
    for (int n = 0; n < cFXUnit::kNumberOfFXUnits; ++n) {
        buttons.push_back(std::make_unique<cFXUnitButton>(&mSelections, Unit(n), cControlData(mRecord), mForm));
        images->GetFXUnitLogo(eFXUnitType(n));
    }
    building = false;
    loader.join();
    EXPECT_GT(nullLogos.load(), 0) << "the logos the resources lack came back null";
    for (const auto& button : buttons)
        EXPECT_FALSE(button->GetLogoOffPixmap().isNull());
}

TEST_F(cFXUnitButtonTest, ShowsTheMetersThePatchingMakesSenseOf)
{
    cFXUnit* const patched = Unit(2);
    for (UBYTE input : {0, 1})
        KeepPatch(patched->GetAudioReceivePoint(input));
    for (int channel : {4, 6})
        KeepPatch(Channel(CST_INPUT, channel)->GetInsertReturnPoint(cChannel::INSERT_A));
    // The patching model keeps a unit's first output on its own FX return channel, a stereo
    // target, so whatever feeds the unit both meters show.
    for (eAudioSourceType source : {SOURCE_MONO_AUX, SOURCE_LOCAL_INPUT, SOURCE_INSERT_A_SEND}) {
        SCOPED_TRACE(int(source));
        cFXUnit* unit = Unit(2);
        Feed(unit, source, 0);
        Settle();
        auto button = Button(2);
        ASSERT_EQ(unit->GetAudioSourceForFirstAudioReceivePoint().mSourceType, source);
        ASSERT_EQ(unit->GetAudioTargetForFirstAudioSendPoint().mTargetType, FX_RETURN_CHANNEL_TARGET);
        EXPECT_TRUE(button->GetLeftMeter()->isVisibleTo(button.get()));
        EXPECT_TRUE(button->GetRightMeter()->isVisibleTo(button.get()));
    }

    // An insert in a mono input returns to that input: one meter.
    cFXUnit* unit = Unit(2);
    Points()->PerformTasks(unit->CreateStandardChannelInsertTasks(Channel(CST_INPUT, 4), cChannel::INSERT_A));
    Settle();
    {
        auto button = Button(2);
        ASSERT_EQ(unit->GetAudioTargetForFirstAudioSendPoint().mTargetType, INSERT_A_RETURN_TARGET);
        EXPECT_TRUE(button->GetLeftMeter()->isVisibleTo(button.get()));
        EXPECT_FALSE(button->GetRightMeter()->isVisibleTo(button.get()));

        // The same unit as a dual-mono insert in two mono inputs: the button follows at once.
        Points()->PerformTasks(unit->CreateDualMonoChannelInsertTasks(Channel(CST_INPUT, 4), Channel(CST_INPUT, 6),
                                                                      cChannel::INSERT_A));
        Settle();
        QCoreApplication::processEvents();
        ASSERT_TRUE(unit->IsFXDualMonoInsert());
        EXPECT_TRUE(button->GetLeftMeter()->isVisibleTo(button.get()));
        EXPECT_TRUE(button->GetRightMeter()->isVisibleTo(button.get()));
    }

    // Expanded I/O shows no meters whatever the patching; leaving it shows them again.
    auto button = Button(2);
    LoadProgram(2, 0x11);
    ASSERT_TRUE(Unit(2)->IsExpandedIO());
    EXPECT_FALSE(button->GetLeftMeter()->isVisibleTo(button.get()));
    EXPECT_FALSE(button->GetRightMeter()->isVisibleTo(button.get()));
    LoadProgram(2, 36);
    EXPECT_TRUE(button->GetLeftMeter()->isVisibleTo(button.get()));
}

TEST_F(cFXUnitButtonTest, ASystemFXIsMeteredIntoAMixsInputButNotIntoItsInsertReturn)
{
    cFXUnit* const unit = Unit(3);
    cAudioReceivePoint* const mixInput = Points()->GetReceivePoint(MONO_GROUP_EXTERNAL_INPUT_TARGET, 0);
    cAudioReceivePoint* const mixInsertReturn = Points()->GetReceivePoint(MONO_GROUP_INSERT_RETURN_TARGET, 0);
    for (UBYTE input : {0, 1})
        KeepPatch(unit->GetAudioReceivePoint(input));
    for (cAudioReceivePoint* target : {mixInput, mixInsertReturn, Points()->GetReceivePoint(FX_RETURN_CHANNEL_TARGET, 6),
                                       Points()->GetReceivePoint(FX_RETURN_CHANNEL_TARGET, 7)})
        KeepPatch(target);
    Feed(unit, SOURCE_MONO_AUX, 0);

    const struct
    {
        cAudioReceivePoint* mTarget;
        bool mMetered;
    } kCases[] = {{mixInput, true}, {mixInsertReturn, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(int(c.mTarget->GetTargetType()));
        QList<sASRPMTask> tasks = unit->CreateUnassignSendPointTasks();
        tasks.append({sASRPMTask::SET_TARGET_TO_HAVE_SOURCE, c.mTarget, unit->GetAudioSendPoint(0)});
        Points()->PerformTasks(tasks);
        Settle();
        ASSERT_EQ(unit->GetReceivePointForFirstAudioSendPoint(), c.mTarget) << "the unit's own return is cut";
        auto button = Button(3);
        EXPECT_EQ(button->GetLeftMeter()->isVisibleTo(button.get()), c.mMetered);
        EXPECT_FALSE(button->GetRightMeter()->isVisibleTo(button.get()));
    }
}

} // namespace
