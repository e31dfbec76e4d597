#include "QRVQtGUIComponents/ProjectUIUtility.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVQtGUIComponents/internal/UITableStore.h"

#include <QCoreApplication>
#include <QThread>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

using namespace UITableStore;

namespace {

QString NoMonos()
{
    return QCoreApplication::translate("cUICommonTr", "No Monos");
}

QString NumberText(int n)
{
    return QStringLiteral("%1").arg(n);
}

// Names are made wherever the configuration arrives. The main descriptions are read on any
// thread under their mutex (the patch points name their sources on the syscall thread), so they
// are replaced at once, before the managers told next name anything.
// The tables are read by the list controls on the GUI thread without a lock: a text replaced
// from another thread while a control copies it could be freed under the copy, so the tables
// are laid on the GUI thread. That is still before the GUI thread handles anything the managers
// post after this call, as its queue keeps the order, and a reader there never meets a
// half-made table. The rebuilds wait in order under a standard mutex (which the thread
// sanitiser sees, as it does not see Qt's posted-event queue) until the GUI thread takes them.
std::mutex gMainDescriptionsMutex;

std::mutex gPendingMutex;
std::deque<std::function<void()>> gPending;

void ApplyPending()
{
    std::deque<std::function<void()>> pending;
    {
        const std::lock_guard<std::mutex> lock(gPendingMutex);
        pending.swap(gPending);
    }
    for (const std::function<void()>& apply : pending)
        apply();
}

void OnGuiThread(std::function<void()> apply)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() == application->thread()) {
        // Any rebuild still waiting came first.
        ApplyPending();
        apply();
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(gPendingMutex);
        gPending.push_back(std::move(apply));
    }
    // A closure with nothing to read: the call itself carries no data across the threads.
    QMetaObject::invokeMethod(application, [] { ApplyPending(); }, Qt::QueuedConnection);
}

// The mains' channel names by main mix mode: LR, LR+Msum, LR+M, L C R, 5.1.
const struct
{
    int mCount;
    const char* mNames[kMains];
} kMainChannels[] = {
    {0, {}},
    {2, {"L", "R"}},
    {3, {"L", "R", "Msum"}},
    {3, {"L", "R", "M"}},
    {3, {"L", "R", "C"}},
    {6, {"L", "R", "C", "LFE", "sL", "sR"}},
};

QString Entry(int number, const QString& name)
{
    return QStringLiteral("%1 (%2)").arg(number).arg(name);
}

QString Main(const QString& name)
{
    return QStringLiteral("Main (%1)").arg(name);
}

sInputNames BuildInputNames(const sInputConfigurationSettings& configuration)
{
    sInputNames names;
    const auto stereo = [&](int input) { return configuration.mIsStereo[input / 2] != 0; };
    int firstMono = -1;
    for (int i = 0; i < kInputs; ++i) {
        if (stereo(i)) {
            const int left = i & ~1;
            names.mInputs.mValues[i] = static_cast<UWORD>(left);
            names.mInputs.mTexts[i] = QCoreApplication::translate(
                                          "cUIArgumentOrderTr", "%1/%2",
                                          "Stereo channel separator - %1:Left channel number, %2:Right channel number")
                                          .arg(left + 1)
                                          .arg(left + 2);
        } else {
            names.mInputs.mValues[i] = static_cast<UWORD>(i);
            names.mInputs.mTexts[i] = NumberText(i + 1);
            if (firstMono < 0)
                firstMono = i;
        }
    }
    if (firstMono < 0) {
        names.mMonoInputs.mValues.fill(0);
        names.mMonoInputs.mTexts.fill(NoMonos());
        return names;
    }
    // A stereo input shows the last mono input before it, or the first one when none comes before.
    int current = firstMono;
    for (int i = 0; i < kInputs; ++i) {
        if (!stereo(i))
            current = i;
        names.mMonoInputs.mValues[i] = static_cast<UWORD>(current);
        names.mMonoInputs.mTexts[i] = NumberText(current + 1);
    }
    return names;
}

