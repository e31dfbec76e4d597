#include "QtGUIComponents/QMLControls/QMLControlsResources.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QSizeF>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

namespace {

class QMLControlsTest : public ::testing::Test
{
protected:
    QMLControlsTest() { InitQMLControlsResources(); }

    std::unique_ptr<QObject> Make(const QByteArray& body)
    {
        QQmlComponent component(&mEngine);
        component.setData("import QtQuick 2.12\nimport \"qrc:/qml/controls\"\n" + body, QUrl(QStringLiteral("qrc:/test.qml")));
        std::unique_ptr<QObject> object(component.create());
        EXPECT_NE(object, nullptr) << component.errorString().toStdString();
        return object;
    }
    static QString Source(QObject* root, const char* image)
    {
        auto* item = root->findChild<QObject*>(QLatin1String(image));
        return item != nullptr ? item->property("source").toUrl().toString() : QString();
    }

    QQmlEngine mEngine;
};

// One qmldir serves the folder: the shared controls and, where the editor's bundle is loaded, its
// surface controls beside them.
TEST_F(QMLControlsTest, TheFoldersQmldirListsEveryControl)
{
    QFile qmldir(QStringLiteral(":/qml/controls/qmldir"));
    ASSERT_TRUE(qmldir.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(qmldir.readAll());
    for (const char* control : {"FactoryButton", "Panel", "FactoryMeter", "PopupMessage", "LabelledRotary",
                                "ListSelectionWidget", "SurfaceButton", "PanelFrame", "TabBar", "FactoryLED",
                                "FactoryButton2", "ValueWidget"})
        EXPECT_TRUE(text.contains(QLatin1String(control) + QLatin1String(" 1.0 "))) << control;
}

TEST_F(QMLControlsTest, AButtonAndAPanelAreTheFactorysPicturesOfTheirStyle)
{
    auto root = Make("Item {\n"
                     "  FactoryButton { objectName: \"mute\"; width: 60; height: 30; style: \"LATCHING_GREY_RED_PILL\"; on: true }\n"
                     "  Panel { objectName: \"back\"; width: 200; height: 100; style: \"TAB_PANE_TRANSPARENT_BLUE_BORDER\" }\n"
                     "}");
    ASSERT_NE(root, nullptr);
    auto* button = root->findChild<QQuickItem*>(QStringLiteral("mute"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Source(button, "buttonImage"), "image://graphicsfactory/BUTTON_LATCHING_GREY_RED_PILL*ON*");
    button->setProperty("on", false);
    button->setEnabled(false);
    EXPECT_EQ(Source(button, "buttonImage"), "image://graphicsfactory/BUTTON_LATCHING_GREY_RED_PILL*OFF**DISABLED*");
    auto* panel = root->findChild<QQuickItem*>(QStringLiteral("back"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Source(panel, "panelImage"), "image://graphicsfactory/PANEL_TAB_PANE_TRANSPARENT_BLUE_BORDER");
}

// A tab bar draws its tabs in its style and makes the pressed tab's data current; a lamp and a
// second-kind button are the factory's pictures of their whole style, a latching one with a driver
// turning the driver's value over.
TEST_F(QMLControlsTest, TabsLampsAndDriverButtonsAreTheFactorysPictures)
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QQuickWindow window;
    window.resize(400, 200);
    auto root = Make("Item {\n"
                     "  QtObject { id: sw; property bool value: false }\n"
                     "  property alias sw: sw\n"
                     "  TabBar { objectName: \"bar\"; tabNameList: [\"One\", \"Two\"]; tabDataList: [4, 7];"
                     " tabStyle: \"TOP_EDGE\"; currentTabId: 4 }\n"
                     "  FactoryLED { objectName: \"lamp\"; y: 40; style: \"YELLOW\"; on: true }\n"
                     "  FactoryButton2 { objectName: \"ignore\"; y: 80; width: 70; height: 25;"
                     " styleText: \"BUTTON_LATCHING_GREY_GREEN\"; latching: true; driver: sw; text: \"Ignore\" }\n"
                     "}");
    ASSERT_NE(root, nullptr);
    auto* item = qobject_cast<QQuickItem*>(root.get());
    item->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    auto* bar = root->findChild<QQuickItem*>(QStringLiteral("bar"));
    ASSERT_NE(bar, nullptr);
    // A repeater's tabs are the bar's child items, not its QObject children.
    QQuickItem* first = nullptr;
    QQuickItem* second = nullptr;
    for (QQuickItem* child : bar->childItems()) {
        if (child->objectName() == QLatin1String("tab0"))
            first = child;
        if (child->objectName() == QLatin1String("tab1"))
            second = child;
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Source(first, "tabImage"), "image://graphicsfactory/TAB_ACTIVE_TOP_EDGE");
    EXPECT_EQ(Source(second, "tabImage"), "image://graphicsfactory/TAB_INACTIVE_TOP_EDGE");
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
                      second->mapToScene(QPointF(second->width() / 2, second->height() / 2)).toPoint());
    EXPECT_EQ(bar->property("currentTabId").toInt(), 7);
    EXPECT_EQ(Source(second, "tabImage"), "image://graphicsfactory/TAB_ACTIVE_TOP_EDGE");
    bar->setEnabled(false);
    EXPECT_EQ(Source(first, "tabImage"), "image://graphicsfactory/TAB_DISABLED_TOP_EDGE");
    bar->setEnabled(true);

    auto* lamp = root->findChild<QQuickItem*>(QStringLiteral("lamp"));
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(QSizeF(lamp->width(), lamp->height()), QSizeF(20, 20));
    EXPECT_EQ(Source(lamp, "ledImage"), "image://graphicsfactory/LED YELLOW*ON*");
    lamp->setProperty("on", false);
    EXPECT_EQ(Source(lamp, "ledImage"), "image://graphicsfactory/LED YELLOW*OFF*");

    auto* ignore = root->findChild<QQuickItem*>(QStringLiteral("ignore"));
    ASSERT_NE(ignore, nullptr);
    EXPECT_EQ(Source(ignore, "buttonImage"), "image://graphicsfactory/BUTTON_LATCHING_GREY_GREEN*OFF*");
    QObject* sw = qvariant_cast<QObject*>(root->property("sw"));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, ignore->mapToScene(QPointF(35, 12)).toPoint());
    EXPECT_TRUE(sw->property("value").toBool());
    EXPECT_EQ(Source(ignore, "buttonImage"), "image://graphicsfactory/BUTTON_LATCHING_GREY_GREEN*ON*");
}

// A hold button acts only once held for its time; let go sooner, it does nothing.
TEST_F(QMLControlsTest, AHoldButtonClicksOnlyAfterItsHoldTime)
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QQuickWindow window;
    window.resize(100, 60);
    auto root = Make("FactoryButton { width: 60; height: 30; hold: true; holdTimeOut: 100 }");
    ASSERT_NE(root, nullptr);
    auto* button = qobject_cast<QQuickItem*>(root.get());
    button->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(button, SIGNAL(clicked()));
    const QPoint centre(30, 15);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::qWait(30);
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::qWait(150);
    EXPECT_EQ(clicked.count(), 0) << "let go too soon";
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_TRUE(clicked.wait(500));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(clicked.count(), 1) << "the release after a hold clicks no second time";

