#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ProcessingGraphsQmlTypes.h"
#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "TouchScreen/Forms/IO/IOCell.h"
#include "TouchScreen/Forms/IO/IOMatrixTypes.h"
#include "TouchScreen/Forms/IO/IOPatchingQmlTypes.h"
#include "TouchScreen/Forms/IO/PatchingMatrixColumnHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixSocketRowHeaderRegion.h"
#include "TouchScreen/Forms/IO/QuickInputMatrix.h"
#include "TouchScreen/Forms/IO/QuickOutputMatrix.h"
#include "TouchScreen/Forms/IO/QuickTieLineMatrix.h"
#include "TouchScreen/Forms/IO/QuickVirtualSoundCheckMatrix.h"
#include "tests/TouchScreen/Forms/IO/MatrixScreenConfig.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QStringList>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

void PrintTo(const sAudioSource& source, std::ostream* out)
{
    *out << "(" << int(source.mSourceType) << ", " << source.mSourceNumber << ")";
}

namespace {

// One matrix item in a scene of its own, on the offline rack and surface: its header surfaces,
// the screen's "_config" and the I/O cell size of the touch screen, drawn with OpenGL on the
// tests' virtual display (Qt's software scene graph keeps its window surfaces past the window),
// so taps and drags arrive as the touch screen delivers them. The scene is each case's own and
// one system serves the suite: a case puts back every patch it makes (KeepPatch), and one that
// pairs inputs on the rack, which cannot cheaply be put back, leaves the next case a system of
// its own.
class MatrixItemTest : public cOfflineSuiteTest
{
protected:
    MatrixItemTest()
    {
        // Drawn on the GUI thread, as the touch screen's QML widgets draw: the threaded render
        // loop's hand-over runs under Qt's own locks, which the thread sanitiser cannot see.
        qputenv("QSG_RENDER_LOOP", "basic");
        RegisterIOPatchingQmlTypes();
        RegisterIOMatrixTypes();
    }

