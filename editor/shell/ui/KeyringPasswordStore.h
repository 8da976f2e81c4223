#pragma once
// The FTP password in the desktop keyring (Secret Service or KWallet, through QtKeychain).

#include "shell/core/PasswordStore.h"

#include <optional>

class KeyringPasswordStore : public PasswordStore {
public:
    explicit KeyringPasswordStore(const QString& service = QStringLiteral("Tagwright"),
                                  const QString& key = QStringLiteral("ftp-password"));

    // Asked once; a keyring that answered neither password nor "no such entry" counts as
    // absent for the rest of the session.
    bool available() override;
    bool read(QString& password) override;
    bool write(const QString& password) override;

private:
    enum class Outcome { Ok, NotFound, NoKeyring };
    Outcome readKeyring(QString& password);

    QString m_service;
    QString m_key;
    std::optional<bool> m_available;
    SessionPasswordStore m_session; // what the session knows, keyring or not
};

// Installs a keyring store as passwordStore() for the rest of the process.
void installKeyringPasswordStore();
