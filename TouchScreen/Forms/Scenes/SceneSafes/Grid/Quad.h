#pragma once

#include <QOpenGLBuffer>
#include <QOpenGLVertexArrayObject>
#include <QSharedPointer>
#include <QVector2D>

class cMaterial;

// A rectangle centred on the origin, drawn as two indexed triangles from buffers of its own,
// with the attribute set-up of its material recorded in its vertex array object.
class cQuad
{
public:
    static constexpr int kIndexCount = 6;

    cQuad();
    cQuad(const cQuad&) = delete;
    cQuad& operator=(const cQuad&) = delete;

    void setMaterial(const QSharedPointer<cMaterial>& material);
    const QSharedPointer<cMaterial>& material() const { return mMaterial; }
    QVector2D sideLengths() const { return mSideLengths; }
    void setSideLengths(const QVector2D& sideLengths) { mSideLengths = sideLengths; }
    void setLength(float length) { mSideLengths = QVector2D(length, length); }
    int indexCount() const { return kIndexCount; }
    // The corners in drawing order: (sMin, tMin), (sMin, tMax), (sMax, tMax), (sMax, tMin).
    void setTextureCoords(float sMin, float sMax, float tMin, float tMax);

    // Makes or refills the buffers from the side lengths and texture coordinates.
    void create();
    void setupVertexArrays();
    void updateVertexArrayObject();
    QOpenGLVertexArrayObject& vertexArrayObject() { return mVertexArrayObject; }
    void render();

    void generateVertexData(float positions[8], float textureCoords[8], unsigned indices[kIndexCount]) const;

private:
    QSharedPointer<cMaterial> mMaterial;
    QVector2D mSideLengths{1.0f, 1.0f};
    float mTextureCoords[8] = {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f};
    QOpenGLBuffer mVertexBuffer{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer mTextureCoordBuffer{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer mIndexBuffer{QOpenGLBuffer::IndexBuffer};
    QOpenGLVertexArrayObject mVertexArrayObject;
};
