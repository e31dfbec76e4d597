#include "TouchScreen/Forms/IO/IOForm.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenMetaTypes.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ProcessingGraphsQmlTypes.h"
#include "TouchScreen/Forms/IO/IOPatchingQmlTypes.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "Surface/Core/PreferencesManager.h"
#include "Surface/Core/Surface.h"
#include "TouchScreen/Core/ChannelToolbars/NameAndColourPopup.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/IO/IOOptionsForm.h"
#include "TouchScreen/Forms/IO/MicPreController.h"
#include "TouchScreen/Forms/IO/PatchingMatrixColumnHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixHeaderCellPart.h"
#include "TouchScreen/Forms/IO/PatchingMatrixHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRackFXRowHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRowHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixWidget.h"
#include "TouchScreen/Forms/IO/QuickMatrix.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/TouchScreen/Forms/IO/IOScreenReset.h"
#include "tests/support/LiveObjects.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"
#include "tests/support/UI/QmlReadAhead.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Defined with the cases that wait for it.
bool TurnUntilEveryTabsMatrixLoaded(const QQuickItem* screen);

// The surface's I/O options as the offline surface starts with them: no reassign warning, no
// assign mode, not full screen, one tab at a time.
constexpr UWORD kReassignWarningOption = 0x1010;
constexpr UWORD kAssignModeOption = 0x1011;
constexpr UWORD kFullScreenOption = 0x1012;
constexpr UWORD kRadioModeOption = 0x1013;

// The I/O screen as the screen's user reaches it, through the outputs key of the window the
// program builds, on the offline rack and surface. The window is the suite's: the cases change
// the surface's I/O options and the form's tab, which every case puts back as a new window and
// the surface start with them.
class IOFormTest : public cOfflineShellSuiteTest
{
protected:
    // The screen draws with OpenGL on the tests' virtual display: Qt's software scene graph keeps
    // its window surfaces past the window, which the sanitised tree's leak check reports.
    static void SetUpTestSuite()
    {
        // What the program's start-up registers.
        RegisterTouchScreenMetaTypes();
        RegisterProcessingGraphsQmlTypes();
        RegisterIOPatchingQmlTypes();
        cOfflineShellSuiteTest::SetUpTestSuite();
    }
    IOFormTest() { ResetOptions(); }
    ~IOFormTest() override
    {
        ResetTab();
        ResetOptions();
    }

    static void SetOption(UWORD parameter, UBYTE value)
    {
        PostToObject(System().Rack().System(), *System().Surface().GetPreferencesManager(), parameter, {value});
    }
    static void ResetTab()
    {
        cIOForm* form = ShownForm<cIOForm>(FORM_POSITION_CENTRE);
        if (form == nullptr)
            form = ShownForm<cIOForm>(FORM_POSITION_FULL_SCREEN);
        if (form == nullptr)
            return;
        PutIOFormBackOnOutputs(*form);
        SettleShell();
    }
    static void ResetOptions()
    {
        SetOption(kReassignWarningOption, 0);
        SetOption(kAssignModeOption, 0);
        SetOption(kFullScreenOption, 0);
        SetOption(kRadioModeOption, 1);
        SettleShell();
    }

    cIOForm* OpenOutputs()
    {
        SettleShell();
        PressScreenKey(TFT_STATE_OUTPUTS);
        SettleShell();
        return ShownForm<cIOForm>(Window().IsFullScreen(TFT_STATE_OUTPUTS) ? FORM_POSITION_FULL_SCREEN
                                                                            : FORM_POSITION_CENTRE);
    }
    // The screen as a window no case before has shown it in first shows it, its form in `form`,
    // once every tab's matrix has loaded; null when it does not show.
    QQuickItem* FirstShownScreen(cIOForm*& form)
    {
        StartOnAnUnusedWindow();
        form = OpenOutputs();
        QQuickItem* screen = form != nullptr ? Screen(form) : nullptr;
        return screen != nullptr && TurnUntilEveryTabsMatrixLoaded(screen) ? screen : nullptr;
    }
    static QQuickItem* Screen(cIOForm* form)
    {
        // The shared engine keeps its warnings to itself; a test shows them.
        QObject::connect(form->GetPatchingMatrixWidget()->engine(), &QQmlEngine::warnings, form,
                         [](const QList<QQmlError>& warnings) {
                             for (const QQmlError& warning : warnings)
                                 qWarning("%s", qPrintable(warning.toString()));
                         });
        return form->GetPatchingMatrixWidget()->rootObject();
    }
    // Repeaters' delegates are only in the item tree, so the search walks that.
    static QQuickItem* ItemNamed(QQuickItem* item, const QString& name)
    {
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = ItemNamed(child, name))
                return found;
        return nullptr;
    }
    static QString TextOf(QQuickItem* screen, const char* name)
    {
        const QQuickItem* item = ItemNamed(screen, QLatin1String(name));
        return item != nullptr ? item->property("text").toString() : QStringLiteral("<none>");
    }
};

