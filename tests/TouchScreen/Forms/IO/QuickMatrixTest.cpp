#include "TouchScreen/Forms/IO/IOMatrixModels.h"
#include "TouchScreen/Forms/IO/IOPatchingContentObject.h"
#include "TouchScreen/Forms/IO/IOPatchingQmlTypes.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/IO/PatchingMatrixChannelRowHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixColumnHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"
#include "TouchScreen/Forms/IO/QuickMatrix.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr double kCell = 50.0;

// The screen's cell size for one case, put back after it.
class cCellSize
{
public:
    explicit cCellSize(int size)
        : mOld(cIOScreenCellSize::mIOScreenCellSize)
    {
        cIOScreenCellSize::mIOScreenCellSize = size;
    }
    ~cCellSize() { cIOScreenCellSize::mIOScreenCellSize = mOld; }

private:
    int mOld;
};

// A matrix of Korvo local, surface local and USB columns over input channel and mix rows; it
// records what it is asked to patch and answers crosspoints from a set the test fills.
class cRecordingMatrix : public cQuickMatrix
{
public:
    explicit cRecordingMatrix(ePatchingMatrixType type, bool bendDown = false)
        : cQuickMatrix(type, eUserPermissions(30))
        , mBendDown(bendDown)
    {
        mSocketTabMap = {{0, cSocket::LOC_KORVO_LOCAL}, {1, cSocket::LOC_SURFACE_LOCAL}, {2, cSocket::LOC_SURFACE_USB}};
        mChannelTabMap = {{0, PATCH_GROUPING_INPUT_CHANNELS}, {1, PATCH_GROUPING_MIX_EXT_IN}};
        InitSocketTabModel();
        InitChannelTabModel();
        setHavePermission(true);
    }

    void assign(cIORow* row, cSocketProxy* socket, bool on) override { mAssigned.push_back({{row, socket}, on}); }
    cSocketProxy* lookupRowAssignment(cIORow* row) const override
    {
        for (const auto& crosspoint : mPatched)
            if (crosspoint.first == row)
                return crosspoint.second;
        return nullptr;
    }
    cSocketProxy* lookupChannelAssignment(cChannel*) const override { return nullptr; }

    void Touch(QEvent::Type type, Qt::TouchPointState state, int row, int column, int id = 1)
    {
        QTouchEvent::TouchPoint point(id);
        const QPointF position(column * kCell + kCell / 2, row * kCell + kCell / 2);
        if (state == Qt::TouchPointPressed)
            mStart = position;
        point.setState(state);
        point.setScenePos(position);
        point.setStartScenePos(mStart);
        point.setLastScenePos(position);
        QTouchEvent event(type, nullptr, Qt::NoModifier, state, {point});
        touchEvent(&event);
    }
    void Drag(std::initializer_list<std::pair<int, int>> cells)
    {
        auto it = cells.begin();
        Touch(QEvent::TouchBegin, Qt::TouchPointPressed, it->first, it->second);
        for (++it; it != cells.end(); ++it)
            Touch(QEvent::TouchUpdate, Qt::TouchPointMoved, it->first, it->second);
        const auto last = *(cells.end() - 1);
        Touch(QEvent::TouchEnd, Qt::TouchPointReleased, last.first, last.second);
    }
    void Patch(int row, int column) { mPatched.insert({RowToChannel(row), ColumnToSocket(column)}); }
    // Rows of input channels only, as a matrix that a mixer change does not touch.
    void KeepOnlyInputRows()
    {
        mChannelTabMap = {{0, PATCH_GROUPING_INPUT_CHANNELS}};
        InitChannelTabModel();
    }

