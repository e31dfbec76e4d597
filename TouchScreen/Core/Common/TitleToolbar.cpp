#include "TouchScreen/Core/Common/TitleToolbar.h"

#include "QtGUIComponents/Widgets/GraphicsFactory.h"

void cTitleToolbar::CreatePixmaps()
{
    mBackground = cGraphicsFactory::Instance()->GetTabBackground(size(), QStringLiteral("INACTIVE_TITLE"));
}

#include "moc_TitleToolbar.cpp"
