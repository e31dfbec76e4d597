#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/LCDBacklightColours.h"

#include <QPixmap>
#include <QSize>
#include <QWidget>

#include <array>
#include <memory>

class QGraphicsDropShadowEffect;
class cRadioButtonContainer;
class cSwitchImages;
class cSwitchWidget;

// The row of eight round buttons with which a user picks a channel's LCD colour. It only shows
// and reports a colour: whoever embeds it writes the colour to the channel, and calls
// SetSelectedColour from its UserColourSelection handler when the glow is to follow the user.
class cChannelColourSelectWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kButtonCount = 8;

    explicit cChannelColourSelectWidget(QWidget* parent = nullptr);
    ~cChannelColourSelectWidget() override;

    // Selects the button of a colour (0 to 7) without reporting a user's choice, and moves the
    // glow to it.
    void SetSelectedColour(eLCDBacklightColours colour);
    eLCDBacklightColours GetSelectedColour() const;
    // Fixes the widget to (8 n + 55) x (n + 20), which lays out n x n buttons; the embedder's own
    // scaling then scales that fixed size.
    void SetButtonSize(int size);
    QSize ButtonSize() const { return mButtonSize; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    cSwitchWidget* Button(int index) const;
    bool IsGlowing(int index) const;

Q_SIGNALS:
    void UserColourSelection(eLCDBacklightColours Colour);
    void ColourSelectionChanged(eLCDBacklightColours Colour);

public Q_SLOTS:
    void UserRadioSelection(UBYTE Index);
    void RadioSelectionChanged(UBYTE Index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum eRingKind
    {
        RING_PLAIN = 0,
        RING_SELECTED = 1,
    };

    void CreateColourButtons();
    void CreateSwitchImages();
    QPixmap CreateColourButtonPixmap(eLCDBacklightColours colour, int ringKind) const;
    // False, traced, for an index past the last button.
    static bool IsButtonIndex(UBYTE index);

    QSize mButtonSize;
    cRadioButtonContainer* mRadioButtonContainer;
    std::array<cSwitchWidget*, kButtonCount> mColourButtons{};
    std::array<QGraphicsDropShadowEffect*, kButtonCount> mGlows{};
    // Owned here: a switch only borrows its images, so a set is freed after its replacement is
    // given to the button.
    std::array<std::unique_ptr<cSwitchImages>, kButtonCount> mSwitchImages;
    std::array<QPixmap, kButtonCount> mPlainPixmaps;
    std::array<QPixmap, kButtonCount> mSelectedPixmaps;
};