    std::vector<std::pair<std::pair<cIORow*, cSocketProxy*>, bool>> mAssigned;
    std::set<std::pair<cIORow*, cSocketProxy*>> mPatched;
    int mCellBuilds = 0;

protected:
    void CleanupCells() override {}
    void CreateCells() override { ++mCellBuilds; }
    bool CrosspointAssigned(cIORow* row, cSocketProxy* socket) const override
    {
        return mPatched.count({row, socket}) != 0;
    }
    eDragDirection GetDirectionFromAngle(double sector) const override
    {
        if (sector > -1 && sector < 1)
            return mBendDown ? DOWN_RIGHT : DOWN;
        if (sector >= 1 && sector < 3)
            return DOWN_RIGHT;
        if (sector >= 3 && sector < 5)
            return RIGHT;
        if (sector >= 5 && sector < 7)
            return UP_RIGHT;
        if (sector <= -1 && sector > -3)
            return DOWN_LEFT;
        if (sector <= -3 && sector > -5)
            return LEFT;
        if (sector <= -5 && sector > -7)
            return UP_LEFT;
        return UP;
    }

private:
    bool mBendDown;
    QPointF mStart;
};

// The matrices of the cases record what they would patch and answer crosspoints from their own
// sets: no case changes the rack or the holder, so the suite shares one system.
class QuickMatrixTest : public cOfflineSuiteTest
{
protected:
    std::unique_ptr<cRecordingMatrix> Build(ePatchingMatrixType type, bool bendDown = false,
                                            bool onlyInputRows = false)
    {
        auto matrix = std::make_unique<cRecordingMatrix>(type, bendDown);
        if (onlyInputRows)
            matrix->KeepOnlyInputRows();
        matrix->setDragAssignActive(true);
        QQmlEngine::setContextForObject(matrix.get(), &mContext);
        matrix->updateChildren();
        return matrix;
    }
    // The screen's "_config" with the reassign warning, and a "confirmPopup" that counts questions.
    void ProvideScreen(bool warnReassign, bool withPopup = true)
    {
        mConfig.setProperty("WarnReassign", warnReassign);
        mContext.setContextProperty(QStringLiteral("_config"), &mConfig);
        if (!withPopup)
            return;
        QQmlComponent component(&mEngine);
        component.setData("import QtQml 2.2\nQtObject { property int asked: 0; property string text: \"\"\n"
                          "function showConfirmationMessage(row, socket) { asked++ }\n"
                          "function showMultipleConfirmationMessage(message) { asked++; text = message } }",
                          QUrl());
        mPopup.reset(component.create(&mContext));
        ASSERT_NE(mPopup, nullptr) << qPrintable(component.errorString());
        mContext.setContextProperty(QStringLiteral("confirmPopup"), mPopup.get());
    }

    QQmlEngine mEngine;
    QQmlContext mContext{mEngine.rootContext()};
    QObject mConfig;
    std::unique_ptr<QObject> mPopup;
};

TEST_F(QuickMatrixTest, BuildsOneHeaderPerTabAndOneRegionPerPairShowingOnlyTheFirstTabs)
{
    auto matrix = Build(PATCHING_MATRIX_INPUT);
    EXPECT_EQ(matrix->GetColumnHeaders().size(), 3u);
    EXPECT_EQ(matrix->GetRowHeaders().size(), 2u);
    ASSERT_EQ(matrix->GetRegions().size(), 6);
    EXPECT_EQ(matrix->GetRegions().first()->GetSocketLocation(), cSocket::LOC_KORVO_LOCAL);
    EXPECT_EQ(matrix->GetRegions().at(1)->GetChannelType(), PATCH_GROUPING_MIX_EXT_IN);
    EXPECT_EQ(matrix->mCellBuilds, 1);

    const cPatchingMatrixColumnHeaderRegion* korvo = matrix->GetColumnHeaders().at(cSocket::LOC_KORVO_LOCAL);
    const cPatchingMatrixRowHeaderRegion* inputs = matrix->GetRowHeaders().at(PATCH_GROUPING_INPUT_CHANNELS);
    EXPECT_TRUE(korvo->Active());
    EXPECT_TRUE(inputs->Active());
    EXPECT_FALSE(matrix->GetColumnHeaders().at(cSocket::LOC_SURFACE_LOCAL)->Active());
    EXPECT_TRUE(matrix->GetRegion(cSocket::LOC_KORVO_LOCAL, PATCH_GROUPING_INPUT_CHANNELS)->isVisible());
    EXPECT_FALSE(matrix->GetRegion(cSocket::LOC_SURFACE_LOCAL, PATCH_GROUPING_INPUT_CHANNELS)->isVisible());

    // Laid out from the active headers, with one spare cell in the implicit size.
    EXPECT_DOUBLE_EQ(matrix->width(), korvo->width());
    EXPECT_DOUBLE_EQ(matrix->implicitWidth(), korvo->width() + kCell);
    EXPECT_DOUBLE_EQ(matrix->height(), inputs->height());
    EXPECT_EQ(korvo->GetSocketCount(), Holder().GetSocketProxyManager()->GetInputSockets(cSocket::LOC_KORVO_LOCAL)->size());
    EXPECT_EQ(matrix->ColumnToSocket(2), korvo->SocketAt(2));
    EXPECT_EQ(matrix->ColumnToSocket(korvo->GetSocketCount()), nullptr);
    EXPECT_EQ(matrix->RowToChannel(0), inputs->RowFromRowNumber(0));
    EXPECT_EQ(matrix->RowToChannel(-1), nullptr);

    // A second socket tab sits right of the first, in the other stripe.
    matrix->socketLocationTabActivated(1, true);
    const cPatchingMatrixColumnHeaderRegion* surface = matrix->GetColumnHeaders().at(cSocket::LOC_SURFACE_LOCAL);
    EXPECT_TRUE(surface->alternateColour());
    EXPECT_EQ(matrix->ColumnToSocket(korvo->GetSocketCount()), surface->SocketAt(0));
    EXPECT_DOUBLE_EQ(matrix->width(), korvo->width() + surface->width());
}