sMainNames BuildMainNames(const sMixerConfigurationSettings& configuration)
{
    sMainNames names = DefaultMainNames();
    const int mode = configuration.mMainMixMode;
    if (mode >= static_cast<int>(sizeof(kMainChannels) / sizeof(kMainChannels[0]))) {
        // A mode that has no mains has no mono mains either; asking the record would trace it
        // once more for every main.
        DebugErrTrace(TRACE_HERE, "Unknown Main Mix Mode %d", mode);
        names.mMonoMains.mValues.fill(0);
        names.mMonoMains.mTexts.fill(NoMonos());
        return names;
    }
    {
        const auto& channels = kMainChannels[mode];
        for (int k = 0; k < channels.mCount; ++k) {
            const QString name = QLatin1String(channels.mNames[k]);
            names.mMains.mTexts[k] = Entry(k + 1, name);
            names.mExpanded.mTexts[k] = Entry(k + 1, name);
            names.mTypeDescriptions[k] = Main(name);
            names.mAudioDescriptions[k] = Main(name);
        }
        // Paired mains are one strip each, named after the pair; the right channel's entry
        // chooses the left one.
        if (configuration.mMainLRStereo && channels.mCount >= 2) {
            const struct
            {
                int mLeft;
                const char* mName;
            } pairs[] = {{0, "LR"}, {4, "sLR"}};
            for (const auto& pair : pairs) {
                if (pair.mLeft + 1 >= channels.mCount)
                    continue;
                for (int k : {pair.mLeft, pair.mLeft + 1}) {
                    names.mMains.mTexts[k] = Entry(pair.mLeft + 1, QLatin1String(pair.mName));
                    names.mTypeDescriptions[k] = Main(QLatin1String(pair.mName));
                }
                names.mMains.mValues[pair.mLeft + 1] = static_cast<UWORD>(pair.mLeft);
            }
        }
    }

    const auto mono = [&](int main) {
        return configuration.IsMainChannelStripNumberValid(static_cast<UBYTE>(main))
               && !configuration.IsMixChannelStereo(configuration.GetNumberOfMixChannel(CST_MAIN, static_cast<UBYTE>(main)));
    };
    int current = -1;
    for (int n = 0; n < kMains && current < 0; ++n) {
        if (mono(n))
            current = n;
    }
    if (current < 0) {
        names.mMonoMains.mValues.fill(0);
        names.mMonoMains.mTexts.fill(NoMonos());
        return names;
    }
    for (int n = 0; n < kMains; ++n) {
        if (mono(n))
            current = n;
        names.mMonoMains.mValues[n] = static_cast<UWORD>(current);
        names.mMonoMains.mTexts[n] = names.mMains.mTexts[current];
    }
    return names;
}

// Lays the lists in place, so the records and every list control bound to them keep their
// pointers and counts.
template <int N>
void CopyInto(sList<N>& target, const sList<N>& source)
{
    target.mValues = source.mValues;
    target.mTexts = source.mTexts;
}

} // namespace

sInputNames UITableStore::DefaultInputNames()
{
    sInputNames names;
    for (int i = 0; i < kInputs; ++i) {
        names.mInputs.mValues[i] = static_cast<UWORD>(i);
        names.mInputs.mTexts[i] = NumberText(i + 1);
    }
    names.mMonoInputs = names.mInputs;
    return names;
}

sMainNames UITableStore::DefaultMainNames()
{
    sMainNames names;
    for (int n = 0; n < kMains; ++n) {
        names.mMains.mValues[n] = static_cast<UWORD>(n);
        names.mMains.mTexts[n] = NumberText(n + 1);
        names.mAudioDescriptions[n] = QStringLiteral("Main %1").arg(n + 1);
    }
    names.mExpanded = names.mMains;
    names.mMonoMains = names.mMains;
    names.mTypeDescriptions = names.mAudioDescriptions;
    return names;
}

void cProjectUIUtility::InputConfigurationChanged()
{
    InputConfigurationChanged(CurrentInputConfiguration());
}

void cProjectUIUtility::InputConfigurationChanged(const sInputConfigurationSettings& configuration)
{
    auto names = std::make_shared<const sInputNames>(BuildInputNames(configuration));
    OnGuiThread([names] {
        if (sStore* store = Store()) {
            CopyInto(store->mInputNames.mInputs, names->mInputs);
            CopyInto(store->mInputNames.mMonoInputs, names->mMonoInputs);
        }
    });
}

void cProjectUIUtility::MixerConfigurationChanged()
{
    MixerConfigurationChanged(CurrentMixerConfiguration());
}

void cProjectUIUtility::MixerConfigurationChanged(const sMixerConfigurationSettings& configuration)
{
    auto names = std::make_shared<const sMainNames>(BuildMainNames(configuration));
    if (sStore* store = Store()) {
        const std::lock_guard<std::mutex> lock(gMainDescriptionsMutex);
        store->mMainNames.mAudioDescriptions = names->mAudioDescriptions;
        store->mMainNames.mTypeDescriptions = names->mTypeDescriptions;
    }
    OnGuiThread([names] {
        if (sStore* store = Store()) {
            sMainNames& live = store->mMainNames;
            CopyInto(live.mMains, names->mMains);
            CopyInto(live.mExpanded, names->mExpanded);
            CopyInto(live.mMonoMains, names->mMonoMains);
        }
    });
}

QString cProjectUIUtility::GetMainChannelAudioDescription(UBYTE main)
{
    if (main >= kMains) {
        DebugErrTrace(TRACE_HERE, "GetMainChannelAudioDescription out of range: %d", main);
        return QStringLiteral("Unknown Main");
    }
    const sStore* store = Store();
    if (store == nullptr)
        return DefaultMainNames().mAudioDescriptions[main];
    const std::lock_guard<std::mutex> lock(gMainDescriptionsMutex);
    return store->mMainNames.mAudioDescriptions[main];
}

QString cProjectUIUtility::GetMainChannelTypeDescription(UBYTE main)
{
    if (main >= kMains) {
        DebugErrTrace(TRACE_HERE, "GetMainChannelTypeDescription out of range: %d", main);
        return QStringLiteral("Unknown Main");
    }
    const sStore* store = Store();
    if (store == nullptr)
        return DefaultMainNames().mTypeDescriptions[main];
    const std::lock_guard<std::mutex> lock(gMainDescriptionsMutex);
    return store->mMainNames.mTypeDescriptions[main];
}
