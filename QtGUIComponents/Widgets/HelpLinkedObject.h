#pragma once

#include <QString>

// A link in the context-help path: the shell walks from a form through GetLinkedChild, appending
// each object's tag and, when set, its sub-tag.
class cHelpLinkedObject
{
public:
    virtual ~cHelpLinkedObject() {}

    virtual cHelpLinkedObject* GetLinkedChild() const { return nullptr; }

    QString mHelpTag;
    QString mHelpSubTag;
};
