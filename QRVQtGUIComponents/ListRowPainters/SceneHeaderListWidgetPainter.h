#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/SceneHeader.h"
#include "QtGUIComponents/Widgets/ListItems.h"

// One scene of another show, drawn from its own copy of the scene's header (scene import).
class cSceneHeaderListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    cSceneHeaderListWidgetPainter(UWORD sceneIndex, const cSceneHeader& header, QObject* parent);

    UWORD GetSceneIndex() const { return mSceneIndex; }
    const cSceneHeader& GetHeader() const { return mHeader; }
    QRect GetMarkRect() const { return mMarkRect; }

    QString GetDescription() override { return mDescription; }
    void CustomPaint(QPainter& painter, QRect& rect) override;

private:
    UWORD mSceneIndex;
    cSceneHeader mHeader;
    QString mDescription;
    QRect mMarkRect;
};
