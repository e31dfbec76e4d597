#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneSafesScene.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/Material.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/OpenGLShaderProgram.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/Quad.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneSafeItem.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLPixelTransferOptions>
#include <QOpenGLTexture>

namespace {

constexpr eGridCellState kStates[kGridCellStates] = {eGridCellState::On, eGridCellState::Partial, eGridCellState::Off};
// GL_PROGRAM_POINT_SIZE of desktop OpenGL 3.2 (GL_VERTEX_PROGRAM_POINT_SIZE before), which the
// OpenGL ES headers do not name.
constexpr GLenum kProgramPointSize = 0x8642;

} // namespace

bool HasInstancedDrawing(const QSurfaceFormat& format, bool instancedArrays, bool drawInstanced, bool vertexArrays)
{
    const QPair<int, int> version = format.version();
    if (format.renderableType() == QSurfaceFormat::OpenGLES)
        return version >= qMakePair(3, 0) || (instancedArrays && drawInstanced && vertexArrays);
    return (instancedArrays || version >= qMakePair(3, 3)) && (drawInstanced || version >= qMakePair(3, 1))
           && (vertexArrays || version >= qMakePair(3, 0));
}

cSceneSafesScene::cSceneSafesScene(cSceneSafeNode::eNodeType type)
    : mNodeType(type)
    , mStateGetter(SetStateFunction(type))
{
    for (int state = 0; state < kGridCellStates; ++state) {
        mPositionBuffers[state] = QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
        mOpacityBuffers[state] = QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
    }
}

cSceneSafesScene::~cSceneSafesScene() = default;

cSceneSafesScene::tStateGetter cSceneSafesScene::SetStateFunction(cSceneSafeNode::eNodeType type)
{
    switch (type) {
    case cSceneSafeNode::GlobalSafe:
        return &cSceneSafeNode::onGS;
    case cSceneSafeNode::RecallFilter:
        return &cSceneSafeNode::onRF;
    case cSceneSafeNode::UpdateFilter:
        return &cSceneSafeNode::onUF;
    case cSceneSafeNode::RoleFilter:
        return &cSceneSafeNode::onRoF;
    }
    return &cSceneSafeNode::onGS;
}

QString cSceneSafesScene::GetNodeTypeString(cSceneSafeNode::eNodeType type)
{
    switch (type) {
    case cSceneSafeNode::GlobalSafe:
        return QStringLiteral("GlobalSafe");
    case cSceneSafeNode::RecallFilter:
        return QStringLiteral("RecallFilter");
    case cSceneSafeNode::UpdateFilter:
        return QStringLiteral("UpdateFilter");
    case cSceneSafeNode::RoleFilter:
        return QStringLiteral("RoleFilter");
    }
    return QString();
}

QByteArray cSceneSafesScene::TextureUniformName(eGridCellState state)
{
    switch (state) {
    case eGridCellState::On:
        return QByteArrayLiteral("sceneSafeTextureOn");
    case eGridCellState::Partial:
        return QByteArrayLiteral("sceneSafeTexturePartial");
    case eGridCellState::Off:
        return QByteArrayLiteral("sceneSafeTextureOff");
    }
    return QByteArray();
}

QString cSceneSafesScene::SceneCellFragShader(eGridCellState state)
{
    switch (state) {
    case eGridCellState::On:
        return QStringLiteral(":/shaders/instancedscenecellon.frag");
    case eGridCellState::Partial:
        return QStringLiteral(":/shaders/instancedscenecellpartial.frag");
    case eGridCellState::Off:
        return QStringLiteral(":/shaders/instancedscenecelloff.frag");
    }
    return QString();
}

QString cSceneSafesScene::GetTexturePath(cSceneSafeNode::eNodeType type, eGridCellState state)
{
    switch (state) {
    case eGridCellState::On:
        return QStringLiteral(":/Textures/%1On.png").arg(GetNodeTypeString(type));
    case eGridCellState::Partial:
        return QStringLiteral(":/Textures/%1Partial.png").arg(GetNodeTypeString(type));
    case eGridCellState::Off:
        return QStringLiteral(":/Textures/Off.png");
    }
    return QString();
}

