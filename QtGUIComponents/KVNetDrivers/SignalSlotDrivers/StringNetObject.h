#pragma once

#include "KVNet/Core/NetObject.h"

#include <QObject>
#include <QString>

// A net object whose one parameter (0x1000) is a text: on the wire its UTF-8 bytes and a NUL.
// It carries names and other texts between the UI and the rest of the system.
//
// Threads: EntrypointMessage and UpdateNewObject run on the syscall thread; SendStringMessage runs
// on the GUI thread under the messages-poll lock, since both replace the same text. StringChanged
// reaches GUI receivers queued.
class cStringNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD kTextParameter = PARAMETER_BASE + 0;
    static constexpr UWORD kNumberOfParameters = 1;
    // The longest text a message holds, its NUL aside.
    static constexpr int kMaximumTextBytes = 0xFFFF - 1;

    explicit cStringNetObject(const char* name);
    ~cStringNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Sends the text to every link when it differs from the current one; no signal.
    void SendStringMessage(const QString& text);
    QString GetText() const { return mText; }

Q_SIGNALS:
    void StringChanged(QString String);

private:
    // Writes the current text in its wire form into the object's message.
    void FillTextPayload();

    QString mText;
    QByteArray mTextBytes;
};
