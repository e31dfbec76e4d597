#include "QRVCommon/TouchScreen/UIManagers/TouchScreenMetaTypes.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/IO/IOCell.h"
#include "TouchScreen/Forms/IO/IOForm.h"
#include "TouchScreen/Forms/IO/IOMatrixTypes.h"
#include "TouchScreen/Forms/IO/IOPatchingQmlTypes.h"
#include "TouchScreen/Forms/IO/PatchingMatrixWidget.h"
#include "TouchScreen/Forms/IO/QuickMatrix.h"
#include "TouchScreen/Forms/IO/QuickTieLineMatrix.h"
#include "TouchScreen/Forms/IO/VirtualSoundCheckBackend.h"
#include "tests/TouchScreen/Forms/IO/IOScreenReset.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>
#include <QUrl>

#include <memory>
#include <utility>

#include <gtest/gtest.h>

namespace {

// The four matrix pages in the I/O screen of the window the program builds, reached through the
// outputs key on the offline rack and surface, drawn on the tests' virtual display at
// the touch screen's size. The window is the suite's: every case finds the screen on its outputs
// tab, out of the assign mode and without the tie line the tie-line page's picture adds, as a new
// window shows it.
class MatrixScreensTest : public cOfflineShellSuiteTest
{
protected:
    // As the program does at start, before the window builds the I/O form.
    static void SetUpTestSuite()
    {
        RegisterTouchScreenMetaTypes();
        RegisterIOPatchingQmlTypes();
        RegisterIOMatrixTypes();
        cOfflineShellSuiteTest::SetUpTestSuite();
    }
    MatrixScreensTest()
        : mTiedAtStart(TiedOutput()->GetMappedSocket()->TieLineAssigned())
    {
    }
    ~MatrixScreensTest() override
    {
        cIOForm* form = ShownForm<cIOForm>(FORM_POSITION_CENTRE);
        if (form == nullptr)
            form = ShownForm<cIOForm>(FORM_POSITION_FULL_SCREEN);
        if (form == nullptr)
            return;
        cPatchingMatrixWidget* widget = form->GetPatchingMatrixWidget();
        if (!mTiedAtStart && TiedOutput()->GetMappedSocket()->TieLineAssigned())
            if (auto* tieLines = qobject_cast<cQuickTieLineMatrix*>(
                    ItemNamed(widget->rootObject(), QStringLiteral("TieLineMatrix"))))
                tieLines->AssignForSquish(5, 0, 5, 2, false);
        widget->setAssignMode(false);
        PutIOFormBackOnOutputs(*form);
        SettleShell();
    }
    // Korvo local output 3, which the tie-line page's picture ties to input 1.
    static cSocketProxy* TiedOutput()
    {
        return Holder().GetSocketProxyManager()->GetOutputSockets(cSocket::LOC_KORVO_LOCAL)->At(2);
    }

    cIOForm* OpenOutputs()
    {
        SettleShell();
        PressScreenKey(TFT_STATE_OUTPUTS);
        SettleShell();
        return ShownForm<cIOForm>(Window().IsFullScreen(TFT_STATE_OUTPUTS) ? FORM_POSITION_FULL_SCREEN
                                                                            : FORM_POSITION_CENTRE);
    }
    static QQuickItem* ItemNamed(QQuickItem* item, const QString& name)
    {
        if (item == nullptr || item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = ItemNamed(child, name))
                return found;
        return nullptr;
    }

    const bool mTiedAtStart;