    template <typename tMatrix>
    // Extra is QML added to the matrix's own declaration.
    tMatrix* Build(const char* type, const char* extra = "")
    {
        QQmlContext* context = MakeView();
        const QByteArray scene = QByteArray("import QtQuick 2.12\nimport KVItems 1.0\n"
                                            "Item { width: 1024; height: 768\n"
                                            "  Item { id: rows; objectName: \"rows\"; y: 100 }\n"
                                            "  Item { id: columns; objectName: \"columns\"; x: 250 }\n  ")
                                 + type
                                 + " { objectName: \"matrix\"; x: 250; y: 100; cellSize: 50\n"
                                   "    columnHeaderSurface: columns; rowHeaderSurface: rows\n"
                                   "    Component.onCompleted: updateChildren()\n"
                                 + QByteArray(extra) + " }\n}\n";
        mView->setContent(QUrl(), nullptr, nullptr);
        auto* component = new QQmlComponent(mView->engine(), mView.get());
        component->setData(scene, QUrl(QStringLiteral("qrc:/IO/MatrixItemTest.qml")));
        EXPECT_TRUE(component->isReady()) << qPrintable(component->errorString());
        QObject* root = component->create(context);
        if (root == nullptr)
            return nullptr;
        mView->setContent(QUrl(), component, root);
        mView->resize(1024, 768);
        mView->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mView.get()));
        return root->findChild<tMatrix*>(QStringLiteral("matrix"));
    }

    // A view whose context has what the screen gives its pages.
    QQmlContext* MakeView()
    {
        mView = std::make_unique<QQuickView>();
        mView->engine()->addImageProvider(QStringLiteral("graphicsfactory"), new cQMLFactoryImageProvider);
        QQmlContext* context = mView->rootContext();
        context->setContextProperty(QStringLiteral("_config"), &mConfig);
        context->setContextProperty(QStringLiteral("confirmPopup"), &mPopup);
        context->setContextProperty(QStringLiteral("_ioCellSize"), 50);
        context->setContextProperty(QStringLiteral("_screenScalingFactor"), 1.0);
        context->setContextProperty(QStringLiteral("_fontScalingFactor"), 1.0);
        return context;
    }

    // The centre of a crosspoint, in the window.
    QPoint At(const QQuickItem* matrix, int row, int column) const
    {
        return matrix->mapToScene(QPointF(column * 50 + 25, row * 50 + 25)).toPoint();
    }
    void Tap(const QQuickItem* matrix, int row, int column)
    {
        QTest::mouseClick(mView.get(), Qt::LeftButton, Qt::NoModifier, At(matrix, row, column));
        Settle();
    }
    void Drag(const QQuickItem* matrix, int fromRow, int fromColumn, int toRow, int toColumn)
    {
        QTest::mousePress(mView.get(), Qt::LeftButton, Qt::NoModifier, At(matrix, fromRow, fromColumn));
        QTest::mouseMove(mView.get(), At(matrix, toRow, toColumn));
        QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier, At(matrix, toRow, toColumn));
        Settle();
    }

    static cSocketProxy* Input(cSocket::eSocketLocation location, int index)
    {
        return Holder().GetSocketProxyManager()->GetInputSockets(location)->At(index);
    }
    static cSocketProxy* Output(cSocket::eSocketLocation location, int index)
    {
        return Holder().GetSocketProxyManager()->GetOutputSockets(location)->At(index);
    }
    static sAudioSource SourceOf(const cSocketProxy* input)
    {
        return input->GetMappedSocket()->GetSendPoint()->GetAudioSource();
    }
    static sAudioSource InputSourceOf(int input)
    {
        return Channel(CST_INPUT, input)->GetInputSource()->GetAudioSource();
    }
    static const cChannelMapper* RackMapper()
    {
        return dynamic_cast<const cChannelMapper*>(RackObject(cChannelMapper::kObjectName));
    }
    void PairInputs(std::initializer_list<int> pairs)
    {
        LeaveANewSystem();
        sInputConfigurationSettings inputs;
        for (int pair : pairs)
            inputs.mIsStereo[pair] = 1;
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->SendInputConfigurationSetMessage(&inputs, false);
        Settle();
        System().PassReportsToTheHolder();
        Settle();
    }

    void KeepPatch(eAudioTargetType type, int first, int last)
    {
        for (int number = first; number <= last; ++number)
            cOfflineSuiteTest::KeepPatch(Holder().GetAudioSendReceivePointManager()->GetReceivePoint(type, UWORD(number)));
    }
    void KeepOutputPatches(int first, int last)
    {
        for (int index = first; index <= last; ++index)
            cOfflineSuiteTest::KeepPatch(Output(cSocket::LOC_KORVO_LOCAL, index)->GetMappedSocket()->GetReceivePoint());
    }

    cMatrixScreenConfig mConfig;
    cRecordingConfirmPopup mPopup;
    std::unique_ptr<QQuickView> mView;
};

const sAudioSource kUnassigned{SOURCE_MUTED_CHANNEL, 0};

