#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/Material.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/OpenGLShaderProgram.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneSafeItem.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneSafesGridResources.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneSafesScene.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCellImpl.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "tests/TouchScreen/Forms/SceneSafes/SafesGridTestModel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSignalSpy>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStringList>
#include <QSGRendererInterface>
#include <QTest>
#include <QTouchDevice>

#include <cstdlib>
#include <memory>
#include <utility>

namespace {

using eNodeType = cSceneSafeNode::eNodeType;

constexpr int kCellSize = 50;
constexpr double kZoom = 0.8;
constexpr int kSide = 40; // kCellSize * kZoom
// Where the view puts the grid: right of the row headers and under the column headers.
const QPoint kGridOrigin(3 * kSide, 2 * kSide);

using SafesGridTest::cTestSafesModel;

struct sColour
{
    int red, green, blue;
};

// The middle of each state's disc, as the textures draw them.
const sColour kBlue{40, 110, 235};
const sColour kGrey{112, 112, 116};

bool Near(QRgb pixel, sColour colour)
{
    return std::abs(qRed(pixel) - colour.red) < 24 && std::abs(qGreen(pixel) - colour.green) < 24
           && std::abs(qBlue(pixel) - colour.blue) < 24;
}

// True for the grid's tile: one of its four dark greys.
bool IsTile(QRgb pixel)
{
    return qRed(pixel) < 45 && qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

QPoint Centre(int column, int row)
{
    return kGridOrigin + QPoint(column * kSide + kSide / 2, row * kSide + kSide / 2);
}

class SceneSafesGridTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InitSceneSafesGridResources();
        mOldCellSize = cIOScreenCellSize::mIOScreenCellSize;
        cIOScreenCellSize::mIOScreenCellSize = kCellSize;
        // The grid's OpenGL path, whatever scene graph the tests' environment asks for; the
        // scene graph is chosen when the process's first window is made.
        qunsetenv("QT_QUICK_BACKEND");
        mWindow = new QQuickWindow();
        mWindow->setColor(Qt::black);
        mWindow->resize(8 * kSide, 6 * kSide);
        mItem = new cSceneSafeItem(mWindow->contentItem());
        mItem->setPosition(kGridOrigin);
        mItem->setZoom(float(kZoom));
        mItem->setNodeType(cSceneSafeNode::GlobalSafe);
        mWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mWindow));
        ASSERT_EQ(mWindow->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    }

    static void TearDownTestSuite()
    {
        delete mWindow;
        mWindow = nullptr;
        cIOScreenCellSize::mIOScreenCellSize = mOldCellSize;
    }

    void SetUp() override
    {
        mModel = std::make_unique<cTestSafesModel>();
        ASSERT_TRUE(mModel->WaitForSettledHeaders());
        mItem->setSize(QSizeF(4 * kSide, 3 * kSide));
        mItem->setModel(mModel.get());
    }

    void TearDown() override
    {
        mItem->setModel(nullptr);
    }

    static QImage Grab()
    {
        mWindow->update();
        return mWindow->grabWindow();
    }

    static void SavePicture(const QImage& image, const QString& name)
    {
        QDir().mkpath(QStringLiteral(PICTURES_DIR));
        image.save(QStringLiteral(PICTURES_DIR "/%1.png").arg(name));
    }

    static inline QQuickWindow* mWindow = nullptr;
    static inline cSceneSafeItem* mItem = nullptr;
    static inline int mOldCellSize = 0;
    std::unique_ptr<cTestSafesModel> mModel;
};

