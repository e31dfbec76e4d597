#include "QRVQtGUIComponents/ListRowPainters/internal/SceneRowDrawing.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

const QColor kBarBoxColour(85, 85, 85, 175);
const QColor kBarFillColour(100, 200, 100, 180);

} // namespace

namespace {

// How soon a row drawn from its last state is drawn again.
constexpr int kRepaintRetryMs = 40;

// The marks of the scene's header, which the mirrors keep under a mutex of their own.
void ReadHeaderMarks(const cSceneManagerIntermediateClient* client, UWORD scene, sSceneRowState& state)
{
    const cSceneManagerIntermediateData* rack = client->GetStageBoxSceneData();
    const cSceneManagerIntermediateData* surface = client->GetSurfaceSceneData();
    if (rack != nullptr) {
        state.mHasData = rack->GetSceneExistsWithData(scene);
        state.mLocked = rack->GetSceneLocked(scene);
        state.mHasFilters = rack->GetSceneHasFilters(scene);
        state.mHasEmbeddedRecalls = rack->GetSceneHasEmbeddedRecalls(scene);
        state.mCrossFadeTime = rack->GetCrossFadeTime(scene);
    }
    if (surface != nullptr) {
        state.mHasData = state.mHasData || surface->GetSceneExistsWithData(scene);
        state.mHasFilters = state.mHasFilters || surface->GetSceneHasFilters(scene);
        state.mHasEmbeddedRecalls = state.mHasEmbeddedRecalls || surface->GetSceneHasEmbeddedRecalls(scene);
    }
}

// What the client's counters say, under the messages-poll lock.
void ReadClientMarks(const cSceneManagerIntermediateClient* client, UWORD scene, sSceneRowState& state)
{
    state.mLastRecalled = client->GetLastSceneRecalled() == scene;
    state.mUpdating = client->IsSceneToUpdate(scene);
    state.mAllowed = client->GetSceneIsAllowed(scene);
    state.mCrossFade = client->GetCrossFadeTicks(scene);
}

} // namespace

sSceneRowState ReadSceneRowState(UWORD scene)
{
    const cSceneManagerIntermediateClient* client = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
    if (client == nullptr)
        return sSceneRowState();
    sSceneRowState state;
    cMessagesPollLocker locker;
    ReadHeaderMarks(client, scene, state);
    ReadClientMarks(client, scene, state);
    return state;
}

const sSceneRowState& cSceneRowStateReader::Read(UWORD scene, QObject* context, QWidget* widget)
{
    const cSceneManagerIntermediateClient* client = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
    if (client == nullptr) {
        mState = sSceneRowState();
        return mState;
    }
    ReadHeaderMarks(client, scene, mState);
    if (SyscallMessagesPollTryLock()) {
        ReadClientMarks(client, scene, mState);
        SyscallMessagesPollUnLock();
        return mState;
    }
    if (!mRepaintAsked && context != nullptr && widget != nullptr) {
        mRepaintAsked = true;
        QPointer<QWidget> target = widget;
        QTimer::singleShot(kRepaintRetryMs, context, [this, target] {
            mRepaintAsked = false;
            if (target != nullptr)
                target->update();
        });
    }
    return mState;
}

QString SceneRowDescription(UWORD scene, const QString& name, const char* separator)
{
    return QString::number(int(scene) + 1) + QLatin1Char(')') + QLatin1String(separator) + name;
}

QString SceneRowDescriptionFromClient(UWORD scene, const char* separator)
{
    QString name;
    if (const cSceneManagerIntermediateClient* client =
            cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient()) {
        cMessagesPollLocker locker;
        name = client->GetSceneNameAsQString(scene);
    }
    return SceneRowDescription(scene, name, separator);
}

QRect SceneRowTextRect(const QRect& row)
{
    const double s = cScreenScaling::GetScalingFactor();
    return QRect(QPoint(row.left() + int(10 * s), row.top() + int(8 * s)),
                 QPoint(row.right() - int(8 * s), row.bottom() - int(8 * s)));
}

QRect SceneRowMarkSlot(const QRect& textRect, int slot)
{
    const int height = textRect.height();
    const int width = height + int(cScreenScaling::GetScalingFactor());
    return QRect(textRect.right() - slot * width, textRect.top(), width, height);
}

void DrawSceneRowIcon(QPainter& painter, const QRect& rect, const QString& style)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    painter.drawPixmap(rect, cGraphicsFactory::Instance()->GetIcon(rect.size(), style));
}

void DrawCrossFadeProgress(QPainter& painter, const QRect& box, UWORD crossFadeTime, const sCrossFadeTicks& ticks)
{
    if (crossFadeTime == 0 || ticks.mRemaining == 0)
        return;
    double progress = 1.0;
    if (ticks.mRemaining > 0) {
        if (ticks.mTotal <= 0)
            return;
        progress = double(ticks.mTotal - ticks.mRemaining) / ticks.mTotal;
        if (progress <= 0.0)
            return;
    }
    painter.fillRect(box, kBarBoxColour);
    const QRect inner = box.adjusted(1, 1, -1, -1);
    const int width = int(inner.width() * progress);
    if (width > 0)
        painter.fillRect(QRect(inner.left(), inner.top(), width, inner.height()), kBarFillColour);
}
