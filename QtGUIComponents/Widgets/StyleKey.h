#pragma once

#include <QHash>
#include <QSize>
#include <QString>

// Cache key of the pixmap caches: an exact size and a case-sensitive style string.
class cStyleKey
{
public:
    cStyleKey(QSize size, QString style) : mSize(size), mStyle(std::move(style)) {}

    bool operator==(const cStyleKey& other) const
    {
        return mSize.width() == other.mSize.width() && mSize.height() == other.mSize.height()
            && mStyle == other.mStyle;
    }

    QSize mSize;
    QString mStyle;
};

inline uint qHash(const cStyleKey& key, uint seed = 0)
{
    return (qHash(key.mStyle, 0) ^ static_cast<uint>(key.mSize.width()) ^ static_cast<uint>(key.mSize.height())) ^ seed;
}
