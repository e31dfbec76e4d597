// Writes PNG pictures of the common widgets into the folder given as the first argument (default
// "gallery"): help bubbles pointing every way in view mode, a bubble with its edit handles, tag
// box and delete box with the tool buttons, the clock, a font test page and the frame-rate
// overlay, copy, paste and reset frames, listen frames (one listened to), library and show rows,
// scene rows of every kind and the scene lists, to look at them without a screen.

#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/Clock/ClockWidget.h"
#include "QRVQtGUIComponents/FontTest/FontTestWidget.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FrameRate/FPSWidget.h"
#include "QRVQtGUIComponents/Help/HelpFile.h"
#include "QRVQtGUIComponents/Help/HelpViewer.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/ListRowPainters/EastWestSceneListWidgetPainter.h"
#include "QRVQtGUIComponents/ListRowPainters/LibraryListWidgetPainter.h"
#include "QRVQtGUIComponents/ListRowPainters/PasteSceneListWidgetPainter.h"
#include "QRVQtGUIComponents/ListRowPainters/SceneHeaderListWidgetPainter.h"
#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainter.h"
#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainterWithDelete.h"
#include "QRVQtGUIComponents/ListRowPainters/ShowListWidgetPainter.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QRVQtGUIComponents/SceneLists/DragAndDropScenesListboxWidget.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "bench/QtGUIComponents/ReadoutGallery.h"
#include "tests/QRVQtGUIComponents/SceneRowsFixture.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/TestUserLogin.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Eight bubbles around the middle of the screen, one per pointer side, and one pointing inside.
const QVector<sHelpBubbleRecord> kBubbles = {
    {"GALLERY", 300, 120, 240, 40, "<b>Side 0</b><br />The tip is above, to the left"},
    {"GALLERY", 560, 120, 760, 40, "<b>Side 1</b><br />Above, to the right"},
    {"GALLERY", 560, 300, 900, 290, "Side 2: right, upper half"},
    {"GALLERY", 560, 420, 900, 470, "Side 3: right, lower half"},
    {"GALLERY", 560, 560, 760, 740, "<h2>Side 4</h2>Below, right half"},
    {"GALLERY", 300, 560, 240, 740, "Side 5: below, left&nbsp;half"},
    {"GALLERY", 250, 420, 30, 470, "Side 6: left, lower half"},
    {"GALLERY", 250, 300, 30, 290, "Side 7: left, upper half"},
    {"GALLERY", 420, 360, 440, 370, "No pointer: the tip is inside"},
};

bool HelpPicture(const QDir& folder, const char* name, const QVector<sHelpBubbleRecord>& bubbles, bool edit)
{
    QTemporaryDir files;
    const QString helpFile = files.filePath("HelpBubbles.txt");
    cHelpFile::Write(helpFile, bubbles, 1.0);
    QWidget window;
    window.resize(1024, 768);
    // A palette, not a style sheet, which would cascade into the bubbles' text boxes.
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(40, 44, 52));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    cLayeredWidgetLayout* layout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &window);
    std::unique_ptr<cUSBHotPlugFileManager> usb;
    if (edit) {
        const QString drive = files.filePath("usb/");
        QDir().mkpath(drive + "Kelvane-Orvex");
        QFile marker(drive + "Kelvane-Orvex/EnableHelpEdit.dat");
        marker.open(QIODevice::WriteOnly);
        marker.close();
        usb = std::make_unique<cUSBHotPlugFileManager>(drive + "present", drive);
    }
    cHelpViewer viewer(layout, &window, usb.get(), helpFile);
    viewer.SetHelpPath({"GALLERY"});
    viewer.Show();
    window.show();
    QApplication::processEvents();
    return SaveGalleryPicture(window, folder, name);
}

bool Clock(const QDir& folder)
{
    cClockWidget clock(nullptr, [] { return QTime(21, 47, 5); });
    return SaveGalleryPicture(clock, folder, "clock");
}

bool FontTestPage(const QDir& folder)
{
    cFormBase form;
    cFontTestWidget page(0, cControlData(), &form, &form, cFontManager::Instance()->mWhite12);
    page.resize(250, 520);
    page.BoldButtonPressed(1);
    page.SetFontColour(3);
    return SaveGalleryPicture(page, folder, "font-test-page");
}

