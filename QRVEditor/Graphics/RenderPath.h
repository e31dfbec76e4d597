#pragma once

#include <QByteArray>
#include <QString>

// The scene graph the window's Qt Quick views draw with. OpenGL on a real graphics driver; Qt
// Quick's software renderer where there is no OpenGL, where the driver is a software rasteriser
// (which then composes the whole window for every frame), or where the person asked for it with
// QT_QUICK_BACKEND.
namespace RenderPath {

enum class ePath { OpenGL, Software };

struct sChoice
{
    ePath path = ePath::OpenGL;
    // The one line the program says about the choice; empty when it stays on OpenGL quietly.
    QString line;
};

// The choice for what the graphics system offers: whether an OpenGL context could be made and
// current, its GL_RENDERER text, the QT_QUICK_BACKEND the environment holds, and whether the
// machine has a graphics device at all (without one nothing is probed).
sChoice Choose(bool contextMade, const QByteArray& renderer, const QByteArray& environment,
               bool graphicsDevice = true);

// Whether a GL_RENDERER text names a rasteriser that draws on the processor.
bool IsSoftwareRenderer(const QByteArray& renderer);

// Before the QGuiApplication: on a machine without a graphics device the window system is told
// to load no OpenGL at all (QT_XCB_GL_INTEGRATION), as the software path then needs none.
void PrepareBeforeApplication();
// Whether the window system is to load no OpenGL: only without a graphics device, and only where
// the person chose neither a Qt Quick backend nor an xcb GL integration of their own.
bool LoadsNoOpenGL(const QByteArray& quickBackend, const QByteArray& glIntegration, bool graphicsDevice);

// Probes the platform's OpenGL, chooses, sets Qt Quick's backend before the first view and
// traces the line. Call once, after the QGuiApplication exists and before any QML view.
ePath Apply();

// The path the last Apply chose.
ePath Current();

} // namespace RenderPath