    // Without permission a press shows the permission popup instead.
    button->setProperty("hold", false);
    button->setProperty("havePermission", false);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_NE(window.contentItem()->findChild<QQuickItem*>(QStringLiteral("UserPermissionsPopup")), nullptr);
}

TEST_F(QMLControlsTest, AMeterLightsUpToTheDriversLevel)
{
    // Levels in 1/256 dB; the meter spans bottom + 18 dB to top + 18 dB.
    auto root = Make("Item {\n"
                     "  QtObject { id: levels; property real value: 0; property real peak: 0;"
                     " property real bottomOfMeter: -42 * 256; property real topOfMeter: 0 }\n"
                     "  property alias levels: levels\n"
                     "  FactoryMeter { objectName: \"meter\"; width: 8; height: 200; driver: levels }\n"
                     "  FactoryMeter { objectName: \"gr\"; width: 8; height: 200; driver: levels; inverted: true;"
                     " style: \"GR_METER Mono\" }\n"
                     "}");
    ASSERT_NE(root, nullptr);
    QObject* levels = qvariant_cast<QObject*>(root->property("levels"));
    auto* meter = root->findChild<QQuickItem*>(QStringLiteral("meter"));
    auto* lit = meter->findChild<QQuickItem*>(QStringLiteral("meterLit"));
    auto* gr = root->findChild<QQuickItem*>(QStringLiteral("gr"))->findChild<QQuickItem*>(QStringLiteral("meterLit"));
    struct sCase
    {
        double mDecibels;
        double mHeight;
    };
    for (const sCase& c : {sCase{-24, 0}, sCase{-40, 0}, sCase{-3, 100}, sCase{18, 200}, sCase{30, 200}}) {
        levels->setProperty("value", c.mDecibels * 256);
        EXPECT_DOUBLE_EQ(lit->height(), c.mHeight) << c.mDecibels;
        EXPECT_DOUBLE_EQ(lit->y(), 200 - c.mHeight) << "a meter fills from the bottom";
        EXPECT_DOUBLE_EQ(gr->y(), 0) << "a gain-reduction meter fills from the top";
    }
}