bool cSceneSafesScene::HasRequiredFunctions() const
{
    return mContext != nullptr
           && HasInstancedDrawing(mContext->format(), mContext->hasExtension("GL_ARB_instanced_arrays")
                                                           || mContext->hasExtension("GL_EXT_instanced_arrays"),
                                  mContext->hasExtension("GL_ARB_draw_instanced")
                                      || mContext->hasExtension("GL_EXT_draw_instanced"),
                                  mContext->hasExtension("GL_ARB_vertex_array_object")
                                      || mContext->hasExtension("GL_OES_vertex_array_object"));
}

bool cSceneSafesScene::initialise()
{
    if (!HasRequiredFunctions()) {
        // Traced, not fatal: a graphics driver without instanced drawing leaves this grid empty
        // (its header indicators still toggle the cells) instead of ending the editor.
        DebugErrTrace(TRACE_HERE, "Could not obtain required OpenGL context version");
        return false;
    }
    mFunctions = mContext->extraFunctions();

    QSharedPointer<QOpenGLTexture> gridTexture(new QOpenGLTexture(QImage(QStringLiteral(":/Textures/Grid.png"))));
    gridTexture->setWrapMode(QOpenGLTexture::Repeat);
    gridTexture->setMinMagFilters(QOpenGLTexture::NearestMipMapNearest, QOpenGLTexture::Nearest);
    QSharedPointer<cMaterial> gridMaterial(new cMaterial());
    gridMaterial->setShaders(QStringLiteral(":/shaders/tiles.vert"), QStringLiteral(":/shaders/tiles.frag"));
    gridMaterial->setTextureUnitConfiguration(0, gridTexture, QByteArrayLiteral("tileTexture"));
    mGridQuad = std::make_unique<cQuad>();
    mGridQuad->setMaterial(gridMaterial);
    mGridQuad->setSideLengths(QVector2D(2.0f, 2.0f));
    mGridQuad->setTextureCoords(0.0f, mFrame.columns * 0.5f, 0.0f, mFrame.rows * 0.5f);
    mGridQuad->create();

    for (eGridCellState state : kStates) {
        const int index = int(state);
        mMaterials[index] = CreateTextureMaterial(state);
        mCellQuads[index] = std::make_unique<cQuad>();
        mCellQuads[index]->setMaterial(mMaterials[index]);
        mCellQuads[index]->setSideLengths(QVector2D(0.02f, 0.02f));
        mCellQuads[index]->setTextureCoords(0.0f, 1.0f, 0.0f, 1.0f);
        mCellQuads[index]->create();
    }
    prepareVertexBuffers();
    prepareVertexArrayObject();
    mInitialised = true;
    return true;
}

QSharedPointer<cMaterial> cSceneSafesScene::CreateTextureMaterial(eGridCellState state) const
{
    QSharedPointer<cMaterial> material(new cMaterial());
    material->setShaders(QStringLiteral(":/shaders/instancedscenecell.vert"), SceneCellFragShader(state));

    const QImage image = QImage(GetTexturePath(mNodeType, state)).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QSharedPointer<QOpenGLTexture> texture(new QOpenGLTexture(QOpenGLTexture::Target2D));
    if (!image.isNull()) {
        texture->setFormat(QOpenGLTexture::RGBA8_UNorm);
        texture->setSize(image.width(), image.height());
        texture->setMipLevels(texture->maximumMipLevels());
        texture->setWrapMode(QOpenGLTexture::ClampToEdge);
        texture->setMinMagFilters(QOpenGLTexture::LinearMipMapLinear, QOpenGLTexture::Linear);
        texture->allocateStorage();
        QOpenGLPixelTransferOptions options;
        options.setAlignment(1);
        texture->setData(0, QOpenGLTexture::RGBA, QOpenGLTexture::UInt8, image.constBits(), &options);
        // The levels below the first are made from it: with level 0 alone the mipmapped filter
        // finds the texture incomplete, and every cell drawn smaller than its picture is black.
        texture->generateMipMaps();
    } else {
        DebugErrTrace(TRACE_HERE, "No picture at %s", qPrintable(GetTexturePath(mNodeType, state)));
    }
    material->setTextureUnitConfiguration(0, texture, TextureUniformName(state));
    return material;
}

