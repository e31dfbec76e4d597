#pragma once

#include "QRVQtGUIComponents/TabLinkedObject.h"
#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"

#include <QColor>
#include <QPixmap>
#include <QSlider>
#include <QWidget>

// A rounded panel that shows its on colour for any non-zero state and its off colour for 0.
class cSwitchableColouredPanel : public cSwitchControlWidget
{
    Q_OBJECT

public:
    cSwitchableColouredPanel(QWidget* parent, QColor offColour, QColor onColour);

    void SetState(UBYTE state) override;
    QColor CurrentColour() const { return mCurrentColour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mOffColour;
    QColor mOnColour;
    QColor mCurrentColour;
};

// The four font styles touch-screen list boxes draw their items in, set by the touch-screen
// font table when it is made; until then the base font table's are used.
struct sListboxFontStyles
{
    sFontStyle Selected;
    sFontStyle Normal;
    sFontStyle Touched;
    sFontStyle Inactive;
};

// The touch-screen list box: the base list box in the touch screen's fonts, which can also be the
// contents of a tab; it tells MousePressed before it handles a press.
class cQRVListboxWidget : public cListboxWidget, public cTabLinkedObject
{
    Q_OBJECT

public:
    cQRVListboxWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent);

    // Not owned; null goes back to the base font table's styles.
    static void SetTouchScreenFontStyles(const sListboxFontStyles* styles);

Q_SIGNALS:
    void MousePressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A slider whose value jumps to where it is pressed.
class cQRVSlider : public QSlider
{
    Q_OBJECT

public:
    explicit cQRVSlider(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The abstract title bar of a form: a title centred over its background and, when there is one,
// a sub-title after it, marked "» ".
class cToolbarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cToolbarWidget(QWidget* parent = nullptr);

    void SetTitle(QString title);
    void SetSubTitle(QString subTitle);
    void SetForegroundColour(QColor colour);
    void RequestPixmapUpdate();
    QString Title() const { return mTitle; }
    QString SubTitle() const { return mSubTitle; }
    // The text drawn for the sub-title, empty when there is none.
    QString SubTitleText() const;

    virtual void CreatePixmaps() = 0;
    virtual QPixmap GetBackgroundPixmap() = 0;

public Q_SLOTS:
    void FontSizeAdjusterChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString mTitle;
    QString mSubTitle;
    QColor mForegroundColour{0, 0, 0};
    bool mPicturesStale = true;
};
