/*
 * Keeps one password in the desktop keyring, running each asynchronous QtKeychain job to its end
 * in a local event loop. A session copy takes every written password first and answers reads the
 * keyring cannot. A trial read decides once whether a keyring exists; a later failed read or write
 * can still switch it off.
 */
#include "shell/ui/KeyringPasswordStore.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

// QtKeychain answers through a signal; the settings code wants the answer now.
void runJob(QKeychain::Job& job) {
    QEventLoop loop;
    bool done = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    // The jobs live on the callers' stacks and are asked for error() afterwards, so they must not
    // delete themselves.
    job.setAutoDelete(false);
    job.setInsecureFallback(false); // a file beside the settings is what the keyring replaces
    job.start();
    // A job may finish inside start(); quit() would then come before exec(), which would wait
    // forever.
    if (!done) loop.exec();
}

} // namespace

KeyringPasswordStore::KeyringPasswordStore(const QString& service, const QString& key)
    : m_service(service), m_key(key) {}

KeyringPasswordStore::Outcome KeyringPasswordStore::readKeyring(QString& password) {
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(m_key);
    runJob(job);
    switch (job.error()) {
    case QKeychain::NoError:
        password = job.textData();
        return Outcome::Ok;
    case QKeychain::EntryNotFound:
        return Outcome::NotFound;
    default:
        return Outcome::NoKeyring;
    }
}

// A missing entry counts as available: the keyring did answer.
bool KeyringPasswordStore::available() {
    if (!m_available) {
        QString ignored;
        m_available = readKeyring(ignored) != Outcome::NoKeyring;
    }
    return *m_available;
}

bool KeyringPasswordStore::read(QString& password) {
    if (available()) {
        QString stored;
        const Outcome o = readKeyring(stored);
        if (o == Outcome::Ok) {
            password = stored;
            m_session.write(stored);
            return true;
        }
        if (o == Outcome::NoKeyring) m_available = false;
    }
    return m_session.read(password);
}

bool KeyringPasswordStore::write(const QString& password) {
    m_session.write(password);
    if (!available()) return false;
    // An empty password deletes the entry, and one already gone counts as success.
    if (password.isEmpty()) {
        QKeychain::DeletePasswordJob job(m_service);
        job.setKey(m_key);
        runJob(job);
        return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
    }
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(m_key);
    job.setTextData(password);
    runJob(job);
    if (job.error() == QKeychain::NoError) return true;
    m_available = false;
    return false;
}

void installKeyringPasswordStore() {
    static KeyringPasswordStore store;
    setPasswordStore(&store);
}
