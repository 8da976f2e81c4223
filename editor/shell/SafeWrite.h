#pragma once
// Writes a whole file so that a failure leaves the old one whole: the bytes go to a temporary
// file beside it, which replaces the old file only when everything was written. An existing
// file keeps its permissions.

#include <QByteArray>
#include <QString>

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);
