#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/Material.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/OpenGLShaderProgram.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLTexture>
#include <QtDebug>

cMaterial::cMaterial() : mShader(new OpenGLShaderProgram())
{
}

cMaterial::~cMaterial()
{
    if (QOpenGLContext::currentContext() != nullptr)
        mShader->release();
    mTextures.clear();
    mSamplerNames.clear();
}

void cMaterial::setShaders(const QString& vertexShaderPath, const QString& fragmentShaderPath)
{
    if (!mShader->addUnversionedShaderFromSourceFile(QOpenGLShader::Vertex, vertexShaderPath))
        qCritical().noquote() << "Could not compile vertex shader. Log:" << mShader->log();
    if (!mShader->addUnversionedShaderFromSourceFile(QOpenGLShader::Fragment, fragmentShaderPath))
        qCritical().noquote() << "Could not compile fragment shader. Log:" << mShader->log();
    if (!mShader->link())
        qCritical().noquote() << "Could not link shader program. Log:" << mShader->log();
}

void cMaterial::setTextureUnitConfiguration(unsigned unit, const QSharedPointer<QOpenGLTexture>& texture,
                                            const QByteArray& samplerName)
{
    mTextures.insert(unit, texture);
    mSamplerNames.insert(unit, samplerName);
}

bool cMaterial::isLinked() const
{
    return mShader->isLinked();
}

void cMaterial::bind()
{
    if (!mShader->bind())
        return;
    for (auto it = mTextures.cbegin(); it != mTextures.cend(); ++it) {
        it.value()->bind(it.key(), QOpenGLTexture::ResetTextureUnit);
        const QByteArray& sampler = mSamplerNames.value(it.key());
        if (!sampler.isEmpty())
            mShader->setUniformValue(sampler.constData(), GLint(it.key()));
    }
}

void cMaterial::release()
{
    mShader->release();
    for (auto it = mTextures.cbegin(); it != mTextures.cend(); ++it)
        it.value()->release(it.key(), QOpenGLTexture::ResetTextureUnit);
}