// A value widget over a back end that keeps whole steps only (127 across the range, as a channel
// number from 1 to 128): the face follows the state, a drag moves the value by the distance in
// one-pixel moves, and a tap binds it to the rotary only while it is connectable.
TEST_F(QMLControlsTest, AValueWidgetIsDraggedOrHandedToTheRotary)
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QQuickWindow window;
    window.resize(400, 400);
    auto root = Make("Item {\n"
                     "  QtObject { id: range; property real value: 0.5; property bool displayAsConnected: false\n"
                     "    property int network_value: 1 + Math.round(value * 127); property int toggles: 0\n"
                     "    onValueChanged: { var whole = Math.round(value * 127) / 127; if (whole !== value) value = whole }\n"
                     "    function requestToggleExternalControl() { ++toggles } }\n"
                     "  property alias range: range\n"
                     "  ValueWidget { objectName: \"start\"; x: 150; y: 180; width: 76; height: 40; driver: range;"
                     " style: \"_SLIDER_GREEN\" }\n"
                     "}");
    ASSERT_NE(root, nullptr);
    qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QObject* range = qvariant_cast<QObject*>(root->property("range"));
    auto* widget = root->findChild<QQuickItem*>(QStringLiteral("start"));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->findChild<QQuickItem*>(QStringLiteral("valueText"))->property("text").toString(), "65");
    EXPECT_EQ(Source(widget, "valueFace"), "image://graphicsfactory/VALUE_INACTIVE_SLIDER_GREEN");
    range->setProperty("displayAsConnected", true);
    EXPECT_EQ(Source(widget, "valueFace"), "image://graphicsfactory/VALUE_ACTIVE_SLIDER_GREEN");
    widget->setEnabled(false);
    EXPECT_EQ(Source(widget, "valueFace"), "image://graphicsfactory/VALUE_DISABLED_SLIDER_GREEN");
    widget->setEnabled(true);

    const QPoint centre(188, 200);
    const auto drag = [&](QPoint by, Qt::KeyboardModifiers modifiers) {
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, centre);
        const int moves = std::max(std::abs(by.x()), std::abs(by.y()));
        for (int i = 1; i <= moves; ++i)
            QTest::mouseEvent(QTest::MouseMove, &window, Qt::NoButton, modifiers,
                              centre + QPoint(by.x() * i / moves, by.y() * i / moves));
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, centre + by);
    };
    struct sDrag
    {
        QPoint mBy;
        Qt::KeyboardModifiers mModifiers;
        double mFrom;
        double mTo;
    };
    // 270 pixels take the value across its range; right and up raise it, left and down lower it.
    for (const sDrag& c : {sDrag{{135, 0}, Qt::NoModifier, 0.0, 0.5}, sDrag{{0, -135}, Qt::NoModifier, 0.0, 0.5},
                           sDrag{{-135, 0}, Qt::NoModifier, 1.0, 0.5}, sDrag{{100, 100}, Qt::NoModifier, 0.5, 0.5},
                           sDrag{{200, 0}, Qt::ControlModifier, 0.0, 200.0 / 270 / 8},
                           sDrag{{140, 0}, Qt::NoModifier, 0.5, 1.0}}) {
        range->setProperty("value", c.mFrom);
        drag(c.mBy, c.mModifiers);
        EXPECT_NEAR(range->property("value").toDouble(), c.mTo, 1.0 / 127) << c.mBy.x() << "," << c.mBy.y();
    }
    // Held at the top, the first move back lowers the value at once.
    range->setProperty("value", 1.0);
    drag({-20, 0}, Qt::NoModifier);
    EXPECT_NEAR(range->property("value").toDouble(), 1.0 - 20.0 / 270, 1.0 / 127);

    // A tap binds only a connectable widget; one handed to the rotary does not follow the mouse.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(range->property("toggles").toInt(), 0);
    widget->setProperty("tftConnectable", true);
    widget->setProperty("enableMouseControl", false);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(range->property("toggles").toInt(), 1);
    range->setProperty("value", 0.0);
    drag({100, 0}, Qt::NoModifier);
    EXPECT_EQ(range->property("value").toDouble(), 0.0);

    // Without permission a tap shows the popup and neither binds nor drags.
    widget->setProperty("enableMouseControl", true);
    widget->setProperty("havePermission", false);
    drag({100, 0}, Qt::NoModifier);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(range->property("value").toDouble(), 0.0);
    EXPECT_EQ(range->property("toggles").toInt(), 1);
    EXPECT_NE(window.contentItem()->findChild<QQuickItem*>(QStringLiteral("UserPermissionsPopup")), nullptr);
}

