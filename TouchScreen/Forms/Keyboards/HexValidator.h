#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QValidator>

// Keeps a list of bytes typed in hexadecimal in one form: two upper-case digits a byte, single
// commas between bytes ("90,3C,7F"), the last byte possibly one digit while it is typed. Once the
// variable byte is allowed, "<VAR>" stands for it. More bytes than the maximum are Invalid.
class cHexValidator : public QValidator
{
    Q_OBJECT

public:
    explicit cHexValidator(QObject* parent = nullptr);

    void SetMaxNumberOfBytes(UWORD maximum) { mMaximumBytes = maximum; }
    UWORD MaxNumberOfBytes() const { return mMaximumBytes; }
    // There is no way back: a list that holds the variable byte must stay readable.
    void SetAllowVar() { mAllowVar = true; }
    bool IsVarAllowed() const { return mAllowVar; }

    State validate(QString& text, int& cursor) const override;

private:
    State VarValidate(QString& text, int& cursor) const;
    State NonVarValidate(QString& text, int& cursor) const;

    UWORD mMaximumBytes = 0xFFFF;
    bool mAllowVar = false;
};
