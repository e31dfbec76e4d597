#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainterWithDelete.h"

#include "QRVQtGUIComponents/ListRowPainters/internal/SceneRowDrawing.h"

#include <QPainter>

cSceneListWidgetPainterWithDelete::cSceneListWidgetPainterWithDelete(UWORD sceneIndex, UWORD cueListPosition,
                                                                     QObject* parent)
    : cSceneListWidgetPainter(sceneIndex, parent, sSceneListWidgetAttributes::AllScenesList())
    , mCueListPosition(cueListPosition)
{
}

void cSceneListWidgetPainterWithDelete::CustomPaint(QPainter& painter, QRect& rect)
{
    const QRect text = SceneRowTextRect(rect);
    DrawDescription(painter, text);
    const int side = text.height();
    const QRect button(QPoint(text.right() - side, text.top()), QPoint(text.right() - 1, text.bottom()));
    SetMarkRect(button);
    DrawSceneRowIcon(painter, button, QStringLiteral("DELETE_BUTTON"));
}

bool cSceneListWidgetPainterWithDelete::MousePressed(int x)
{
    const QRect button = GetMarkRect();
    if (button.isNull() || x < button.left() || x > button.right())
        return false;
    Q_EMIT RequestDeletion(this);
    return true;
}

#include "moc_SceneListWidgetPainterWithDelete.cpp"