// First of the suite, before any case builds the form: the program reads the screen's QML ahead.
TEST_F(IOFormTest, TheScreenReadAheadLoadsAndTheFormBuildsWholeAfterIt)
{
    const auto readAhead = ReadQmlAhead(cPatchingMatrixWidget::QmlToReadAhead());
    cIOForm* form = OpenOutputs();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->GetPatchingMatrixWidget()->status(), QQuickWidget::Ready);
    QQuickItem* screen = Screen(form);
    ASSERT_NE(screen, nullptr);
    for (const char* name : {"OutputPatchingMatrix", "ColumnHeaderCell", "RowHeaderCell"})
        EXPECT_NE(ItemNamed(screen, QLatin1String(name)), nullptr) << name;
}

TEST_F(IOFormTest, TheOutputsKeyShowsTheIOScreenWithItsFourTabsOutputsFirst)
{
    cIOForm* form = OpenOutputs();
    ASSERT_NE(form, nullptr) << "the outputs key shows the I/O form";
    EXPECT_EQ(form->objectName(), "IOForm");
    cPatchingMatrixWidget* widget = form->GetPatchingMatrixWidget();
    EXPECT_EQ(widget->objectName(), "PatchingMatrixWidget");
    EXPECT_EQ(widget->source(), QUrl(QStringLiteral("qrc:/IO/IOScreen.qml")));
    QQuickItem* screen = Screen(form);
    ASSERT_NE(screen, nullptr) << "the screen loaded";
    EXPECT_EQ(TextOf(screen, "IOTitleText"), "I/O");
    const char* const tabs[] = {"Outputs", "Inputs", "Tie Lines", "Revavir AzaviVezuz"};
    for (int tab = 0; tab < 4; ++tab)
        EXPECT_EQ(TextOf(screen, qPrintable(QStringLiteral("IOTab%1").arg(tab))), tabs[tab]);
    EXPECT_EQ(screen->property("currentTab").toInt(), 0);
    EXPECT_EQ(form->mHelpTag, "IO") << "the form's help name";
    EXPECT_EQ(form->mHelpSubTag, "IO-Outputs");
}

TEST_F(IOFormTest, TheUSBAndVirtualSoundcheckStatesPickTheirTabsAndOthersAreIgnored)
{
    cIOForm* form = OpenOutputs();
    ASSERT_NE(form, nullptr);
    QQuickItem* screen = Screen(form);
    ASSERT_NE(screen, nullptr);
    struct sCase
    {
        int mState;
        int mTab;
        const char* mHelp;
    };
    const sCase cases[] = {{8, 1, "IO-Inputs"}, {15, 3, "IO-VirtualSoundcheck"}, {7, 0, "IO-Outputs"},
                           {3, 0, "IO-Outputs"}, {99, 0, "IO-Outputs"}};
    for (const sCase& c : cases) {
        form->SetScreenState(eScreenState(c.mState));
        SettleShell();
        EXPECT_EQ(screen->property("currentTab").toInt(), c.mTab) << c.mState;
        EXPECT_EQ(form->mHelpSubTag, c.mHelp) << c.mState;
    }
}