TEST_F(MatrixItemTest, TapsPatchAnInputAndItsCellFollowsEveryPatch)
{
    KeepPatch(INPUT_CHANNEL_TARGET, 0, 0);
    cQuickInputMatrix* matrix = Build<cQuickInputMatrix>("InputMatrix");
    ASSERT_NE(matrix, nullptr);
    cChannel* input1 = Channel(CST_INPUT, 0);

    Tap(matrix, 0, 2);
    EXPECT_EQ(InputSourceOf(0), SourceOf(Input(cSocket::LOC_KORVO_LOCAL, 2)));
    ASSERT_NE(RackMapper(), nullptr);
    EXPECT_EQ(RackMapper()->InputPatch(0), InputSourceOf(0));
    cIOCell* cell = matrix->CellOf(input1);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(cell->parentItem(), matrix->GetRegion(cSocket::LOC_KORVO_LOCAL, PATCH_GROUPING_INPUT_CHANNELS));
    EXPECT_EQ(cell->x(), 100.0);
    EXPECT_EQ(cell->y(), 0.0);
    EXPECT_EQ(cell->width(), 50.0);
    EXPECT_FALSE(cell->IsStereo());

    // A patch made elsewhere moves the cell; the matrix keeps no copy of the patch.
    input1->SetInputSource(Input(cSocket::LOC_KORVO_LOCAL, 7)->GetMappedSocket()->GetSendPoint(),
                           Holder().GetAudioSendReceivePointManager()->GetDefaultSendPoint());
    Settle();
    EXPECT_EQ(cell->x(), 350.0);
    EXPECT_TRUE(cell->isVisible());

    // A socket of a location without a column tab leaves the cell without a region: not drawn.
    input1->SetInputSource(Input(cSocket::LOC_VIRTUAL_SOUND_CHECK, 0)->GetMappedSocket()->GetSendPoint(),
                           Holder().GetAudioSendReceivePointManager()->GetDefaultSendPoint());
    Settle();
    EXPECT_EQ(cell->parentItem(), nullptr);
    input1->SetInputSource(Input(cSocket::LOC_KORVO_LOCAL, 7)->GetMappedSocket()->GetSendPoint(),
                           Holder().GetAudioSendReceivePointManager()->GetDefaultSendPoint());
    Settle();

    // A tap on the patched crosspoint unpatches the channel and hides its cell.
    Tap(matrix, 0, 7);
    EXPECT_EQ(InputSourceOf(0), kUnassigned);
    EXPECT_EQ(RackMapper()->InputPatch(0), kUnassigned);
    EXPECT_FALSE(cell->isVisible());
}

TEST_F(MatrixItemTest, StereoPairTakesBothSocketsFromATapOnTheSecond)
{
    PairInputs({0});
    cQuickInputMatrix* matrix = Build<cQuickInputMatrix>("InputMatrix");
    ASSERT_NE(matrix, nullptr);

    Tap(matrix, 0, 3);
    EXPECT_EQ(InputSourceOf(0), SourceOf(Input(cSocket::LOC_KORVO_LOCAL, 2)));
    EXPECT_EQ(InputSourceOf(1), SourceOf(Input(cSocket::LOC_KORVO_LOCAL, 3)));
    cIOCell* cell = matrix->CellOf(Channel(CST_INPUT, 0));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->IsStereo());
    EXPECT_EQ(cell->x(), 100.0);
    EXPECT_EQ(cell->width(), 100.0);
    EXPECT_EQ(matrix->CellOf(Channel(CST_INPUT, 1)), nullptr);

    // Either half of the cell unpatches the pair.
    Tap(matrix, 0, 3);
    EXPECT_EQ(InputSourceOf(0), kUnassigned);
    EXPECT_EQ(InputSourceOf(1), kUnassigned);
}

TEST_F(MatrixItemTest, DiagonalDragPatchesConsecutiveInputsToConsecutiveSockets)
{
    KeepPatch(INPUT_CHANNEL_TARGET, 0, 3);
    cQuickInputMatrix* matrix = Build<cQuickInputMatrix>("InputMatrix");
    ASSERT_NE(matrix, nullptr);
    using tPath = QList<cQuickMatrix::tCrosspoint>;
    EXPECT_EQ(matrix->ConstructDiagonal(0, 0, 3, 3), (tPath{{0, 0}, {1, 1}, {2, 2}}));
    // Sideways has no row to walk in a matrix whose rows take one socket each.
    EXPECT_TRUE(matrix->ConstructDiagonal(0, 0, 0, 4).isEmpty());

    matrix->setDragAssignActive(true);
    Drag(matrix, 0, 10, 3, 13);
    for (int input = 0; input < 3; ++input)
        EXPECT_EQ(InputSourceOf(input), SourceOf(Input(cSocket::LOC_KORVO_LOCAL, 10 + input))) << input;
    // The cell under the finger is not part of the drag.
    EXPECT_NE(InputSourceOf(3), SourceOf(Input(cSocket::LOC_KORVO_LOCAL, 13)));

    // Over crosspoints that are all patched, the same drag unpatches them.
    Drag(matrix, 0, 10, 3, 13);
    for (int input = 0; input < 3; ++input)
        EXPECT_EQ(InputSourceOf(input), kUnassigned) << input;
}

