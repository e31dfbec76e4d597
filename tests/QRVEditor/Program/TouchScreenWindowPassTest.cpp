#include "QRVEditor/Application.h"
#include "QRVEditor/ApplicationLauncher.h"
#include "QRVEditor/FileLocations.h"
#include "QRVEditor/RemoteConnectionManagerInterface.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Unconnected/ConnectionProgressForms.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QQuickItem>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The cases share one start of the program, but for the one that watches the program start.
class TouchScreenWindowPassTest : public LauncherPassTest
{
public:
    static void SetUpTestSuite() { ShareOneStart(); }
};

QPoint Scaled(int x, int y)
{
    const double factor = cScreenScaling::GetScalingFactor();
    return QPoint(int(x * factor), int(y * factor));
}

// The start of the program, screen by screen: the touch screen connects to the surface, waits
// for the Korvo with a way to cancel, connects to it and then shows Home in the centre. The
// offline rack in this process can answer before the surface reports itself connected, and the
// application then goes from the surface straight to the built screen: "Connected to Korvo" is
// shown only when the surface's report comes first. Each screen is saved at the touch screen's
// size.
TEST_F(TouchScreenWindowPassTest, TheTouchScreenShowsEachConnectionScreenUntilHome)
{
    struct sSeen
    {
        QString text;
        QString cancel;
        QString centre;
    };
    std::vector<sSeen> seen;
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    cUserInterfaceDialog::SetScreenObserver([&](cUserInterfaceDialog& window, const QString& text) {
        sSeen screen{text, QString(), QString()};
        if (cUnconnectedDisplayDriver* display = window.GetUnconnectedDisplayDriver())
            if (auto* cancel = qobject_cast<cCancelConnectionForm*>(display->GetFormBase()))
                screen.cancel = cancel->GetCancelButton()->GetLabelText();
        if (cFormHolder* centre = window.GetShownHolder(FORM_POSITION_CENTRE))
            screen.centre = centre->objectName();
        window.grab().save(QStringLiteral(PICTURES_DIR "/start-%1.png").arg(seen.size()));
        seen.push_back(screen);
    });
    const int result = RunOnItsOwnStart({[&] { CloseMainWindow(); }});
    cUserInterfaceDialog::SetScreenObserver(nullptr);
    EXPECT_EQ(result, 0);
    QStringList texts;
    for (const sSeen& screen : seen)
        texts << screen.text;
    QStringList expected = {"Connected to Surface", "Connecting to Korvo", ""};
    if (texts.contains(QStringLiteral("Connected to Korvo")))
        expected.insert(2, QStringLiteral("Connected to Korvo"));
    ASSERT_EQ(texts, expected) << texts.join(" | ").toStdString();
    EXPECT_EQ(seen[1].cancel, QStringLiteral("Cancel Connection"));
    EXPECT_EQ(seen.back().centre, QStringLiteral("HomeFormHolder"));
}

