#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QColor>
#include <QMargins>
#include <QSize>
#include <QString>

class QVBoxLayout;
class cChannel;
class cColouredWidget;
class cImageWidget;
class cStyledPanel;
class cTextDisplay;

// The look of a strip, chosen once by each user and passed by value to every strip it makes. A
// default record takes its sizes from the screen scaling factor and its fonts from the base font
// table as they are when the record is built.
struct sChannelStripWidgetStyle
{
    sChannelStripWidgetStyle();

    // The outline shows selection, and a spacer or an empty place paints "Spacer".
    bool mOutlined = false;
    // False: fixed width, minimum-expanding height.
    bool mFixedHeight = true;
    bool mShowTypeShortName = true;
    // Type name and number on two lines (a Main's description split at its blanks).
    bool mTwoLineLabel = false;
    // An empty place paints "Unassigned".
    bool mShowUnassigned = false;
    Qt::Orientation mNameOrientation = Qt::Horizontal;
    int mMinimumWidth;
    int mHeight;
    int mLabelWidth;
    int mLabelHeight;
    int mNameLength;
    int mNameThickness;
    int mCornerRadius;
    QMargins mPanelMargins{1, 2, 1, 4};
    sFontStyle mSpacerFontStyle;
    sFontStyle mLabelFontStyle;
    sFontStyle mLabelFirstLineFontStyle;
    sFontStyle mNameFontStyle;
    QString mPanelStyle = QStringLiteral("DEFAULT");
    QString mNamePanelStyle = QStringLiteral("DEFAULT");
};

// The small picture of one channel strip wherever the touch screen lists, lays out, drags or
// assigns strips: type and number over the name in the channel's colour, an outline that shows
// selection, a red wash while muted and a striped band while disabled. A right-hand stereo leg
// shows its left leg; a key with no channel behind it shows "INVALID" on construction stripes.
// The widget never changes its key: users that reassign a place make a new strip.
// GUI thread only.
class cChannelStripWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    cChannelStripWidget(cChannel* channel, const sChannelStripWidgetStyle& style, QWidget* parent = nullptr,
                        bool showMuteIndicator = false);
    cChannelStripWidget(sChannelStripKey key, const sChannelStripWidgetStyle& style, QWidget* parent = nullptr,
                        bool showMuteIndicator = false);
    // A new parentless strip of the other's requested key, style and mute flag.
    explicit cChannelStripWidget(cChannelStripWidget& other);

    void SetDisabledColour(QColor colour);
    void SetSelected(bool selected);
    // The new state.
    bool ToggleSelected();
    void SetIsFixedWidthSpacer(UWORD width);

    Q_INVOKABLE int GetGlobalXCoordinate() const;
    Q_INVOKABLE int GetGlobalYCoordinate() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    const sChannelStripWidgetStyle& GetStyle() const { return mStyle; }
    bool HasMuteIndicator() const { return mShowMuteIndicator; }
    // The key the strip was made for, and the key it shows (a right-hand leg shows its left).
    sChannelStripKey GetRequestedKey() const { return mRequestedKey; }
    sChannelStripKey GetShownKey() const { return mShownKey; }
    bool DoesChannelExist() const { return mChannelExists; }
    cChannel* GetChannel() const { return mChannel; }
    // "<type> <number + 1>" in decimals, the base of the names of objects made for the strip.
    const QString& GetIdentifier() const { return mIdentifier; }
    QColor GetColour() const { return mColour; }
    QColor GetDisabledColour() const { return mDisabledColour; }
    bool IsSelected() const { return mSelected; }
    bool IsFixedWidthSpacer() const { return mIsFixedWidthSpacer; }
    // A place of type none, or a spacer: painted only, without panel, label or name.
    bool ShowsSpacer() const;

    // The parts, for the users that lay strips out and for tests; null where not made.
    cStyledPanel* StripPanel() const { return mStripPanel; }
    cStyledPanel* NamePanel() const { return mNamePanel; }
    cTextDisplay* Label() const { return mLabel; }
    cTextDisplay* SecondLabel() const { return mSecondLabel; }
    cTextDisplay* NameDisplay() const { return mNameDisplay; }
    // The band laid over a disabled strip, made when first shown or asked for.
    cImageWidget* DisabledOverlay();
    // The red wash over a muted channel's name, made when the channel first mutes.
    cColouredWidget* MuteOverlay() const { return mMuteOverlay; }

public Q_SLOTS:
    void SetName(QString name, bool truncate);
    void SetName(QString name);
    virtual void SetColour(eLCDBacklightColours colour);
    virtual void SetBackground(QColor colour);
    virtual void SetColour(QColor colour);
    virtual void SetDisabledLayerPixmap();
    void UpdateLabel();

protected:
    // Paints the overlay now if it is shown, else marks it to be painted when it is.
    void UpdateDisabledLayer();
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Builds the whole strip for a key; once, from a constructor.
    void Init(sChannelStripKey key);
    // The strip panel's vertical layout, for strips that add rows to it; null for type none.
    QVBoxLayout* StripPanelLayout() const { return mStripPanelLayout; }

    sChannelStripWidgetStyle mStyle;
    bool mShowMuteIndicator = false;
    sChannelStripKey mRequestedKey;
    sChannelStripKey mShownKey;
    bool mChannelExists = false;
    QColor mColour;
    QString mIdentifier;
    QColor mDisabledColour{255, 255, 0, 160};
    bool mIsFixedWidthSpacer = false;

private Q_SLOTS:
    void ShowMuted(bool muted);

private:
    QString LabelText() const;
    void MakeMuteOverlay();
    void BuildLayout(const QString& labelText);
    void InvalidateSize();

    cStyledPanel* mStripPanel = nullptr;
    QVBoxLayout* mStripPanelLayout = nullptr;
    QWidget* mNameArea = nullptr;
    QVBoxLayout* mNameLayout = nullptr;
    cStyledPanel* mNamePanel = nullptr;
    QVBoxLayout* mNamePanelLayout = nullptr;
    cTextDisplay* mLabel = nullptr;
    cTextDisplay* mSecondLabel = nullptr;
    cTextDisplay* mNameDisplay = nullptr;
    mutable QSize mMinimumSize;
    mutable bool mMinimumSizeValid = false;
    cImageWidget* mDisabledOverlay = nullptr;
    bool mDisabledLayerStale = true;
    cColouredWidget* mMuteOverlay = nullptr;
    bool mSelected = false;
    cChannel* mChannel = nullptr;
};