TEST_F(MatrixItemTest, TakingAPatchedChannelAsksFirstWhenTheWarningIsOn)
{
    KeepPatch(INPUT_CHANNEL_TARGET, 0, 0);
    mConfig.mWarnReassign = true;
    cQuickInputMatrix* matrix = Build<cQuickInputMatrix>("InputMatrix");
    ASSERT_NE(matrix, nullptr);
    const sAudioSource before = InputSourceOf(0);
    ASSERT_NE(before, kUnassigned) << "the offline rack patches input 1";

    Tap(matrix, 0, 5);
    ASSERT_EQ(mPopup.mQuestions, 1);
    EXPECT_EQ(InputSourceOf(0), before);
    auto* row = qobject_cast<cIORow*>(mPopup.mLastQuestion.value(0).value<QObject*>());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetRaw(), Channel(CST_INPUT, 0));
    EXPECT_EQ(mPopup.mLastQuestion.value(1).value<QObject*>(), Input(cSocket::LOC_KORVO_LOCAL, 5));

    // "Reassign" patches what was asked.
    matrix->assign(row, Input(cSocket::LOC_KORVO_LOCAL, 5), true);
    Settle();
    EXPECT_EQ(InputSourceOf(0), SourceOf(Input(cSocket::LOC_KORVO_LOCAL, 5)));
    EXPECT_EQ(matrix->CellOf(Channel(CST_INPUT, 0))->x(), 250.0);
}