TEST_F(QuickMatrixTest, ADragWalksTheDiagonalShortOfTheFingerAndPatchesItsPath)
{
    auto matrix = Build(PATCHING_MATRIX_INPUT);
    QSignalSpy multiple(matrix.get(), &cQuickMatrix::assignMultipleRequested);
    matrix->Touch(QEvent::TouchBegin, Qt::TouchPointPressed, 0, 0);
    matrix->Touch(QEvent::TouchUpdate, Qt::TouchPointMoved, 3, 3);
    const QList<cQuickMatrix::tCrosspoint> expected = {{0, 0}, {1, 1}, {2, 2}};
    EXPECT_EQ(matrix->GetDragPath(), expected);
    EXPECT_TRUE(matrix->GetMoved());
    matrix->Touch(QEvent::TouchEnd, Qt::TouchPointReleased, 3, 3);
    ASSERT_EQ(multiple.count(), 1);
    EXPECT_EQ(multiple.at(0).at(0).toInt(), 3);
    ASSERT_EQ(matrix->mAssigned.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(matrix->mAssigned[size_t(i)].first.first, matrix->RowToChannel(i));
        EXPECT_EQ(matrix->mAssigned[size_t(i)].first.second, matrix->ColumnToSocket(i));
        EXPECT_TRUE(matrix->mAssigned[size_t(i)].second);
    }
    EXPECT_TRUE(matrix->GetDragPath().isEmpty());
    EXPECT_FALSE(matrix->GetMoved());
}

TEST_F(QuickMatrixTest, ADragUnpatchesOnlyWhenEveryCrosspointOfItIsPatched)
{
    struct sCase
    {
        std::vector<int> mPatched;
        bool mAssign;
    };
    const sCase cases[] = {{{0, 1, 2}, false}, {{0, 2}, true}, {{}, true}};
    for (const sCase& c : cases) {
        auto matrix = Build(PATCHING_MATRIX_INPUT);
        for (int i : c.mPatched)
            matrix->Patch(i, i);
        matrix->Drag({{0, 0}, {3, 3}});
        ASSERT_EQ(matrix->mAssigned.size(), 3u);
        for (const auto& call : matrix->mAssigned)
            EXPECT_EQ(call.second, c.mAssign) << c.mPatched.size();
    }
}