TEST_F(IOFormTest, AnUnknownTopTabIsRefused)
{
    cIOForm* form = OpenOutputs();
    ASSERT_NE(form, nullptr);
    QSignalSpy changed(form->GetPatchingMatrixWidget(), &cPatchingMatrixWidget::InputOutputTabChanged);
    form->GetPatchingMatrixWidget()->inputOutputTabChanged(4);
    form->GetPatchingMatrixWidget()->inputOutputTabChanged(-1);
    EXPECT_EQ(changed.count(), 0);
    form->GetPatchingMatrixWidget()->inputOutputTabChanged(2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(form->mHelpSubTag, "IO-TieLines");
}

TEST_F(IOFormTest, FullScreenFromTheOptionsResizesTheFormAndTellsTheWindow)
{
    cIOForm* form = OpenOutputs();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->size(), QSize(790, 600));
    EXPECT_FALSE(Window().IsFullScreen(TFT_STATE_OUTPUTS));
    // The option changes on the surface, as from another screen.
    SetOption(kFullScreenOption, 1);
    SettleShell();
    EXPECT_TRUE(form->IsFullScreen());
    EXPECT_EQ(form->size(), QSize(1024, 768));
    EXPECT_EQ(form->GetPatchingMatrixWidget()->size(), QSize(1024, 768));
    EXPECT_TRUE(form->GetPatchingMatrixWidget()->fullScreen());
    EXPECT_TRUE(Window().IsFullScreen(TFT_STATE_OUTPUTS));
    EXPECT_EQ(ShownForm<cIOForm>(FORM_POSITION_FULL_SCREEN), form);
    EXPECT_EQ(form->GetSetupMenu()->mHelpTag, "IOPatchOptions-FullScreen");
    // The screen lies on its own full-screen picture, not on the blank view.
    const QQuickItem* background = ItemNamed(Screen(form), QStringLiteral("IOBackground"));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->property("source").toUrl(), QUrl(QStringLiteral("qrc:/Backgrounds/Background_Full.png")));
    EXPECT_EQ(background->property("status").toInt(), 1) << "Image.Ready";
    const QImage picture = form->GetPatchingMatrixWidget()->grabFramebuffer();
    ASSERT_FALSE(picture.isNull());
    EXPECT_LT(picture.pixelColor(1000, 700).lightness(), 100) << "dark, not the view's white";
    const QDir folder(QStringLiteral(PICTURES_DIR));
    folder.mkpath(QStringLiteral("."));
    EXPECT_TRUE(picture.save(folder.filePath(QStringLiteral("IOScreen-FullScreen.png"))));

    SetOption(kFullScreenOption, 0);
    SettleShell();
    EXPECT_EQ(form->size(), QSize(790, 600));
    EXPECT_FALSE(Window().IsFullScreen(TFT_STATE_OUTPUTS));
    EXPECT_EQ(form->GetSetupMenu()->mHelpTag, "IOPatchOptions");
    EXPECT_EQ(background->property("source").toUrl(), QUrl(QStringLiteral("qrc:/Backgrounds/Background01.png")));
    EXPECT_EQ(background->property("status").toInt(), 1) << "Image.Ready";
}

TEST_F(IOFormTest, TheOptionsReachTheMatrixWidget)
{
    cIOForm* form = OpenOutputs();
    ASSERT_NE(form, nullptr);
    cPatchingMatrixWidget* widget = form->GetPatchingMatrixWidget();
    EXPECT_FALSE(widget->WarnReassign());
    EXPECT_FALSE(widget->AssignMode());
    EXPECT_TRUE(widget->RadioMode());
    SetOption(kReassignWarningOption, 1);
    SetOption(kAssignModeOption, 1);
    SetOption(kRadioModeOption, 0);
    SettleShell();
    EXPECT_TRUE(widget->WarnReassign());
    EXPECT_TRUE(widget->AssignMode());
    EXPECT_FALSE(widget->RadioMode());
}

TEST_F(IOFormTest, ANewFormHoldsItsHiddenNameAndColourPopupAndItsOptionsMenu)
{
    cIOForm* shown = OpenOutputs();
    ASSERT_NE(shown, nullptr);
    const auto form = std::make_unique<cIOForm>(*shown, nullptr);
    const cNameAndColourPopup* popup = form->GetNameAndColourPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), "IONameandColourPopup");
    EXPECT_EQ(popup->parent(), form.get());
    EXPECT_TRUE(popup->isHidden());
    EXPECT_NE(form->GetContextMenu(), nullptr);
    EXPECT_NE(form->findChild<cIOOptionsForm*>(), nullptr);
}

TEST_F(IOFormTest, TheNameAndColourPopupAskedForARightLegOpensForTheLeftLeg)
{
    cIOForm* form = OpenOutputs();
    ASSERT_NE(form, nullptr);
    cChannel* right = nullptr;
    for (cChannel* channel : Holder().GetChannelManager()->GetAllMixOutputChannels())
        if (channel->IsStereo() && !channel->IsLeftHand() && channel->GetPairedChannel() != nullptr)
            right = channel;
    ASSERT_NE(right, nullptr) << "the offline mixer has a stereo mix";
    form->showNameAndColourPopup(right);
    SettleShell();
    EXPECT_EQ(form->GetNameAndColourPopup()->GetChannel(), right->GetPairedChannel());
    EXPECT_EQ(cIOForm::NameAndColourPermissionForChannel(right), eUserPermissions(16));
    EXPECT_EQ(cIOForm::NameAndColourPermissionForChannel(Channel(CST_INPUT, 1)), eUserPermissions(9));
    form->showNameAndColourPopup(nullptr);
}

} // namespace