TEST_F(SceneSafesGridTest, DrawsEveryCellInItsStateAtItsPlace)
{
    mModel->Cell(0, 0)->setOn<cSceneSafeNode::GSOn>(cSceneSafeNode::On);
    mModel->Cell(3, 2)->setOn<cSceneSafeNode::GSOn>(cSceneSafeNode::On);
    mModel->Cell(1, 1)->setOn<cSceneSafeNode::GSOn>(cSceneSafeNode::Partial);
    // Another kind's value does not show in a global safes grid.
    mModel->Cell(2, 0)->setOn<cSceneSafeNode::RFOn>(cSceneSafeNode::On);
    const QImage image = Grab();
    SavePicture(image, QStringLiteral("SafesGrid"));

    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(testing::Message() << "cell " << column << ", " << row);
            const QPoint centre = Centre(column, row);
            const cSceneSafeNode::eSceneSafeOn state = mModel->Cell(column, row)->value(cSceneSafeNode::GlobalSafe);
            if (state == cSceneSafeNode::Partial) {
                // Grey above the diagonal, the kind's colour below it.
                EXPECT_TRUE(Near(image.pixel(centre - QPoint(kSide / 5, kSide / 5)), kGrey));
                EXPECT_TRUE(Near(image.pixel(centre + QPoint(kSide / 5, kSide / 5)), kBlue));
            } else {
                EXPECT_TRUE(Near(image.pixel(centre), state == cSceneSafeNode::On ? kBlue : kGrey))
                    << std::hex << image.pixel(centre);
            }
            // The cell's corner shows the grid's tile around the disc.
            EXPECT_TRUE(IsTile(image.pixel(centre - QPoint(kSide / 2 - 2, kSide / 2 - 2))));
        }
    }
    // Nothing outside the item.
    EXPECT_EQ(qRgb(0, 0, 0), image.pixel(kGridOrigin - QPoint(2, 2)));
}

TEST_F(SceneSafesGridTest, CellsUnderAFoldedHeaderAreNeitherDrawnNorHit)
{
    for (int row = 0; row < 3; ++row)
        mModel->Cell(3, row)->setOn<cSceneSafeNode::GSOn>(cSceneSafeNode::On);
    mModel->ColumnGroup()->setFolded(true);
    ASSERT_TRUE(mModel->WaitForSettledHeaders());
    mItem->setSize(QSizeF(2 * kSide, 3 * kSide));
    const QImage image = Grab();
    SavePicture(image, QStringLiteral("SafesGridFolded"));

    for (int row = 0; row < 3; ++row) {
        // The folded group's place shows no cell of it; the leaf after it moved up to column 1.
        EXPECT_TRUE(IsTile(image.pixel(Centre(0, row))));
        EXPECT_TRUE(Near(image.pixel(Centre(1, row)), kBlue));
    }
    QTest::mouseClick(mWindow, Qt::LeftButton, Qt::NoModifier, Centre(0, 0));
    QTest::mouseClick(mWindow, Qt::LeftButton, Qt::NoModifier, Centre(1, 1));
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(cSceneSafeNode::Off, mModel->Cell(column, 0)->value(cSceneSafeNode::GlobalSafe));
    EXPECT_EQ(cSceneSafeNode::Off, mModel->Cell(3, 1)->value(cSceneSafeNode::GlobalSafe));
}

// The view hands the item its tab's model, which it draws and toggles; a model given again is
// no change, and the first node type it is given is announced, GlobalSafe too.
TEST_F(SceneSafesGridTest, TakesTheTabsModelAndAnnouncesItsFirstNodeType)
{
    cSceneSafeItem item;
    QSignalSpy models(&item, &cSceneSafeItem::modelChanged);
    QSignalSpy types(&item, &cSceneSafeItem::nodeTypeChanged);
    item.setNodeType(cSceneSafeNode::GlobalSafe);
    item.setNodeType(cSceneSafeNode::GlobalSafe);
    EXPECT_EQ(types.count(), 1);
    item.setModel(mModel.get());
    item.setModel(mModel.get());
    EXPECT_EQ(models.count(), 1);
    EXPECT_EQ(item.model(), mModel.get());

    mItem->setModel(nullptr);
    mItem->setModel(mModel.get());
    mModel->Cell(2, 1)->setOn<cSceneSafeNode::GSOn>(cSceneSafeNode::On);
    EXPECT_TRUE(Near(Grab().pixel(Centre(2, 1)), kBlue));
    QTest::mouseClick(mWindow, Qt::LeftButton, Qt::NoModifier, Centre(1, 2));
    EXPECT_EQ(cSceneSafeNode::On, mModel->Cell(1, 2)->value(cSceneSafeNode::GlobalSafe));
    mItem->setModel(nullptr);
}

