#pragma once

#include <QString>

class QWidget;
class cImageWidget;

// The icon in the top left corner of a dragged picture that says what a drop would do there:
// "TICK_LIST" to assign, "SWAP" to exchange with another place, "DELETE_LIST" to clear the place
// the drag came from, or none when a drop would change nothing.
class cDragHoverIcon
{
public:
    // The icon is a child of the picture, hidden until a hover asks for it.
    explicit cDragHoverIcon(QWidget* picture);

    // Over a receiver. A swapping drag back over its own place, or with no place to come from,
    // shows nothing.
    void HoverEnter(bool swapping, bool overOwnPlace, int side);
    // Over no receiver: a drag that clears its place shows so.
    void HoverLeave(bool trashIfNoTarget, int side);

    // The icon shown, or empty while none is.
    QString GetShownIcon() const;

private:
    void Show(const QString& name, int side);
    void Hide();

    cImageWidget* mIcon;
    QString mName;
};
