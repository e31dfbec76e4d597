#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QMap>
#include <QObject>
#include <QString>

// The user interface's client of the scene manager: the current, next ("go") and last recalled
// scene numbers and the scenes' names.
class cSceneManagerIntermediateClient : public QObject
{
    Q_OBJECT

public:
    static constexpr UWORD kNoScene = 0xFFFF;

    explicit cSceneManagerIntermediateClient(QObject* parent = nullptr);

    UWORD GetCurrentSceneNumber() const { return mCurrent; }
    UWORD GetGoSceneNumber() const { return mGo; }
    UWORD GetLastSceneRecalled() const { return mLastRecalled; }
    // Empty for a scene without a name.
    QString GetSceneName(UWORD scene) const { return mNames.value(scene); }

    void SetSceneIndexes(UWORD current, UWORD go);
    void SetSceneName(UWORD scene, const QString& name);
    void SetLastSceneRecalled(UWORD scene);

Q_SIGNALS:
    // previous current, current, previous go, go.
    void SceneIndexesChanged(UWORD PreviousCurrent, UWORD Current, UWORD PreviousGo, UWORD Go);
    void SceneHeaderChanged(UWORD Scene);
    void LastRecalledSceneNumberChanged(UWORD Scene);

private:
    UWORD mCurrent = 0;
    UWORD mGo = 0;
    UWORD mLastRecalled = kNoScene;
    QMap<UWORD, QString> mNames;
};
