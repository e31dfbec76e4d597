#include "QRVQtGUIComponents/ListRowPainters/EastWestSceneListWidgetPainter.h"

#include "QRVQtGUIComponents/ListRowPainters/internal/SceneRowDrawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

cEastWestSceneListWidgetPainter::cEastWestSceneListWidgetPainter(UWORD sceneIndex, QObject* parent)
    : cAbstractListItem(parent)
    , mSceneIndex(sceneIndex)
{
}

QString cEastWestSceneListWidgetPainter::GetDescription()
{
    if (!mDescriptionValid) {
        mDescription = SceneRowDescriptionFromClient(mSceneIndex, " ");
        mDescriptionValid = true;
    }
    return mDescription;
}

void cEastWestSceneListWidgetPainter::SceneHeaderChanged(UWORD SceneIndex)
{
    if (SceneIndex != mSceneIndex)
        return;
    mDescriptionValid = false;
    Q_EMIT DescriptionChanged();
}

QString cEastWestSceneListWidgetPainter::ElidedText(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QString ellipsis = QStringLiteral("...");
    QString cut = text;
    while (!cut.isEmpty() && metrics.horizontalAdvance(cut + ellipsis) > width)
        cut.chop(1);
    return cut + ellipsis;
}

void cEastWestSceneListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    const sSceneRowState& state = mStateReader.Read(mSceneIndex, this, dynamic_cast<QWidget*>(painter.device()));
    DrawCrossFadeProgress(painter, QRect(QPoint(rect.left() + 4, rect.top() + 4), QPoint(rect.right() - 4, rect.bottom() - 4)),
                          state.mCrossFadeTime, state.mCrossFade);
    const QRect text(QPoint(rect.left() + 5, rect.top()), QPoint(rect.right() - 6, rect.bottom() - 4));
    const int width = rect.right() - rect.left() - 10;
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, ElidedText(GetDescription(), painter.fontMetrics(), width));
}

#include "moc_EastWestSceneListWidgetPainter.cpp"
