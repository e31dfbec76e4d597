#pragma once

#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainter.h"

// One scene slot of the copy-filter screen, framed green as the copy source or blue as a chosen
// paste target (the source look wins when both are set).
class cPasteSceneListWidgetPainter : public cSceneListWidgetPainter
{
    Q_OBJECT

public:
    cPasteSceneListWidgetPainter(UWORD sceneIndex, QObject* parent);

    bool IsSource() const { return mIsSource; }
    bool IsSelected() const { return mSelected; }
    void SetIsSource(bool isSource);
    // Only a change is stored; notify says whether SelectedChanged is emitted for it.
    void SetSelected(bool selected, bool notify);

    void CustomPaint(QPainter& painter, QRect& rect) override;

Q_SIGNALS:
    void SelectedChanged();

private:
    bool mIsSource = false;
    bool mSelected = false;
};