namespace {

// The screen once it has come to rest: after a tab change its socket tabs slide out and its
// regions fade in, for a few hundred milliseconds.
QImage RestingPicture(QQuickWidget& view)
{
    QImage picture = view.grabFramebuffer();
    QElapsedTimer timer;
    timer.start();
    while (!timer.hasExpired(3000)) {
        QTest::qWait(100);
        QImage next = view.grabFramebuffer();
        if (next == picture)
            break;
        picture = std::move(next);
    }
    return picture;
}

// Every tab at the touch screen's size, for a person to judge.
TEST_F(IOFormTest, PicturesOfEveryTab)
{
    cIOForm* form = OpenOutputs();
    ASSERT_NE(form, nullptr);
    QQuickItem* screen = Screen(form);
    ASSERT_NE(screen, nullptr);
    const char* const names[] = {"IOScreen-Outputs", "IOScreen-Inputs", "IOScreen-TieLines",
                                 "IOScreen-VirtualSoundcheck"};
    for (int tab = 0; tab < 4; ++tab) {
        screen->setProperty("currentTab", tab);
        for (int i = 0; i < 5; ++i)
            SettleShell();
        QQuickItem* loader = ItemNamed(screen, QStringLiteral("IOMatrixLoader%1").arg(tab));
        ASSERT_NE(loader, nullptr);
        EXPECT_NE(loader->property("item").value<QObject*>(), nullptr)
            << "tab " << tab << " shows its matrix screen: " << qPrintable(loader->property("source").toString());
        // Every permission is granted: no read-only notice over any tab.
        EXPECT_FALSE(ItemNamed(screen, QStringLiteral("IOReadOnlyText"))->isVisible()) << "tab " << tab;
        const QImage picture = RestingPicture(*form->GetPatchingMatrixWidget());
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), form->size());
        // The title tab sits at the top left over the background.
        EXPECT_NE(picture.pixelColor(20, 18), picture.pixelColor(400, 300));
        const QDir folder(QStringLiteral(PICTURES_DIR));
        folder.mkpath(QStringLiteral("."));
        EXPECT_TRUE(picture.save(folder.filePath(QLatin1String(names[tab]) + QStringLiteral(".png"))));
    }
}

} // namespace

