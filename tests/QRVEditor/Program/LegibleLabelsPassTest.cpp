#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripAssignWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/RTAWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QtGUIComponents/Widgets/PeakBandMeterWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Home/QuickSystemInfo.h"
#include "TouchScreen/Forms/Home/SystemInfoPanel.h"
#include "TouchScreen/Forms/East/EastComponentBlock.h"
#include "TouchScreen/Forms/East/EastComponentForm.h"
#include "TouchScreen/Forms/East/EastComponentPage.h"
#include "TouchScreen/Forms/Processing/FXInsertControlForm.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "tests/QRVEditor/Program/FXScreenSteps.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Labels the editor's touch screen cut, ran together or drew over each other, each looked at as a
// person reaches it: a screen key's menu, a tap on its tab.
class LegibleLabelsPassTest : public LauncherPassTest
{
public:
    static void SetUpTestSuite() { ShareOneStart(); }

protected:
    static cUserInterfaceDialog& Window() { return *cApplication::Get()->GetUserInterfaceDialog(); }

    static cStyledTab* ShownTab(const QString& label)
    {
        for (cStyledTab* tab : Window().findChildren<cStyledTab*>())
            if (tab->isVisible() && tab->GetTab() != nullptr && tab->GetTab()->GetLabel() == label)
                return tab;
        return nullptr;
    }
    // A tap on the tab, where a person puts a finger.
    static bool Tap(const QString& label)
    {
        if (!QTest::qWaitFor([&] { return ShownTab(label) != nullptr; }, 5000))
            return false;
        cStyledTab* tab = ShownTab(label);
        tab->BeginGesture(tab->rect().center());
        QTest::qWait(300);
        return true;
    }
    static void ShowMenu(eTFTSwitchStates state)
    {
        Window().SetTFTState(state);
        QTest::qWait(500);
    }
    static void Picture(const char* file)
    {
        QDir().mkpath(QStringLiteral(PICTURES_DIR));
        Window().window()->grab().save(QStringLiteral(PICTURES_DIR "/") + file);
    }

    // The rows (or columns) of a picture that hold ink: a pixel far from the ground colour, which
    // a row's first pixel shows (a tab's ground runs from dark to light down it), or for columns
    // the pixel at the middle of the left edge.
    static QVector<int> InkLines(const QImage& picture, bool rows)
    {
        QVector<int> lines;
        const int outer = rows ? picture.height() : picture.width();
        const int inner = rows ? picture.width() : picture.height();
        for (int a = 0; a < outer; ++a) {
            const int ground = qGray(rows ? picture.pixel(0, a) : picture.pixel(0, picture.height() / 2));
            for (int b = 0; b < inner; ++b) {
                if (std::abs(qGray(picture.pixel(rows ? b : a, rows ? a : b)) - ground) > 40) {
                    lines.append(a);
                    break;
                }
            }
        }
        return lines;
    }

    // Where a picture on a clear ground holds ink.
    static QRect Ink(const QImage& picture)
    {
        QRect ink;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) > 0)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }
    // Where a widget drawn on a clear ground (a label) puts its ink, in its own coordinates.
    static QRect Ink(QWidget* widget) { return Ink(widget->grab().toImage()); }
    // A label reads whole on its one line: nothing elided, as wide as its room at most, and as
    // much ink as its text's glyphs make (a display cuts what runs past its edges).
    static void ExpectWholeOnOneLine(cTextDisplay* label, const QString& what)
    {
        SCOPED_TRACE(what.toStdString() + ": \"" + label->GetText().toStdString() + "\"");
        EXPECT_EQ(label->ShownText(), label->GetText());
        const QFontMetrics metrics(label->FontStyle().mFont->mFont, label);
        EXPECT_LE(metrics.horizontalAdvance(label->GetText()), label->width());
        const QRect ink = Ink(label);
        // The same text drawn with room all round.
        QImage free(metrics.horizontalAdvance(label->GetText()) + 2 * metrics.height(), 3 * metrics.height(),
                    QImage::Format_ARGB32_Premultiplied);
        free.fill(Qt::transparent);
        {
            QPainter painter(&free);
            painter.setFont(label->FontStyle().mFont->mFont);
            painter.setPen(Qt::white);
            painter.drawText(metrics.height(), 2 * metrics.height(), label->GetText());
        }
        const QRect glyphs = Ink(free);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.width(), glyphs.width() - 1);
        EXPECT_GE(ink.height(), glyphs.height() - 1);
        EXPECT_LT(ink.height(), metrics.height() + 2) << "one line";
    }
};