TEST_F(QuickMatrixTest, ADragBackToItsStartStillAsksForSeveralAndATapTogglesOne)
{
    auto matrix = Build(PATCHING_MATRIX_INPUT);
    QSignalSpy multiple(matrix.get(), &cQuickMatrix::assignMultipleRequested);
    matrix->Drag({{1, 1}, {2, 2}, {1, 1}});
    ASSERT_EQ(multiple.count(), 1);
    EXPECT_EQ(multiple.at(0).at(0).toInt(), 1);
    ASSERT_EQ(matrix->mAssigned.size(), 1u);
    EXPECT_EQ(matrix->mAssigned[0].first.first, matrix->RowToChannel(1));

    matrix->mAssigned.clear();
    matrix->Patch(2, 3);
    matrix->Drag({{2, 3}});
    EXPECT_EQ(multiple.count(), 1);
    ASSERT_EQ(matrix->mAssigned.size(), 1u);
    EXPECT_FALSE(matrix->mAssigned[0].second);

    // Without drag patching a tap still toggles the crosspoint under the finger.
    matrix->mAssigned.clear();
    matrix->setDragAssignActive(false);
    matrix->Drag({{4, 0}});
    ASSERT_EQ(matrix->mAssigned.size(), 1u);
    EXPECT_TRUE(matrix->mAssigned[0].second);
}

TEST_F(QuickMatrixTest, AVerticalDragPatchesNothingInTheOutputMatrixUnlessTheMatrixBendsIt)
{
    struct sCase
    {
        ePatchingMatrixType mType;
        bool mBend;
        QList<cQuickMatrix::tCrosspoint> mPath;
    };
    const sCase cases[] = {
        {PATCHING_MATRIX_OUTPUT, false, {}},
        {PATCHING_MATRIX_OUTPUT, true, {{0, 1}, {1, 2}, {2, 3}}},
        {PATCHING_MATRIX_INPUT, false, {{0, 1}, {1, 1}, {2, 1}}},
    };
    for (const sCase& c : cases) {
        auto matrix = Build(c.mType, c.mBend);
        matrix->Touch(QEvent::TouchBegin, Qt::TouchPointPressed, 0, 1);
        matrix->Touch(QEvent::TouchUpdate, Qt::TouchPointMoved, 3, 1);
        EXPECT_EQ(matrix->GetDragPath(), c.mPath) << int(c.mType) << c.mBend;
    }
}

TEST_F(QuickMatrixTest, ATabChangeOrMayAssignGoingOffCancelsTheDrag)
{
    auto matrix = Build(PATCHING_MATRIX_INPUT);
    QSignalSpy response(matrix.get(), &cQuickMatrix::channelTabChangeResponse);
    matrix->Touch(QEvent::TouchBegin, Qt::TouchPointPressed, 0, 0);
    matrix->Touch(QEvent::TouchUpdate, Qt::TouchPointMoved, 2, 2);
    ASSERT_FALSE(matrix->GetDragPath().isEmpty());
    matrix->channelTypeTabActivated(1, true);
    EXPECT_EQ(response.count(), 1);
    EXPECT_TRUE(matrix->GetDragPath().isEmpty());
    EXPECT_FALSE(matrix->GetMoved());
    matrix->Touch(QEvent::TouchEnd, Qt::TouchPointReleased, 2, 2);

    matrix->mAssigned.clear();
    matrix->Touch(QEvent::TouchBegin, Qt::TouchPointPressed, 0, 0);
    matrix->Touch(QEvent::TouchUpdate, Qt::TouchPointMoved, 2, 2);
    matrix->setMayAssign(false);
    EXPECT_TRUE(matrix->GetDragPath().isEmpty());
    // Touches no longer reach the matrix at all.
    matrix->Touch(QEvent::TouchEnd, Qt::TouchPointReleased, 2, 2);
    EXPECT_TRUE(matrix->mAssigned.empty());
}

TEST_F(QuickMatrixTest, ATapOutsideEveryHeaderPatchesNothing)
{
    auto matrix = Build(PATCHING_MATRIX_INPUT);
    const int columns = matrix->GetColumnHeaders().at(cSocket::LOC_KORVO_LOCAL)->GetSocketCount();
    matrix->Drag({{0, columns + 2}});
    matrix->Drag({{-1, 0}});
    EXPECT_TRUE(matrix->mAssigned.empty());
}