TEST_F(SceneSafesGridTest, AReleaseNineAwayTogglesAndTenDoesNot)
{
    QTouchDevice* touch = QTest::createTouchDevice();
    const struct
    {
        QPoint press;
        QPoint release;
        bool touch;
        int column;
        int row;
        cSceneSafeNode::eSceneSafeOn expected;
    } cases[] = {
        {Centre(0, 0), Centre(0, 0) + QPoint(4, 5), false, 0, 0, cSceneSafeNode::On},
        {Centre(1, 0), Centre(1, 0) + QPoint(-9, 0), false, 1, 0, cSceneSafeNode::On},
        {Centre(2, 0), Centre(2, 0) + QPoint(5, 5), false, 2, 0, cSceneSafeNode::Off},
        {Centre(3, 0), Centre(3, 0) + QPoint(0, -10), false, 3, 0, cSceneSafeNode::Off},
        // A touch has no distance limit: the cell under its end toggles.
        {Centre(0, 1), Centre(2, 2), true, 2, 2, cSceneSafeNode::On},
    };
    for (const auto& tap : cases) {
        SCOPED_TRACE(testing::Message() << "release at " << tap.release.x() << ", " << tap.release.y());
        if (tap.touch) {
            QTest::touchEvent(mWindow, touch).press(0, tap.press, mWindow);
            QTest::touchEvent(mWindow, touch).move(0, tap.release, mWindow);
            QTest::touchEvent(mWindow, touch).release(0, tap.release, mWindow);
            EXPECT_EQ(cSceneSafeNode::Off, mModel->Cell(0, 1)->value(cSceneSafeNode::GlobalSafe));
        } else {
            QTest::mousePress(mWindow, Qt::LeftButton, Qt::NoModifier, tap.press);
            QTest::mouseRelease(mWindow, Qt::LeftButton, Qt::NoModifier, tap.release);
        }
        EXPECT_EQ(tap.expected, mModel->Cell(tap.column, tap.row)->value(cSceneSafeNode::GlobalSafe));
    }
    // A tap toggles the item's own kind, back off on a second tap.
    mItem->setNodeType(cSceneSafeNode::RoleFilter);
    QTest::mouseClick(mWindow, Qt::LeftButton, Qt::NoModifier, Centre(3, 2));
    EXPECT_EQ(cSceneSafeNode::On, mModel->Cell(3, 2)->value(cSceneSafeNode::RoleFilter));
    EXPECT_EQ(cSceneSafeNode::Off, mModel->Cell(3, 2)->value(cSceneSafeNode::GlobalSafe));
    QTest::mouseClick(mWindow, Qt::LeftButton, Qt::NoModifier, Centre(3, 2));
    EXPECT_EQ(cSceneSafeNode::Off, mModel->Cell(3, 2)->value(cSceneSafeNode::RoleFilter));
    mItem->setNodeType(cSceneSafeNode::GlobalSafe);
}

// A cell's change repaints the shown grid; one made while the grid is hidden (another tab's) shows
// as soon as it is shown again.
TEST_F(SceneSafesGridTest, RepaintsOnACellsChangeAndOnShowingAfterOneWhileHidden)
{
    Grab();
    mModel->Cell(2, 1)->setOn<cSceneSafeNode::GSOn>(cSceneSafeNode::On);
    EXPECT_TRUE(Near(Grab().pixel(Centre(2, 1)), kBlue));

    mItem->setVisible(false);
    mModel->Cell(2, 1)->setOn<cSceneSafeNode::GSOn>(cSceneSafeNode::Off);
    mModel->Cell(0, 2)->setOn<cSceneSafeNode::GSOn>(cSceneSafeNode::On);
    Grab();
    mItem->setVisible(true);
    const QImage image = Grab();
    EXPECT_TRUE(Near(image.pixel(Centre(2, 1)), kGrey)) << std::hex << image.pixel(Centre(2, 1));
    EXPECT_TRUE(Near(image.pixel(Centre(0, 2)), kBlue)) << std::hex << image.pixel(Centre(0, 2));
}

