#pragma once

#include <QString>

#include <mutex>

// A patch point's three texts: long, short and named by its owner. They are made again on the
// thread that changed a strip's name or the rack's configuration and read on any other, so each
// is stored and read under the texts' own mutex, which is never held while calling out or
// emitting.
class cAudioPointTexts
{
public:
    enum eText { DESCRIPTION = 0, SHORT_DESCRIPTION = 1, PARENT_BASED_NAME = 2, NUMBER_OF_TEXTS = 3 };

    // Stores a text made afresh; true when it differs from the one stored, so that the caller
    // signals it after the lock is released.
    bool Store(eText which, const QString& text)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        QString& stored = mTexts[which];
        if (stored == text)
            return false;
        stored = text;
        return true;
    }
    // A copy: the text may be made again meanwhile.
    QString Read(eText which) const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mTexts[which];
    }

private:
    mutable std::mutex mMutex;
    QString mTexts[NUMBER_OF_TEXTS];
};