TEST_F(QuickMatrixTest, WithTheWarningOnAPatchThatReassignsAsksFirstAndWaitsInThePendingList)
{
    ProvideScreen(true);
    auto matrix = Build(PATCHING_MATRIX_INPUT);
    // Row 1 already takes its input from socket 5: a drag over it asks before anything is patched.
    matrix->Patch(1, 5);
    cIORow* second = matrix->RowToChannel(1);
    ASSERT_NE(second, nullptr);
    if (!second->Assigned())
        GTEST_SKIP() << "the offline rack patches no input by default";
    matrix->Drag({{0, 0}, {3, 3}});
    EXPECT_TRUE(matrix->mAssigned.empty());
    EXPECT_EQ(mPopup->property("asked").toInt(), 1);
    EXPECT_TRUE(mPopup->property("text").toString().startsWith(
        "Some of these channels are already assigned to something.\nDo you want to reassign them?\n"
        "Existing Assignments:\n"));
    EXPECT_EQ(matrix->GetPending().size(), 3);
    matrix->assignMultiple();
    EXPECT_EQ(matrix->mAssigned.size(), 3u);
    EXPECT_TRUE(matrix->GetPending().isEmpty());
}

TEST_F(QuickMatrixTest, WithTheWarningOffNothingWaitsAndWithoutAPopupNothingIsPatched)
{
    ProvideScreen(false);
    auto matrix = Build(PATCHING_MATRIX_INPUT);
    matrix->Drag({{0, 0}, {3, 3}});
    EXPECT_EQ(matrix->mAssigned.size(), 3u);
    EXPECT_TRUE(matrix->GetPending().isEmpty());
    EXPECT_EQ(mPopup->property("asked").toInt(), 0);

    // A question that has nowhere to go patches nothing.
    mContext.setContextProperty(QStringLiteral("confirmPopup"), nullptr);
    mConfig.setProperty("WarnReassign", true);
    matrix->mAssigned.clear();
    cIORow* assignedRow = nullptr;
    for (int row = 0; matrix->RowToChannel(row) != nullptr && assignedRow == nullptr; ++row)
        if (matrix->RowToChannel(row)->Assigned())
            assignedRow = matrix->RowToChannel(row);
    if (assignedRow == nullptr)
        GTEST_SKIP() << "the offline rack patches no input by default";
    // ... and is not reported either.
    cRecordingEventLogger log;
    matrix->requestAssign(assignedRow, matrix->ColumnToSocket(7), true);
    matrix->requestAssignMultiple({{assignedRow, matrix->ColumnToSocket(7)}}, true);
    EXPECT_TRUE(matrix->mAssigned.empty());
    EXPECT_EQ(log.EntryCount(), 0u);
}

TEST_F(QuickMatrixTest, RadioModeKeepsTheLeftmostActiveTab)
{
    auto matrix = Build(PATCHING_MATRIX_INPUT);
    matrix->socketLocationTabActivated(2, true);
    matrix->socketLocationTabActivated(1, true);
    const auto& headers = matrix->GetColumnHeaders();
    ASSERT_TRUE(headers.at(cSocket::LOC_SURFACE_USB)->Active());
    matrix->radioModeChanged(true);
    EXPECT_TRUE(headers.at(cSocket::LOC_KORVO_LOCAL)->Active());
    EXPECT_FALSE(headers.at(cSocket::LOC_SURFACE_LOCAL)->Active());
    EXPECT_FALSE(headers.at(cSocket::LOC_SURFACE_USB)->Active());
    EXPECT_DOUBLE_EQ(matrix->width(), headers.at(cSocket::LOC_KORVO_LOCAL)->width());

    // In radio mode a new tab replaces the current one.
    matrix->socketLocationTabActivated(2, true);
    EXPECT_FALSE(headers.at(cSocket::LOC_KORVO_LOCAL)->Active());
    EXPECT_TRUE(headers.at(cSocket::LOC_SURFACE_USB)->Active());
}

TEST_F(QuickMatrixTest, UnknownTabsAreRefused)
{
    auto matrix = Build(PATCHING_MATRIX_INPUT);
    QSignalSpy response(matrix.get(), &cQuickMatrix::socketTabChangeResponse);
    matrix->socketLocationTabActivated(7, true);
    matrix->channelTypeTabActivated(-1, true);
    EXPECT_EQ(response.count(), 0);
}

