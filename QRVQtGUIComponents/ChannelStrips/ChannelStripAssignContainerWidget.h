#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QVBoxLayout;
class cChannel;
class cChannelStripAssignWidget;
class cStyledPanel;

// A panel with a grid of assignment buttons, one per visible mix of the chosen strip types, each
// switch linked to one parameter of a named object: the base parameter plus the mix's number in
// the rack's mixer configuration. Rebuilt, buttons, drivers and links, whenever its layout or the
// mixer configuration changes; hidden at a mixer change, it has no buttons until it is next shown.
// GUI thread.
class cChannelStripAssignContainerWidget : public QWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr int kDriverNameBaseSize = 64;
    static constexpr int kTargetObjectPathSize = 128;

    // The driver name base (up to 63 characters) and the target path (up to 127) are refused
    // with a trace when longer: the buttons are then made without drivers.
    cChannelStripAssignContainerWidget(QRect geometry, const char* driverNameBase, const char* targetObjectPath,
                                       UWORD baseParameter, const cControlData& controlData, QWidget* parent,
                                       QList<eChannelStripType> stripTypes, UBYTE stripsPerRow, int stripWidth,
                                       int stripHeight, Qt::Orientation nameOrientation);

    void SetChannelStripTypes(QList<eChannelStripType> types);
    void SetNumberOfStripsPerRow(UBYTE stripsPerRow);
    void UseNewRowForEachChannelType(bool newRow);
    void SetHorizontalSpacing(UBYTE spacing);
    void SetVerticalSpacing(UBYTE spacing);
    void UseAutomaticSpacing(bool horizontal, bool vertical);
    void SetNameTextOrientation(Qt::Orientation orientation);
    // Unscaled, kept in 8 bits: a size past 255 is traced and held at 255 rather than wrapped.
    // The layout is not rebuilt.
    void SetStripWidth(int width);
    void SetStripHeight(int height);

    void UpdateChannelList();
    void UpdateLayout();

    const QList<cChannel*>& GetChannels() const { return mChannels; }
    const QList<cChannelStripAssignWidget*>& GetButtons() const { return mButtons; }
    // Where each button sits in the grid, parallel to the buttons.
    const QList<QPoint>& GetCells() const { return mCells; }
    UBYTE GetStripWidth() const { return mStripWidth; }
    UBYTE GetStripHeight() const { return mStripHeight; }
    const char* GetDriverNameBase() const { return mDriverNameBase; }
    const char* GetTargetObjectPath() const { return mTargetObjectPath; }

Q_SIGNALS:
    void MainsChannelSelectedSignal();
    void MainsChannelSelectConfirmSignal(UBYTE Answer);

public Q_SLOTS:
    void MixerConfigurationChanged();
    void ExternalCloseRequest(QPoint) {}

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RemoveButtons();
    static void StoreName(char* field, int size, const char* name, const char* what);
    static UBYTE ByteSize(double size, const char* what);

    char mDriverNameBase[kDriverNameBaseSize] = {};
    char mTargetObjectPath[kTargetObjectPathSize] = {};
    UWORD mBaseParameter;
    QVBoxLayout* mOuterLayout = nullptr;
    cStyledPanel* mPanel = nullptr;
    UBYTE mStripsPerRow;
    bool mNewRowPerType = false;
    bool mAutoHorizontalSpacing = false;
    bool mAutoVerticalSpacing = false;
    QList<eChannelStripType> mStripTypes;
    QList<cChannel*> mChannels;
    UBYTE mStripWidth;
    UBYTE mStripHeight;
    UBYTE mHorizontalSpacing;
    UBYTE mVerticalSpacing;
    Qt::Orientation mNameOrientation;
    QList<cChannelStripAssignWidget*> mButtons;
    QList<QPoint> mCells;
    bool mRebuildWhenShown = false;
};
