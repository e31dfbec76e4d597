#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidgetBase.h"
#include "QtGUIComponents/Widgets/Font.h"

#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <QWidget>

#include <atomic>

class QHBoxLayout;
class QSignalMapper;
class cFaderWidget;
class cTextDisplay;
class cUserControlDriverWrapper;

// The row of band faders of a channel's graphic EQ: one fader per band with its own controller
// driver "<bank> Fader 01" to "28", a dB scale behind and beside them, optional band labels under
// them and a background in the look of the fader skin. Each GEQ type has its own skins, so the
// whole bank changes look with the type. The bank's own driver carries only the bypass. Scale
// and background are cached pixmaps, rebuilt only after a skin change, a resize or a font change.
class cGraphicEQWidget : public QWidget, public cGraphicEQWidgetBase, public cControlData
{
    Q_OBJECT

public:
    // The fader range: -12 dB to +12 dB in the wire's gain words.
    static constexpr UWORD kMinimumGain = 0x7400;
    static constexpr UWORD kMaximumGain = 0x8C00;

    explicit cGraphicEQWidget(const cControlData& controlData = cControlData(), QWidget* parent = nullptr);
    ~cGraphicEQWidget() override;

    // Builds the bank once: 1 to 28 bands with labels, at least one without.
    void Init(const char* name, UBYTE bands, QString faderKey, bool showLabels);
    // A new skin for every fader, the scale and the background; the current key changes nothing.
    // Called from another thread (a type driver's), it is carried out on the GUI thread.
    void SetStyle(QString faderKey);
    // Null (traced) before Init or for a band outside the bank.
    const char* GetBandFaderNetObjectName(UBYTE band) const;

    void SetName(const char* name) override;
    // From the syscall thread: only the faders' stored state and repaints. The first state is
    // always applied, repeats are not.
    void SetBypassed(bool bypassed) override;

    bool IsInitialised() const { return mInitialised.load(); }
    UBYTE GetBandCount() const { return mBands; }
    const QString& GetFaderKey() const { return mFaderKey; }
    int GetFaderAreaWidth() const { return mFaderAreaWidth; }
    int GetFaderKnobHeight() const { return mFaderKnobHeight; }
    bool AreLabelsShown() const { return mShowLabels; }
    cFaderWidget* Fader(int band) const { return mFaders.value(band); }
    cTextDisplay* Label(int band) const { return mLabels.value(band); }
    cUserControlDriverWrapper* FaderDriver(int band) const { return mDrivers.value(band); }
    // How many times a skin was applied to the faders, so that a repeat is seen to do nothing.
    int GetStyleApplications() const { return mStyleApplications; }
    int GetBypassApplications() const { return mBypassApplications.load(); }
    bool IsScalePixmapDirty() const { return mScalePixmapDirty; }
    bool IsBackgroundPixmapDirty() const { return mBackgroundPixmapDirty; }

    static bool IsOverviewKey(const QString& key);
    static bool IsEditorKey(const QString& key);

public Q_SLOTS:
    void FaderConnectedToExternalControlChanged(int band);
    void FontSizeAdjusterChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateSize();
    void UpdateLabelStyle();
    void FitBandLabels();
    void UpdateScalePixmap();
    void UpdateBackgroundPixmap();
    // The y of a gain word on the faders' travel, from the first fader's geometry.
    int GainToY(int gain) const;

    std::atomic<bool> mInitialised{false};
    UBYTE mBands = 0;
    bool mScalePixmapDirty = true;
    QPixmap mScalePixmap;
    QPixmap mBackgroundPixmap;
    bool mBackgroundPixmapDirty = true;
    QHBoxLayout* mLayout = nullptr;
    QVector<cFaderWidget*> mFaders;
    QVector<cUserControlDriverWrapper*> mDrivers;
    QVector<cTextDisplay*> mLabels;
    // Tells each fader's external-control changes by its band.
    QSignalMapper* mConnectionMapper = nullptr;
    QVector<QByteArray> mFaderNames;
    int mFaderAreaWidth = 0;
    int mFaderKnobHeight = 0;
    // Written by the driver on the syscall thread only.
    bool mBypassed = false;
    bool mBypassApplied = false;
    std::atomic<int> mBypassApplications{0};
    bool mShowLabels = false;
    QString mFaderKey = QStringLiteral("INVALID_FADER");
    sFontStyle mLabelStyle;
    sFontStyle mConnectedLabelStyle;
    // The band labels draw in the label font made small enough for a fader's width.
    sFont mBandLabelFont;
    sFontStyle mBandLabelStyle;
    sFontStyle mConnectedBandLabelStyle;
    int mStyleApplications = 0;
};