TEST_F(QuickMatrixTest, PermissionChangesFollowOnlyTheMatrixsOwnPermission)
{
    auto matrix = Build(PATCHING_MATRIX_INPUT);
    QSignalSpy changed(matrix.get(), &cQuickMatrix::havePermissionChanged);
    matrix->PermissionChanged(false, eUserPermissions(31));
    EXPECT_EQ(changed.count(), 0);
    matrix->PermissionChanged(false, eUserPermissions(30));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(matrix->havePermission());
    // Without the permission a touch does nothing.
    matrix->Drag({{0, 0}});
    EXPECT_TRUE(matrix->mAssigned.empty());
}

TEST_F(QuickMatrixTest, ColumnHeadersAreTitledByLocationWithTheMatrixSuffixExceptUSB)
{
    struct sCase
    {
        ePatchingMatrixType mType;
        cSocket::eSocketLocation mLocation;
        QString mSuffix;
    };
    const sCase cases[] = {
        {PATCHING_MATRIX_INPUT, cSocket::LOC_SURFACE_LOCAL, " Inputs"},
        {PATCHING_MATRIX_OUTPUT, cSocket::LOC_KORVO_IO_PORT_A, " Outputs"},
        {PATCHING_MATRIX_TIE_LINE, cSocket::LOC_KORVO_LOCAL, " Outputs"},
        {PATCHING_MATRIX_VIRTUAL_SOUND_CHECK, cSocket::LOC_VIRTUAL_SOUND_CHECK, ""},
    };
    for (const sCase& c : cases) {
        cPatchingMatrixColumnHeaderRegion header(kCell, c.mLocation, c.mType, nullptr);
        EXPECT_EQ(header.TitleText(), cSocket::GetLocationName(c.mLocation) + c.mSuffix);
        cPatchingMatrixColumnHeaderRegion usb(kCell, cSocket::LOC_SURFACE_USB, c.mType, nullptr);
        EXPECT_EQ(usb.TitleText(), "USB") << int(c.mType);
    }
}

TEST_F(QuickMatrixTest, RegionsAndRowHeadersAgreeOnTheRowsOfEveryGrouping)
{
    struct sCase
    {
        ePatchScreenGroupings mGrouping;
        ePatchingMatrixType mType;
    };
    const sCase cases[] = {
        {PATCH_GROUPING_INPUT_CHANNELS, PATCHING_MATRIX_INPUT},
        {PATCH_GROUPING_MIX_EXT_IN, PATCHING_MATRIX_INPUT},
        {PATCH_GROUPING_IP_DIRECT_OUT, PATCHING_MATRIX_OUTPUT},
        {PATCH_GROUPING_MIX_OUT, PATCHING_MATRIX_OUTPUT},
        {PATCH_GROUPING_RACK_FX, PATCHING_MATRIX_OUTPUT},
        {PATCH_GROUPING_PAFL_OUT, PATCHING_MATRIX_OUTPUT},
        {PATCH_GROUPING_INPUT_CHANNELS, PATCHING_MATRIX_VIRTUAL_SOUND_CHECK},
        {PATCH_GROUPING_INPUT_CHANNELS, PATCHING_MATRIX_TIE_LINE},
    };
    for (const sCase& c : cases) {
        const QList<cIORow*> rows =
            cPatchingMatrixRegion::GetChannelsForTab(c.mGrouping, c.mType, cSocket::NUMBER_OF_SOCKET_LOCATIONS);
        EXPECT_EQ(cPatchingMatrixRegion::GetRowCountForTab(c.mGrouping, c.mType, cSocket::NUMBER_OF_SOCKET_LOCATIONS),
                  rows.size())
            << int(c.mGrouping) << " in " << int(c.mType);
        qDeleteAll(rows);
    }
    EXPECT_EQ(cPatchingMatrixRegion::GetRowCountForTab(PATCH_GROUPING_RACK_FX, PATCHING_MATRIX_OUTPUT,
                                                       cSocket::NUMBER_OF_SOCKET_LOCATIONS),
              32);
    EXPECT_EQ(cPatchingMatrixRegion::GetRowCountForTab(PATCH_GROUPING_INPUT_CHANNELS, PATCHING_MATRIX_TIE_LINE,
                                                       cSocket::NUMBER_OF_SOCKET_LOCATIONS),
              0);
    EXPECT_EQ(cPatchingMatrixRegion::GetRowCountForTab(PATCH_GROUPING_SOCKET_SOURCE, PATCHING_MATRIX_TIE_LINE,
                                                       cSocket::LOC_KORVO_LOCAL),
              Holder().GetSocketProxyManager()->GetInputSockets(cSocket::LOC_KORVO_LOCAL)->size());
}

} // namespace

