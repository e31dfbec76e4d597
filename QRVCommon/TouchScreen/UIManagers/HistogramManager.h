#pragma once

#include <QObject>

class cChannel;
class cHistogramDriverQObject;
class cHistogramWidget;

// The gain-reduction histories of every input's compressor and gate and every mix's compressor,
// kept outside the widgets so a compressor or gate screen shows the recent history as soon as it
// opens. Each history is linked to its meter and to its block's bypass; the forms move their
// widget from driver to driver as their channel changes. A configuration change rebuilds the
// family it touches on the main thread. Main thread only.
class cHistogramManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int kNumberOfInputs = 128;
    static constexpr int kNumberOfMixes = 64;
    static constexpr int kHistoryLength = 500;

    cHistogramManager();
    ~cHistogramManager() override;

    // The program's manager, which its application object owns: the newest one, or null once it is gone.
    // The forms reach it here, below the application. Main thread only.
    static cHistogramManager* Instance() { return sInstance; }

    // The rack's configuration changed; off the main thread the rebuild is delivered to it.
    void NewMixerConfiguration(bool showRecall);
    void NewInputConfiguration();

    void LinkMixOutputHistogram(unsigned char mix, char* scratch);
    // Either channel may be null.
    void ConnectCompWidget(cHistogramWidget* widget, cChannel* previous, cChannel* next);
    void ConnectGateWidget(cHistogramWidget* widget, cChannel* previous, cChannel* next);

    // Null until built, or past the tables.
    cHistogramDriverQObject* GetInputCompDriver(int input) const;
    cHistogramDriverQObject* GetInputGateDriver(int input) const;
    cHistogramDriverQObject* GetMixCompDriver(int mix) const;

public Q_SLOTS:
    void CreateInputHistograms();
    void CreateMixOutputHistograms();

Q_SIGNALS:
    void MixerConfigurationChanged();
    void InputConfigurationChanged();

private:
    cHistogramDriverQObject* CompDriverOf(const cChannel* channel) const;

    cHistogramDriverQObject* mInputComp[kNumberOfInputs] = {};
    cHistogramDriverQObject* mInputGate[kNumberOfInputs] = {};
    cHistogramDriverQObject* mMixComp[kNumberOfMixes] = {};

    static inline cHistogramManager* sInstance = nullptr;
};
