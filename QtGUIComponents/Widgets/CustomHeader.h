#pragma once

#include "QtGUIComponents/Widgets/Font.h"

#include <QHeaderView>
#include <QPixmap>
#include <QSize>

// A table header whose sections are buttons of one fixed size with centred text and, where the
// model's header data asks for it (entry 1 of the section's string list), a marker icon.
// A press reports the section under it instead of selecting, sorting or moving.
class cCustomHeader : public QHeaderView
{
    Q_OBJECT

public:
    cCustomHeader(QPixmap markerPixmap, const sFontStyle& fontStyle, Qt::Orientation orientation,
                  QWidget* parent = nullptr);

    void SetFixedCellSize(QSize size);

Q_SIGNALS:
    void HeaderClicked(int Index);

public Q_SLOTS:
    void SectionCountChanged(int oldCount, int newCount);
    void Update();

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap mMarkerPixmap;
    sFontStyle mFontStyle;
    QSize mCellSize{110, 40};
};
