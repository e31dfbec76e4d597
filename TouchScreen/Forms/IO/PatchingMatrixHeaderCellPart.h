#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QUrl>

class QQmlComponent;

// A part of a header cell that shows only now and then: a socket's rings or stripes, a row's
// tick ("HeaderCellPart" of "KVItems" 1.0, where a Loader stood in the cell's QML). While active
// it holds one item made from its source, an item of the cell (placed by its own anchors, drawn
// where the part stands among the cell's items) whose "cell", where it has one, is the cell;
// while not, none. The part itself has no size and draws nothing. The item is made in the QML
// context its region makes the cells in, from the region's one component of that source: a
// Loader made a context of its own and one for the cell, and a component per cell, and a matrix
// has thousands of cells.
class cPatchingMatrixHeaderCellPart : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QQuickItem* item READ item NOTIFY itemChanged)

public:
    explicit cPatchingMatrixHeaderCellPart(QQuickItem* parent = nullptr);
    ~cPatchingMatrixHeaderCellPart() override;

    bool active() const { return mActive; }
    QUrl source() const { return mSource; }
    QQuickItem* item() const { return mItem; }

public Q_SLOTS:
    void setActive(bool arg);
    void setSource(const QUrl& arg);

Q_SIGNALS:
    void activeChanged(bool arg);
    void sourceChanged(const QUrl& arg);
    void itemChanged();

protected:
    void componentComplete() override;

private:
    void Update();
    void MakeItem();
    void DropItem();

    bool mActive = false;
    QUrl mSource;
    QQuickItem* mItem = nullptr;
    // Outside a matrix's header (a cell made on its own), the part's own component and context.
    QPointer<QQmlComponent> mOwnComponent;
};