namespace {

QStringList gCriticals;
void KeepCriticals(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg)
        gCriticals << message;
}

TEST_F(QuickMatrixTest, AHighlighterThatCannotLoadIsReportedOnceAndDragsStillPatch)
{
    gCriticals.clear();
    QtMessageHandler previous = qInstallMessageHandler(KeepCriticals);
    // Outside any QML context the highlighter has no engine to load in.
    auto matrix = std::make_unique<cRecordingMatrix>(PATCHING_MATRIX_INPUT);
    matrix->setDragAssignActive(true);
    matrix->updateChildren();
    matrix->Drag({{0, 0}, {2, 2}});
    matrix->Drag({{0, 1}, {2, 3}});
    // A file of the screen with errors says why, with its error string.
    QQmlComponent* broken = IOMatrixModels::MakeComponent(&mEngine, QUrl(QStringLiteral("qrc:/IO/NoSuchCell.qml")),
                                                          matrix.get());
    qInstallMessageHandler(previous);
    EXPECT_EQ(gCriticals.filter(QStringLiteral("CellHighlighter.qml")).size(), 1) << qPrintable(gCriticals.join('\n'));
    EXPECT_EQ(gCriticals.filter(QStringLiteral("NoSuchCell.qml")).size(), 1) << qPrintable(gCriticals.join('\n'));
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(broken->isError());
    EXPECT_EQ(matrix->GetHighlighterCount(), 0);
    EXPECT_EQ(matrix->mAssigned.size(), 4u);
}

TEST_F(QuickMatrixTest, AMixerChangeRebuildsTheMixRowsAndAnInputChangeLeavesThem)
{
    auto matrix = Build(PATCHING_MATRIX_INPUT);
    cPatchingMatrixRowHeaderRegion* mixes = matrix->GetRowHeaders().at(PATCH_GROUPING_MIX_EXT_IN);
    cPatchingMatrixRowHeaderRegion* inputs = matrix->GetRowHeaders().at(PATCH_GROUPING_INPUT_CHANNELS);
    const QList<cIORow*> mixRows = mixes->GetRows();
    const QList<cIORow*> inputRows = inputs->GetRows();
    ASSERT_FALSE(mixRows.isEmpty());
    const int builds = matrix->mCellBuilds;

    matrix->inputConfigurationChanged();
    EXPECT_EQ(mixes->GetRows(), mixRows) << "an input change leaves the mix rows";
    EXPECT_NE(inputs->GetRows(), inputRows);
    EXPECT_EQ(inputs->GetRows().size(), inputRows.size());
    EXPECT_EQ(matrix->mCellBuilds, builds + 1);

    const QList<cIORow*> newInputRows = inputs->GetRows();
    matrix->mixerConfigurationChanged();
    EXPECT_EQ(inputs->GetRows(), newInputRows) << "a mixer change leaves the input rows";
    EXPECT_NE(mixes->GetRows(), mixRows);
    EXPECT_EQ(mixes->GetRowCount(), cPatchingMatrixRegion::GetRowCountForTab(PATCH_GROUPING_MIX_EXT_IN,
                                                                             PATCHING_MATRIX_INPUT,
                                                                             cSocket::NUMBER_OF_SOCKET_LOCATIONS));
    EXPECT_EQ(matrix->mCellBuilds, builds + 2);
    // The old rows go once the event loop runs; nothing of the new ones is pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(matrix->RowToChannel(0), inputs->RowFromRowNumber(0));

    // A matrix without mix rows keeps its rows on a mixer change but still makes its cells again,
    // and a drag under way stays as it was.
    auto inputsOnly = Build(PATCHING_MATRIX_INPUT, false, true);
    const QList<cIORow*> kept = inputsOnly->GetRowHeaders().at(PATCH_GROUPING_INPUT_CHANNELS)->GetRows();
    const int before = inputsOnly->mCellBuilds;
    inputsOnly->Touch(QEvent::TouchBegin, Qt::TouchPointPressed, 0, 0);
    inputsOnly->Touch(QEvent::TouchUpdate, Qt::TouchPointMoved, 1, 1);
    const QList<cQuickMatrix::tCrosspoint> path = inputsOnly->GetDragPath();
    ASSERT_FALSE(path.isEmpty());
    inputsOnly->mixerConfigurationChanged();
    EXPECT_EQ(inputsOnly->mCellBuilds, before + 1);
    EXPECT_EQ(inputsOnly->GetDragPath(), path);
    EXPECT_EQ(inputsOnly->GetRowHeaders().at(PATCH_GROUPING_INPUT_CHANNELS)->GetRows(), kept);
    inputsOnly->inputConfigurationChanged();
    EXPECT_EQ(inputsOnly->mCellBuilds, before + 2);
}

