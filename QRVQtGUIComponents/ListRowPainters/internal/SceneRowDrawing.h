#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"

#include <QRect>
#include <QString>

class QObject;
class QPainter;
class QWidget;

// What a scene row shows of one scene, copied in one go under the messages-poll lock, since
// the syscall thread changes the mirrors and the client's counters while rows are painted.
struct sSceneRowState
{
    bool mHasData = false;
    bool mLocked = false;
    bool mHasFilters = false;
    bool mHasEmbeddedRecalls = false;
    bool mLastRecalled = false;
    bool mUpdating = false;
    bool mAllowed = true;
    UWORD mCrossFadeTime = 0;
    sCrossFadeTicks mCrossFade;
};

// Neutral (nothing marked, allowed) without a scene client. Data and filter and embedded recall
// marks count on either side; the lock and the cross-fade only on the rack's.
sSceneRowState ReadSceneRowState(UWORD scene);

// A row's state for its paint, which never waits for the messages-poll lock: the header's marks
// are read from the mirrors' own copy, and while the syscall thread holds the lock (a recall
// filter copy into hundreds of scenes, say) the client's marks (last recalled, updating, allowed,
// cross-fade) are drawn as they were last read, and the row is drawn again a moment later.
class cSceneRowStateReader
{
public:
    // context goes with the row (its painter): a repaint asked for it is dropped when it goes.
    const sSceneRowState& Read(UWORD scene, QObject* context, QWidget* widget);

private:
    sSceneRowState mState;
    bool mRepaintAsked = false;
};

// "n)" and the separator before the name: two blanks in the full lists, one in the narrow ones.
QString SceneRowDescription(UWORD scene, const QString& name, const char* separator);
// The same with the rack's name of the scene, read from the scene client under the
// messages-poll lock (no name without a client).
QString SceneRowDescriptionFromClient(UWORD scene, const char* separator);

// The text rectangle of a scene row, and the k-th mark slot (from 1) at its right end.
QRect SceneRowTextRect(const QRect& row);
QRect SceneRowMarkSlot(const QRect& textRect, int slot);
// Draws the graphics factory's icon of the style over the whole rectangle.
void DrawSceneRowIcon(QPainter& painter, const QRect& rect, const QString& style);

// The bar of a running cross-fade in the box: nothing without a cross-fade time or while the
// counter is 0, full for a while after the end.
void DrawCrossFadeProgress(QPainter& painter, const QRect& box, UWORD crossFadeTime, const sCrossFadeTicks& ticks);