bool FrameRateOverlay(const QDir& folder)
{
    int now = 36000000;
    cFPSWidget overlay("Gallery FPS Widget", false);
    overlay.SetClock([&now] { return now; });
    overlay.show();
    for (int tick = 1; tick <= 100; ++tick) {
        now += tick % 10 == 0 ? 40 : 20;
        overlay.Tick();
        if (tick % 3 != 0)
            overlay.grab();
    }
    return SaveGalleryPicture(overlay, folder, "frame-rate-overlay");
}

// A user with every permission, with input 1 selected, while the frames' pictures are taken.
struct cGalleryUser
{
    cGalleryUser()
    {
        tUserPermissions all;
        all.fill(true);
        SetCurrentUserPermissions(mProfiles, all);
        cUIManagerHolder::Instance()->SetUserProfileManager(&mProfiles);
        cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(&mInput);
    }
    ~cGalleryUser()
    {
        cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(nullptr);
        cUIManagerHolder::Instance()->SetUserProfileManager(nullptr);
    }

    cUIUserProfileManager mProfiles;
    cChannel mInput{sChannelStripKey{CST_INPUT, 0}, false};
};

// A dark window for the frames, as a form would be.
void DarkWindow(QWidget& window, int width, int height)
{
    window.resize(width, height);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(40, 44, 52));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

// Three frames over a row of controls for each task; the middle frame of each row is highlighted
// as the one the user touched.
bool CopyPasteResetFrames(const QDir& folder)
{
    cUICopyPasteResetManager client;
    cGalleryUser user;
    const sChannelStripKey key = user.mInput.Key();
    QWidget window;
    DarkWindow(window, 960, 600);
    const eCopyPasteResetTarget targets[] = {HPF_TARGET, GATE_TARGET, COMPRESSOR_TARGET};
    const eCopyPasteResetTask tasks[] = {COPY_TASK, PASTE_TASK, RESET_TASK};
    for (int row = 0; row < 3; ++row) {
        // Owned by the window.
        std::vector<cCPRHighlightWidget*> frames;
        for (int column = 0; column < 3; ++column) {
            frames.push_back(new cCPRHighlightWidget(&window, targets[column], QString(), QString(), QColor(0, 0, 0, 0)));
            frames.back()->setGeometry(20 + column * 310, 20 + row * 190, 300, 180);
            client.ConnectCPRHighlightWidget(frames.back());
        }
        // The client's tick sends the touch and lights its frame; the surface answers a copy.
        if (tasks[row] == PASTE_TASK) {
            client.SetPendingTask(COPY_TASK);
            client.TargetClicked(GATE_TARGET, key);
            client.ActionTick();
            client.TaskCompleted(COPY_TASK, GATE_TARGET, key);
        }
        client.SetPendingTask(tasks[row]);
        client.TargetClicked(GATE_TARGET, key);
        client.ActionTick();
        // Each row keeps the look its task gave it: the next task is not sent to it.
        for (cCPRHighlightWidget* frame : frames)
            QObject::disconnect(&client, nullptr, frame, nullptr);
        client.SetPendingTask(NO_TASK);
    }
    window.show();
    QApplication::processEvents();
    const bool ok = SaveGalleryPicture(window, folder, "copy-paste-reset-frames");
    return ok;
}

// Listen frames over three labelled controls, the middle one listened to: its control shows
// through the faint fill.
bool ListenFrames(const QDir& folder)
{
    cUIListenManager listen;
    cGalleryUser user;
    const sChannelStripKey key = user.mInput.Key();
    QWidget window;
    DarkWindow(window, 960, 220);
    const cUIListenManager::eMonitorSourcePoint points[] = {cUIListenManager::MONITOR_HPF, cUIListenManager::MONITOR_GATE,
                                                            cUIListenManager::MONITOR_COMP};
    const char* names[] = {"HPF 80 Hz", "Gate -40 dB", "Comp 4:1"};
    for (int column = 0; column < 3; ++column) {
        // Owned by the window.
        auto* control = new cTextDisplay(names[column], cFontManager::Instance()->mWhite12, &window);
        control->setGeometry(20 + column * 310, 20, 300, 180);
        control->SetBackground(QColor(70, 76, 88));
        control->SetAlignment(Qt::AlignCenter);
        auto* frame = new cListenHighlightWidget(&window, points[column], "Listen");
        frame->setGeometry(control->geometry());
        listen.ConnectListenHighlightWidget(frame);
    }
    listen.SetListenSwitch(true);
    // As the rack reports the source the touch asked for.
    listen.SetCurrentSource(cUIListenManager::MONITOR_GATE, key, 0);
    window.show();
    QApplication::processEvents();
    const bool ok = SaveGalleryPicture(window, folder, "listen-frames");
    return ok;
}

