#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/CopyPasteResetTypes.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QString>

#include <cstddef>

class QWidget;
class cCPRHighlightWidget;
class cListenHighlightWidget;
class cStyledPanel;
struct sFontStyle;

// What the overview's block views share: the titled panel over the whole view, the names of
// their drivers, the one-way or two-way links from the surface's channel selector, and the
// copy/paste/reset and listen frames over their graphs. Lengths are of the 1024 x 768 design;
// the overview form scales each view once with its children.
namespace OverviewBlock {

constexpr const char* kSelector = "Control Surface Channel Selector Lite";
constexpr const char* kTitleStyle = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";

// One link from a parameter of the selector to a parameter of one of the view's own objects.
struct sSelectorLink
{
    UWORD mSource;
    const QByteArray* mObject;
    UWORD mDestination;
    bool mBothWays;
};

// The driver name of a view: the format's %s is the prefix ("Input", "Mix", ...).
QByteArray Name(const QString& prefix, const char* format);

// The panel "Panel" over the whole view, titled.
cStyledPanel* TitledPanel(QWidget* view, QSize size, const QString& title);
void SetPanelTitle(cStyledPanel* panel, const QString& title);

// Queued on the system builder, synchronised. A path that does not fit is cut by the command.
void LinkFromSelector(const sSelectorLink* links, size_t count, UBYTE remove = 0);
template <size_t N>
void LinkFromSelector(const sSelectorLink (&links)[N], UBYTE remove = 0)
{
    LinkFromSelector(links, N, remove);
}
// The selector's path with the surface's host in front.
QByteArray SelectorPath();

// The highlight colour of the widget's palette, the fill of the graph views' copy/paste/reset frames.
QColor PaletteHighlight(const QWidget* widget);

// The frames, hidden until their managers arm them, connected to the holder's managers.
cCPRHighlightWidget* CopyPasteResetFrame(QWidget* parent, eCopyPasteResetTarget target, QRect place,
                                         const QColor& colour, QSize icon = QSize(240, 40));
cListenHighlightWidget* ListenFrame(QWidget* parent, cUIListenManager::eMonitorSourcePoint point, QRect place,
                                    QSize icon = QSize(240, 40));

// The fonts of the views' panel titles, labels and values.
const sFontStyle& TitleFont();
const sFontStyle& LabelFont();
const sFontStyle& ValueFont();
const sFontStyle& NoteFont();

// "cUICommonTr" texts.
QString Common(const char* text, const char* comment = nullptr);

} // namespace OverviewBlock