// The renderer on a context of the test's own, drawing into a framebuffer of the grid's size.
class SceneSafesRendererTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitSceneSafesGridResources();
        mOldCellSize = cIOScreenCellSize::mIOScreenCellSize;
        cIOScreenCellSize::mIOScreenCellSize = kCellSize;
        mSurface.create();
        ASSERT_TRUE(mContext.create());
        ASSERT_TRUE(mContext.makeCurrent(&mSurface));
        mFramebuffer = std::make_unique<QOpenGLFramebufferObject>(4 * kCellSize, 3 * kCellSize);
        mFramebuffer->bind();
        mContext.functions()->glViewport(0, 0, 4 * kCellSize, 3 * kCellSize);
    }

    void TearDown() override
    {
        mFramebuffer.reset();
        mContext.doneCurrent();
        cIOScreenCellSize::mIOScreenCellSize = mOldCellSize;
    }

    QOffscreenSurface mSurface;
    QOpenGLContext mContext;
    std::unique_ptr<QOpenGLFramebufferObject> mFramebuffer;
    int mOldCellSize = 0;
};

TEST_F(SceneSafesRendererTest, DrawsOneInstancePerCellOfEachStateAndNoneOfAnEmptyState)
{
    cTestSafesModel model;
    ASSERT_TRUE(model.WaitForSettledHeaders());
    model.Cell(0, 0)->setOn<cSceneSafeNode::UFOn>(cSceneSafeNode::On);
    cSceneSafesScene scene(cSceneSafeNode::UpdateFilter);
    scene.SetContext(&mContext);
    ASSERT_TRUE(scene.initialise());
    scene.SynchronizeModel(&model, 1.0f, 4 * kCellSize, 3 * kCellSize);
    scene.render();
    EXPECT_EQ(1, scene.InstanceCount(eGridCellState::On));
    EXPECT_EQ(0, scene.InstanceCount(eGridCellState::Partial));
    EXPECT_EQ(11, scene.InstanceCount(eGridCellState::Off));
    // The framebuffer's first row is the grid's top: the green disc of cell (0, 0) lies there.
    const QImage image = mFramebuffer->toImage(false);
    const QRgb first = image.pixel(kCellSize / 2, kCellSize / 2);
    EXPECT_GT(qGreen(first), 150) << std::hex << first;
    EXPECT_LT(qRed(first), 80);
}

// A renderer on a context that cannot draw instanced.
class cRendererWithoutInstancing : public cSceneSafesScene
{
public:
    using cSceneSafesScene::cSceneSafesScene;

protected:
    bool HasRequiredFunctions() const override { return false; }
};

TEST_F(SceneSafesRendererTest, WithoutInstancedDrawingTracesAndStaysEmpty)
{
    cTestSafesModel model;
    cRendererWithoutInstancing scene(cSceneSafeNode::GlobalSafe);
    scene.SetContext(&mContext);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(scene.initialise());
    const std::string traces = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, traces.find("Could not obtain required OpenGL context version")) << traces;
    scene.SynchronizeModel(&model, 1.0f, 4 * kCellSize, 3 * kCellSize);
    scene.render();
    EXPECT_EQ(qRgba(0, 0, 0, 0), mFramebuffer->toImage(false).pixel(kCellSize / 2, kCellSize / 2));
}

TEST(SceneSafesInstancingTest, NeedsInstancedArraysDivisorsAndVertexArrays)
{
    const struct
    {
        QSurfaceFormat::RenderableType renderable;
        int major, minor;
        bool instancedArrays, drawInstanced, vertexArrays;
        bool expected;
    } cases[] = {
        {QSurfaceFormat::OpenGL, 3, 3, false, false, false, true},
        {QSurfaceFormat::OpenGL, 2, 1, true, true, true, true},
        {QSurfaceFormat::OpenGL, 2, 1, true, true, false, false},
        {QSurfaceFormat::OpenGL, 3, 1, false, true, true, false},
        {QSurfaceFormat::OpenGLES, 3, 0, false, false, false, true},
        {QSurfaceFormat::OpenGLES, 2, 0, false, false, false, false},
        {QSurfaceFormat::OpenGLES, 2, 0, true, true, true, true},
    };
    for (const auto& row : cases) {
        QSurfaceFormat format;
        format.setRenderableType(row.renderable);
        format.setVersion(row.major, row.minor);
        EXPECT_EQ(row.expected, HasInstancedDrawing(format, row.instancedArrays, row.drawInstanced, row.vertexArrays))
            << row.major << "." << row.minor;
    }
}