// The rotary's knob picture holds its selection glow, so it is larger than the control on every
// side; the mouse-driven rotary is drawn as bound while it is dragged.
TEST_F(QMLControlsTest, ARotaryIsTheFactorysGlowingKnobAndDialAndShowsADragAsBound)
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QQuickWindow window;
    window.resize(200, 200);
    auto root = Make("Item {\n"
                     "  QtObject { id: level; property real value: 0.5; property bool displayAsConnected: false\n"
                     "    property var calls: []\n"
                     "    function requstDisplayAsConnectedToExternalControl() { calls.push(\"drawn\"); displayAsConnected = true }\n"
                     "    function requstDisplayAsDisconnectedFromExternalControl() { calls.push(\"undrawn\"); displayAsConnected = false }\n"
                     "    function requestToggleExternalControl() { calls.push(\"toggle\") } }\n"
                     "  property alias level: level\n"
                     "  FactoryRotary { objectName: \"grey\"; x: 50; y: 50; width: 50; height: 50; driver: level; scaleFactor: 1.5 }\n"
                     "  FactoryRotary { objectName: \"red\"; x: 120; y: 50; width: 40; height: 40; style: \"RED\" }\n"
                     "}");
    ASSERT_NE(root, nullptr);
    qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QObject* level = qvariant_cast<QObject*>(root->property("level"));
    auto* grey = root->findChild<QQuickItem*>(QStringLiteral("grey"));
    auto* red = root->findChild<QQuickItem*>(QStringLiteral("red"));
    ASSERT_NE(grey, nullptr);
    ASSERT_NE(red, nullptr);

    EXPECT_EQ(Source(grey, "rotaryBase"), "image://graphicsfactory/ROTARY*GLOW*GREY*OFF*");
    EXPECT_EQ(Source(grey, "rotaryDial"), "image://graphicsfactory/ROTARY_DIAL*DEFAULT");
    auto* base = grey->findChild<QQuickItem*>(QStringLiteral("rotaryBase"));
    EXPECT_EQ(QRectF(base->x(), base->y(), base->width(), base->height()), QRectF(-15, -15, 80, 80));
    EXPECT_EQ(grey->findChild<QQuickItem*>(QStringLiteral("rotaryDial"))->rotation(), 0.0);
    EXPECT_EQ(Source(red, "rotaryBase"), "image://graphicsfactory/ROTARY*GLOW*RED*OFF*");
    red->setEnabled(false);
    EXPECT_EQ(Source(red, "rotaryBase"), "image://graphicsfactory/ROTARY*GLOW*RED*DISABLED*");
    red->setProperty("scaleFactor", 2.0);
    red->setProperty("surfaceStrip", true);
    EXPECT_EQ(Source(red, "rotaryBase"), "image://graphicsfactory/ROTARY*GLOW*SURFACE*RED*DISABLED*");
    EXPECT_EQ(red->findChild<QQuickItem*>(QStringLiteral("rotaryBase"))->width(), 60.0) << "the margin stays 10 pixels";

    const QPoint centre(75, 75);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(Source(grey, "rotaryBase"), "image://graphicsfactory/ROTARY*GLOW*GREY*ON*");
    for (int i = 1; i <= 20; ++i)
        QTest::mouseEvent(QTest::MouseMove, &window, Qt::NoButton, Qt::NoModifier, centre - QPoint(0, i));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, centre - QPoint(0, 20));
    EXPECT_NEAR(level->property("value").toDouble(), 0.5 + 20.0 / 200, 1e-9);
    EXPECT_EQ(Source(grey, "rotaryBase"), "image://graphicsfactory/ROTARY*GLOW*GREY*OFF*");
    EXPECT_EQ(level->property("calls").toStringList(), QStringList({"drawn", "undrawn"}));

    // Handed to the screen's rotary it neither follows the mouse nor is drawn as dragged; a tap binds it.
    grey->setProperty("enableMouseControl", false);
    grey->setProperty("tftConnectable", true);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(level->property("calls").toStringList(), QStringList({"drawn", "undrawn", "toggle"}));
}

