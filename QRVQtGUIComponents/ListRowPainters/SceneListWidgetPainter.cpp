#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainter.h"

#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ListRowPainters/internal/SceneRowDrawing.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>
#include <QWidget>

namespace {

const QColor kLastSelectedColour(57, 181, 74);

} // namespace

sSceneListWidgetAttributes sSceneListWidgetAttributes::AllScenesList()
{
    sSceneListWidgetAttributes attributes;
    attributes.mShowTick = true;
    attributes.mShowLock = true;
    attributes.mShowFilter = true;
    attributes.mShowCrossFade = true;
    attributes.mShowEmbeddedRecall = true;
    attributes.mShowLastRecalled = true;
    attributes.mDimDisallowed = true;
    return attributes;
}

sSceneListWidgetAttributes sSceneListWidgetAttributes::SceneManagerList()
{
    sSceneListWidgetAttributes attributes = AllScenesList();
    attributes.mShowCrossFadeProgress = true;
    return attributes;
}

sSceneListWidgetAttributes sSceneListWidgetAttributes::SceneUpdateList()
{
    sSceneListWidgetAttributes attributes;
    attributes.mShowTick = true;
    attributes.mShowLock = true;
    attributes.mShowLastRecalled = true;
    attributes.mShowUpdating = true;
    attributes.mDimDisallowed = true;
    return attributes;
}

cSceneListWidgetPainter::cSceneListWidgetPainter(UWORD sceneIndex, QObject* parent,
                                                 const sSceneListWidgetAttributes& attributes)
    : cAbstractListItem(parent)
    , mSceneIndex(sceneIndex)
    , mAttributes(attributes)
{
    cSceneManagerIntermediateClient* client = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
    if (client != nullptr)
        connect(client, QOverload<UWORD>::of(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &cSceneListWidgetPainter::SceneNameChanged, Qt::QueuedConnection);
}

QString cSceneListWidgetPainter::GetDescription()
{
    if (!mDescriptionValid) {
        mDescription = SceneRowDescriptionFromClient(mSceneIndex, "  ");
        mDescriptionValid = true;
    }
    return mDescription;
}

void cSceneListWidgetPainter::SceneNameChanged(UWORD SceneIndex)
{
    if (SceneIndex != mSceneIndex)
        return;
    mDescriptionValid = false;
    Q_EMIT DescriptionChanged();
}

void cSceneListWidgetPainter::DrawDescription(QPainter& painter, const QRect& textRect)
{
    mText.Draw(painter, textRect, GetDescription());
}

void cSceneListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    const sSceneRowState& state = mStateReader.Read(mSceneIndex, this, dynamic_cast<QWidget*>(painter.device()));
    const double s = cScreenScaling::GetScalingFactor();
    if (mAttributes.mLastSelected)
        painter.fillRect(rect, kLastSelectedColour);
    if (mAttributes.mShowCrossFadeProgress) {
        const QRect box(QPoint(rect.left() + int(4 * s), rect.top() + int(4 * s)),
                        QPoint(rect.right() - int(6 * s), rect.bottom() - int(4 * s)));
        DrawCrossFadeProgress(painter, box, state.mCrossFadeTime, state.mCrossFade);
    }
    const QRect text = SceneRowTextRect(rect);
    DrawDescription(painter, text);

    if (mAttributes.mDimDisallowed)
        painter.setOpacity(state.mAllowed ? 1.0 : 0.5);
    struct sMark
    {
        bool mShown;
        int mSlot;
        QString mStyle;
    };
    const sMark marks[] = {
        {mAttributes.mShowTick && state.mHasData, 1, QStringLiteral("TICK_LIST")},
        {mAttributes.mShowLock && state.mLocked, 2, QStringLiteral("LOCK_LIST")},
        {mAttributes.mShowFilter && state.mHasFilters, 3, QStringLiteral("FILTER_LIST")},
        {mAttributes.mShowCrossFade && state.mCrossFadeTime != 0, 4, QStringLiteral("CROSSFADE")},
        {mAttributes.mShowEmbeddedRecall && state.mHasEmbeddedRecalls, 5, QStringLiteral("EMBEDDED_RECALL_LIST")},
        {mAttributes.mShowLastRecalled && state.mLastRecalled, 6, QStringLiteral("LAST_RECALLED")},
        // Shares the filter's slot: no list shows both.
        {mAttributes.mShowUpdating && state.mUpdating, 3, QStringLiteral("UPDATING")},
    };
    for (const sMark& mark : marks) {
        if (!mark.mShown)
            continue;
        mMarkRect = SceneRowMarkSlot(text, mark.mSlot);
        DrawSceneRowIcon(painter, mMarkRect, mark.mStyle);
    }
    if (mAttributes.mDimDisallowed)
        painter.setOpacity(1.0);
}

#include "moc_SceneListWidgetPainter.cpp"