// The set-up pages' fixed-width sub tabs: "Show Manager" and "Library Manager" read whole, on one
// line clear of the tab's bottom edge, as "Name & Colour" on the Korvo page.
TEST_F(LegibleLabelsPassTest, TabLabelsFitTheirTabs)
{
    const int result = Run({
        [&] {
            struct sCase
            {
                eTFTSwitchStates mMenu;
                const char* mLabel;
            };
            const sCase cases[] = {
                {TFT_STATE_UTILITY_SETUP, "Show Manager"},
                {TFT_STATE_UTILITY_SETUP, "Library Manager"},
                {TFT_STATE_KORVO_SETUP, "Name & Colour"},
            };
            for (const sCase& c : cases) {
                if (Window().GetTFTState() != c.mMenu)
                    ShowMenu(c.mMenu);
                ASSERT_TRUE(QTest::qWaitFor([&] { return ShownTab(c.mLabel) != nullptr; }, 5000)) << c.mLabel;
                cStyledTab* tab = ShownTab(c.mLabel);
                // Inside the tab's border, which runs round it a few pixels in.
                const QImage picture = tab->grab().toImage();
                const QImage inside = picture.copy(10, 4, picture.width() - 20, picture.height() - 8);
                const QVector<int> rows = InkLines(inside, true);
                ASSERT_FALSE(rows.isEmpty()) << c.mLabel;
                EXPECT_EQ(rows.last() - rows.first() + 1, rows.size()) << c.mLabel << ": one line of text";
                EXPECT_LT(rows.last(), inside.height() - 1) << c.mLabel << ": clear of the tab's bottom";
                EXPECT_GT(rows.first(), 0) << c.mLabel << ": clear of the tab's top";
            }
            ShowMenu(TFT_STATE_UTILITY_SETUP);
            Picture("legible-utility-tabs.png");
        },
    });
    EXPECT_EQ(result, 0);
}

// The talkback assign buttons: the main's type ("Main (LR)" in the program) reads whole on one
// line, above the number.
TEST_F(LegibleLabelsPassTest, TheMainsAssignButtonKeepsItsTypeAboveItsNumber)
{
    const int result = Run({
        [&] {
            ShowMenu(TFT_STATE_KORVO_SETUP);
            ASSERT_TRUE(Tap(QStringLiteral("Talkback")));
            cTextDisplay* type = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    for (cChannelStripAssignWidget* button : Window().findChildren<cChannelStripAssignWidget*>())
                        for (cTextDisplay* label : button->findChildren<cTextDisplay*>())
                            if (button->isVisible() && label->GetText().startsWith(QStringLiteral("Main")))
                                type = label;
                    return type != nullptr;
                },
                5000));
            EXPECT_EQ(type->ShownText(), type->GetText()) << "whole";
            const QWidget* button = type->parentWidget();
            for (cTextDisplay* other : button->findChildren<cTextDisplay*>()) {
                if (other == type || !other->isVisible() || other->GetText().isEmpty())
                    continue;
                EXPECT_LE(type->geometry().bottom(), other->geometry().top()) << "above " << other->GetText().toStdString();
            }
            // Drawn on one line: its lit rows are one band no deeper than a line.
            const QVector<int> rows = InkLines(type->grab().toImage(), true);
            ASSERT_FALSE(rows.isEmpty());
            EXPECT_EQ(rows.last() - rows.first() + 1, rows.size());
            EXPECT_LT(rows.size(), type->fontMetrics().height() + 2);
            Picture("legible-talkback-assign.png");
        },
    });
    EXPECT_EQ(result, 0);
}