void cSceneSafesScene::prepareVertexBuffers()
{
    for (int state = 0; state < kGridCellStates; ++state) {
        for (QOpenGLBuffer* buffer : {&mPositionBuffers[state], &mOpacityBuffers[state]}) {
            buffer->create();
            buffer->setUsagePattern(QOpenGLBuffer::DynamicDraw);
        }
    }
}

void cSceneSafesScene::prepareVertexArrayObject()
{
    for (int state = 0; state < kGridCellStates; ++state) {
        OpenGLShaderProgram* program = mMaterials[state]->shader();
        mCellQuads[state]->vertexArrayObject().bind();
        program->bind();
        const int position = program->attributeLocation("cellPosition");
        const int opacity = program->attributeLocation("vertexOpacity");
        mPositionBuffers[state].bind();
        program->enableAttributeArray("cellPosition");
        program->setAttributeBuffer("cellPosition", GL_FLOAT, 0, 3);
        mOpacityBuffers[state].bind();
        program->enableAttributeArray("vertexOpacity");
        program->setAttributeBuffer("vertexOpacity", GL_FLOAT, 0, 1);
        if (position >= 0)
            mFunctions->glVertexAttribDivisor(GLuint(position), 1);
        if (opacity >= 0)
            mFunctions->glVertexAttribDivisor(GLuint(opacity), 1);
        mCellQuads[state]->vertexArrayObject().release();
    }
}

void cSceneSafesScene::synchronize(QQuickFramebufferObject* item)
{
    const auto* grid = static_cast<const cSceneSafeItem*>(item);
    SetNodeType(grid->nodeType());
    SynchronizeModel(grid->model(), float(grid->zoom()), float(grid->width()), float(grid->height()));
}

void cSceneSafesScene::SynchronizeModel(const cSafesModel* model, float zoom, float width, float height)
{
    mZoom = zoom;
    mWidth = width;
    mHeight = height;
    mFrame.Clear();
    CollectCells(model, mStateGetter, mFrame);
    for (int state = 0; state < kGridCellStates; ++state) {
        mFrame.offsets[state].squeeze();
        mFrame.opacities[state].squeeze();
    }
}

void cSceneSafesScene::CollectCells(const cSafesModel* model, tStateGetter state, sSafesGridFrame& frame)
{
    frame.columns = 1;
    frame.rows = 1;
    if (model == nullptr)
        return;
    // A grid of no rows or columns still divides by one: it draws nothing either way.
    const auto* columns = qobject_cast<const cSceneSafeHeader*>(model->columns());
    const auto* rows = qobject_cast<const cSceneSafeHeader*>(model->rows());
    frame.columns = columns != nullptr ? qMax(1, int(columns->rowCount())) : 1;
    frame.rows = rows != nullptr ? qMax(1, int(rows->rowCount())) : 1;
    const CellModel cells = model->cells();
    for (const cSceneSafeCell* cell : cells) {
        // The all cell has no headers and no place in the grid.
        if (cell == nullptr || cell->isAllNode() || !cell->rowVisible() || !cell->columnVisible())
            continue;
        const cSceneSafeHeader* column = cell->columnHeader();
        const cSceneSafeHeader* row = cell->rowHeader();
        if (column == nullptr || row == nullptr)
            continue;
        frame.Add(eGridCellState((cell->*state)()), column->animatedOffset(), row->animatedOffset(),
                  column->opacity() * row->opacity());
    }
}