// Paints list rows, one under another, the way a list body does: row background, then the row
// in the body's text style.
class cRowsWidget : public QWidget
{
public:
    std::vector<std::unique_ptr<cAbstractListItem>> mRows;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(40, 44, 52));
        painter.setFont(cFontManager::Instance()->mArial10.mFont);
        painter.setPen(Qt::white);
        for (size_t row = 0; row < mRows.size(); ++row) {
            QRect box(0, static_cast<int>(row) * 40, width(), 40);
            painter.fillRect(box.adjusted(0, 0, 0, -2), QColor(60, 66, 78));
            mRows[row]->CustomPaint(painter, box);
        }
    }
};

bool LibraryAndShowRows(const QDir& folder)
{
    cRowsWidget rows;
    rows.resize(420, 240);
    rows.mRows.push_back(std::make_unique<cLibraryListWidgetPainter>(
        sLibraryKey("Vocal Gate", LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_GATE), true));
    rows.mRows.push_back(std::make_unique<cLibraryListWidgetPainter>(
        sLibraryKey("Warm tube", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PREAMP_MODEL), true));
    rows.mRows.push_back(std::make_unique<cLibraryListWidgetPainter>(
        sLibraryKey("Drum bus", LIBRARY_LOCATION_USB, LIBRARY_TYPE_COMP), false));
    rows.mRows.push_back(std::make_unique<cShowListWidgetPainter>(sShowKey("Default", SHOW_LOCATION_FACTORY, 1, "d")));
    rows.mRows.push_back(std::make_unique<cShowListWidgetPainter>(sShowKey("Friday", SHOW_LOCATION_USB, 1, "d")));
    rows.mRows.push_back(std::make_unique<cShowListWidgetPainter>(sShowKey("Internal", SHOW_LOCATION_INTERNAL, 1, "d")));
    return SaveGalleryPicture(rows, folder, "library-and-show-rows");
}

// Scenes 1 to 12 of a show: data on some, a lock, filters, cross-fades, embedded recalls.
void FillScenes(cSceneRowsFixture& scenes)
{
    const char* const names[] = {"Walk-in", "Opening", "Song 1", "Song 2 (acoustic)", "Interval", "Song 3",
                                 "A very long scene name", "Encore", "Bows", "Walk-out", "Spare", "Reset"};
    for (UWORD scene = 0; scene < 12; ++scene) {
        cSceneHeader header = cSceneRowsFixture::Header(names[scene], scene != 10);
        header.mLocked = scene == 1 || scene == 7;
        header.mHasFilters = scene % 3 == 0;
        header.mCrossFadeTime = scene == 2 || scene == 5 ? 512 : 0;
        header.mHasEmbeddedRecalls = scene == 3;
        scenes.mRackManager.mHeaders[scene] = header;
    }
    scenes.Start();
    scenes.mClient.SetLastSceneRecalled(1);
    scenes.mClient.SetCurrentRole(2, 0, 8);
    scenes.mClient.StartCrossFade(2);
    for (int tick = 0; tick < 40; ++tick)
        scenes.mClient.CrossFadeTick();
}