namespace {

int WaitingHeaderCells(const QQuickItem* item)
{
    int waiting = 0;
    if (const auto* header = qobject_cast<const cPatchingMatrixHeaderRegion*>(item))
        waiting += header->GetWaitingCellCount();
    for (const QQuickItem* child : item->childItems())
        waiting += WaitingHeaderCells(child);
    return waiting;
}

// The tabs not shown at first load their matrices in the engine's incubation turns, which go on
// whether the screen is seen or not: whether every tab has its matrix yet.
bool EveryTabsMatrixLoaded(const QQuickItem* item)
{
    if (item->objectName().startsWith(QLatin1String("IOMatrixLoader"))
        && item->property("item").value<QObject*>() == nullptr)
        return false;
    for (const QQuickItem* child : item->childItems())
        if (!EveryTabsMatrixLoaded(child))
            return false;
    return true;
}

// Turns the event loop until every tab has its matrix: a matrix loaded later queues its header
// cells then, after any count taken before.
bool TurnUntilEveryTabsMatrixLoaded(const QQuickItem* screen)
{
    QElapsedTimer timer;
    timer.start();
    while (!EveryTabsMatrixLoaded(screen)) {
        if (timer.hasExpired(60000))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

QList<cQuickMatrix*> MatricesOf(QQuickItem* screen)
{
    QList<cQuickMatrix*> matrices;
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (auto* matrix = qobject_cast<cQuickMatrix*>(item))
            matrices.append(matrix);
        for (QQuickItem* child : item->childItems())
            collect(child);
    };
    collect(screen);
    return matrices;
}

int CountItems(const QQuickItem* item)
{
    int count = 1;
    for (const QQuickItem* child : item->childItems())
        count += CountItems(child);
    return count;
}

// Opens every column and row tab of every matrix in turn, as their tab bars list them: each makes
// its header cells.
void OpenEveryTab(QQuickItem* screen)
{
    for (cQuickMatrix* matrix : MatricesOf(screen)) {
        for (const cTabInfo* tab : matrix->socketTabModel()->toList())
            matrix->socketLocationTabActivated(tab->tabId(), true);
        for (const cTabInfo* tab : matrix->channelTabModel()->toList())
            matrix->channelTypeTabActivated(tab->tabId(), true);
    }
}

// Every header cell a matrix has made, shown tab's or hidden tab's, in the order of its headers.
QList<QPointer<QQuickItem>> HeaderCells(QQuickItem* screen)
{
    QList<QPointer<QQuickItem>> cells;
    for (cQuickMatrix* matrix : MatricesOf(screen)) {
        for (const auto& [location, header] : matrix->GetColumnHeaders())
            for (int column = 0; column < header->GetSocketCount(); ++column)
                cells.append(header->headerItem(header->SocketAt(column)));
        for (const auto& [grouping, header] : matrix->GetRowHeaders())
            for (QQuickItem* cell : header->GetCells())
                cells.append(cell);
    }
    return cells;
}

// A row header's cells: one per row, and one per unit for the rack FX, whose units take two rows.
int RowCellsOf(const cPatchingMatrixRowHeaderRegion* header)
{
    return qobject_cast<const cPatchingMatrixRackFXRowHeaderRegion*>(header) != nullptr ? header->GetRowCount() / 2
                                                                                          : header->GetRowCount();
}

// Headers, their cells and the crosspoint cells are pooled: switching tabs and rebuilding after
// configuration changes, over and over, leaves as many items as the first round made.
TEST_F(IOFormTest, TabAndConfigurationChangesKeepTheItemCountFlat)
{
    // The pools fill from none, as in a window no case before has shown the screen in.
    StartOnAnUnusedWindow();
    cIOForm* form = OpenOutputs();
    ASSERT_NE(form, nullptr);
    cPatchingMatrixWidget* widget = form->GetPatchingMatrixWidget();
    QQuickItem* screen = Screen(form);
    ASSERT_NE(screen, nullptr);
    const auto round = [&](int tab) {
        screen->setProperty("currentTab", tab % 4);
        Q_EMIT widget->mixerConfigurationChanged();
        Q_EMIT widget->inputConfigurationChanged();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    ASSERT_TRUE(TurnUntilEveryTabsMatrixLoaded(screen));
    OpenEveryTab(screen);
    for (int tab = 0; tab < 4; ++tab)
        round(tab);
    SettleShell();
    const int items = CountItems(screen);
    const int objects = widget->findChildren<QObject*>().size();
    for (int tab = 0; tab < 100; ++tab)
        round(tab);
    SettleShell();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CountItems(screen), items);
    EXPECT_LE(widget->findChildren<QObject*>().size(), objects);
}

// A matrix makes the header cells of the tabs it shows with itself, and a tab's others as the tab
// is first shown, every one of them at once and in the order of its sockets and rows: a matrix
// has thousands of cells, most of them in tabs a person may never open.
TEST_F(IOFormTest, ATabMakesItsHeaderCellsWholeAndInOrderAsItIsFirstShown)
{
    cIOForm* form = nullptr;
    QQuickItem* screen = FirstShownScreen(form);
    ASSERT_NE(screen, nullptr);
    const QList<cQuickMatrix*> matrices = MatricesOf(screen);
    ASSERT_EQ(matrices.size(), 4);
    int hidden = 0;
    for (cQuickMatrix* matrix : matrices) {
        for (const auto& [location, header] : matrix->GetColumnHeaders()) {
            EXPECT_EQ(header->HeaderCellCount(), header->Active() ? header->GetSocketCount() : 0) << location;
            hidden += !header->Active() && header->GetSocketCount() > 0;
        }
        for (const auto& [grouping, header] : matrix->GetRowHeaders())
            EXPECT_EQ(header->GetCells().size(), header->Active() ? RowCellsOf(header) : 0) << grouping;
    }
    ASSERT_GT(hidden, 0) << "some tab starts hidden";
    // Nothing is made while the tabs stay hidden, however long the loop turns.
    const int waiting = WaitingHeaderCells(screen);
    QElapsedTimer timer;
    timer.start();
    while (!timer.hasExpired(300))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(WaitingHeaderCells(screen), waiting);

    cPatchingMatrixColumnHeaderRegion* columns = nullptr;
    for (cQuickMatrix* matrix : matrices) {
        for (const auto& [tab, location] : matrix->GetSocketTabMap()) {
            cPatchingMatrixColumnHeaderRegion* header = matrix->GetColumnHeaders().at(location);
            if (header->Active() || header->GetSocketCount() < 2)
                continue;
            matrix->socketLocationTabActivated(tab, true);
            columns = header;
            break;
        }
        if (columns != nullptr)
            break;
    }
    ASSERT_NE(columns, nullptr) << "a hidden socket tab";
    EXPECT_EQ(columns->GetWaitingCellCount(), 0);
    ASSERT_EQ(columns->HeaderCellCount(), columns->GetSocketCount());
    QList<int> order;
    for (QQuickItem* item : columns->childItems())
        if (item != columns->GroupHeader())
            order.append(item->property("column").toInt());
    ASSERT_EQ(order.size(), columns->GetSocketCount());
    for (int column = 0; column < columns->GetSocketCount(); ++column) {
        EXPECT_EQ(order.at(column), column);
        ASSERT_NE(columns->headerItem(columns->SocketAt(column)), nullptr) << column;
        EXPECT_EQ(columns->headerItem(columns->SocketAt(column))->property("column").toInt(), column);
    }

    cPatchingMatrixRowHeaderRegion* rows = nullptr;
    for (cQuickMatrix* matrix : matrices) {
        for (const auto& [tab, grouping] : matrix->GetChannelTabMap()) {
            cPatchingMatrixRowHeaderRegion* header = matrix->GetRowHeaders().at(grouping);
            // The rack FX header has a cell per unit, not per row.
            if (header->Active() || header->GetRowCount() < 2
                || qobject_cast<cPatchingMatrixRackFXRowHeaderRegion*>(header) != nullptr)
                continue;
            matrix->channelTypeTabActivated(tab, true);
            rows = header;
            break;
        }
        if (rows != nullptr)
            break;
    }
    ASSERT_NE(rows, nullptr) << "a hidden grouping tab";
    EXPECT_EQ(rows->GetWaitingCellCount(), 0);
    ASSERT_EQ(rows->GetCells().size(), rows->GetRowCount());
    for (int row = 0; row < rows->GetRowCount(); ++row)
        EXPECT_EQ(rows->GetCells().at(row)->property("backend").value<QObject*>(), rows->GetRows().at(row)) << row;
}

// A mixer change replaces a mix row header's rows, cells and group header; the input rows stay.
TEST_F(IOFormTest, AMixerChangeReplacesTheMixRowsAndKeepsTheInputRows)
{
    cIOForm* form = nullptr;
    QQuickItem* screen = FirstShownScreen(form);
    ASSERT_NE(screen, nullptr);
    cPatchingMatrixRowHeaderRegion* mixRows = nullptr;
    cPatchingMatrixRowHeaderRegion* inputRows = nullptr;
    for (cQuickMatrix* matrix : MatricesOf(screen))
        for (const auto& [grouping, header] : matrix->GetRowHeaders()) {
            if (grouping == PATCH_GROUPING_MIX_OUT && !header->GetCells().isEmpty() && mixRows == nullptr)
                mixRows = header;
            if (grouping == PATCH_GROUPING_INPUT_CHANNELS && !header->GetCells().isEmpty() && inputRows == nullptr)
                inputRows = header;
        }
    ASSERT_NE(mixRows, nullptr);
    ASSERT_NE(inputRows, nullptr);
    QList<QPointer<QQuickItem>> oldCells;
    for (QQuickItem* cell : mixRows->GetCells())
        oldCells.append(cell);
    QPointer<QQuickItem> oldHeader = mixRows->GetGroupHeaders().value(0);
    ASSERT_FALSE(oldHeader.isNull());
    const QList<QQuickItem*> inputCells = inputRows->GetCells();
    Q_EMIT form->GetPatchingMatrixWidget()->mixerConfigurationChanged();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QQuickItem>& cell : oldCells)
        EXPECT_TRUE(cell.isNull()) << "a shown cell is deleted, not pooled";
    EXPECT_TRUE(oldHeader.isNull());
    EXPECT_EQ(mixRows->GetCells().size(), mixRows->GetRowCount());
    EXPECT_EQ(inputRows->GetCells(), inputCells);
}

// The header cells of every tab stay for the screen's life: a person who leaves the screen and
// comes back, however much later, finds the cells made before, and none is made again.
TEST_F(IOFormTest, HeaderCellsStayMadeAcrossALeaveAndAReturn)
{
    cIOForm* form = nullptr;
    QQuickItem* screen = FirstShownScreen(form);
    ASSERT_NE(screen, nullptr);
    OpenEveryTab(screen);
    ASSERT_EQ(WaitingHeaderCells(screen), 0);
    const QList<QPointer<QQuickItem>> before = HeaderCells(screen);
    ASSERT_FALSE(before.isEmpty());

    // Left for long enough to let its scene graph go, which a hidden screen does after a while.
    cPatchingMatrixWidget* widget = form->GetPatchingMatrixWidget();
    widget->SetSceneGraphKeptMs(0);
    PressScreenKey(TFT_STATE_ROUTING);
    SettleShell();
    ASSERT_FALSE(widget->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    widget->SetSceneGraphKeptMs(cPatchingMatrixWidget::kSceneGraphKeptMs);

    EXPECT_EQ(OpenOutputs(), form);
    EXPECT_EQ(WaitingHeaderCells(screen), 0) << "nothing to make again";
    const QList<QPointer<QQuickItem>> after = HeaderCells(screen);
    ASSERT_EQ(after.size(), before.size());
    for (int index = 0; index < before.size(); ++index) {
        EXPECT_FALSE(before.at(index).isNull()) << index;
        EXPECT_EQ(after.at(index), before.at(index)) << "the same cell, not made again: " << index;
    }
}

// Whatever a header cell shows, its socket's rings or stripes, its row's tick or its unit's
// outputs, it makes no QML context of its own: a matrix has thousands of cells, and a context goes only when the QML
// engine collects its garbage.
TEST_F(IOFormTest, HeaderCellsMakeNoQmlContextOfTheirOwn)
{
    cIOForm* form = nullptr;
    QQuickItem* screen = FirstShownScreen(form);
    ASSERT_NE(screen, nullptr);
    const int waiting = WaitingHeaderCells(screen);
    ASSERT_GT(waiting, 0);

    const cLiveObjects live;
    OpenEveryTab(screen);
    SettleShell();
    const int made = live.Count<QQuickItem>([](const QQuickItem* item) {
        return item->objectName() == QLatin1String("ColumnHeaderCell")
               || item->objectName() == QLatin1String("RowHeaderCell")
               || item->objectName() == QLatin1String("RackFXHeader");
    });
    EXPECT_EQ(made, waiting - WaitingHeaderCells(screen)) << "the cells that waited were made while counted";
    EXPECT_GT(made, 100);
    EXPECT_GT(live.Count<cPatchingMatrixHeaderCellPart>(
                  [](const cPatchingMatrixHeaderCellPart* part) { return part->item() != nullptr; }),
              0)
        << "some show their stripes or ticks";
    EXPECT_EQ(live.Count<QQmlContext>(), 0);
}

} // namespace

namespace {

QQuickItem* FirstShown(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name && item->isVisible() && item->width() > 0)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = FirstShown(child, name))
            return found;
    return nullptr;
}

