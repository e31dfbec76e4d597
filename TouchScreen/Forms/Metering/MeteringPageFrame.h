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
// The page's setup menu, empty until the page puts its selector in it; the page makes it its
// context menu.
cFormContextMenu* MakeSourceMenu(cFormBase* page, cMeteringSourcesSlaveQObject::eMeterLocation location);
// The selector of the page's own location, in the menu's panel, a child form of the page linked
// to the rack as it is made.
cMeteringSourceSelectMenu* AddSourceSelector(cFormBase* page, cFormContextMenu* menu,
                                             cMeteringSourcesSlaveQObject::eMeterLocation location);

} // namespace MeteringPageFrame
