#pragma once

#include "KVNet/QT/UnitFinder.h"

#include <QObject>
#include <QRect>
#include <QString>

class QFont;
class QPainter;

// One row of a list box. Forms derive their own rows; the list box only keeps pointers, and a
// row belongs to whoever made it.
class cAbstractListItem : public QObject
{
    Q_OBJECT

public:
    explicit cAbstractListItem(QObject* parent = nullptr) : QObject(parent) {}

    virtual QString GetDescription() = 0;
    // Paints the row's content with the painter's current font and pen; by default the
    // description, centred.
    virtual void CustomPaint(QPainter& painter, QRect& rect);
    // A press at this x position of the list body landed on the row; true when the row used it.
    virtual bool MousePressed(int x);
    // The height the row paints in when drawn in this font, given the rectangle of a row of the
    // list's usual height: that height by default. Asked only by a list whose rows take their own
    // height (cListboxWidget::SetRowsTakeTheirHeight).
    virtual int RowHeight(const QFont& font, const QRect& usualRow);

Q_SIGNALS:
    void DescriptionChanged();
    void NeedsRepaint();
};

// The plain text row the list box makes for a text.
class cTextListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    explicit cTextListItem(QString text, QObject* parent = nullptr) : cAbstractListItem(parent), mText(text) {}

    QString GetDescription() override { return mText; }

    QString mText;
};

// A row showing one discovered console unit by its name.
class cUnitListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    cUnitListItem(sUnit unit, QObject* parent = nullptr) : cAbstractListItem(parent), mUnit(unit) {}

    QString GetDescription() override { return mUnit.mUnitName; }
    const sUnit& Unit() const { return mUnit; }

private:
    sUnit mUnit;
};
