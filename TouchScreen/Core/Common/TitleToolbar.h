#pragma once

#include "QRVQtGUIComponents/ToolbarWidget.h"

#include <QPixmap>

// The touch-screen title bar: the inactive title background of its size under the title.
class cTitleToolbar : public cToolbarWidget
{
    Q_OBJECT

public:
    using cToolbarWidget::cToolbarWidget;

    void CreatePixmaps() override;
    QPixmap GetBackgroundPixmap() override { return mBackground; }

private:
    QPixmap mBackground;
};