    // Shows the tab and waits for its page, which the screen loads when it is first shown.
    QQuickItem* ShowTab(cIOForm* form, int tab, const char* page)
    {
        QQuickItem* screen = form->GetPatchingMatrixWidget()->rootObject();
        if (screen == nullptr)
            return nullptr;
        screen->setProperty("currentTab", tab);
        QQuickItem* shown = nullptr;
        for (int i = 0; i < 100 && shown == nullptr; ++i) {
            SettleShell();
            QTest::qWait(10);
            shown = ItemNamed(screen, QLatin1String(page));
        }
        // The regions glide into place.
        QTest::qWait(400);
        SettleShell();
        return shown;
    }
    static QImage Picture(cIOForm* form) { return form->GetPatchingMatrixWidget()->grabFramebuffer(); }
    static QRectF SceneRect(const QQuickItem* item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    // The shown images under an item that the graphics factory draws on its loading thread:
    // button faces, tabs, the title, the header ticks.
    static void ShownFaces(QQuickItem* item, QList<QQuickItem*>& faces)
    {
        if (!item->isVisible())
            return;
        const QUrl source = item->property("source").toUrl();
        if (source.scheme() == QLatin1String("image") && source.host() == QLatin1String("graphicsfactory"))
            faces.append(item);
        for (QQuickItem* child : item->childItems())
            ShownFaces(child, faces);
    }
    // Waits for every shown face and names those that did not load.
    QStringList FacesNotReady(QQuickItem* item)
    {
        QList<QQuickItem*> faces;
        ShownFaces(item, faces);
        const auto loading = [&faces] {
            for (QQuickItem* face : faces)
                if (face->property("status").toInt() == 2) // Image.Loading
                    return true;
            return false;
        };
        for (int i = 0; i < 100 && loading(); ++i) {
            SettleShell();
            QTest::qWait(10);
        }
        QStringList broken;
        for (QQuickItem* face : faces)
            if (face->property("status").toInt() != 1) // Image.Ready
                broken.append(face->parentItem()->objectName() + QLatin1Char(' ')
                              + face->property("source").toString());
        if (faces.isEmpty())
            broken.append(QStringLiteral("<no factory image shown>"));
        return broken;
    }
};

struct sPage
{
    int mTab;
    const char* mPage;
    const char* mMatrix;
    int mType;
};

TEST_F(MatrixScreensTest, EveryTabShowsItsMatrixWithItsCells)
{
    cIOForm* form = OpenOutputs();
    ASSERT_NE(form, nullptr);
    const sPage pages[] = {
        {0, "OutputPatchingMatrix", "OutputMatrix", 1},
        {1, "InputPatchingMatrix", "QuickInputMatrix", 0},
        {2, "TieLinePatchingMatrix", "TieLineMatrix", 2},
        {3, "VirtualSoundcheckPatchingMatrix", "VirtualSoundCheckMatrix", 3},
    };
    for (const sPage& page : pages) {
        QQuickItem* shown = ShowTab(form, page.mTab, page.mPage);
        ASSERT_NE(shown, nullptr) << page.mPage;
        auto* matrix = qobject_cast<cQuickMatrix*>(ItemNamed(shown, QLatin1String(page.mMatrix)));
        ASSERT_NE(matrix, nullptr) << page.mMatrix;
        EXPECT_EQ(int(matrix->GetType()), page.mType);
        EXPECT_GT(matrix->width(), 0.0) << page.mMatrix;
        // A tie line, so the tie-line picture shows a cell: Korvo local input 1 to output 3.
        if (auto* tieLines = qobject_cast<cQuickTieLineMatrix*>(matrix)) {
            EXPECT_TRUE(tieLines->AssignForSquish(5, 0, 5, 2, true));
            SettleShell();
            const cIOCell* cell = tieLines->CellOf(
                Holder().GetSocketProxyManager()->GetOutputSockets(cSocket::LOC_KORVO_LOCAL)->At(2));
            ASSERT_NE(cell, nullptr);
            EXPECT_TRUE(cell->isVisible());
            // The widget draws on its next frame.
            QTest::qWait(100);
        }
        // The zoom buttons stand at the page's top right, clear of the socket tabs, on the narrow
        // centre slot too.
        const QQuickItem* zoom = ItemNamed(shown, QStringLiteral("ZoomButtons"));
        ASSERT_NE(zoom, nullptr) << page.mPage;
        const QRectF zoomRect = SceneRect(zoom);
        EXPECT_NEAR(zoomRect.right(), SceneRect(shown).right(), 1.0) << page.mPage;
        EXPECT_GT(zoomRect.width(), 0.0) << page.mPage;
        for (const char* bar : {"InputSocketTabBar", "OutputSocketTabBar", "TieLineSocketTabBar"}) {
            if (const QQuickItem* tabs = ItemNamed(shown, QLatin1String(bar))) {
                const QRectF tabsRect = SceneRect(tabs);
                EXPECT_LE(tabsRect.right(), zoomRect.left()) << bar;
                EXPECT_GE(tabsRect.left(), 0.0) << bar;
            }
        }
        // The question is placed over the whole screen.
        EXPECT_NE(ItemNamed(form->GetPatchingMatrixWidget()->rootObject(), QStringLiteral("confirmPopup")), nullptr)
            << page.mPage;
        // The title, the tabs, the zoom buttons, the header ticks and the virtual soundcheck's mode
        // buttons show the factory's pictures.
        const QStringList broken = FacesNotReady(form->GetPatchingMatrixWidget()->rootObject());
        EXPECT_TRUE(broken.isEmpty()) << page.mPage << ": " << qPrintable(broken.join(QStringLiteral(", ")));
        const QImage picture = Picture(form);
        EXPECT_EQ(picture.size(), form->GetPatchingMatrixWidget()->size());
        // The whole touch screen, the form in its place.
        SavePicture(&Window(), page.mPage);
    }
}

// The socket tab bar's slide-outs and the screen's panel are factory panels in their own styles;
// the first tab of each location group starts lit, the surface's too.
TEST_F(MatrixScreensTest, TheSocketTabSlideOutsAreFactoryPanels)
{
    cIOForm* form = OpenOutputs();
    ASSERT_NE(form, nullptr);
    QQuickItem* shown = ShowTab(form, 0, "OutputPatchingMatrix");
    ASSERT_NE(shown, nullptr);
    QQuickItem* bar = ItemNamed(shown, QStringLiteral("OutputSocketTabBar"));
    ASSERT_NE(bar, nullptr);
    for (const char* name : {"KorvoSlideOut", "SurfaceSlideOut"}) {
        QQuickItem* slide = ItemNamed(bar, QLatin1String(name));
        ASSERT_NE(slide, nullptr) << name;
        QQuickItem* face = ItemNamed(slide, QStringLiteral("panelImage"));
        ASSERT_NE(face, nullptr) << name;
        EXPECT_EQ(face->property("source").toUrl(), QUrl(QStringLiteral("image://graphicsfactory/PANEL_IO_SLIDEOUT")))
            << name;
    }
    QQuickItem* panel = ItemNamed(form->GetPatchingMatrixWidget()->rootObject(), QStringLiteral("IOPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->property("style").toString(), QStringLiteral("TRANSPARENT"));
    // The open slide-out shows the factory's dark grey below its tabs.
    EXPECT_TRUE(FacesNotReady(bar).isEmpty());
    QQuickItem* open = ItemNamed(bar, QStringLiteral("KorvoSlideOut"));
    if (!open->property("open").toBool())
        open = ItemNamed(bar, QStringLiteral("SurfaceSlideOut"));
    const QPoint below = open->mapToScene(QPointF(open->width() - 12, open->height() - 3)).toPoint();
    const QColor colour = Picture(form).pixelColor(below);
    EXPECT_NEAR(colour.red(), 35, 8) << qPrintable(colour.name());
    EXPECT_NEAR(colour.green(), 31, 8) << qPrintable(colour.name());
    EXPECT_NEAR(colour.blue(), 32, 8) << qPrintable(colour.name());

    // A new bar lights the first tab of each group; this page's Korvo group has seven tabs, so
    // the surface's first is tab 7.
    cPatchingMatrixWidget* widget = form->GetPatchingMatrixWidget();
    QQmlComponent component(widget->engine(), QUrl(QStringLiteral("qrc:/IO/SubTabBar.qml")));
    std::unique_ptr<QObject> fresh(component.beginCreate(widget->rootContext()));
    ASSERT_NE(fresh, nullptr) << qPrintable(component.errorString());
    fresh->setProperty("tabModel", ItemNamed(shown, QStringLiteral("OutputMatrix"))->property("socketTabModel"));
    component.completeCreate();
    auto* freshBar = qobject_cast<QQuickItem*>(fresh.get());
    ASSERT_NE(freshBar, nullptr);
    const struct
    {
        const char* mTab;
        bool mActive;
    } tabs[] = {{"SubTab0", true}, {"SubTab1", false}, {"SubTab7", true}, {"SubTab8", false}};
    for (const auto& tab : tabs) {
        QQuickItem* item = ItemNamed(freshBar, QLatin1String(tab.mTab));
        ASSERT_NE(item, nullptr) << tab.mTab;
        EXPECT_EQ(item->property("active").toBool(), tab.mActive) << tab.mTab;
    }
    SavePicture(&Window(), "IOScreenSocketTabs");
}

// With the assign-mode option on, the strip under the matrix holds a "Patch" button at either end
// and the mode text between them, each button drawn by the factory.
TEST_F(MatrixScreensTest, TheAssignModeStripShowsBothPatchButtons)
{
    cIOForm* form = OpenOutputs();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(ShowTab(form, 1, "InputPatchingMatrix"), nullptr);
    form->GetPatchingMatrixWidget()->setAssignMode(true);
    // The strip rises over 300 ms.
    QTest::qWait(500);
    SettleShell();
    QQuickItem* screen = form->GetPatchingMatrixWidget()->rootObject();
    QQuickItem* strip = ItemNamed(screen, QStringLiteral("IOOverlay"));
    ASSERT_NE(strip, nullptr);
    for (const char* name : {"IOPatchButtonLeft", "IOPatchButtonRight", "IOPatchModeText"})
        EXPECT_TRUE(ItemNamed(strip, QLatin1String(name))->isVisible()) << name;
    const QStringList broken = FacesNotReady(strip);
    EXPECT_TRUE(broken.isEmpty()) << qPrintable(broken.join(QStringLiteral(", ")));
    SavePicture(&Window(), "IOScreenPatchMode");

    // Held, the button shows its pressed face: its dark centre turns grey.
    cPatchingMatrixWidget* widget = form->GetPatchingMatrixWidget();
    QQuickItem* left = ItemNamed(strip, QStringLiteral("IOPatchButtonLeft"));
    const QPoint centre = left->mapToScene(QPointF(left->width() / 2, left->height() / 2)).toPoint();
    // Inside the face's centre band, left of the label.
    const QPoint face = left->mapToScene(QPointF(7, left->height() / 2)).toPoint();
    const int upLightness = Picture(form).pixelColor(face).lightness();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, centre);
    SettleShell();
    EXPECT_TRUE(screen->property("assignMode").toBool());
    EXPECT_TRUE(FacesNotReady(strip).isEmpty());
    QTest::qWait(50);
    const int downLightness = Picture(form).pixelColor(face).lightness();
    SavePicture(&Window(), "IOScreenPatchModeHeld");
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, centre);
    SettleShell();
    EXPECT_FALSE(screen->property("assignMode").toBool());
    EXPECT_GT(downLightness, upLightness + 40) << "up " << upLightness << ", held " << downLightness;
}

TEST_F(MatrixScreensTest, RecordingOrPlayingBackLocksThePortAndRange)
{
    cIOForm* form = OpenOutputs();
    ASSERT_NE(form, nullptr);
    QQuickItem* page = ShowTab(form, 3, "VirtualSoundcheckPatchingMatrix");
    ASSERT_NE(page, nullptr);
    cQtSignalSlotSwitchDriver* mode = form->GetPatchingMatrixWidget()->soundCheckBackend()->modeDriver();
    // The port is the shared list selector over the back end's port list, showing its current entry.
    QQuickItem* port = ItemNamed(page, QStringLiteral("VirtualSoundCheckPortSelector"));
    ASSERT_NE(port, nullptr);
    QObject* ports = form->GetPatchingMatrixWidget()->soundCheckBackend()->property("portSelectBackend").value<QObject*>();
    ASSERT_NE(ports, nullptr);
    EXPECT_EQ(port->property("driver").value<QObject*>(), ports);
    const QQuickItem* shown = ItemNamed(port, QStringLiteral("currentDescription"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->property("text").toString(), ports->property("currentDescription").toString());
    const cVirtualSoundCheckBackend* vs = form->GetPatchingMatrixWidget()->soundCheckBackend();
    const bool connectable = form->GetPatchingMatrixWidget()->tftConnectable();
    const char* const locked[] = {"VirtualSoundCheckPortSelector", "VirtualSoundCheckRangeStart",
                                  "VirtualSoundCheckRangeEnd"};
    for (int value : {0, 1, 2, 0}) {
        mode->SetValue(value);
        SettleShell();
        for (const char* name : locked)
            EXPECT_EQ(ItemNamed(page, QLatin1String(name))->isEnabled(), value == 0) << name << " in mode " << value;
        EXPECT_EQ(ItemNamed(page, QStringLiteral("VirtualSoundCheckLock"))->isVisible(), value != 0) << value;
        // The range values show their back ends; the rotary may take them only while they are
        // unlocked, and the mouse only where no rotary is.
        for (const auto& range : {std::make_pair("VirtualSoundCheckRangeStart", "startSocketBackend"),
                                  std::make_pair("VirtualSoundCheckRangeEnd", "endSocketBackend")}) {
            QQuickItem* widget = ItemNamed(page, QLatin1String(range.first));
            const QObject* backend = vs->property(range.second).value<QObject*>();
            ASSERT_NE(backend, nullptr) << range.second;
            EXPECT_EQ(widget->property("driver").value<QObject*>(), backend) << range.first;
            EXPECT_EQ(ItemNamed(widget, QStringLiteral("valueText"))->property("text").toString(),
                      QString::number(backend->property("network_value").toInt()))
                << range.first;
            EXPECT_EQ(widget->property("tftConnectable").toBool(), connectable && value == 0)
                << range.first << " in mode " << value;
            EXPECT_EQ(widget->property("enableMouseControl").toBool(), !connectable) << range.first;
        }
        if (value == 1) {
            // The port's cross, the range, its lock and the zoom buttons stand side by side.
            const char* const inOrder[] = {"VirtualSoundCheckPortInvalid", "VirtualSoundCheckRangeContent",
                                           "VirtualSoundCheckLock", "ZoomButtons"};
            for (int i = 0; i + 1 < 4; ++i)
                EXPECT_LE(SceneRect(ItemNamed(page, QLatin1String(inOrder[i]))).right(),
                          SceneRect(ItemNamed(page, QLatin1String(inOrder[i + 1]))).left())
                    << inOrder[i] << " runs into " << inOrder[i + 1];
            // "End" stands 10 right of the Start value, each label 8 left of its value.
            const double scaling = page->property("scaling").toDouble();
            const QRectF start = SceneRect(ItemNamed(page, QStringLiteral("VirtualSoundCheckRangeStart")));
            const QRectF end = SceneRect(ItemNamed(page, QStringLiteral("VirtualSoundCheckRangeEnd")));
            const QQuickItem* endLabel = nullptr;
            for (QQuickItem* row : ItemNamed(page, QStringLiteral("VirtualSoundCheckRangeContent"))->childItems())
                for (QQuickItem* item : row->childItems())
                    if (item->property("text").toString() == QLatin1String("End"))
                        endLabel = item;
            ASSERT_NE(endLabel, nullptr);
            EXPECT_NEAR(SceneRect(endLabel).left() - start.right(), 10 * scaling, 0.5);
            EXPECT_NEAR(end.left() - SceneRect(endLabel).right(), 8 * scaling, 0.5);
            SavePicture(&Window(), "VirtualSoundcheckPatchingMatrixLocked");
        }
    }
}

} // namespace
