#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SafesGridFrame.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QByteArray>
#include <QOpenGLBuffer>
#include <QQuickFramebufferObject>
#include <QSharedPointer>
#include <QString>
#include <QSurfaceFormat>
#include <QVector>

#include <memory>

class cMaterial;
class cSafesModel;
class cQuad;
class QOpenGLContext;
class QOpenGLExtraFunctions;

// The renderer of a safes grid: the repeating grid tile over the whole framebuffer, then every
// visible cell as a textured square, one instanced draw per state (On, Partial, Off), whatever
// the number of cells. Synchronisation is the only time it reads the item and its model: the
// visible cells' states, their headers' animated offsets and fades; cell centres are worked out
// on this side from them.
class cSceneSafesScene : public QQuickFramebufferObject::Renderer
{
public:
    explicit cSceneSafesScene(cSceneSafeNode::eNodeType type);
    ~cSceneSafesScene() override;

    void SetContext(QOpenGLContext* context) { mContext = context; }
    // Builds the grid and the three state materials; false, traced, when the context cannot draw
    // instanced (the grid then stays empty).
    bool initialise();
    bool IsInitialised() const { return mInitialised; }

    using tStateGetter = cSceneSafeNode::eSceneSafeOn (cSceneSafeNode::*)() const;

    void synchronize(QQuickFramebufferObject* item) override;
    // Takes a model's cells without an item: the item's synchronisation ends here too.
    void SynchronizeModel(const cSafesModel* model, float zoom, float width, float height);
    // Sets the frame's size to the root headers' row counts and adds every visible cell of the
    // model in the state the getter reads, at its headers' animated offsets, faded by the product
    // of their opacities.
    static void CollectCells(const cSafesModel* model, tStateGetter state, sSafesGridFrame& frame);
    void SetNodeType(cSceneSafeNode::eNodeType type);
    void update();
    void render() override;

    int InstanceCount(eGridCellState state) const { return mInstances[int(state)]; }

    // The value getter of a node type: onGS, onRF, onUF or onRoF.
    static tStateGetter SetStateFunction(cSceneSafeNode::eNodeType type);
    static QString GetNodeTypeString(cSceneSafeNode::eNodeType type);
    static QByteArray TextureUniformName(eGridCellState state);
    static QString SceneCellFragShader(eGridCellState state);
    static QString GetTexturePath(cSceneSafeNode::eNodeType type, eGridCellState state);

protected:
    // Whether the context has instanced draws, attribute divisors and vertex array objects.
    virtual bool HasRequiredFunctions() const;

private:
    QSharedPointer<cMaterial> CreateTextureMaterial(eGridCellState state) const;
    void prepareVertexBuffers();
    void prepareVertexArrayObject();

    QOpenGLExtraFunctions* mFunctions = nullptr;
    QOpenGLContext* mContext = nullptr;
    bool mInitialised = false;
    std::unique_ptr<cQuad> mGridQuad;
    float mZoom = 0.75f;
    float mWidth = 0.0f;
    float mHeight = 0.0f;
    QOpenGLBuffer mPositionBuffers[kGridCellStates];
    QOpenGLBuffer mOpacityBuffers[kGridCellStates];
    std::unique_ptr<cQuad> mCellQuads[kGridCellStates];
    QSharedPointer<cMaterial> mMaterials[kGridCellStates];
    cSceneSafeNode::eNodeType mNodeType;
    tStateGetter mStateGetter;
    // The grid's size (the columns and rows), and the offsets and opacities of each state's cells.
    sSafesGridFrame mFrame;
    QVector<float> mVertices[kGridCellStates];
    int mInstances[kGridCellStates] = {0, 0, 0};
};

// Whether a context of the format with the extensions draws instanced with attribute divisors
// and vertex array objects: OpenGL ES 3, desktop OpenGL 3.3, or older versions with the
// extensions that bring them.
bool HasInstancedDrawing(const QSurfaceFormat& format, bool instancedArrays, bool drawInstanced, bool vertexArrays);
