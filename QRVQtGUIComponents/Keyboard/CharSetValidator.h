#pragma once

#include "QRVQtGUIComponents/Keyboard/KeyCharSets.h"

#include <QString>
#include <QValidator>

// Accepts text made only of the characters one keyboard set can type (and the space), up to a
// maximum length: an empty text is Intermediate, a longer one or a foreign character Invalid.
class cCharSetValidator : public QValidator
{
    Q_OBJECT

public:
    cCharSetValidator(eCharSet set, int maximumLength, QObject* parent = nullptr);

    void SetMaxLength(int maximumLength) { mMaximumLength = maximumLength; }
    bool IsValid(QString text) const;
    // fixup stays QValidator's, which changes nothing: a refused text is the person's to mend.
    State validate(QString& text, int& position) const override;

    const QString& AllowedCharacters() const { return mAllowed; }

    // A text split into what the set can type, in order, and the other characters, each once in
    // the order met.
    struct sSplit
    {
        QString mKept;
        QString mLeftOut;
    };
    sSplit Split(const QString& text) const;

private:
    int mMaximumLength;
    QString mAllowed;
};