// The program on the offline system, once both sides answered: the unified touch screen shows
// its corner forms, the east, south and west forms and the home form at their places.
TEST_F(TouchScreenWindowPassTest, TheUnifiedTouchScreenShowsItsFormsAtTheirPlaces)
{
    const int result = Run({
        [&] {
            cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->GetTouchScreenType(), TOUCH_SCREEN_UNIFIED);
            EXPECT_EQ(window->size(), QSize(int(1024 * cScreenScaling::GetScalingFactor()),
                                            int(768 * cScreenScaling::GetScalingFactor())));
            QTest::qWait(100);
            ASSERT_TRUE(window->IsUserInterfaceBuilt());
            ASSERT_NE(window->GetMainWidget(), nullptr);
            const struct
            {
                eFormPosition position;
                QPoint base;
            } places[] = {{FORM_POSITION_EAST, {912, 59}},
                          {FORM_POSITION_SOUTH, {0, 605}},
                          {FORM_POSITION_WEST, {0, 59}},
                          {FORM_POSITION_CENTRE, {117, 0}}};
            for (const auto& place : places) {
                cFormHolder* holder = window->GetShownHolder(place.position);
                ASSERT_NE(holder, nullptr) << place.position;
                EXPECT_TRUE(holder->isVisible()) << place.position;
                EXPECT_EQ(holder->pos(), Scaled(place.base.x(), place.base.y())) << place.position;
            }
            EXPECT_EQ(window->GetShownHolder(FORM_POSITION_CENTRE)->objectName(), QStringLiteral("HomeFormHolder"));
            QWidget* northEast = window->findChild<QWidget*>(QStringLiteral("NorthEastCornerFormHolder"));
            ASSERT_NE(northEast, nullptr);
            EXPECT_EQ(northEast->pos(), Scaled(912, 0));

            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            window->grab().save(QStringLiteral(PICTURES_DIR "/touch-screen-window.png"));
            mLauncher->GetMainWindow()->grab().save(QStringLiteral(PICTURES_DIR "/editor-window-touch-screen.png"));
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

// Every visible item under the root, Repeater rows included.
void ForEachVisibleItem(QQuickItem* item, const std::function<void(QQuickItem*)>& visit)
{
    if (item == nullptr || !item->isVisible())
        return;
    visit(item);
    for (QQuickItem* child : item->childItems())
        ForEachVisibleItem(child, visit);
}

// The item's class and the names of its named ancestors, nearest first.
QString Describe(QQuickItem* item)
{
    QString text = QString::fromLatin1(item->metaObject()->className());
    for (QQuickItem* up = item; up != nullptr; up = up->parentItem()) {
        if (!up->objectName().isEmpty())
            text += " in " + up->objectName();
    }
    return text;
}

QRectF SceneRect(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The stored window place is taken when it fits the screen; one Qt cannot read, or one that
// hangs off the screen (the place a bare X server gives under a title bar it never draws), opens
// the window as on a first start, full screen over the whole screen, and says so once.
TEST_F(TouchScreenWindowPassTest, AStoredGeometryIsTakenOnlyWhenItIsWholeOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto stored = [](const QRect& place) {
        QWidget window;
        window.setGeometry(place);
        return window.saveGeometry();
    };
    const QRect fits(screen.x() + 40, screen.y() + 60, 800, 600);
    const struct
    {
        const char* mCase;
        QByteArray mGeometry;
        bool mFullScreen;
        const char* mError;
        const char* mNote;
    } kCases[] = {
        {"fits", stored(fits), false, nullptr, nullptr},
        {"damaged", QByteArray("\x01\xd9\xd0\xcb damaged"), true,
         "Setting MainWindowGeometry holds no window geometry Qt can read: the window opens full screen", nullptr},
        {"20 px low", stored(QRect(screen.x(), screen.y() + 20, screen.width(), screen.height())), true, nullptr,
         "does not fit the screen: the window opens full screen"},
        {"off to the right", stored(QRect(screen.right() - 100, screen.y() + 10, 800, 600)), true, nullptr,
         "does not fit the screen"},
    };
    for (const auto& entry : kCases) {
        SCOPED_TRACE(entry.mCase);
        mLog.Clear();
        QSettings().setValue("MainWindowGeometry", entry.mGeometry);
        cApplicationLauncher launcher;
        QWidget* window = launcher.GetMainWindow();
        EXPECT_EQ(bool(window->windowState() & Qt::WindowFullScreen), entry.mFullScreen);
        EXPECT_EQ(window->geometry(), entry.mFullScreen ? screen : fits);
        EXPECT_EQ(window->isVisible(), entry.mFullScreen) << "a place not kept is as none: shown at once";
        EXPECT_EQ(mLog.ErrorCount(), entry.mError != nullptr ? 1 : 0);
        if (entry.mError != nullptr)
            EXPECT_EQ(mLog.CountErrors(entry.mError), 1);
        if (entry.mNote != nullptr)
            EXPECT_EQ(mLog.CountEntries(cRecordingEventLogger::eLevel::Notification, entry.mNote), 1);
    }
}

// The About box names the program and its version over an OK in words alone, as the program's
// other OK buttons are: the desktop theme's tick stays off it.
TEST_F(TouchScreenWindowPassTest, TheAboutBoxNamesTheVersionOverAPlainOK)
{
    Run({
        [&] {
            QString title;
            QString text;
            bool plainOK = false;
            QTimer answer;
            QObject::connect(&answer, &QTimer::timeout, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    title = box->windowTitle();
                    text = box->text();
                    QAbstractButton* ok = box->button(QMessageBox::Ok);
                    plainOK = ok != nullptr && ok->icon().isNull() && box->buttons().size() == 1;
                    box->grab().save(QStringLiteral(PICTURES_DIR "/pass-about-box.png"));
                    box->done(QMessageBox::Ok);
                }
            });
            answer.start(20);
            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            cApplication::Get()->openAboutDialog();
            EXPECT_EQ(title, QStringLiteral("About Orvex Vantor"));
            EXPECT_TRUE(text.startsWith(QStringLiteral("Orvex Vantor V1.71 - Rev. 41944<br><br>")))
                << text.toStdString();
            EXPECT_TRUE(plainOK);
        },
    });
}

// The help manual this test's program folder lacks is named in the error, on a whole line of its
// own in a box wide enough for it, and noted, not raised as an internal error.
TEST_F(TouchScreenWindowPassTest, AMissingHelpManualIsShownWithItsPath)
{
    const int result = Run({
        [&] {
            QString text;
            QString informative;
            int textLabelWidth = 0;
            int textWidth = 0;
            bool plainOK = false;
            QTimer answer;
            QObject::connect(&answer, &QTimer::timeout, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    text = box->text();
                    informative = box->informativeText();
                    plainOK = box->button(QMessageBox::Ok) != nullptr && box->button(QMessageBox::Ok)->icon().isNull();
                    for (QLabel* label : box->findChildren<QLabel*>())
                        if (label->text() == text) {
                            textLabelWidth = label->contentsRect().width();
                            textWidth = QFontMetrics(label->font()).horizontalAdvance(text);
                        }
                    box->grab().save(QStringLiteral(PICTURES_DIR "/pass-help-manual-missing.png"));
                    box->done(QMessageBox::Ok);
                }
            });
            answer.start(20);
            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            cApplication::Get()->openHelpManual();
            const QString path = QDir::toNativeSeparators(cFileLocations::EditorHelpManual());
            EXPECT_EQ(text, QStringLiteral("Help file does not exist") + path);
            EXPECT_TRUE(informative.isEmpty());
            EXPECT_TRUE(path.endsWith(QStringLiteral("OrvexVantorHelp.pdf"))) << path.toStdString();
            EXPECT_GE(textLabelWidth, textWidth) << "the text and the path on one whole line";
            EXPECT_TRUE(plainOK) << "OK says OK, with no picture of the desktop theme's";
            // The machine lacks the file or a viewer: the person is told, the program has no fault.
            EXPECT_EQ(mLog.CountEntries(cRecordingEventLogger::eLevel::Notification,
                                        ("Help file does not exist: " + path).toStdString()),
                      1);
            EXPECT_EQ(mLog.CountErrors("Help file does not exist"), 0);

            // A manual there that nothing opens (the test's platform opens no URL) is told too.
            const QString manual = cFileLocations::EditorHelpManual();
            const bool madeFolder = QDir().mkpath(QFileInfo(manual).absolutePath());
            QFile file(manual);
            ASSERT_TRUE(madeFolder && file.open(QIODevice::WriteOnly));
            file.close();
            text.clear();
            cApplication::Get()->openHelpManual();
            QFile::remove(manual);
            EXPECT_EQ(text, QStringLiteral("No application could open the help file") + path);
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

// The "System" page in the console's looks: dark, the graphics factory's colours and font, a
// scroll bar one can see, and I/O port selectors that offer the cards.
TEST_F(TouchScreenWindowPassTest, TheSystemPageWearsTheConsolesLooks)
{
    // The page stays open over the console the other cases measure.
    LeaveANewProgram();
    const int result = Run({
        [&] {
            cApplication* application = cApplication::Get();
            QQuickItem* root = application->GetMainQmlView()->rootObject();
            ASSERT_NE(root, nullptr);
            QQuickItem* tab = FindItem(root, "pageTabSystem");
            ASSERT_NE(tab, nullptr);
            QTest::mouseClick(application->GetMainQmlView(), Qt::LeftButton, {},
                              SceneRect(tab).center().toPoint());
            QTest::qWait(300);
            QQuickItem* page = FindItem(root, "systemPage");
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(page->isVisible());
            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            const QImage picture = mLauncher->GetMainWindow()->grab().toImage();
            picture.save(QStringLiteral(PICTURES_DIR "/editor-system-page.png"));
            const QPointF corner = SceneRect(page).topLeft() + QPointF(12, 12);
            EXPECT_LT(qGray(picture.pixel(corner.toPoint())), 80) << "the console's dark panel, not a white pane";
            EXPECT_EQ(page->property("font").value<QFont>().family(), QStringLiteral("Arial"));

            // The three expander boxes stand on one line, however many I/O ports the rack and the
            // surface list above them.
            QQuickItem* korvo = FindItem(root, "offlineKorvoCombo");
            ASSERT_NE(korvo, nullptr);
            const int korvoRow = korvo->property("currentIndex").toInt();
            for (int row : {korvoRow, 4}) {
                korvo->setProperty("currentIndex", row);
                QTest::qWait(100);
                QList<qreal> tops;
                for (int pair = 0; pair < 3; ++pair) {
                    QQuickItem* box = FindItem(root, QStringLiteral("linxaBox%1").arg(pair));
                    ASSERT_NE(box, nullptr) << pair;
                    tops << SceneRect(box).top();
                }
                EXPECT_EQ(tops.at(0), tops.at(1)) << "Korvo row " << row;
                EXPECT_EQ(tops.at(2), tops.at(0)) << "Korvo row " << row << ": Linx Port 5/6";
            }
            korvo->setProperty("currentIndex", korvoRow);
            QTest::qWait(100);

            // A first start stores no card: each selector offers the cards and says "None".
            QQuickItem* port = FindItem(root, "ioPort1");
            ASSERT_NE(port, nullptr);
            EXPECT_EQ(port->property("count").toInt(), 17);
            EXPECT_EQ(port->property("displayText").toString(), QStringLiteral("None"));
            port->setProperty("currentIndex", 1);
            EXPECT_EQ(port->property("displayText").toString(), QStringLiteral("Vela"));

            // The page is taller than its place at this size: a scroll bar shows, and moves it.
            QQuickItem* bar = FindItem(root, "systemPageScrollBar");
            ASSERT_NE(bar, nullptr);
            EXPECT_TRUE(bar->isVisible());
            EXPECT_GT(bar->width(), 4);
            QQuickItem* view = FindItem(root, "systemPageView");
            ASSERT_NE(view, nullptr);
            bar->setProperty("position", 1.0 - bar->property("size").toReal());
            QTest::qWait(100);
            EXPECT_GT(view->property("contentY").toReal(), 0);
            mLauncher->GetMainWindow()->grab().save(QStringLiteral(PICTURES_DIR "/editor-system-page-scrolled.png"));

            // A card the settings file cannot take is told on the page, and the editor does not
            // restart into it; the choice stays for another try.
            const QString ini = QSettings().fileName();
            const bool stored = QFile::exists(ini);
            ASSERT_TRUE(!stored || QFile::rename(ini, ini + ".aside"));
            ASSERT_TRUE(QDir().mkpath(ini));
            const int restarts = cApplicationLauncher::GetRestartRequestCount();
            QObject* apply = FindItem(root, "applyOfflineSetup");
            QQuickItem* error = FindItem(root, "offlineSetupError");
            ASSERT_TRUE(apply && error);
            EXPECT_FALSE(error->isVisible());
            ASSERT_TRUE(apply->property("enabled").toBool()) << "a card alone differs";
            // A new offline system restarts the editor: not while a live system is joined or
            // being joined.
            const auto pages = page->findChildren<cRemoteConnectionManagerInterface*>();
            ASSERT_EQ(pages.size(), 1);
            for (const auto state : {cRemoteConnectionManagerInterface::Connecting,
                                     cRemoteConnectionManagerInterface::Connected}) {
                pages.front()->setConnectionState(state);
                EXPECT_FALSE(apply->property("enabled").toBool()) << int(state);
            }
            pages.front()->setConnectionState(cRemoteConnectionManagerInterface::Disconnected);
            ASSERT_TRUE(apply->property("enabled").toBool());
            // Connecting turned the page to its "Online" tab.
            QQuickItem* tabs = FindItem(root, "systemTabs");
            ASSERT_NE(tabs, nullptr);
            tabs->setProperty("currentIndex", 0);
            QMetaObject::invokeMethod(apply, "released");
            EXPECT_TRUE(error->isVisible());
            EXPECT_EQ(error->property("text").toString(),
                      "The change was not saved: the settings file " + ini + " cannot be written.");
            EXPECT_TRUE(apply->property("enabled").toBool());
            // So is a USB folder, under the USB box.
            QObject* usbDrive = root->findChild<QObject*>("usbDriveSelector");
            QQuickItem* usbError = FindItem(root, "usbDriveError");
            ASSERT_TRUE(usbDrive && usbError);
            bool taken = true;
            QMetaObject::invokeMethod(usbDrive, "setUSBLocation", Q_RETURN_ARG(bool, taken),
                                      Q_ARG(QUrl, QUrl::fromLocalFile(QDir::tempPath())));
            EXPECT_FALSE(taken);
            EXPECT_TRUE(usbError->isVisible());
            EXPECT_EQ(usbError->property("text").toString(), error->property("text").toString());
            QTest::qWait(50);
            bar->setProperty("position", 1.0 - bar->property("size").toReal());
            QTest::qWait(100);
            mLauncher->GetMainWindow()->grab().save(QStringLiteral(PICTURES_DIR "/editor-system-page-not-saved.png"));
            EXPECT_EQ(cApplicationLauncher::GetRestartRequestCount(), restarts);
            ASSERT_TRUE(QDir(ini).removeRecursively());
            ASSERT_TRUE(!stored || QFile::rename(ini + ".aside", ini));
            port->setProperty("currentIndex", -1);
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

// A main window of any size shows the whole console: every strip, panel and key inside it, no
// label elided; where the touch screen's own size does not fit, its picture stands in its place
// and a touch on the picture opens it at full size. Windowed, the console takes the whole window.
TEST_F(TouchScreenWindowPassTest, AMainWindowOfAnySizeKeepsTheWholeConsole)
{
    // The window's size and the touch screen's windowed setting stay as its last size left them.
    LeaveANewProgram();
    const int result = Run({
        [&] {
            cApplication* application = cApplication::Get();
            QWidget* main = mLauncher->GetMainWindow();
            QQuickItem* root = application->GetMainQmlView()->rootObject();
            ASSERT_NE(root, nullptr);
            const struct
            {
                QSize mSize;
                bool mWindowed;
                bool mPicture;
                const char* mPng;
            } cases[] = {
                {{1280, 800}, false, true, "editor-window-1280x800.png"},
                {{1920, 1080}, false, false, "editor-window-1920x1080.png"},
                {{1280, 800}, true, false, "editor-window-1280x800-windowed.png"},
            };
            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            for (const auto& c : cases) {
                SCOPED_TRACE(c.mPng);
                application->setTouchscreenSettings(c.mWindowed, application->windowedTouchScreenSize());
                main->setWindowState(Qt::WindowNoState);
                main->resize(c.mSize);
                QTest::qWait(300);
                ASSERT_EQ(QSizeF(root->width(), root->height()), QSizeF(c.mSize));
                const QRectF window(0, 0, c.mSize.width(), c.mSize.height());
                int strips = 0;
                QStringList outside;
                QStringList elided;
                ForEachVisibleItem(root, [&](QQuickItem* item) {
                    if (item->objectName().startsWith(QLatin1String("strip")) && item->property("strip").isValid())
                        ++strips;
                    const QRectF rect = SceneRect(item);
                    const bool inside = rect.left() > -0.5 && rect.top() > -0.5 && rect.right() < window.right() + 0.5
                                        && rect.bottom() < window.bottom() + 0.5;
                    if (item->width() > 0 && item->height() > 0 && !inside)
                        outside << Describe(item) + QStringLiteral(" at %1,%2 %3x%4")
                                                        .arg(rect.x())
                                                        .arg(rect.y())
                                                        .arg(rect.width())
                                                        .arg(rect.height());
                    if (item->property("truncated").toBool())
                        elided << item->property("text").toString();
                });
                EXPECT_EQ(strips, 20) << "both banks whole";
                EXPECT_TRUE(outside.isEmpty()) << outside.join(", ").toStdString();
                EXPECT_TRUE(elided.isEmpty()) << elided.join(", ").toStdString();
                QQuickItem* picture = FindItem(root, "touchScreenPicture");
                ASSERT_NE(picture, nullptr);
                EXPECT_EQ(picture->isVisible(), c.mPicture);
                // The dialog lies over the view exactly where it shows in place.
                const QObjectList& stack = main->children();
                const bool over =
                    stack.indexOf(application->GetUserInterfaceDialog()) > stack.indexOf(application->GetMainQmlView());
                EXPECT_EQ(over, !c.mPicture && !c.mWindowed);
                main->grab().save(QStringLiteral(PICTURES_DIR "/") + QLatin1String(c.mPng));

                if (c.mPicture) {
                    QTest::mouseClick(application->GetMainQmlView(), Qt::LeftButton, {},
                                      SceneRect(picture).center().toPoint());
                    QTest::qWait(200);
                    cUserInterfaceDialog* dialog = application->GetUserInterfaceDialog();
                    EXPECT_TRUE(FindItem(root, "touchScreenWrapper")->isVisible());
                    EXPECT_TRUE(QRect(QPoint(), c.mSize).contains(dialog->geometry())) << "opened inside the window";
                    const QObjectList& stack = main->children();
                    EXPECT_GT(stack.indexOf(dialog), stack.indexOf(application->GetMainQmlView())) << "over the view";
                    main->grab().save(QStringLiteral(PICTURES_DIR "/editor-window-1280x800-touch-screen-open.png"));
                    QQuickItem* close = FindItem(root, "closeTouchScreen");
                    ASSERT_NE(close, nullptr);
                    QTest::mouseClick(application->GetMainQmlView(), Qt::LeftButton, {},
                                      SceneRect(close).center().toPoint());
                    QTest::qWait(200);
                    EXPECT_TRUE(picture->isVisible());
                    EXPECT_FALSE(FindItem(root, "touchScreenWrapper")->isVisible());
                }
            }
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

// Making the touch screen again for a new setting leaves other objects' queued calls for their
// turn: run while the old screen goes, they would run on what is being taken down.
TEST_F(TouchScreenWindowPassTest, RemakingTheTouchScreenRunsNoOtherObjectsQueuedCalls)
{
    LeaveANewProgram();
    const int result = Run({
        [&] {
            const std::shared_ptr<void> closeAtTheEnd(nullptr, [this](void*) { CloseMainWindow(); });
            cApplication* application = cApplication::Get();
            QObject other;
            bool ran = false;
            QMetaObject::invokeMethod(&other, [&ran] { ran = true; }, Qt::QueuedConnection);
            application->setTouchscreenSettings(!application->windowedTouchScreen(),
                                                application->windowedTouchScreenSize());
            EXPECT_FALSE(ran) << "run while the old touch screen went";
            EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 5000));
            application->setTouchscreenSettings(!application->windowedTouchScreen(),
                                                application->windowedTouchScreenSize());
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