// The selector is the factory's bar and handle; the opened list is the factory's list box with its
// entries, the current one drawn selected and a pressed one touched. The open list takes the
// screen's rotary, shows it in its border, and gives it back when it closes.
TEST_F(QMLControlsTest, AListSelectorAndItsOpenedListAreTheFactorysLooks)
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QQuickWindow window;
    window.resize(300, 300);
    auto root = Make("Item {\n"
                     "  QtObject { id: list; property var descriptions: [\"A\", \"B\"]; property int currentIndex: 1\n"
                     "    property string currentDescription: descriptions[currentIndex]; property bool displayAsConnected: false\n"
                     "    property var calls: []\n"
                     "    function requestToggleExternalControl() { calls = calls.concat([\"toggle\"]);"
                     " displayAsConnected = !displayAsConnected }\n"
                     "    function requestDisconnectExternalControl() { calls = calls.concat([\"release\"]);"
                     " displayAsConnected = false } }\n"
                     "  property alias list: list\n"
                     "  ListSelectionWidget { objectName: \"selector\"; width: 120; height: 36; driver: list }\n"
                     "}");
    ASSERT_NE(root, nullptr);
    qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QObject* list = qvariant_cast<QObject*>(root->property("list"));
    auto* selector = root->findChild<QQuickItem*>(QStringLiteral("selector"));
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(Source(selector, "selectorBase"), "image://graphicsfactory/LIST_SELECTION");
    EXPECT_EQ(Source(selector, "selectorHandle"), "image://graphicsfactory/LIST_SELECTION_HANDLE");
    auto* handle = selector->findChild<QQuickItem*>(QStringLiteral("selectorHandle"));
    EXPECT_EQ(QRectF(handle->x(), handle->y(), handle->width(), handle->height()), QRectF(84, 0, 36, 36));
    selector->setEnabled(false);
    EXPECT_EQ(Source(selector, "selectorBase"), "image://graphicsfactory/LIST_SELECTION*DISABLED");
    EXPECT_EQ(Source(selector, "selectorHandle"), "image://graphicsfactory/LIST_SELECTION_HANDLE*DISABLED");
    selector->setEnabled(true);
    QMetaObject::invokeMethod(selector, "openList");
    auto* popup = window.contentItem()->findChild<QQuickItem*>(QStringLiteral("selectionList"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(list->property("calls").toStringList(), QStringList({"toggle"}));
    EXPECT_EQ(Source(popup, "listBackground"), "image://graphicsfactory/LIST_BOX_BACKGROUND_TFTACTIVE");
    list->setProperty("displayAsConnected", false);
    EXPECT_EQ(Source(popup, "listBackground"), "image://graphicsfactory/LIST_BOX_BACKGROUND_DEFAULT");
    list->setProperty("displayAsConnected", true);

    QTRY_VERIFY(popup->findChild<QQuickItem*>(QStringLiteral("selectionEntry1")) != nullptr);
    auto* first = popup->findChild<QQuickItem*>(QStringLiteral("selectionEntry0"));
    auto* second = popup->findChild<QQuickItem*>(QStringLiteral("selectionEntry1"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Source(first, "entryImage"), "image://graphicsfactory/LIST_ITEM");
    EXPECT_EQ(Source(second, "entryImage"), "image://graphicsfactory/LIST_ITEM_SELECTED");
    const QPoint onFirst = first->mapToScene(QPointF(first->width() / 2, first->height() / 2)).toPoint();
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, onFirst);
    EXPECT_EQ(Source(first, "entryImage"), "image://graphicsfactory/LIST_ITEM_TOUCHED");
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, onFirst);
    EXPECT_EQ(list->property("currentIndex").toInt(), 0);
    EXPECT_FALSE(selector->property("listShown").toBool());
    EXPECT_EQ(list->property("calls").toStringList(), QStringList({"toggle", "release"}));

    // A list already holding the rotary keeps it when it opens.
    list->setProperty("displayAsConnected", true);
    QMetaObject::invokeMethod(selector, "openList");
    EXPECT_EQ(list->property("calls").toStringList(), QStringList({"toggle", "release"}));
    EXPECT_TRUE(list->property("displayAsConnected").toBool());
}

// The bundle's compressor graph is carried for a program that registers its back end; here no
// back end nor driver module is known, so loading it may fail only on those imports, never on
// its text.
TEST_F(QMLControlsTest, TheCompressorGraphFilesAreInTheBundleAsQml)
{
    for (const char* path : {":/qml/controls/CompGraph.qml", ":/qml/controls/CompDragHandle.qml",
                             ":/qml/controls/KVNet/KVNetCompGraph.qml"}) {
        QFile file(QString::fromLatin1(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        const QByteArray text = file.readAll();
        QQmlComponent component(&mEngine);
        component.setData(text, QUrl(QLatin1String("qrc") + QLatin1String(path)));
        for (const QQmlError& error : component.errors())
            EXPECT_TRUE(error.description().contains(QLatin1String("is not installed"))) << path << ": "
                                                                                       << error.toString().toStdString();
    }
    QFile graph(QStringLiteral(":/qml/controls/CompGraph.qml"));
    ASSERT_TRUE(graph.open(QIODevice::ReadOnly));
    const QByteArray text = graph.readAll();
    EXPECT_TRUE(text.contains("CompQmlBackEnd {"));
    EXPECT_FALSE(text.contains("QRVComp"));
}

} // namespace