TEST_F(MatrixItemTest, ConfigurationChangesReuseTheCells)
{
    cQuickInputMatrix* matrix = Build<cQuickInputMatrix>("InputMatrix");
    ASSERT_NE(matrix, nullptr);
    const int pooled = matrix->GetPooledCellCount();
    const int items = matrix->childItems().size();
    for (int i = 0; i < 20; ++i) {
        matrix->inputConfigurationChanged();
        matrix->mixerConfigurationChanged();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(matrix->GetPooledCellCount(), pooled);
    EXPECT_EQ(matrix->childItems().size(), items);
    ASSERT_NE(matrix->CellOf(Channel(CST_INPUT, 0)), nullptr);
    EXPECT_TRUE(matrix->CellOf(Channel(CST_INPUT, 0))->isVisible());
}

TEST_F(MatrixItemTest, AnOutputFedByAnInsertSendHasNoCellAndATapPatchesTheRowOverIt)
{
    KeepOutputPatches(2, 2);
    cQuickOutputMatrix* matrix = Build<cQuickOutputMatrix>("OutputMatrix");
    ASSERT_NE(matrix, nullptr);
    cSocketProxy* local3 = Output(cSocket::LOC_KORVO_LOCAL, 2);
    QList<sASRPMTask> tasks;
    local3->AddSetOutputSourceTask(
        Holder().GetAudioSendReceivePointManager()->GetSendPoint(SOURCE_INSERT_A_SEND, 0), tasks);
    Holder().GetAudioSendReceivePointManager()->PerformTasks(tasks);
    Settle();

    // An insert send is no channel's output here: no row owns the socket, so it shows no cell,
    // and a tap on a row's crosspoint reads it unpatched and patches that row's own output.
    EXPECT_EQ(matrix->lookupSocketAssignment(local3), nullptr);
    cIOCell* cell = matrix->CellOf(local3);
    EXPECT_FALSE(cell->isVisible());
    EXPECT_TRUE(matrix->AssignForSquish(1, 0, 5, 2, true));
    Settle();
    cIORow* row = matrix->lookupSocketAssignment(local3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetRaw(), Channel(CST_INPUT, 0));
    EXPECT_EQ(cell->parentItem(), matrix->GetRegion(cSocket::LOC_KORVO_LOCAL, PATCH_GROUPING_IP_DIRECT_OUT));
}

TEST_F(MatrixItemTest, OutputCellsSitOnTheFeedingRow)
{
    KeepOutputPatches(0, 1);
    cQuickOutputMatrix* matrix = Build<cQuickOutputMatrix>("OutputMatrix");
    ASSERT_NE(matrix, nullptr);
    cSocketProxy* local1 = Output(cSocket::LOC_KORVO_LOCAL, 0);
    // The "Rack FX" rows are shown, beside "Mix Out".
    matrix->channelTypeTabActivated(2, true);

    EXPECT_TRUE(matrix->AssignRackFXForSquish(31, 5, 0, true));
    Settle();
    cIORow* row = matrix->lookupSocketAssignment(local1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Grouping(), PATCH_GROUPING_RACK_FX);
    cIOCell* cell = matrix->CellOf(local1);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(cell->parentItem(), matrix->GetRegion(cSocket::LOC_KORVO_LOCAL, PATCH_GROUPING_RACK_FX));
    EXPECT_EQ(cell->y(), 31 * 50.0);
    EXPECT_EQ(cell->x(), 0.0);

    EXPECT_FALSE(matrix->AssignForSquish(6, 0, 5, 0, true));
    EXPECT_FALSE(matrix->AssignPAFLOutForSquish(2, 5, 0, true));

    // An FX send has no row here: a socket it feeds (patched on another screen) shows no cell.
    cSocketProxy* local2 = Output(cSocket::LOC_KORVO_LOCAL, 1);
    QList<sASRPMTask> tasks;
    local2->AddSetOutputSourceTask(Holder().GetAudioSendReceivePointManager()->GetSendPoint(SOURCE_FX_SEND, 0), tasks);
    Holder().GetAudioSendReceivePointManager()->PerformTasks(tasks);
    Settle();
    EXPECT_EQ(matrix->lookupSocketAssignment(local2), nullptr);
    EXPECT_FALSE(matrix->CellOf(local2)->isVisible());

    // Unpatched from a script, the socket's cell goes.
    EXPECT_TRUE(matrix->AssignRackFXForSquish(31, 5, 0, false));
    Settle();
    EXPECT_FALSE(cell->isVisible());
}

TEST_F(MatrixItemTest, TieLineCellMarksTheFeedingInput)
{
    KeepOutputPatches(0, 15);
    cQuickTieLineMatrix* matrix = Build<cQuickTieLineMatrix>("TieLineMatrix");
    ASSERT_NE(matrix, nullptr);
    cSocketProxy* output3 = Output(cSocket::LOC_KORVO_LOCAL, 2);

    EXPECT_TRUE(matrix->AssignForSquish(5, 0, 5, 2, true));
    Settle();
    cIOCell* cell = matrix->CellOf(output3);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(cell->parentItem(), matrix->GetTieLineRegion(cSocket::LOC_KORVO_LOCAL, cSocket::LOC_KORVO_LOCAL));
    EXPECT_EQ(cell->y(), 0.0);
    EXPECT_EQ(cell->x(), 100.0);
    EXPECT_EQ(cell->socket(), output3);
    EXPECT_EQ(cell->socket2(), Input(cSocket::LOC_KORVO_LOCAL, 0));
    EXPECT_FALSE(matrix->AssignForSquish(5, 64, 5, 0, true));

    // A straight-down drag is bent to a diagonal.
    using tPath = QList<cQuickMatrix::tCrosspoint>;
    const tPath down = matrix->ConstructDiagonal(0, 5, 3, 5);
    ASSERT_EQ(down.size(), 3);
    EXPECT_NE(down[1].second, 5);

    // Switching a row tab in the middle of a drag drops it: the release patches nothing.
    matrix->setDragAssignActive(true);
    QTest::mousePress(mView.get(), Qt::LeftButton, Qt::NoModifier, At(matrix, 3, 10));
    QTest::mouseMove(mView.get(), At(matrix, 6, 13));
    EXPECT_FALSE(matrix->GetDragPath().isEmpty());
    matrix->channelTypeTabActivated(1, true);
    EXPECT_TRUE(matrix->GetDragPath().isEmpty());
    EXPECT_EQ(matrix->GetHighlighterCount(), 0);
    QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier, At(matrix, 6, 13));
    Settle();
    EXPECT_FALSE(Output(cSocket::LOC_KORVO_LOCAL, 10)->GetMappedSocket()->TieLineAssigned());
    matrix->setDragAssignActive(false);

    // A tap on the tied crosspoint unties the output.
    Tap(matrix, 0, 2);
    EXPECT_FALSE(cell->isVisible());
    EXPECT_FALSE(output3->GetMappedSocket()->TieLineAssigned());
}

