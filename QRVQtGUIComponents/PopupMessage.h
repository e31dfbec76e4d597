#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"
#include "QtGUIComponents/Widgets/LayeredParent.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class cProgressBar;
class cTextDisplay;

// The answer of a message popup or keyboard.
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

// One button of a popup: label, the answer it gives, requested width (pixels, not scaled) and
// switch style. A set is an array of four; it ends at the first end marker or after four buttons.
struct sButtonDetail
{
    QString Label;
    eMessageResult Result;
    int Width;
    QString Style;
};

extern const sButtonDetail BUTTON_END_MARKER;
extern const sButtonDetail BUTTON_OK;
extern const sButtonDetail BUTTON_YES;
extern const sButtonDetail BUTTON_APPLY;
extern const sButtonDetail BUTTON_NO;
extern const sButtonDetail BUTTON_DISCARD;
extern const sButtonDetail BUTTON_CLOSE;
extern const sButtonDetail BUTTON_CANCEL;
extern const sButtonDetail BUTTON_CANCEL_RED;
extern const sButtonDetail BUTTON_RETURN;
extern const sButtonDetail BUTTON_ENTER;

extern const sButtonDetail POPUP_BUTTONS_NONE[4];
extern const sButtonDetail POPUP_BUTTONS_OK[4];
extern const sButtonDetail POPUP_BUTTONS_OK_CANCEL[4];
extern const sButtonDetail POPUP_BUTTONS_YES_NO[4];
extern const sButtonDetail POPUP_BUTTONS_APPLY_DISCARD_CANCEL[4];
extern const sButtonDetail POPUP_BUTTONS_DISCARD_CANCEL[4];
extern const sButtonDetail POPUP_BUTTONS_DISCARD_RETURN[4];

// The touch screen's message box: a title, an optional icon, centred message lines, up to four
// buttons and, for long work, a progress bar, laid out from its content. It is shown on a layer
// of its layered parent (the form's own area or the whole screen) and does not block the
// program's flow: the chosen answer arrives later as PopupResult, connected to the slot
// PopupResult(cPopupMessage*, eMessageResult) of the receiver or of the layered parent's widget.
class cPopupMessage : public cSquishableWidget, public cHelpLinkedObject
{
    Q_OBJECT

public:
    cPopupMessage(cLayeredParent* layeredParent, QString title, QString text, const sButtonDetail* buttons,
                  eMessageIcon icon, bool onLocalLayer, bool blocking, QWidget* receiver = nullptr,
                  bool withProgressBar = false);

    virtual void PopupHook() {}

    void Close();
    bool IsDisplaying() const { return mDisplaying; }
    QRect Location() const { return mLocation; }
    const QString& Title() const { return mTitle; }
    const QString& Text() const { return mText; }
    bool IsOnLocalLayer() const { return mOnLocalLayer; }
    bool IsBlocking() const { return mBlocking; }
    void SetScreenDimensions(int width, int height);
    void SetSelfClosing(bool selfClosing) { mSelfClosing = selfClosing; }
    void SetExternalCloseAllowed(bool allowed) { mExternalCloseAllowed = allowed; }
    // Null without one.
    cProgressBar* GetProgressBar() const { return mProgressBar; }

    // Width and height of a button asked for with a requested width, at the current scale.
    static QSize GetButtonSize(int requestedWidth);
    // The text as lines that each fit: broken after a blank or a path separator where it can be,
    // else where the line is full. A text that fits stays one line.
    static QStringList WrapToWidth(const QString& text, const std::function<bool(const QString&)>& fits);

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
    void UpdateProgress(UBYTE Progress);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Init(const QString& title, const QString& text, const sButtonDetail* buttons, eMessageIcon icon,
              bool withProgressBar);
    void CentreInScreen();
    void Report(eMessageResult result);
    cLayeredParent* LayeredParent() const;

    cLayeredParent* mLayeredParent;
    // The layered parent's widget side: the popup checks it is still there before using it.
    QPointer<QWidget> mLayeredParentWidget;
    bool mParentIsWidget;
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
    cProgressBar* mProgressBar = nullptr;
    QPixmap mBackground;
    QPixmap mIcon;
    QPoint mIconPosition;
};
