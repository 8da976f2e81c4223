/*
 * Holds a password in memory and hands out either the installed store or a static session-only
 * one.
 */
#include "shell/core/PasswordStore.h"

namespace {
PasswordStore* g_store = nullptr;
}

bool SessionPasswordStore::read(QString& password) {
    if (!m_known) return false;
    password = m_password;
    return true;
}

bool SessionPasswordStore::write(const QString& password) {
    m_password = password;
    // An empty password counts as none, so read then leaves its argument untouched.
    m_known = !password.isEmpty();
    return false;
}

PasswordStore& passwordStore() {
    static SessionPasswordStore sessionOnly;
    return g_store ? *g_store : sessionOnly;
}

void setPasswordStore(PasswordStore* store) {
    g_store = store;
}
