#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QFontMetrics>
#include <QString>

class QPropertyAnimation;
class QWidget;
class cSceneManagerIntermediateClient;
class cStyledPanel;
class cTextDisplay;
struct sFontStyle;

// The two lines a scene name takes in a corner: the whole name on the first line when it fits,
// else the first line cut at its last fitting space (or character by character for one long
// word) and the rest, shortened with "..." while it is too wide, on the second.
struct sCornerSceneName
{
    QString mLine1;
    QString mLine2;
    bool mSplit = false;
};
sCornerSceneName FitCornerSceneName(const QString& name, const QFontMetrics& metrics, int line1Width,
                                    int line2Width);

// The scene panel of a top corner: a panel of the corner's size with a title over the scene's
// name in two lines. The north-west corner has two (current and last recalled scene), the
// north-east one (the next scene).
struct sCornerScenePanel
{
    struct sNames
    {
        const char* mPanel;
        const char* mTitle;
        const char* mLabel;
        const char* mLine2;
    };
    // Builds the four widgets on the parent; the panel is shown, at (0, 0).
    void Build(QWidget* parent, const sNames& names, const char* panelStyle, const QString& title,
               const sFontStyle& titleStyle, const sFontStyle& nameStyle);
    // Fits the name to the two lines and moves the title and the first line by how many it takes.
    void SetName(const QString& name);
    // Both lines of the name in that look (the Go flash and back).
    void SetNameStyle(const sFontStyle& style);

    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mTitle = nullptr;
    cTextDisplay* mLabel = nullptr;
    cTextDisplay* mLine2 = nullptr;
};

// The UI manager holder's scene client, which both corners show; null while none is made.
cSceneManagerIntermediateClient* CornerSceneClient();
// A scene's name as the client knows it; empty for no scene (above 499) or without a client.
QString CornerSceneName(UWORD scene);

// A 400 ms slide of a corner's panel from where it is down to (0, 0) or up to just above the
// corner, easing out; not started, without a parent.
QPropertyAnimation* MakeCornerSlide(QWidget* panel, bool down);

// The project font table's looks of the corners' titles and scene names.
namespace CornerLooks {
const sFontStyle& SelectedTitle();
const sFontStyle& SelectedName();
const sFontStyle& LastRecalledTitle();
const sFontStyle& LastRecalledName();
const sFontStyle& NextTitle();
const sFontStyle& NextName();
// Red, for both corners' Go flash.
const sFontStyle& GoName();
} // namespace CornerLooks
