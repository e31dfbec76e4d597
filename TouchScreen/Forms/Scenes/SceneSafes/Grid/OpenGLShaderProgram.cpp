#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/OpenGLShaderProgram.h"

#include <QFile>
#include <QOpenGLContext>
#include <QtDebug>

namespace {

QSurfaceFormat CurrentFormat()
{
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    return context != nullptr ? context->format() : QSurfaceFormat::defaultFormat();
}

} // namespace

bool OpenGLShaderProgram::addUnversionedShaderFromSourceFile(QOpenGLShader::ShaderType type, const QString& path)
{
    return addShaderFromSourceCode(type, processShaderFromSourceFile(type, path));
}

QByteArray OpenGLShaderProgram::processShaderFromSourceFile(QOpenGLShader::ShaderType type, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Could not open source file" << path << ":" << file.errorString();
        return processShaderFromSourceCode(type, QByteArray());
    }
    return processShaderFromSourceCode(type, file.readAll());
}

QByteArray OpenGLShaderProgram::processShaderFromSourceCode(QOpenGLShader::ShaderType type, const QByteArray& source)
{
    const QSurfaceFormat format = CurrentFormat();
    return versionStringForFormat(format) + defaultPrecisionStringForFormat(type, format) + source;
}

QByteArray defaultPrecisionStringForFormat(QOpenGLShader::ShaderType type, const QSurfaceFormat& format)
{
    if (type == QOpenGLShader::Fragment && format.renderableType() == QSurfaceFormat::OpenGLES)
        return QByteArrayLiteral("precision mediump float;\n");
    return QByteArray();
}

QByteArray versionStringForFormat(const QSurfaceFormat& format)
{
    return format.renderableType() == QSurfaceFormat::OpenGLES ? QByteArrayLiteral("#version 100\n")
                                                               : QByteArrayLiteral("#version 120\n");
}

#include "moc_OpenGLShaderProgram.cpp"