TEST_F(MatrixItemTest, ATieLineMatrixOpensItsFirstColumnTabThenItsFirstRowTab)
{
    cQuickTieLineMatrix* matrix =
        Build<cQuickTieLineMatrix>("TieLineMatrix", "property var opened: []\n"
                                                    "onSocketTabChangeResponse: opened.push('column ' + tabId)\n"
                                                    "onChannelTabChangeResponse: opened.push('row ' + tabId)\n");
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->property("opened").toStringList(), QStringList({"column 0", "row 0"}));
    EXPECT_TRUE(matrix->GetColumnHeaders().at(cSocket::LOC_KORVO_LOCAL)->Active());
    EXPECT_TRUE(matrix->GetSocketRowHeaders().at(cSocket::LOC_KORVO_LOCAL)->Active());

    // Closed by the user, the first row tab stays closed when the cells are made again.
    matrix->channelTypeTabActivated(0, false);
    matrix->mixerConfigurationChanged();
    EXPECT_FALSE(matrix->GetSocketRowHeaders().at(cSocket::LOC_KORVO_LOCAL)->Active());
}

TEST_F(MatrixItemTest, ATieLinePageBuiltInRadioModeKeepsOneTabOfEachBarOpen)
{
    // Radio mode is already on when the page is built, as the I/O options may leave it.
    mConfig.mRadioMode = true;
    cQuickTieLineMatrix* matrix = Build<cQuickTieLineMatrix>("TieLineMatrix");
    ASSERT_NE(matrix, nullptr);
    const auto& columns = matrix->GetColumnHeaders();
    const auto& rows = matrix->GetSocketRowHeaders();

    matrix->socketLocationTabActivated(1, true);
    EXPECT_FALSE(columns.at(cSocket::LOC_KORVO_LOCAL)->Active());
    EXPECT_TRUE(columns.at(cSocket::LOC_KORVO_Q_SNAKE_12)->Active());
    matrix->channelTypeTabActivated(1, true);
    EXPECT_FALSE(rows.at(cSocket::LOC_KORVO_LOCAL)->Active());
    EXPECT_TRUE(rows.at(cSocket::LOC_KORVO_Q_SNAKE_12)->Active());
}