// The analyser's band labels sit under their meters in both rows.
TEST_F(LegibleLabelsPassTest, TheAnalysersBandLabelsSitUnderTheirMeters)
{
    const int result = Run({
        [&] {
            ShowMenu(TFT_STATE_METERING);
            ASSERT_TRUE(Tap(QStringLiteral("RTA")));
            cRTAWidget* rta = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    for (cRTAWidget* widget : Window().findChildren<cRTAWidget*>())
                        if (widget->isVisible())
                            rta = widget;
                    return rta != nullptr;
                },
                5000));
            const QList<cPeakBandMeterWidget*> meters = rta->findChildren<cPeakBandMeterWidget*>();
            QList<cTextDisplay*> labels;
            for (cTextDisplay* label : rta->findChildren<cTextDisplay*>())
                if (label->width() <= label->height() * 3 && !label->GetText().isEmpty())
                    labels.append(label);
            // Made band by band, the left meter and label, then the right's.
            ASSERT_EQ(meters.size(), labels.size());
            ASSERT_GT(meters.size(), 2);
            for (int n = 0; n < meters.size(); ++n) {
                const QVector<int> columns = InkLines(labels[n]->grab().toImage(), false);
                ASSERT_FALSE(columns.isEmpty()) << labels[n]->GetText().toStdString();
                const double textCentre =
                    labels[n]->mapTo(rta, QPoint(0, 0)).x() + (columns.first() + columns.last() + 1) / 2.0;
                const double meterCentre = meters[n]->mapTo(rta, QPoint(0, 0)).x() + meters[n]->width() / 2.0;
                EXPECT_LE(std::abs(textCentre - meterCentre), 1.5)
                    << (n % 2 == 0 ? "left" : "right") << " row, " << labels[n]->GetText().toStdString();
            }
            Picture("legible-rta.png");
        },
    });
    EXPECT_EQ(result, 0);
}

// The bank's strips: an unlit "+48V" is drawn faint in its own red, as the unlit "Pad" beside it
// is in its green.
TEST_F(LegibleLabelsPassTest, AnUnlitPhantomPowerBoxIsFaintOnTheBankStrip)
{
    const int result = Run({
        [&] {
            // The Processing key first: pressed with a channel selected, it deselects it.
            ShowMenu(TFT_STATE_PROCESSING);
            cUIManagerHolder::Instance()->GetChannelSelectListener()->SelectChannel({CST_INPUT, 0});
            ASSERT_TRUE(Tap(QStringLiteral("Bank")));
            QQuickItem* box = nullptr;
            QQuickItem* pad = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    for (QQuickWidget* view : Window().findChildren<QQuickWidget*>()) {
                        if (!view->isVisible() || view->rootObject() == nullptr)
                            continue;
                        box = FindItem(view->rootObject(), QStringLiteral("phantomPowerBox1"));
                        pad = FindItem(view->rootObject(), QStringLiteral("padBox1"));
                        if (box != nullptr && pad != nullptr)
                            return true;
                    }
                    return false;
                },
                10000));
            ASSERT_FALSE(box->property("on").toBool());
            const auto textColour = [](QQuickItem* indicator) {
                const QList<QQuickItem*> children = indicator->childItems();
                return children.isEmpty() ? QColor() : children.first()->property("color").value<QColor>();
            };
            const QColor text = textColour(box);
            EXPECT_EQ(text.rgb(), qRgb(168, 30, 45)) << text.name(QColor::HexArgb).toStdString();
            EXPECT_NEAR(text.alphaF(), 0.2, 0.01);
            const QColor padText = textColour(pad);
            EXPECT_EQ(padText.rgb(), qRgb(76, 255, 0)) << padText.name(QColor::HexArgb).toStdString();
            EXPECT_NEAR(padText.alphaF(), 0.2, 0.01);
            Picture("legible-bank-phantom-power.png");
            Window().ShowHomeScreen();
            QTest::qWait(500);
        },
    });
    EXPECT_EQ(result, 0);
}

