#pragma once

#include <QByteArray>
#include <QMap>
#include <QSharedPointer>
#include <QString>

class OpenGLShaderProgram;
class QOpenGLTexture;

// A shader program with the textures it samples, each on its texture unit under its sampler
// name. Binding it binds the program and every texture and points the samplers at their units.
class cMaterial
{
public:
    cMaterial();
    ~cMaterial();
    cMaterial(const cMaterial&) = delete;
    cMaterial& operator=(const cMaterial&) = delete;

    // Compiles both shaders and links; each failing step is logged as critical with the compiler's log.
    void setShaders(const QString& vertexShaderPath, const QString& fragmentShaderPath);
    void setTextureUnitConfiguration(unsigned unit, const QSharedPointer<QOpenGLTexture>& texture,
                                     const QByteArray& samplerName);
    OpenGLShaderProgram* shader() const { return mShader.data(); }
    bool isLinked() const;

    void bind();
    void release();

private:
    QSharedPointer<OpenGLShaderProgram> mShader;
    QMap<unsigned, QSharedPointer<QOpenGLTexture>> mTextures;
    QMap<unsigned, QByteArray> mSamplerNames;
};
