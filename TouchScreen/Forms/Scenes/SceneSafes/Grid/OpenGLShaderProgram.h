#pragma once

#include <QByteArray>
#include <QOpenGLShader>
#include <QOpenGLShaderProgram>
#include <QString>
#include <QSurfaceFormat>

// A shader program whose GLSL files carry no version line: the line the current context takes
// ("#version 120" on desktop OpenGL, "#version 100" on OpenGL ES) goes in front, and on OpenGL ES
// a fragment shader also gets a default float precision.
class OpenGLShaderProgram : public QOpenGLShaderProgram
{
    Q_OBJECT

public:
    using QOpenGLShaderProgram::QOpenGLShaderProgram;

    bool addUnversionedShaderFromSourceFile(QOpenGLShader::ShaderType type, const QString& path);
    static QByteArray processShaderFromSourceFile(QOpenGLShader::ShaderType type, const QString& path);
    static QByteArray processShaderFromSourceCode(QOpenGLShader::ShaderType type, const QByteArray& source);
};

// "precision mediump float;\n" for a fragment shader on OpenGL ES, else nothing.
QByteArray defaultPrecisionStringForFormat(QOpenGLShader::ShaderType type, const QSurfaceFormat& format);
// "#version 120\n" for desktop OpenGL, "#version 100\n" for OpenGL ES.
QByteArray versionStringForFormat(const QSurfaceFormat& format);
