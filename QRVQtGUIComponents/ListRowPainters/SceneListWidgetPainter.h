#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ListRowPainters/internal/CachedRowText.h"
#include "QRVQtGUIComponents/ListRowPainters/internal/SceneRowDrawing.h"
#include "QtGUIComponents/Widgets/ListItems.h"

// What a scene row shows; each list sets its own.
struct sSceneListWidgetAttributes
{
    bool mShowCrossFadeProgress = false;
    bool mShowTick = false;
    bool mShowLock = false;
    bool mShowFilter = false;
    bool mShowCrossFade = false;
    bool mShowEmbeddedRecall = false;
    bool mShowLastRecalled = false;
    bool mShowUpdating = false;
    // Marks at half opacity when the current role may not recall the scene.
    bool mDimDisallowed = false;
    // A green row: the last choice of a scene selector.
    bool mLastSelected = false;

    // What each list shows. The scene manager's list: everything but the updating mark.
    static sSceneListWidgetAttributes SceneManagerList();
    // The scene update screen's list: data, lock and last recalled marks, and the updating mark.
    static sSceneListWidgetAttributes SceneUpdateList();
    // Scene import, the cue-list editor, user profiles, copy-filter and cue-list entries: every
    // mark but the updating one, without the cross-fade bar.
    static sSceneListWidgetAttributes AllScenesList();
};

// One scene slot of the current show: "n)  name", the scene's marks at the right end and, when
// asked, the progress of its running cross-fade. State comes from the UI's scene client.
class cSceneListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    cSceneListWidgetPainter(UWORD sceneIndex, QObject* parent, const sSceneListWidgetAttributes& attributes);

    UWORD GetSceneIndex() const { return mSceneIndex; }
    const sSceneListWidgetAttributes& GetAttributes() const { return mAttributes; }
    // The list box that calls it repaints.
    void SetLastSelected(bool lastSelected) { mAttributes.mLastSelected = lastSelected; }
    // The slot of the last mark drawn; null before any.
    QRect GetMarkRect() const { return mMarkRect; }

    // Kept until the scene's header changes, so that painting a row does not build its text.
    QString GetDescription() override;
    void CustomPaint(QPainter& painter, QRect& rect) override;

public Q_SLOTS:
    void SceneNameChanged(UWORD SceneIndex);

protected:
    void SetMarkRect(const QRect& rect) { mMarkRect = rect; }
    // The description drawn left in the text rectangle, centred vertically.
    void DrawDescription(QPainter& painter, const QRect& textRect);

private:
    UWORD mSceneIndex;
    sSceneListWidgetAttributes mAttributes;
    QRect mMarkRect;
    QString mDescription;
    bool mDescriptionValid = false;
    cCachedRowText mText;
    cSceneRowStateReader mStateReader;
};