// The show and library managers' copy buttons: "<< Copy To Orvex" and "Copy To USB >>" read
// whole inside their buttons' faces, clear of the ring round them.
TEST_F(LegibleLabelsPassTest, TheCopyButtonsReadWholeInsideTheirFaces)
{
    const int result = Run({
        [&] {
            ShowMenu(TFT_STATE_UTILITY_SETUP);
            for (const char* tab : {"Show Manager", "Library Manager"}) {
                ASSERT_TRUE(Tap(QString::fromLatin1(tab))) << tab;
                for (const char* name : {"CopyToSBCButton", "CopyToUSBButton"}) {
                    cSwitchWidget* button = nullptr;
                    ASSERT_TRUE(QTest::qWaitFor(
                        [&] {
                            const QString objectName = QString::fromLatin1(name);
                            for (cSwitchWidget* shown : Window().findChildren<cSwitchWidget*>(objectName))
                                if (shown->isVisible())
                                    button = shown;
                            return button != nullptr;
                        },
                        5000))
                        << tab << " " << name;
                    cTextDisplay* label = button->Label();
                    ASSERT_NE(label, nullptr);
                    const QString what = QStringLiteral("%1, %2").arg(QLatin1String(tab), QLatin1String(name));
                    ExpectWholeOnOneLine(label, what);
                    // Clear of the ring round the face (three design pixels in) above and below,
                    // and of the button's rounded ends, whose radius is a quarter of its height.
                    const int ring = cQRVScreenScaling::Scaled(3);
                    const int end = button->height() / 4;
                    const QRect ink = Ink(label).translated(label->pos());
                    EXPECT_GE(ink.left(), end) << what.toStdString();
                    EXPECT_LE(ink.right(), button->width() - 1 - end) << what.toStdString();
                    EXPECT_GT(ink.top(), ring) << what.toStdString();
                    EXPECT_LT(ink.bottom(), button->height() - 1 - ring) << what.toStdString();
                }
                Picture(tab == QLatin1String("Show Manager") ? "legible-show-manager-copy.png"
                                                             : "legible-library-manager-copy.png");
            }
        },
    });
    EXPECT_EQ(result, 0);
}

// An FX unit inserted on a channel with a name of all its eight letters: the FX screen names the
// insert whole under its "Insert" title.
TEST_F(LegibleLabelsPassTest, TheFXScreenNamesAnInsertedChannelWhole)
{
    const int result = Run({
        [&] {
            cUIManagerHolder* holder = cUIManagerHolder::Instance();
            cChannel* input = holder->GetChannelManager()->GetChannel(CST_INPUT, 0);
            cFXUnit* unit = holder->GetFXRack()->GetFXUnit(0);
            ASSERT_TRUE(input != nullptr && unit != nullptr);
            const QString oldName = input->GetName();
            cAudioSendReceivePointManager& points = *holder->GetAudioSendReceivePointManager();
            const auto insert = [&](bool on) {
                sChannelInsertTargetAndSourcePoints inserted;
                inserted.mLeftTarget = on ? unit->GetAudioReceivePoint(0) : points.GetNullReceivePoint();
                inserted.mRightTarget = on ? unit->GetAudioReceivePoint(1) : points.GetNullReceivePoint();
                inserted.mLeftSource = on ? unit->GetAudioSendPoint(0) : points.GetDefaultSendPoint();
                inserted.mRightSource = on ? unit->GetAudioSendPoint(1) : points.GetDefaultSendPoint();
                input->SetInserts(inserted, cChannel::INSERT_A);
            };
            const std::shared_ptr<void> restore(nullptr, [&](void*) {
                insert(false);
                input->SetName(oldName);
                QTest::qWait(300);
            });
            // On the FX screen first, where a person makes the insert from the unit's back: the
            // unit's insert panel is made, and shows once the unit is inserted.
            ShowMenu(TFT_STATE_FX);
            cFXInsertControlForm* form = nullptr;
            const auto unitsPanel = [&](bool shown) {
                form = nullptr;
                for (cFXInsertControlForm* made : Window().findChildren<cFXInsertControlForm*>())
                    if (made->GetFXUnit() == unit && (made->isVisible() || !shown))
                        form = made;
                return form != nullptr;
            };
            ASSERT_TRUE(QTest::qWaitFor([&] { return unitsPanel(false); }, 10000));
            input->SetName(QStringLiteral("Choeur G"));
            insert(true);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return unitsPanel(true)
                        && form->GetReceivePointName(0)->GetText().startsWith(QStringLiteral("Choeur G"));
                },
                10000))
                << "the insert's name is not shown: "
                << (form != nullptr ? form->GetReceivePointName(0)->GetText().toStdString() : "no form") << ", unit "
                << unit->GetFirstReceivePointName().toStdString() << ", channel " << input->GetName().toStdString();
            QTest::qWait(300);
            Picture("legible-fx-insert-name.png");
            ExpectWholeOnOneLine(form->GetReceivePointName(0), QStringLiteral("the inserted channel"));
            const QWidget* panel = form->GetReceivePointName(0)->parentWidget();
            EXPECT_LE(form->GetReceivePointName(0)->geometry().right(), panel->width() - 1) << "inside its panel";
        },
    });
    EXPECT_EQ(result, 0);
}