TEST_F(MatrixItemTest, PlaybackPairTakesItsSocketsFromEveryOtherChannel)
{
    PairInputs({2});
    cQuickVirtualSoundCheckMatrix* matrix = Build<cQuickVirtualSoundCheckMatrix>("VirtualSoundCheckMatrix");
    ASSERT_NE(matrix, nullptr);
    cChannel* mono1 = Channel(CST_INPUT, 0);
    cChannel* mono2 = Channel(CST_INPUT, 1);
    cChannel* pair = Channel(CST_INPUT, 4);
    cSocketProxy* virtual5 = Input(cSocket::LOC_VIRTUAL_SOUND_CHECK, 4);
    cSocketProxy* virtual6 = Input(cSocket::LOC_VIRTUAL_SOUND_CHECK, 5);
    Tap(matrix, 0, 4);
    Tap(matrix, 1, 5);
    ASSERT_TRUE(matrix->CrosspointAssigned(mono1, virtual5));
    ASSERT_TRUE(matrix->CrosspointAssigned(mono2, virtual6));

    // The pair is the fifth row; tapped at virtual socket 6 it takes 5 and 6.
    Tap(matrix, 4, 5);
    EXPECT_TRUE(matrix->CrosspointAssigned(pair, virtual5));
    EXPECT_EQ(Channel(CST_INPUT, 5)->GetVirtualInputSource()->GetAudioSource(), SourceOf(virtual6));
    EXPECT_FALSE(mono1->HasVirtualInputAssigned());
    EXPECT_FALSE(mono2->HasVirtualInputAssigned());
    cIOCell* cell = matrix->CellOf(pair);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(cell->x(), 200.0);
    EXPECT_EQ(cell->y(), 200.0);
    EXPECT_EQ(cell->width(), 100.0);
    EXPECT_FALSE(matrix->CellOf(mono1)->isVisible());
    // The live inputs are left as they were.
    EXPECT_NE(InputSourceOf(4), kUnassigned);

    EXPECT_FALSE(matrix->AssignForSquish(999, 0, true));
    EXPECT_FALSE(matrix->AssignForSquish(0, 128, true));
    EXPECT_EQ(mPopup.mQuestions, 0);
}

TEST_F(MatrixItemTest, PlaybackReassignmentAsksWithEveryBrokenPatch)
{
    KeepPatch(VIRTUAL_SOUNDCHECK_INPUT_TARGET, 0, 1);
    mConfig.mWarnReassign = true;
    cQuickVirtualSoundCheckMatrix* matrix = Build<cQuickVirtualSoundCheckMatrix>("VirtualSoundCheckMatrix");
    ASSERT_NE(matrix, nullptr);
    ASSERT_TRUE(matrix->AssignForSquish(0, 4, true));
    ASSERT_TRUE(matrix->AssignForSquish(1, 6, true));

    // Input 1 to the socket input 2 plays from: both patches would break.
    Tap(matrix, 0, 6);
    ASSERT_EQ(mPopup.mQuestions, 1);
    const QString question = mPopup.mLastQuestion.value(0).toString();
    EXPECT_TRUE(question.startsWith(QStringLiteral("This assignment will break the following existing assignments:\n")))
        << qPrintable(question);
    EXPECT_TRUE(question.endsWith(QStringLiteral("\n\nDo you want to reassign?"))) << qPrintable(question);
    EXPECT_EQ(question.count(QStringLiteral(" \u2194 ")), 2) << qPrintable(question);
    EXPECT_TRUE(question.contains(Input(cSocket::LOC_VIRTUAL_SOUND_CHECK, 6)->Name())) << qPrintable(question);
    EXPECT_EQ(mPopup.mLastQuestion.value(2).value<QObject*>(), Input(cSocket::LOC_VIRTUAL_SOUND_CHECK, 6));
    // Nothing is patched until the user answers.
    EXPECT_TRUE(matrix->CrosspointAssigned(Channel(CST_INPUT, 0), Input(cSocket::LOC_VIRTUAL_SOUND_CHECK, 4)));
    EXPECT_TRUE(matrix->CrosspointAssigned(Channel(CST_INPUT, 1), Input(cSocket::LOC_VIRTUAL_SOUND_CHECK, 6)));

    // A page without the question leaves the request unanswered, quietly: nothing is patched.
    mView->rootContext()->setContextProperty(QStringLiteral("confirmPopup"), nullptr);
    cRecordingEventLogger log;
    Tap(matrix, 0, 6);
    EXPECT_EQ(mPopup.mQuestions, 1);
    EXPECT_EQ(log.EntryCount(), 0u);
    EXPECT_TRUE(matrix->CrosspointAssigned(Channel(CST_INPUT, 0), Input(cSocket::LOC_VIRTUAL_SOUND_CHECK, 4)));
    EXPECT_TRUE(matrix->CrosspointAssigned(Channel(CST_INPUT, 1), Input(cSocket::LOC_VIRTUAL_SOUND_CHECK, 6)));
}

