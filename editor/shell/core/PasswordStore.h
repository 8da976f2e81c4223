#pragma once
// Where the FTP password lives. It never goes into the settings file: the desktop keyring
// keeps it; where no keyring answers it is kept for the running session only.

#include <QString>

class PasswordStore {
public:
    virtual ~PasswordStore() = default;
    // Whether a keyring answers, so that the password outlives the session.
    virtual bool available() = 0;
    // True and the password when one is known (from the keyring or from this session).
    virtual bool read(QString& password) = 0;
    // Keeps the password for the session and, where a keyring answers, in the keyring; an
    // empty password removes it. True only when the keyring took it.
    virtual bool write(const QString& password) = 0;
};

// The password for this session only: what is used when no keyring is installed.
class SessionPasswordStore : public PasswordStore {
public:
    bool available() override { return false; }
    bool read(QString& password) override;
    bool write(const QString& password) override;

private:
    QString m_password;
    bool m_known = false;
};

// The store in force; a session-only one until the window installs the keyring's.
PasswordStore& passwordStore();
void setPasswordStore(PasswordStore* store); // nullptr goes back to the session-only store