// Home's system status: each top node's blue header holds its name and its model ("Korvo" over
// "RakoC", "Surface" over "VaroA") whole.
TEST_F(LegibleLabelsPassTest, TheSystemStatusHeadersHoldTheirNamesAndModels)
{
    const int result = Run({
        [&] {
            Window().ShowHomeScreen();
            cSystemInfoPanel* panel = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    panel = Window().findChild<cSystemInfoPanel*>();
                    return panel != nullptr && panel->isVisible()
                        && panel->GetQuickSystemInfo()->rootObject() != nullptr;
                },
                5000));
            QQuickItem* root = panel->GetQuickSystemInfo()->rootObject();
            QList<QQuickItem*> headers;
            std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
                if (item->objectName() == QLatin1String("NodeHeader") && item->isVisible())
                    headers << item;
                for (QQuickItem* child : item->childItems())
                    collect(child);
            };
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    headers.clear();
                    collect(root);
                    return headers.size() >= 2;
                },
                5000));
            QTest::qWait(300);
            Picture("legible-system-status.png");
            const auto inView = [](QQuickItem* item) {
                return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            };
            QStringList seen;
            for (QQuickItem* header : headers) {
                std::function<void(QQuickItem*)> check = [&](QQuickItem* item) {
                    const QString text = item->property("text").toString();
                    if (item->isVisible() && item->inherits("QQuickText") && !text.isEmpty()) {
                        seen << text;
                        const QRectF line = inView(item);
                        const QRectF box = inView(header);
                        EXPECT_GE(line.top(), box.top()) << text.toStdString();
                        EXPECT_LE(line.bottom(), box.bottom()) << text.toStdString();
                    }
                    for (QQuickItem* child : item->childItems())
                        check(child);
                };
                check(header);
            }
            EXPECT_TRUE(seen.contains(QStringLiteral("RakoC"))) << seen.join(QLatin1Char(',')).toStdString();
            EXPECT_TRUE(seen.contains(QStringLiteral("VaroA"))) << seen.join(QLatin1Char(',')).toStdString();
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace

// A channel named with all the eight letters the console keeps, inserted on the first FX unit:
// each place that names it (each FX front's name box, the East column's gate and compressor, the
// bank's strip) shows the name whole.
TEST_F(LegibleLabelsPassTest, AnEightLetterChannelNameReadsWholeWhereverItIsShown)
{
    const int result = Run({
        [&] {
            cUIManagerHolder* holder = cUIManagerHolder::Instance();
            cChannel* input = holder->GetChannelManager()->GetChannel(CST_INPUT, 0);
            cFXUnit* unit = holder->GetFXRack()->GetFXUnit(0);
            ASSERT_TRUE(input != nullptr && unit != nullptr);
            const QString oldName = input->GetName();
            cAudioSendReceivePointManager& points = *holder->GetAudioSendReceivePointManager();
            const auto insert = [&](bool on) {
                sChannelInsertTargetAndSourcePoints inserted;
                inserted.mLeftTarget = on ? unit->GetAudioReceivePoint(0) : points.GetNullReceivePoint();
                inserted.mRightTarget = on ? unit->GetAudioReceivePoint(1) : points.GetNullReceivePoint();
                inserted.mLeftSource = on ? unit->GetAudioSendPoint(0) : points.GetDefaultSendPoint();
                inserted.mRightSource = on ? unit->GetAudioSendPoint(1) : points.GetDefaultSendPoint();
                input->SetInserts(inserted, cChannel::INSERT_A);
            };
            cFXForm* form = ShowFXScreen();
            ASSERT_NE(form, nullptr);
            const std::shared_ptr<void> restore(nullptr, [&](void*) {
                RecallOnFirstFXUnit(form, IFX_PROG_EMPTY_RACK);
                insert(false);
                input->SetName(oldName);
                QTest::qWait(300);
            });
            const QString name = QStringLiteral("Choeur G");
            input->SetName(name);
            insert(true);
            ASSERT_TRUE(QTest::qWaitFor([&] { return unit->GetFirstReceivePointName().startsWith(name); }, 10000));
            const QString source = unit->GetFirstReceivePointName();

            // Every front with a name box names the insert whole in it.
            int boxes = 0;
            for (int program = 0; program < int(IFX_NUMBER_OF_PROG_TYPES); ++program) {
                cFXControlUnitBase* panel = RecallOnFirstFXUnit(form, eIFXDSPProgType(program));
                ASSERT_NE(panel, nullptr) << program;
                for (cTextDisplay* box : panel->findChildren<cTextDisplay*>()) {
                    if (!box->isVisible() || box->GetText() != source)
                        continue;
                    ++boxes;
                    const std::string what = cFXProgramDefine::GetProgramName(ULONG(program));
                    EXPECT_EQ(box->ShownText(), source) << what;
                    const QFontMetrics metrics(box->FontStyle().mFont->mFont, box);
                    EXPECT_LE(metrics.horizontalAdvance(source), box->contentsRect().width()) << what;
                    if (program == IFX_PROG_ECHO)
                        Picture("legible-fx-front-name-echo.png");
                }
            }
            EXPECT_GT(boxes, 10);

            // The East column beside input 1's processing screen: its gate and compressor.
            holder->GetChannelSelectListener()->SelectChannel({CST_INPUT, 0});
            ShowMenu(TFT_STATE_PROCESSING);
            auto* east = qobject_cast<cEastComponentForm*>(Window().GetShownHolder(FORM_POSITION_EAST)->GetForm());
            ASSERT_NE(east, nullptr);
            cEastComponentPage* page = east->GetPage(east->GetCurrentPage());
            ASSERT_TRUE(page != nullptr && page->GetTopBlock() != nullptr && page->GetBottomBlock() != nullptr);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return page->GetTopBlock()->GetChannelNameText()->GetText() == name; }, 5000));
            QTest::qWait(300);
            Picture("legible-east-channel-name.png");
            for (cEastComponentBlock* block : {page->GetTopBlock(), page->GetBottomBlock()}) {
                if (block->GetChannelNameText()->isVisible())
                    ExpectWholeOnOneLine(block->GetChannelNameText(), block->GetTitle());
            }
            // The bank's strips, as the Processing key and the Bank tab show them.
            ShowMenu(TFT_STATE_PROCESSING);
            holder->GetChannelSelectListener()->SelectChannel({CST_INPUT, 0});
            ASSERT_TRUE(Tap(QStringLiteral("Bank")));
            QQuickItem* plate = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    for (QQuickWidget* view : Window().findChildren<QQuickWidget*>())
                        if (view->isVisible() && view->rootObject() != nullptr && plate == nullptr)
                            plate = FindItem(view->rootObject(), QStringLiteral("NameText 1"));
                    return plate != nullptr && plate->property("text").toString() == name;
                },
                5000))
                << (plate != nullptr ? plate->property("text").toString().toStdString() : "no plate");
            QTest::qWait(200);
            Picture("legible-bank-channel-name.png");
            EXPECT_LE(plate->property("contentWidth").toReal(), plate->width()) << "inside its plate";
            Window().ShowHomeScreen();
            QTest::qWait(300);
        },
    });
    EXPECT_EQ(result, 0);
}