bool SceneRows(const QDir& folder)
{
    cSceneRowsFixture scenes;
    FillScenes(scenes);
    cRowsWidget rows;
    rows.resize(420, 400);
    for (UWORD scene : {0, 1, 2, 3, 9})
        rows.mRows.push_back(std::make_unique<cSceneListWidgetPainter>(scene, nullptr, sSceneListWidgetAttributes::SceneManagerList()));
    rows.mRows.push_back(std::make_unique<cSceneListWidgetPainterWithDelete>(4, 0, nullptr));
    auto source = std::make_unique<cPasteSceneListWidgetPainter>(5, nullptr);
    source->SetIsSource(true);
    rows.mRows.push_back(std::move(source));
    auto target = std::make_unique<cPasteSceneListWidgetPainter>(6, nullptr);
    target->SetSelected(true, false);
    rows.mRows.push_back(std::move(target));
    cSceneHeader imported = cSceneRowsFixture::Header("Imported cue");
    imported.mLocked = true;
    imported.mCrossFadeTime = 256;
    rows.mRows.push_back(std::make_unique<cSceneHeaderListWidgetPainter>(20, imported, nullptr));
    auto chosen = std::make_unique<cSceneListWidgetPainter>(7, nullptr, sSceneListWidgetAttributes());
    chosen->SetLastSelected(true);
    rows.mRows.push_back(std::move(chosen));
    bool ok = SaveGalleryPicture(rows, folder, "scene-rows");

    cRowsWidget narrow;
    narrow.resize(150, 120);
    for (UWORD scene : {2, 6, 11})
        narrow.mRows.push_back(std::make_unique<cEastWestSceneListWidgetPainter>(scene, nullptr));
    ok = SaveGalleryPicture(narrow, folder, "east-west-scene-rows") && ok;
    return ok;
}

bool SceneLists(const QDir& folder)
{
    cSceneRowsFixture scenes;
    FillScenes(scenes);
    scenes.mPreferences.SetSceneGoOnTouch(1);
    std::vector<std::unique_ptr<cSceneListWidgetPainter>> painters;
    for (UWORD scene = 0; scene < 500; ++scene)
        painters.push_back(std::make_unique<cSceneListWidgetPainter>(scene, nullptr, sSceneListWidgetAttributes::SceneManagerList()));

    // In a host, so that the glow of a list holding the encoder is drawn too.
    QWidget host;
    host.resize(440, 440);
    cScenesListboxWidget list(QFlags<cControlData::ControlFlags>(), &host);
    for (auto& painter : painters)
        list.AddItem(painter.get());
    list.setGeometry(10, 10, 420, 420);
    list.SetAllowedScenesRange(0, 8);
    host.show();
    list.SetCurrentAndGoIndex(2, 5);
    QApplication::processEvents();
    bool ok = SaveGalleryPicture(host, folder, "scene-list");
    list.SetDisplayAsConnectedToExternalControl(true);
    list.SetDisplaySpecial(true);
    list.SetCurrentAndGoIndex(3, 3);
    QApplication::processEvents();
    ok = SaveGalleryPicture(host, folder, "scene-list-encoder-special") && ok;
    list.RemoveAllItems();

    cDragAndDropScenesListboxWidget cues(QFlags<cControlData::ControlFlags>(), nullptr);
    for (UWORD scene = 0; scene < 8; ++scene)
        cues.AddItem(painters[scene].get());
    cues.SetCuelistEditor(true);
    cues.resize(420, 420);
    cues.show();
    cues.SetCurrentAndGoIndex(1, -1);
    cues.SetDropIndex(4);
    QApplication::processEvents();
    ok = SaveGalleryPicture(cues, folder, "cue-list-drop") && ok;
    cues.mDropMode = cDragAndDropScenesListboxWidget::DROP_MODE_OVERWRITE;
    ok = SaveGalleryPicture(cues, folder, "cue-list-overwrite") && ok;
    cues.RemoveAllItems();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QDir folder(argc > 1 ? argv[1] : "gallery");
    QDir().mkpath(folder.path());
    const cUILooks looks(ProjectLooks());
    bool ok;
    {
        cKVNetTestSystem system;
        ok = HelpPicture(folder, "help-bubbles", kBubbles, false);
        ok = HelpPicture(folder, "help-edit", {{"GALLERY", 420, 200, 600, 120, "<b>Fader</b><br />Drag to set the level"}},
                         true) && ok;
        ok = Clock(folder) && ok;
        ok = FontTestPage(folder) && ok;
        ok = FrameRateOverlay(folder) && ok;
        ok = CopyPasteResetFrames(folder) && ok;
        ok = ListenFrames(folder) && ok;
        ok = LibraryAndShowRows(folder) && ok;
    }
    ok = SceneRows(folder) && ok;
    ok = SceneLists(folder) && ok;
    std::printf("%s\n", ok ? "Pictures written" : "Some pictures could not be written");
    return ok ? 0 : 1;
}