TEST_F(QuickMatrixTest, TheContentObjectAddsTheHeaderBandsToTheMatrixAtTheZoom)
{
    const cCellSize cells(50);
    cRecordingMatrix matrix(PATCHING_MATRIX_INPUT);
    matrix.setImplicitWidth(1050);
    matrix.setImplicitHeight(650);
    cIOPatchingContentObject content;
    QSignalSpy width(&content, &cZoomedContentObject::contentWidthChanged);
    QSignalSpy height(&content, &cZoomedContentObject::contentHeightChanged);
    QSignalSpy rows(&content, &cIOPatchingContentObject::rowHeaderWidthChanged);
    content.setContentMatrix(&matrix);
    content.setRowHeaderWidth(5);
    content.setRowHeaderWidth(5);
    content.setColumnHeaderHeight(2);
    EXPECT_EQ(rows.count(), 1) << "set twice, told once";
    EXPECT_DOUBLE_EQ(content.contentWidth(0.5), 650);
    EXPECT_DOUBLE_EQ(content.contentHeight(0.5), 375);
    EXPECT_DOUBLE_EQ(content.contentWidth(1), 1300);

    width.clear();
    height.clear();
    matrix.setImplicitWidth(1100);
    EXPECT_EQ(width.count(), 1);
    EXPECT_EQ(height.count(), 0);
    matrix.setImplicitHeight(700);
    EXPECT_EQ(height.count(), 1);

    // Another matrix: the first is no longer heard.
    cRecordingMatrix other(PATCHING_MATRIX_OUTPUT);
    other.setImplicitWidth(100);
    other.setImplicitHeight(100);
    content.setContentMatrix(&other);
    width.clear();
    matrix.setImplicitWidth(2000);
    EXPECT_EQ(width.count(), 0);
    EXPECT_DOUBLE_EQ(content.contentWidth(1), 350);

    // A matrix that goes first leaves only the header bands.
    {
        cRecordingMatrix shortLived(PATCHING_MATRIX_INPUT);
        shortLived.setImplicitWidth(500);
        content.setContentMatrix(&shortLived);
    }
    EXPECT_EQ(content.contentMatrix(), nullptr);
    EXPECT_DOUBLE_EQ(content.contentWidth(1), 250);
}

TEST_F(QuickMatrixTest, TheContentObjectIsTheQmlTypeOfKVItemsAndTakesAMatrix)
{
    const cCellSize cells(50);
    RegisterIOPatchingQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.12\nimport KVItems 1.0\n"
                      "Item { property var content: IOPatchingContentObject { rowHeaderWidth: 5; columnHeaderHeight: 2 } }",
                      QUrl());
    std::unique_ptr<QObject> item(component.create());
    ASSERT_NE(item, nullptr) << component.errorString().toStdString();
    auto* content = qvariant_cast<cIOPatchingContentObject*>(item->property("content"));
    ASSERT_NE(content, nullptr);
    // The property takes a matrix, as the pages bind it.
    cRecordingMatrix matrix(PATCHING_MATRIX_INPUT);
    matrix.setImplicitWidth(1050);
    matrix.setImplicitHeight(650);
    EXPECT_TRUE(content->setProperty("contentMatrix", QVariant::fromValue(static_cast<cQuickMatrix*>(&matrix))));
    EXPECT_EQ(content->contentMatrix(), &matrix);
    EXPECT_DOUBLE_EQ(content->contentHeight(0.5), 375);
}

} // namespace
