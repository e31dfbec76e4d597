#pragma once

#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QImage>
#include <QPixmap>

class cTextDisplay;
class cValueInterpreterQObject;

// Images a form gives a value widget instead of graphics factory looks; the form owns them.
struct sValueWidgetImages
{
    QImage mInactiveImage;
    QImage mActiveImage;
    QImage mDisabledImage;
};

// The base of every value widget: a value text and a units text over a background chosen by the
// display style, changed by relative drags (right and up raise the value, x0.125 with Control).
//
// Threads: drivers call UpdateToPos from the syscall thread; it only stores the position and
// emits RequestSliderPixmapUpdate, whose automatic connection rebuilds the slider or repaints on
// the GUI thread. Everything else runs on the GUI thread.
class cValueWidgetBase : public cUserControl
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ GetText)

public:
    enum eDisplayStyle
    {
        DISPLAY_STYLE_PLAIN = 0,
        DISPLAY_STYLE_SLIDER = 1,
        DISPLAY_STYLE_FIXED_BACKGROUND = 2,
        DISPLAY_STYLE_TEXT_ONLY = 3,
        DISPLAY_STYLE_BAR = 4,
    };

    explicit cValueWidgetBase(QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);
    cValueWidgetBase(const sFontStyle& fontStyle, QSize size, QFlags<cControlData::ControlFlags> flags,
                     eDisplayStyle displayStyle, QWidget* parent = nullptr);
    cValueWidgetBase(const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle,
                     QFlags<cControlData::ControlFlags> flags, eDisplayStyle displayStyle, QWidget* parent = nullptr);
    cValueWidgetBase(const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle,
                     const sValueWidgetImages* images, QFlags<cControlData::ControlFlags> flags,
                     QWidget* parent = nullptr);
    ~cValueWidgetBase() override;

    void setObjectName(const QString& name) override;
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;
    void UpdateToPos(float position) override;
    cTextDisplay* GetTextDisplay() override { return mValueTextDisplay; }
    virtual void UpdateSizes();
    virtual void ConnectToValueInterpreter(cValueInterpreterQObject* interpreter);
    virtual cTextDisplay* GetUnitsTextDisplay() { return mUnitsTextDisplay; }
    virtual void GetPixmapsFromGraphicsFactory();
    virtual void GetBasePixmaps();
    virtual void CreateSliderClipPath() {}

    void InitBase(const sFontStyle& fontStyle, eDisplayStyle displayStyle);
    void InitBase(const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle, eDisplayStyle displayStyle,
                  const sValueWidgetImages* images);
    void ConnectTextDisplayToExternalControlState();
    void SetCustomStyle(QString style) { mCustomStyle = std::move(style); }
    void SetLinearRange(int range);
    void SetReportMousePressTimes(bool report) { mReportMousePressTimes = report; }
    void SetMouseMoveControlEnabled(bool enabled) { mMouseMoveControlEnabled = enabled; }
    void SetTwinTextAlignment(cUIUtility::eAlignment alignment, UBYTE margin);
    void SetValueTextFontStyle(const sFontStyle& style);
    void SetUnitsTextFontStyle(const sFontStyle& style);
    const sFontStyle& ValueTextFontStyle() const { return mValueTextFontStyle; }
    const sFontStyle& UnitsTextFontStyle() const { return mUnitsTextFontStyle; }
    // The styles the texts take while the widget is disabled; by default they vanish.
    void SetDisabledTextFontStyles(const sFontStyle& valueStyle, const sFontStyle& unitsStyle);
    QString GetText() const;
    eDisplayStyle DisplayStyle() const { return mDisplayStyle; }
    const QPixmap& InactivePixmap() const { return mInactivePixmap; }
    const QPixmap& ActivePixmap() const { return mActivePixmap; }
    const QPixmap& DisabledPixmap() const { return mDisabledPixmap; }
    const QPixmap& SliderPixmap() const { return mSliderPixmap; }

Q_SIGNALS:
    void RequestSliderPixmapUpdate();
    void MousePressTime(long TimeStamp);
    void Pressed();
    void Released();

public Q_SLOTS:
    virtual void LayoutTextDisplays();
    virtual void UpdateSliderPixmap();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    void CreatePixmapsFromImages();

    const sValueWidgetImages* mImages = nullptr;
    eDisplayStyle mDisplayStyle = DISPLAY_STYLE_PLAIN;
    sFontStyle mValueTextFontStyle;
    sFontStyle mUnitsTextFontStyle;
    sFontStyle mDisabledValueTextFontStyle;
    sFontStyle mDisabledUnitsTextFontStyle;
    bool mReportMousePressTimes = false;
    bool mMouseMoveControlEnabled = true;
    int mLinearRange = 270;
    QString mCustomStyle;
    QPixmap mInactivePixmap;
    QPixmap mActivePixmap;
    QPixmap mDisabledPixmap;
    QPixmap mSliderPixmap;
    cTextDisplay* mValueTextDisplay = nullptr;
    cTextDisplay* mUnitsTextDisplay = nullptr;
    cUIUtility::eAlignment mTwinTextAlignment = cUIUtility::ALIGN_CENTRE;
    UBYTE mTwinTextMargin = 0;

private:
    void ApplyDefaults();
};