TEST(SceneSafesShaderTest, SourcesGetTheVersionLineOfTheirContext)
{
    QSurfaceFormat desktop;
    desktop.setRenderableType(QSurfaceFormat::OpenGL);
    QSurfaceFormat es;
    es.setRenderableType(QSurfaceFormat::OpenGLES);
    EXPECT_EQ("#version 120\n", versionStringForFormat(desktop));
    EXPECT_EQ("#version 100\n", versionStringForFormat(es));
    EXPECT_EQ("precision mediump float;\n", defaultPrecisionStringForFormat(QOpenGLShader::Fragment, es));
    EXPECT_EQ("", defaultPrecisionStringForFormat(QOpenGLShader::Vertex, es));
    EXPECT_EQ("", defaultPrecisionStringForFormat(QOpenGLShader::Fragment, desktop));
}

// The header items stretch these panels as border images, 25 and 1 pixels on the folded ones and
// 25 on every side of the unfolded rows' ones: a panel no wider than its borders has no middle to
// stretch, and the middle of its header stays empty.
TEST(SceneSafesHeaderPanelsTest, EveryPanelHasADrawnMiddleBetweenItsBorders)
{
    InitSceneSafesGridResources();
    const struct
    {
        const char* mName;
        int mBorders;
    } panels[] = {
        {"ColumnHeaderFolded", 26},    {"AltColumnHeaderFolded", 26}, {"RowHeaderFolded", 26},
        {"AltRowHeaderFolded", 26},    {"ColumnHeaderUnfolded0", 26}, {"ColumnHeaderUnfolded4", 26},
        {"RowHeaderUnfolded0", 50},    {"RowHeaderUnfolded3", 50},
    };
    for (const auto& panel : panels) {
        const QImage image(QStringLiteral(":/Textures/%1.png").arg(QLatin1String(panel.mName)));
        ASSERT_FALSE(image.isNull()) << panel.mName;
        EXPECT_EQ(image.width(), image.height()) << panel.mName;
        EXPECT_GT(image.width(), panel.mBorders) << panel.mName;
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255) << panel.mName;
    }
}

// A shader file that cannot be read is a warning naming it; the compile that fails for it is
// critical, with the program's log. (Whether the link then fails is the driver's affair.)
QStringList gShaderMessages;

void KeepShaderMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        gShaderMessages.append(QStringLiteral("%1 %2").arg(QLatin1String(type == QtWarningMsg ? "warning" : "critical"), message));
}

TEST_F(SceneSafesRendererTest, AShaderThatCannotBeReadIsWarnedAndItsCompileIsCritical)
{
    gShaderMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepShaderMessages);
    cMaterial material;
    material.setShaders(QStringLiteral(":/shaders/tiles.vert"), QStringLiteral(":/shaders/none.frag"));
    qInstallMessageHandler(previous);
    const QString messages = gShaderMessages.join(QLatin1Char('\n'));
    EXPECT_EQ(gShaderMessages.filter(QRegularExpression(QStringLiteral(
                                         "^warning Could not open source file :/shaders/none.frag : \\S")))
                  .size(),
              1)
        << qPrintable(messages);
    EXPECT_EQ(gShaderMessages.filter(QStringLiteral("critical Could not compile fragment shader. Log:")).size(), 1)
        << qPrintable(messages);
    EXPECT_TRUE(gShaderMessages.filter(QStringLiteral("vertex shader")).isEmpty()) << qPrintable(messages);
}

} // namespace
