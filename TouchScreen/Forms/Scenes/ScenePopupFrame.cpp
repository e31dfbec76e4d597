#include "TouchScreen/Forms/Scenes/ScenePopupFrame.h"

#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

QVBoxLayout* FrameScenePopup(QWidget* popup, cStyledPanel*& panel)
{
    auto* outer = new QHBoxLayout(popup);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    panel = new cStyledPanel(popup);
    panel->setObjectName(QStringLiteral("mPanel"));
    outer->addWidget(panel);

    auto* column = new QVBoxLayout(panel);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(9);
    const QMargins defaults = column->contentsMargins();
    column->setContentsMargins(0, 3, 0, defaults.bottom());
    return column;
}