void cSceneSafesScene::SetNodeType(cSceneSafeNode::eNodeType type)
{
    if (type == mNodeType)
        return;
    mNodeType = type;
    mStateGetter = SetStateFunction(type);
    if (!mInitialised)
        return;
    for (int state = 0; state < kGridCellStates; ++state) {
        mMaterials[state] = CreateTextureMaterial(kStates[state]);
        mCellQuads[state]->setMaterial(mMaterials[state]);
    }
    prepareVertexArrayObject();
}

void cSceneSafesScene::update()
{
    const float cell = float(cIOScreenCellSize::mIOScreenCellSize);
    const float columns = float(mFrame.columns);
    const float rows = float(mFrame.rows);
    const float stepX = mWidth > 0.0f ? 2.0f * cell * mZoom / mWidth : 0.0f;
    const float stepY = mHeight > 0.0f ? 2.0f * cell * mZoom / mHeight : 0.0f;
    for (int state = 0; state < kGridCellStates; ++state) {
        const QVector<float>& offsets = mFrame.offsets[state];
        const int count = mFrame.opacities[state].size();
        mInstances[state] = count;
        QVector<float>& vertices = mVertices[state];
        vertices.resize(3 * count);
        float* out = vertices.data();
        for (int i = 0; i < count; ++i) {
            const float column = offsets[2 * i];
            const float row = offsets[2 * i + 1];
            out[3 * i] = stepX * (column + 0.5f) - 1.0f;
            out[3 * i + 1] = stepY * (row + 0.5f) - 1.0f;
            out[3 * i + 2] = (column / columns + row / rows) * 0.5f;
        }
        if (!mInitialised)
            continue;
        const int positionBytes = int(sizeof(float)) * 3 * count;
        const int opacityBytes = int(sizeof(float)) * count;
        mPositionBuffers[state].bind();
        mPositionBuffers[state].allocate(vertices.constData(), positionBytes);
        mOpacityBuffers[state].bind();
        if (mOpacityBuffers[state].size() != opacityBytes)
            mOpacityBuffers[state].allocate(opacityBytes);
        if (count > 0)
            mOpacityBuffers[state].write(0, mFrame.opacities[state].constData(), opacityBytes);
        mCellQuads[state]->setSideLengths(QVector2D(2.0f / columns, 2.0f / rows));
        mCellQuads[state]->create();
    }
    if (mInitialised)
        mGridQuad->setTextureCoords(0.0f, columns * 0.5f, 0.0f, rows * 0.5f);
}

void cSceneSafesScene::render()
{
    update();
    QOpenGLFunctions* functions = mContext != nullptr ? mContext->functions() : nullptr;
    if (functions == nullptr)
        return;
    if (!mInitialised) {
        // Nothing to draw with: the grid stays empty rather than showing what the buffer held.
        functions->glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        functions->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    functions->glEnable(GL_DEPTH_TEST);
    // OpenGL ES always takes the point size from the program and has no switch for it.
    if (!mContext->isOpenGLES())
        functions->glEnable(kProgramPointSize);
    functions->glClearColor(1.0f, 0.5f, 0.0f, 1.0f);
    functions->glClear(GL_COLOR_BUFFER_BIT);

    mGridQuad->material()->bind();
    mGridQuad->render();
    mGridQuad->material()->release();

    const float zoom = mZoom * float(cScreenScaling::GetScalingFactor());
    for (int state = 0; state < kGridCellStates; ++state) {
        mMaterials[state]->bind();
        mMaterials[state]->shader()->setUniformValue("zoom", zoom);
        QOpenGLVertexArrayObject& arrays = mCellQuads[state]->vertexArrayObject();
        arrays.bind();
        mFunctions->glDrawElementsInstanced(GL_TRIANGLES, cQuad::kIndexCount, GL_UNSIGNED_INT, nullptr,
                                            mInstances[state]);
        arrays.release();
        mMaterials[state]->release();
    }
    functions->glDisable(GL_DEPTH_TEST);
}