TEST_F(IOFormTest, ATapOnAColumnHeaderOpensItsSocketsPopup)
{
    // The pages' own socket tabs as a new window shows them: the screen states of the USB and
    // virtual soundcheck keys move them, and the first header shown is the one tapped.
    StartOnAnUnusedWindow();
    cIOForm* form = OpenOutputs();
    ASSERT_NE(form, nullptr);
    QQuickItem* screen = Screen(form);
    ASSERT_NE(screen, nullptr);
    screen->setProperty("currentTab", 1);
    for (int i = 0; i < 3; ++i)
        SettleShell();
    QQuickItem* header = FirstShown(screen, QStringLiteral("ColumnHeaderCell"));
    ASSERT_NE(header, nullptr) << "the inputs tab shows its socket headers";
    const auto* socket = header->property("backend").value<QObject*>();
    ASSERT_NE(socket, nullptr);
    const QPointF centre = header->mapToScene(QPointF(header->width() / 2, header->height() / 2));
    QTest::mouseClick(form->GetPatchingMatrixWidget(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    SettleShell();
    QQuickItem* popup = FirstShown(screen, QStringLiteral("InputSocketInfoPopup"));
    ASSERT_NE(popup, nullptr) << "an input socket's header opens the input socket popup";
    EXPECT_EQ(popup->property("backend").value<QObject*>(), socket);
    EXPECT_EQ(popup->property("title").toString(), socket->property("Name").toString() + " Information");
    EXPECT_TRUE(popup->property("message").toString().startsWith("Assignments:\n"));
    EXPECT_EQ(popup->property("icon").toString(), "INFORMATION");
    EXPECT_TRUE(popup->property("buttons").toStringList().isEmpty());
    EXPECT_FALSE(popup->property("blocking").toBool());
    EXPECT_NE(FirstShown(popup, QStringLiteral("popupCloseButton")), nullptr);
    if (socket->property("HasPreamp").toBool()) {
        EXPECT_TRUE(form->GetPatchingMatrixWidget()->micPreController()->IsLinked());
        EXPECT_EQ(static_cast<const QObject*>(form->GetPatchingMatrixWidget()->micPreController()->GetSocket()), socket);
    }

    // Closing it unloads it; the next tap opens a new one.
    QMetaObject::invokeMethod(popup, "close");
    SettleShell();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FirstShown(screen, QStringLiteral("InputSocketInfoPopup")), nullptr);
}

// A row's tick tells where the channel is patched in a message with a close button and no other
// button, which leaves the screen behind usable; the page's reassign question keeps its two
// buttons and blocks the screen.
TEST_F(IOFormTest, ARowsTickShowsItsPatchInAMessageWithOnlyACloseButton)
{
    StartOnAnUnusedWindow();
    cIOForm* form = OpenOutputs();
    ASSERT_NE(form, nullptr);
    QQuickItem* screen = Screen(form);
    ASSERT_NE(screen, nullptr);
    screen->setProperty("currentTab", 1);
    for (int i = 0; i < 3; ++i)
        SettleShell();
    QQuickItem* popup = nullptr;
    // Zoomed out, the first tap zooms in; the next opens the message.
    for (int tap = 0; tap < 2 && popup == nullptr; ++tap) {
        QQuickItem* tick = FirstShown(screen, QStringLiteral("RowHeaderTick"));
        ASSERT_NE(tick, nullptr) << "a patched input channel shows its tick";
        const QPointF centre = tick->mapToScene(QPointF(tick->width() / 2, tick->height() / 2));
        QTest::mouseClick(form->GetPatchingMatrixWidget(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        SettleShell();
        popup = FirstShown(screen, QStringLiteral("confirmPopup"));
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->property("title").toString().endsWith(" Information"));
    EXPECT_TRUE(popup->property("message").toString().contains(" is assigned to:\n"));
    EXPECT_EQ(popup->property("icon").toString(), "INFORMATION");
    EXPECT_TRUE(popup->property("buttons").toStringList().isEmpty());
    EXPECT_FALSE(popup->property("blocking").toBool());
    QQuickItem* close = FirstShown(popup, QStringLiteral("popupCloseButton"));
    ASSERT_NE(close, nullptr);
    const QPointF closeCentre = close->mapToScene(QPointF(close->width() / 2, close->height() / 2));
    QTest::mouseClick(form->GetPatchingMatrixWidget(), Qt::LeftButton, Qt::NoModifier, closeCentre.toPoint());
    SettleShell();
    EXPECT_FALSE(popup->isVisible());

    QMetaObject::invokeMethod(popup, "show", Q_ARG(QVariant, QStringLiteral("Reassignment")),
                              Q_ARG(QVariant, QStringLiteral("Take it?")), Q_ARG(QVariant, QStringLiteral("Reassign")),
                              Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, QVariant()));
    SettleShell();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->property("icon").toString(), "QUESTION");
    EXPECT_EQ(popup->property("buttons").toStringList(), QStringList({"Reassign", "Cancel"}));
    EXPECT_TRUE(popup->property("blocking").toBool());
    EXPECT_EQ(FirstShown(popup, QStringLiteral("popupCloseButton")), nullptr);
    QMetaObject::invokeMethod(popup, "close");
    SettleShell();
}

// A socket's header cell draws a ring per setting that is on and its stripes only where they
// show: a cell of a plain socket makes no mark and reads no picture.
TEST_F(IOFormTest, AColumnHeaderCellDrawsOnlyTheMarksItsSocketHas)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The socket's settings as the cell reads them, each set of them a new object.
    const auto socket = [](bool polarity, bool phantom, bool invalid) {
        return QVariantMap{{"Exists", true},           {"Assigned", true},      {"AssignedInvalid", invalid},
                           {"IsAuvoOutputSocket", false}, {"AuvoStereoLink", false}, {"HasPolarity", true},
                           {"Polarity", polarity},       {"HasPreamp", true},     {"PhantomPower", phantom},
                           {"SocketIndex", 4},           {"virtualRecordSendActive", false}};
    };
    component.setData("import QtQuick 2.5\nimport \"qrc:/IO\"\nItem {\n"
                      "  property alias cell: cell\n"
                      "  property var socket: null\n"
                      "  ColumnHeaderCell { id: cell; backend: socket; cellSize: 30 }\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/IO/ColumnHeaderCellTest.qml")));
    std::unique_ptr<QObject> root(component.beginCreate(engine.rootContext()));
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    root->setProperty("socket", socket(false, true, false));
    component.completeCreate();
    auto* cell = root->property("cell").value<QQuickItem*>();
    ASSERT_NE(cell, nullptr);
    // The cell's rings and pictures, wherever under it they are made.
    QList<QQuickItem*> rings;
    QList<QQuickItem*> pictures;
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (child->inherits("QQuickImageBase"))
                pictures << child;
            else if (child->inherits("QQuickRectangle"))
                rings << child;
            collect(child);
        }
    };
    const auto marks = [&] {
        rings.clear();
        pictures.clear();
        collect(cell);
    };
    const auto shown = [](const QList<QQuickItem*>& items) {
        QList<bool> visible;
        for (const QQuickItem* item : items)
            visible << item->isVisible();
        return visible;
    };
    marks();
    ASSERT_EQ(rings.size(), 3) << "stereo link, polarity, phantom power";
    EXPECT_TRUE(pictures.isEmpty()) << "no stripes for a valid socket, no record stripes while not recording";
    EXPECT_EQ(shown(rings), (QList<bool>{false, false, true}));
    EXPECT_EQ(rings[2]->property("color").value<QColor>(), QColor(QStringLiteral("#10ff0000")));

    root->setProperty("socket", socket(true, false, true));
    marks();
    ASSERT_EQ(rings.size(), 3);
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(shown(rings), (QList<bool>{false, true, false}));
    EXPECT_TRUE(pictures[0]->isVisible());
    EXPECT_EQ(pictures[0]->property("source").toUrl(), QUrl(QStringLiteral("qrc:/IOScreen/IO/InvalidStripes.png")));
    EXPECT_EQ(pictures[0]->property("status").toInt(), 1) << "ready";

    // A socket with no mark has none made.
    root->setProperty("socket", socket(false, false, false));
    marks();
    EXPECT_TRUE(rings.isEmpty());
    EXPECT_TRUE(pictures.isEmpty());
    EXPECT_EQ(cell->findChild<QQuickItem*>(QStringLiteral("ColumnHeaderNumber"))->property("text").toString(), "5");
}

} // namespace
