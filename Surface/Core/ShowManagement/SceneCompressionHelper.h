#pragma once

#include <QObject>
#include <QString>

#include <atomic>

// Packs one side's scene files, one at a time and in the order asked, in the event loop of the
// thread it belongs to, while the next scene is being fetched: each file becomes a gzip archive
// of its own beside it and the file goes. The count says how many of the side's 501 files are
// done; the show file manager's tick reads it on the syscall thread. Its member moves it to a
// thread of its own, so that the GUI thread never waits for a compression.
class cSceneCompressionHelper : public QObject
{
    Q_OBJECT

public:
    static constexpr int kNumberOfSceneFiles = 501;

    cSceneCompressionHelper();

    void PrepareToCompressScenes() { mCompressedCount = 0; }
    bool AreAllScenesCompressed() const { return mCompressedCount.load() == kNumberOfSceneFiles; }
    int GetCompressedCount() const { return mCompressedCount.load(); }
    void RequestCompressScene(const QString& fileName) { Q_EMIT CompressScene(fileName); }
    // Runs after the compressions already asked for, and then counts everything done.
    void AbortCompressingScenes() { Q_EMIT AbortSceneCompression(); }

Q_SIGNALS:
    void CompressScene(QString FileName);
    void AbortSceneCompression();

private Q_SLOTS:
    void PerformSceneCompression(QString FileName);
    void SceneCompressionAborted();

private:
    std::atomic<int> mCompressedCount{0};
};
