#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/Quad.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/Material.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/OpenGLShaderProgram.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <cstring>

cQuad::cQuad() = default;

void cQuad::setMaterial(const QSharedPointer<cMaterial>& material)
{
    if (material == mMaterial)
        return;
    mMaterial = material;
    updateVertexArrayObject();
}

void cQuad::setTextureCoords(float sMin, float sMax, float tMin, float tMax)
{
    const float corners[8] = {sMin, tMin, sMin, tMax, sMax, tMax, sMax, tMin};
    std::memcpy(mTextureCoords, corners, sizeof(corners));
    if (mTextureCoordBuffer.isCreated()) {
        mTextureCoordBuffer.bind();
        mTextureCoordBuffer.write(0, mTextureCoords, sizeof(mTextureCoords));
        mTextureCoordBuffer.release();
    }
}

void cQuad::generateVertexData(float positions[8], float textureCoords[8], unsigned indices[kIndexCount]) const
{
    const float halfWidth = mSideLengths.x() / 2.0f;
    const float halfHeight = mSideLengths.y() / 2.0f;
    const float corners[8] = {-halfWidth, -halfHeight, -halfWidth, halfHeight,
                              halfWidth,  halfHeight,  halfWidth,  -halfHeight};
    std::memcpy(positions, corners, sizeof(corners));
    std::memcpy(textureCoords, mTextureCoords, sizeof(mTextureCoords));
    const unsigned order[kIndexCount] = {0, 1, 2, 0, 2, 3};
    std::memcpy(indices, order, sizeof(order));
}

void cQuad::create()
{
    float positions[8];
    float textureCoords[8];
    unsigned indices[kIndexCount];
    generateVertexData(positions, textureCoords, indices);

    if (!mVertexArrayObject.isCreated())
        mVertexArrayObject.create();
    mVertexArrayObject.bind();
    const struct
    {
        QOpenGLBuffer& buffer;
        const void* data;
        int bytes;
    } fills[] = {{mVertexBuffer, positions, int(sizeof(positions))},
                 {mTextureCoordBuffer, textureCoords, int(sizeof(textureCoords))},
                 {mIndexBuffer, indices, int(sizeof(indices))}};
    for (const auto& fill : fills) {
        if (!fill.buffer.isCreated())
            fill.buffer.create();
        fill.buffer.setUsagePattern(QOpenGLBuffer::StaticDraw);
        fill.buffer.bind();
        if (fill.buffer.size() == fill.bytes)
            fill.buffer.write(0, fill.data, fill.bytes);
        else
            fill.buffer.allocate(fill.data, fill.bytes);
    }
    mVertexArrayObject.release();
    if (mMaterial) {
        mVertexArrayObject.bind();
        setupVertexArrays();
        mVertexArrayObject.release();
    }
}

void cQuad::setupVertexArrays()
{
    OpenGLShaderProgram* program = mMaterial->shader();
    program->bind();
    mVertexBuffer.bind();
    program->enableAttributeArray("vertexPosition");
    program->setAttributeBuffer("vertexPosition", GL_FLOAT, 0, 2);
    mTextureCoordBuffer.bind();
    program->enableAttributeArray("vertexTexCoord");
    program->setAttributeBuffer("vertexTexCoord", GL_FLOAT, 0, 2);
    mIndexBuffer.bind();
}

void cQuad::updateVertexArrayObject()
{
    if (!mMaterial || !mVertexBuffer.isCreated())
        return;
    mVertexArrayObject.bind();
    setupVertexArrays();
    mVertexArrayObject.release();
}

void cQuad::render()
{
    mVertexArrayObject.bind();
    QOpenGLContext::currentContext()->functions()->glDrawElements(GL_TRIANGLES, kIndexCount, GL_UNSIGNED_INT, nullptr);
    mVertexArrayObject.release();
}
