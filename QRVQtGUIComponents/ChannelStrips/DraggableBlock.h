#pragma once

#include "QRVQtGUIComponents/ChannelStrips/LayerWidgetBase.h"
#include "QtGUIComponents/Widgets/DragAndDropInterfaces.h"

#include <QString>

class QHBoxLayout;
class QSpacerItem;
class cImageWidget;
class cOutlinedTextDisplay;

// The picture of a block of strips under the finger, with an icon and a message that say whether
// the strips fit on the layer held over.
class cDraggableBlock : public cDraggableWidget
{
    Q_OBJECT

public:
    cDraggableBlock(int stripCount, int memberWidth, QWidget* parent = nullptr);
    ~cDraggableBlock() override;

    // The strip pictures, left to right.
    void AddStrip(QWidget* strip);

    void HoverEnter(cDropReceiver* receiver) override;
    void HoverLeave() override;
    // Matched from half a strip left of the first strip, without the room for the message.
    QRect ActiveGeometry() override;

    eLayersHaveSpace GetSpaceState() const { return mSpaceState; }
    QString GetShownIcon() const;
    QString GetMessage() const;
    int GetStripCount() const { return mStripCount; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateHoverState();

    int mStripCount;
    cImageWidget* mHoverIcon;
    cOutlinedTextDisplay* mMessage;
    eLayersHaveSpace mSpaceState = LAYERS_HAVE_SPACE;
    int mMemberWidth;
    int mExtraWidth = 0;
    QSpacerItem* mExtraSpacer;
    QHBoxLayout* mLayout;
    QString mIconName;
};
