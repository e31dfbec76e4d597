#include "QRVEditor/Graphics/RenderPath.h"

#include "KVNet/Core/DebugTrace.h"

#include <QFileInfo>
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

// Whether the machine has a device a hardware OpenGL driver draws through. Without one Mesa can
// only rasterise on the processor, and loading its driver to be told so held the start for
// tens of milliseconds.
bool HasGraphicsDevice()
{
#if defined(Q_OS_LINUX)
    for (const char* device : {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}) {
        if (QFileInfo::exists(QString::fromLatin1(device)))
            return true;
    }
    return false;
#else
    return true;
#endif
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

sChoice Choose(bool contextMade, const QByteArray& renderer, const QByteArray& environment, bool graphicsDevice)
{
    if (environment == "software")
        return {ePath::Software, QStringLiteral("Drawing with Qt Quick's software renderer, as QT_QUICK_BACKEND asks")};
    if (!environment.isEmpty())
        return {ePath::OpenGL, QString()};
    if (!graphicsDevice)
        return {ePath::Software,
                QStringLiteral("No graphics device for OpenGL to draw with: drawing with Qt Quick's software renderer")};
    if (!contextMade)
        return {ePath::Software, QStringLiteral("No OpenGL context could be made: drawing with Qt Quick's software renderer")};
    if (IsSoftwareRenderer(renderer))
        return {ePath::Software,
                QStringLiteral("OpenGL is the software rasteriser \"%1\": drawing with Qt Quick's software renderer")
                    .arg(QString::fromLatin1(renderer))};
    return {ePath::OpenGL, QString()};
}

bool LoadsNoOpenGL(const QByteArray& quickBackend, const QByteArray& glIntegration, bool graphicsDevice)
{
    return quickBackend.isEmpty() && glIntegration.isEmpty() && !graphicsDevice;
}

void PrepareBeforeApplication()
{
    // Nothing can draw with OpenGL here, so nothing needs xcb's GLX integration, whose first
    // window loads Mesa's driver.
    if (LoadsNoOpenGL(qgetenv("QT_QUICK_BACKEND"), qgetenv("QT_XCB_GL_INTEGRATION"), HasGraphicsDevice()))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

ePath Apply()
{
    const QByteArray environment = qgetenv("QT_QUICK_BACKEND");
    QByteArray renderer;
    // A backend the person chose, or a machine without a graphics device, needs no probe.
    const bool graphicsDevice = HasGraphicsDevice();
    const bool contextMade = environment.isEmpty() && graphicsDevice && ProbeRenderer(renderer);
    const sChoice choice = Choose(contextMade, renderer, environment, graphicsDevice);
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
