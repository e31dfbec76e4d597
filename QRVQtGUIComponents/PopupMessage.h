#pragma once

#include "QtGUIComponents/Widgets/LayeredParent.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

class cTextDisplay;

// The answer of a message popup.
enum eMessageResult : int
{
    POPUP_RESULT_POSITIVE = 0,
    POPUP_RESULT_NEGATIVE = 1,
    POPUP_RESULT_NO_ACTION = 2,
    POPUP_RESULT_CUSTOM = 3,
};

// The icon beside the message; any other value shows none.
enum eMessageIcon : int
{
    POPUP_ICON_NONE = -1,
    POPUP_ICON_WARNING = 0,
    POPUP_ICON_INFORMATION = 1,
    POPUP_ICON_QUESTION = 2,
    POPUP_ICON_ERROR = 3,
    POPUP_ICON_POWER = 4,
};

// One button of a popup: label, the answer it gives, requested width (design pixels) and switch
// style. A set is four entries; it ends at the first entry with an empty label.
struct sButtonDetail
{
    QString Label;
    eMessageResult Result;
    int Width;
    QString Style;
};

extern const sButtonDetail BUTTON_OK;
extern const sButtonDetail POPUP_BUTTONS_NONE[4];
extern const sButtonDetail POPUP_BUTTONS_OK[4];

// The touch screen's message box: a title, a message and a row of buttons on a panel, shown on a
// layer of its layered parent (the form's own area or the whole screen). The chosen button's
// answer arrives later as PopupResult, connected to the slot
// PopupResult(cPopupMessage*, eMessageResult) of the receiver, or of the layered parent's widget.
class cPopupMessage : public cSquishableWidget
{
    Q_OBJECT

public:
    cPopupMessage(cLayeredParent* layeredParent, QString title, QString text, const sButtonDetail* buttons,
                  eMessageIcon icon, bool onLocalLayer, bool blocking, QWidget* receiver = nullptr,
                  bool withProgressBar = false);

    void Close();
    bool IsDisplaying() const { return mDisplaying; }
    QRect Location() const { return mLocation; }
    QString Title() const { return mTitle; }
    QString Text() const { return mText; }
    bool IsOnLocalLayer() const { return mOnLocalLayer; }
    bool IsBlocking() const { return mBlocking; }
    void SetScreenDimensions(int width, int height);
    void SetSelfClosing(bool selfClosing) { mSelfClosing = selfClosing; }
    void SetExternalCloseAllowed(bool allowed) { mExternalCloseAllowed = allowed; }

Q_SIGNALS:
    void PopupResult(cPopupMessage* Source, eMessageResult Result);

public Q_SLOTS:
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();
    void Display(eUILayer UILayer);
    void Display();
    void ExternalCloseRequest(QPoint Pos);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void LayOut();
    void Report(eMessageResult result);

    cLayeredParent* mLayeredParent;
    QString mTitle;
    QString mText;
    bool mOnLocalLayer;
    bool mBlocking;
    bool mSelfClosing;
    bool mExternalCloseAllowed = false;
    QSize mScreenSize;
    QSize mPopupSize;
    QRect mLocation;
    bool mDisplaying = false;
    cTextDisplay* mTitleDisplay = nullptr;
    cTextDisplay* mTextDisplay = nullptr;
    QList<QWidget*> mButtons;
    QPixmap mBackground;
};