// With a rotary fitted, a tap hands a range value to it and the mouse leaves the value alone;
// once recording locks the range, the rotary may not take it either.
TEST_F(MatrixItemTest, WithARotaryFittedATapHandsTheUnlockedRangeToIt)
{
    // The page's zoom area, as the screen registers it.
    RegisterProcessingGraphsQmlTypes();
    mConfig.mTftConnectable = true;
    MakeView();
    QQmlComponent stub(mView->engine());
    stub.setData("import QtQuick 2.12\nQtObject {\n"
                 "  property QtObject modeDriver: QtObject { property int integerValue: 0 }\n"
                 "  property QtObject startSocketBackend: QtObject { property real value: 0;"
                 " property int network_value: 1 + Math.round(value * 127); property bool displayAsConnected: false;"
                 " property int toggles: 0; function requestToggleExternalControl() { ++toggles } }\n"
                 "  property QtObject endSocketBackend: null\n"
                 "  property QtObject portSelectBackend: null\n"
                 "  property bool currentPortValid: true\n"
                 "}\n",
                 QUrl(QStringLiteral("qrc:/IO/VirtualSoundCheckStub.qml")));
    std::unique_ptr<QObject> backend(stub.create());
    ASSERT_NE(backend, nullptr) << qPrintable(stub.errorString());
    mConfig.mSoundCheckBackend = backend.get();
    auto* component = new QQmlComponent(mView->engine(), mView.get());
    component->setData("import QtQuick 2.12\nItem { width: 1024; height: 768\n"
                       "  Loader { anchors.fill: parent; source: \"qrc:/IO/VirtualSoundcheckPatchingMatrix.qml\" }\n}\n",
                       QUrl(QStringLiteral("qrc:/IO/VirtualSoundCheckPageTest.qml")));
    QObject* root = component->create(mView->rootContext());
    ASSERT_NE(root, nullptr) << qPrintable(component->errorString());
    mView->setContent(QUrl(), component, root);
    mView->resize(1024, 768);
    mView->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mView.get()));
    Settle();
    auto* start = root->findChild<QQuickItem*>(QStringLiteral("VirtualSoundCheckRangeStart"));
    ASSERT_NE(start, nullptr);
    QObject* range = backend->property("startSocketBackend").value<QObject*>();
    const QPoint centre = start->mapToScene(QPointF(start->width() / 2, start->height() / 2)).toPoint();

    QTest::mouseClick(mView.get(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(range->property("toggles").toInt(), 1);
    QTest::mousePress(mView.get(), Qt::LeftButton, Qt::NoModifier, centre);
    for (int i = 1; i <= 60; ++i)
        QTest::mouseMove(mView.get(), centre + QPoint(i, 0));
    QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier, centre + QPoint(60, 0));
    EXPECT_EQ(range->property("value").toDouble(), 0.0) << "the mouse moved a value the rotary edits";

    backend->property("modeDriver").value<QObject*>()->setProperty("integerValue", 1);
    Settle();
    EXPECT_FALSE(start->property("tftConnectable").toBool());
    QTest::mouseClick(mView.get(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(range->property("toggles").toInt(), 1) << "a locked range went to the rotary";
    mView.reset();
}

} // namespace

#include "moc_MatrixScreenConfig.cpp"
