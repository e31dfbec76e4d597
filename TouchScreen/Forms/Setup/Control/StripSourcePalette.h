#pragma once

#include "QRVCommon/ChannelStripKey.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;
class cChannel;
class cDragAndDropFramework;
class cStripDragSourcesFrame;
class cSwitchWidget;
class cTabWidget;

// What differs between the forms that show the palette: the names their GUI tests know the pages
// and frames by, and the MIDI strips, which only the surface's strips take.
struct sStripSourcePaletteNames
{
    const char* mInputsPage = "";
    const char* mMixesPage = "";
    const char* mFxPage = "";
    // With %1 for the range tab's index.
    const char* mInputsFrame = "";
    // The input and mix pages name their children in the GUI-test object map.
    bool mSquishableRangePages = false;
    bool mMIDITab = false;
    // A frame gets its strips just before it is first shown, not when it is made or remade.
    bool mFramesFilledOnFirstShow = false;
};

// The channel strips a strip assignment form drags from, on the source tabs of its tab widget: the
// inputs and the mixes in range tabs of 32, the FX sends over the FX returns, the monitors, the
// DCAs and, where asked, the MIDI strips. Every strip is a drag source of the form's framework;
// a block select switch on every frame drags a run of strips at once. The frames and strips are
// the form's Qt children; the form says when the mixer or input configuration changes. A frame is
// filled with its strips when it is made, or, where the names ask for it, just before it is first
// shown, with the channels of the configuration current when it was (re)made. A form builds it in
// one go with Build, or step by step with the operations below, in Build's order.
class cStripSourcePalette
{
public:
    static constexpr int kStripsPerFrame = 32;

    // Makes nothing yet.
    cStripSourcePalette(QWidget* form, cTabWidget* sourceTabs, cDragAndDropFramework* framework,
                        cSwitchWidget* blockSelect, const sStripSourcePaletteNames& names);

    // The range pages, every frame filled, and the source tabs shown.
    void Build();

    // The pages of the input and mix range tabs, empty.
    void CreateRangePages();
    // That many range tabs of 32 and their frames, each filled; the old tab widget goes once the
    // event loop gets to it.
    void CreateInputsFrames(int frames);
    void CreateMixFrames(int frames);
    // A single-frame tab's frame, empty until its Update. The MIDI frame only with the MIDI tab.
    void CreateFxFrame();
    void CreateMonitorFrame();
    void CreateDCAFrame();
    void CreateMIDIFrame();
    // The pages of the single-frame tabs around their frames, and the six source tabs shown.
    void CreateSourceTabs();
    // The frame emptied, then one strip per channel (at most 255), 16 to a row, the rest of its
    // two rows padded.
    void RePopulateFrameWithStrips(const QList<cChannel*>& channels, cStripDragSourcesFrame* frame);
    // The FX sends in the first row, the FX returns in the second.
    void UpdateFxFrame();
    void UpdateMonitorFrame();
    void UpdateDCAFrame();
    // Nothing without the MIDI tab.
    void UpdateMIDIFrame();
    // Every mix frame i refilled with the mixes from 32 x i.
    void UpdateMixFrame();

    // Block select goes off and the FX, mix and MIDI strips are made again; the monitors and
    // DCAs, which no mixer configuration changes, keep the strips they were made with.
    void MixerConfigurationChanged();
    // Block select goes off and the input range tabs are made again.
    void InputConfigurationChanged();

    // The range tabs of 32 that many channels take: one per started 32.
    static int FramesFor(int channels);
    // The input range tabs' labels for the channels in tabs of 32: the first strip's number to the
    // last one's, its right leg when the last is a stereo pair.
    static QStringList InputTabLabels(const QList<cChannel*>& inputs);
    static QList<cChannel*> VisibleInputs();
    // The visible mix outputs but the FX sends, which have a tab of their own.
    static QList<cChannel*> VisibleMixes();

    QWidget* GetInputsPage() const { return mInputsPage; }
    QWidget* GetMixesPage() const { return mMixesPage; }
    cTabWidget* GetInputsTabWidget() const { return mInputsTabWidget; }
    cTabWidget* GetMixesTabWidget() const { return mMixesTabWidget; }
    QStringList GetInputTabLabels() const { return mInputTabLabels; }
    QStringList GetMixTabLabels() const { return mMixTabLabels; }
    const std::vector<cStripDragSourcesFrame*>& GetInputsFrames() const { return mInputsFrames; }
    const std::vector<cStripDragSourcesFrame*>& GetMixesFrames() const { return mMixesFrames; }
    cStripDragSourcesFrame* GetFxFrame() const { return mFxFrame; }
    cStripDragSourcesFrame* GetMonitorFrame() const { return mMonitorFrame; }
    cStripDragSourcesFrame* GetDCAFrame() const { return mDCAFrame; }
    // Null without the MIDI tab.
    cStripDragSourcesFrame* GetMIDIFrame() const { return mMIDIFrame; }

private:
    enum eRange { RANGE_INPUTS, RANGE_MIXES };

    cStripDragSourcesFrame* MakeFrame(int topMargin, QWidget* parent, const QString& name);
    QWidget* SourcePagesParent() const;
    QWidget* MakeRangePage(const char* name);
    void UnregisterSources(const std::vector<cStripDragSourcesFrame*>& frames);
    void CreateRangeFrames(eRange range, int frames);
    // Now, or before the frame's first show where the names ask for that.
    void Fill(cStripDragSourcesFrame* frame, std::function<void()> fill);
    // A tab about to be shown: its frames are filled while still hidden, to show with it.
    void FillBeforeShowing(cTabWidget* tabs, unsigned char index);
    void FillFrame(const QList<sChannelStripKey>& keys, cStripDragSourcesFrame* frame);
    void FillFxFrame(const QList<sChannelStripKey>& sends, const QList<sChannelStripKey>& returns);
    void UpdateFrame(const QList<cChannel*>& channels, cStripDragSourcesFrame* frame);

    QWidget* mForm;
    cTabWidget* mSourceTabWidget;
    cDragAndDropFramework* mFramework;
    cSwitchWidget* mBlockSelectSwitch;
    sStripSourcePaletteNames mNames;

    QWidget* mInputsPage = nullptr;
    QPointer<cTabWidget> mInputsTabWidget;
    std::vector<cStripDragSourcesFrame*> mInputsFrames;
    QStringList mInputTabLabels;
    QWidget* mMixesPage = nullptr;
    QPointer<cTabWidget> mMixesTabWidget;
    std::vector<cStripDragSourcesFrame*> mMixesFrames;
    QStringList mMixTabLabels;
    cStripDragSourcesFrame* mFxFrame = nullptr;
    cStripDragSourcesFrame* mMonitorFrame = nullptr;
    cStripDragSourcesFrame* mDCAFrame = nullptr;
    cStripDragSourcesFrame* mMIDIFrame = nullptr;
};
