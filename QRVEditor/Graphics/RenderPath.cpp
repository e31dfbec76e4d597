#include "QRVEditor/Graphics/RenderPath.h"

#include "KVNet/Core/DebugTrace.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace RenderPath {

namespace {

ePath gCurrent = ePath::OpenGL;

// GL_RENDERER of a context made current on an offscreen surface; empty when none can be.
bool ProbeRenderer(QByteArray& renderer)
{
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    const auto* text = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    renderer = QByteArray(text != nullptr ? text : "");
    context.doneCurrent();
    return true;
}

} // namespace

bool IsSoftwareRenderer(const QByteArray& renderer)
{
    const QByteArray text = renderer.toLower();
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software"}) {
        if (text.contains(name))
            return true;
    }
    return false;
}

sChoice Choose(bool contextMade, const QByteArray& renderer, const QByteArray& environment)
{
    if (environment == "software")
        return {ePath::Software, QStringLiteral("Drawing with Qt Quick's software renderer, as QT_QUICK_BACKEND asks")};
    if (!environment.isEmpty())
        return {ePath::OpenGL, QString()};
    if (!contextMade)
        return {ePath::Software, QStringLiteral("No OpenGL context could be made: drawing with Qt Quick's software renderer")};
    if (IsSoftwareRenderer(renderer))
        return {ePath::Software,
                QStringLiteral("OpenGL is the software rasteriser \"%1\": drawing with Qt Quick's software renderer")
                    .arg(QString::fromLatin1(renderer))};
    return {ePath::OpenGL, QString()};
}

ePath Apply()
{
    const QByteArray environment = qgetenv("QT_QUICK_BACKEND");
    QByteArray renderer;
    // A backend the person chose needs no probe.
    const bool contextMade = environment.isEmpty() && ProbeRenderer(renderer);
    const sChoice choice = Choose(contextMade, renderer, environment);
    if (choice.path == ePath::Software && environment.isEmpty())
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    if (!choice.line.isEmpty())
        DebugNotifTrace(TRACE_HERE, "%s", qPrintable(choice.line));
    gCurrent = choice.path;
    return choice.path;
}

ePath Current()
{
    return gCurrent;
}

} // namespace RenderPath
