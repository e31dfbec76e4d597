#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ListRowPainters/internal/SceneRowDrawing.h"
#include "QtGUIComponents/Widgets/ListItems.h"

class QFontMetrics;

// One scene in the narrow east and west panel lists: "n) name", cut with "..." where it does not
// fit, over the progress of the scene's running cross-fade. The panel that owns the rows passes
// the scene client's header changes on to each of them.
class cEastWestSceneListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    cEastWestSceneListWidgetPainter(UWORD sceneIndex, QObject* parent);

    UWORD GetSceneIndex() const { return mSceneIndex; }
    QString GetDescription() override;
    void CustomPaint(QPainter& painter, QRect& rect) override;

    // The longest start of the text that fits the width with "..." after it ("..." alone when
    // nothing does); the text itself when it fits.
    static QString ElidedText(const QString& text, const QFontMetrics& metrics, int width);

public Q_SLOTS:
    void SceneHeaderChanged(UWORD SceneIndex);

private:
    UWORD mSceneIndex;
    QString mDescription;
    bool mDescriptionValid = false;
    cSceneRowStateReader mStateReader;
};
