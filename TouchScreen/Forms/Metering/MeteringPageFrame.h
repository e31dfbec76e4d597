#pragma once

#include "QRVQtGUIComponents/Metering/MeteringSourcesSlaveQObject.h"

#include <QMargins>
#include <QString>

class QHBoxLayout;
class cFlickableScrollArea;
class cFormBase;
class cFormContextMenu;
class cMeteringSourceSelectMenu;
class cStyledPanel;
class cTextDisplay;

// What the input, FX and mix meter pages share of their frame: the bordered panel inside a
// 10-pixel margin, the source point caption and value over the strips, the page's follower of
// the rack's metering sources and its setup menu with the source point selector. Design pixels,
// scaled here; GUI thread.
namespace MeteringPageFrame {

struct sFrame
{
    cStyledPanel* mPanel = nullptr;
    QHBoxLayout* mInnerLayout = nullptr;
};

// The page's outer layout, the panel and the panel's layout with those margins.
sFrame Build(cFormBase* page, QMargins innerMargins);
// "Current Meter Source Point:" and the value display beside it, which is returned.
cTextDisplay* AddSourceCaption(cStyledPanel* panel);
// The vertically flicked scroll area the input and mix strips scroll in, in the panel's layout.
cFlickableScrollArea* AddScrollArea(const sFrame& frame);
// The page's follower, "<kind> Metering Sources Slave" after the screen's prefix, made under the
// messages-poll lock as a Qt child of the page.
cMeteringSourcesSlaveQObject* MakeSources(cFormBase* page, const char* kind);
struct sSourceMenu
{
    cFormContextMenu* mMenu = nullptr;
    cMeteringSourceSelectMenu* mSelector = nullptr;
};
// The page's setup menu, holding the selector of its own location; the page makes it its
// context menu.
sSourceMenu MakeSourceMenu(cFormBase* page, cMeteringSourcesSlaveQObject::eMeterLocation location);

} // namespace MeteringPageFrame
