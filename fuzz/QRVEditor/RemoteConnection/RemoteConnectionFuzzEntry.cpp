#include "fuzz/QRVEditor/RemoteConnection/RemoteConnectionFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/UserProfile.h"
#include "QRVEditor/RemoteConnection/ConfigurationRemoteConnection.h"
#include "QRVEditor/RemoteConnection/RemoteOptionCardManager.h"
#include "QRVEditor/RemoteConnection/RemoteUserLoginManager.h"

#include <QObject>

namespace {

cKVNetMessage Message(UWORD method, const UBYTE* payload, size_t size)
{
    cKVNetMessage message{UWORD(size)};
    message.mMethod = method;
    if (size > 0)
        message.SetDataBufferBytes(payload, int(size), 0);
    return message;
}

void FuzzOptionCardReport(const cKVNetMessage& sent, sRemoteConnectionFuzzOutcome& outcome)
{
    cRemoteOptionCardManager manager(true);
    QObject::connect(&manager, &cRemoteOptionCardManager::OptionCardsReceived, [&outcome] { outcome.mAccepted = true; });
    cKVNetMessage message = sent;
    manager.EntrypointMessage(message);
    const int count = sent.IsInPayload(0, 1) ? sent.GetDataBufferUBYTE(0) : 0;
    for (UBYTE slot = 0; slot < cRemoteOptionCardManager::kNumberOfSlots; ++slot) {
        UBYTE expected = 0;
        if (outcome.mAccepted) {
            for (int i = 0; i < count; ++i) {
                if (sent.GetDataBufferUBYTE(1 + 2 * i) == slot)
                    expected = sent.GetDataBufferUBYTE(2 + 2 * i);
            }
        }
        outcome.mConsistent = outcome.mConsistent && manager.OptionCardId(slot) == expected;
    }
}

void FuzzUserProfile(UBYTE user, const cKVNetMessage& sent, sRemoteConnectionFuzzOutcome& outcome)
{
    cRemoteUserLoginManager manager;
    const UWORD index = UWORD(user % cRemoteUserLoginManager::kNumberOfUsers);
    cUserProfile blank;
    blank.SetPasswordValue(cRemoteUserLoginManager::BlankPasswordValue());
    cKVNetMessage blankMessage(blank.GetKVNetMessageLength());
    blank.PackKVNetMessage(blankMessage, 0);
    for (UWORD other = 0; other < cRemoteUserLoginManager::kNumberOfUsers; ++other) {
        if (other != index) {
            cKVNetMessage message = blankMessage;
            message.mMethod = UWORD(PARAMETER_BASE + other);
            manager.EntrypointMessage(message);
        }
    }
    QObject::connect(&manager, &cRemoteUserLoginManager::AllUserProfilesReceived, [&outcome] { outcome.mAccepted = true; });
    cKVNetMessage message = sent;
    message.mMethod = UWORD(PARAMETER_BASE + index);
    manager.EntrypointMessage(message);

    cUserProfile expected;
    if (!expected.UnpackKVNetMessage(sent, 0) && outcome.mAccepted)
        expected = cUserProfile();
    const bool stored = !outcome.mAccepted || (manager.UserPasswordHash(index) == expected.GetPasswordValue() &&
                                               manager.UserIsActive(index) == expected.IsEnabled());
    // Every other user stays without a password and inactive.
    outcome.mConsistent = stored && !manager.UserHasPassword(UWORD((index + 1) % 10)) &&
                          manager.GetActiveUsers().size() <= 1;
    if (outcome.mAccepted && manager.UserHasPassword(index))
        outcome.mConsistent = outcome.mConsistent && !manager.CheckPassword(QString(), index);
}

template <typename Connection>
void FuzzConfiguration(const cKVNetMessage& sent, sRemoteConnectionFuzzOutcome& outcome)
{
    Connection connection;
    cKVNetMessage message = sent;
    message.mMethod = cConfigurationRemoteConnection::kListeningParameter;
    connection.EntrypointMessage(message);
    outcome.mAccepted = connection.IsInitialSyncDone();
}

} // namespace

sRemoteConnectionFuzzOutcome RunRemoteConnectionFuzzInput(const UBYTE* data, size_t size)
{
    sRemoteConnectionFuzzOutcome outcome;
    if (size < 2 || size - 2 > 0xFFFF)
        return outcome;
    outcome.mForm = eRemoteConnectionFuzzForm(data[0] % RCF_NUMBER_OF_FORMS);
    const cKVNetMessage sent = Message(PARAMETER_BASE, data + 2, size - 2);
    switch (outcome.mForm) {
    case RCF_OPTION_CARD_REPORT:
        FuzzOptionCardReport(sent, outcome);
        break;
    case RCF_USER_PROFILE:
        FuzzUserProfile(data[1], sent, outcome);
        break;
    case RCF_MIXER_CONFIGURATION:
        FuzzConfiguration<cMixerConfigurationRemoteConnection>(sent, outcome);
        break;
    case RCF_INPUT_CONFIGURATION:
        FuzzConfiguration<cInputConfigurationRemoteConnection>(sent, outcome);
        break;
    case RCF_NUMBER_OF_FORMS:
        break;
    }
    return outcome;
}
