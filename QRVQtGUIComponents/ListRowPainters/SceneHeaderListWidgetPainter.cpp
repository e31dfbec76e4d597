#include "QRVQtGUIComponents/ListRowPainters/SceneHeaderListWidgetPainter.h"

#include "QRVQtGUIComponents/ListRowPainters/internal/SceneRowDrawing.h"

#include <QPainter>

cSceneHeaderListWidgetPainter::cSceneHeaderListWidgetPainter(UWORD sceneIndex, const cSceneHeader& header,
                                                             QObject* parent)
    : cAbstractListItem(parent)
    , mSceneIndex(sceneIndex)
    , mHeader(header)
    , mDescription(SceneRowDescription(sceneIndex, QString::fromUtf8(header.GetName()), "  "))
{
}

void cSceneHeaderListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    const QRect text = SceneRowTextRect(rect);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, mDescription);
    struct sMark
    {
        bool mShown;
        int mSlot;
        QString mStyle;
    };
    const sMark marks[] = {
        {mHeader.mExistsWithData, 1, QStringLiteral("TICK_LIST")},
        {mHeader.mLocked, 2, QStringLiteral("LOCK_LIST")},
        {mHeader.mHasFilters, 3, QStringLiteral("FILTER_LIST")},
        {mHeader.mCrossFadeTime != 0, 4, QStringLiteral("CROSSFADE")},
        {mHeader.mHasEmbeddedRecalls, 5, QStringLiteral("EMBEDDED_RECALL_LIST")},
    };
    for (const sMark& mark : marks) {
        if (!mark.mShown)
            continue;
        mMarkRect = SceneRowMarkSlot(text, mark.mSlot);
        DrawSceneRowIcon(painter, mMarkRect, mark.mStyle);
    }
}

#include "moc_SceneHeaderListWidgetPainter.cpp"