namespace {

// The size a Qt Quick text is drawn at, which its fit may have made smaller than its font's.
int DrawnPixelSize(QQuickItem* text)
{
    return text->property("fontInfo").value<QJSValue>().property(QStringLiteral("pixelSize")).toInt();
}

// Every visible Qt Quick text under an item that shows exactly this text.
void CollectTexts(QQuickItem* item, const QString& objectName, const QString& text, QList<QQuickItem*>& found)
{
    if (item->isVisible() && item->objectName() == objectName && item->property("text").toString() == text)
        found << item;
    for (QQuickItem* child : item->childItems())
        CollectTexts(child, objectName, text, found);
}

// A name is whole in its box, at a size no smaller than the floor of its fit; or, where even that
// is too wide, cut with an ellipsis at the floor.
void ExpectWholeOrMarked(QQuickItem* text, const char* where, bool mayBeCut)
{
    const QString name = text->property("text").toString();
    SCOPED_TRACE(std::string(where) + ": \"" + name.toStdString() + "\"");
    const int floor = text->property("minimumPixelSize").toInt();
    const int size = text->property("font").value<QFont>().pixelSize();
    EXPECT_GE(floor, int(std::ceil(0.7 * size)));
    EXPECT_GE(DrawnPixelSize(text), floor);
    EXPECT_LE(DrawnPixelSize(text), size);
    EXPECT_EQ(text->property("elide").toInt(), int(Qt::ElideRight)) << "a cut name is marked";
    if (!mayBeCut)
        EXPECT_FALSE(text->property("truncated").toBool());
    if (!text->property("truncated").toBool())
        EXPECT_LE(text->property("contentWidth").toReal(), text->width() + 0.5);
    else
        EXPECT_EQ(DrawnPixelSize(text), floor) << "cut only at the smallest size";
}

} // namespace

// Input 1's name on the on-screen surface's first strip and in the I/O screen's input rows:
// "Choeur G" whole in both, in a smaller size where it must be; a name of eight of the widest
// letters whole or cut with an ellipsis, never cut unmarked.
TEST_F(LegibleLabelsPassTest, AChannelsNameIsWholeOrMarkedOnTheSurfaceStripAndTheIORows)
{
    const int result = Run({
        [&] {
            cChannel* input = cUIManagerHolder::Instance()->GetChannelManager()->GetChannel(CST_INPUT, 0);
            ASSERT_NE(input, nullptr);
            const QString oldName = input->GetName();
            const std::shared_ptr<void> restore(nullptr, [&](void*) {
                input->SetName(oldName);
                QTest::qWait(300);
            });
            QQuickItem* surface = cApplication::Get()->GetMainQmlView()->rootObject();
            ASSERT_NE(surface, nullptr);
            QQuickItem* strip = FindItem(surface, QStringLiteral("strip1"));
            ASSERT_NE(strip, nullptr);
            Window().SetTFTState(TFT_STATE_OUTPUTS);
            QTest::qWait(300);
            Window().SetScreenState(eScreenState(8));
            for (const char* name : {"Choeur G", "WWWWWWWW"}) {
                const QString text = QString::fromLatin1(name);
                const bool wide = text.startsWith(QLatin1Char('W'));
                input->SetName(text);
                QList<QQuickItem*> shown;
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        shown.clear();
                        CollectTexts(strip, QStringLiteral("displayName"), text, shown);
                        return !shown.isEmpty();
                    },
                    10000))
                    << name << " on the strip";
                ExpectWholeOrMarked(shown.first(), "the surface's strip", wide);
                QList<QQuickItem*> rows;
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        rows.clear();
                        for (QQuickWidget* view : Window().findChildren<QQuickWidget*>())
                            if (view->isVisible() && view->rootObject() != nullptr)
                                CollectTexts(view->rootObject(), QStringLiteral("RowHeaderName"), text, rows);
                        return !rows.isEmpty();
                    },
                    10000))
                    << name << " in the I/O rows";
                for (QQuickItem* row : rows)
                    ExpectWholeOrMarked(row, "an I/O row", wide);
                QTest::qWait(200);
                if (!wide) {
                    Picture("legible-io-rows-name.png");
                    QDir().mkpath(QStringLiteral(PICTURES_DIR));
                    cApplication::Get()->GetMainQmlView()->grab().save(
                        QStringLiteral(PICTURES_DIR "/legible-surface-strip-name.png"));
                }
            }
            Window().ShowHomeScreen();
            QTest::qWait(300);
        },
    });
    EXPECT_EQ(result, 0);
}
