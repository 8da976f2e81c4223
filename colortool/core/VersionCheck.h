#pragma once
// Asks the maker's update server for the newest version and compares it with our own.

#include <QString>
#include <atomic>

namespace chroma {

// Our own version as "a.b.c.d".
QString localVersionText();

// The update server (scheme, host, port): TAGWRIGHT_UPDATE_URL when set, else the build's.
QString updateServer();

// The whole address the request goes to.
QString checkAddress(const QString& server);

// The form body of the request; the program name is lower-cased and percent-encoded.
QByteArray requestBody(const QString& programFileName);

// True when some network interface other than loopback is up with an address.
bool hasNetworkConnection();
// True when the server's host is this machine, which needs no network to be reached.
bool isLoopbackServer(const QString& server);

struct RequestOptions {
    long connectTimeoutMs = 4000;
    long totalTimeoutMs = 8000;
    const std::atomic<bool>* cancel = nullptr; // set it to abandon the request early
};

// POSTs the body to the server and returns the reply, or an empty text on any failure: no
// network, no connection, an HTTP error, a time-out, an address that is not http(s).
QString requestLatestVersion(const QString& server, const QString& programFileName,
                             const RequestOptions& options = {});

// The first line of a reply, trimmed.
QString firstLine(const QString& reply);

// Compares the two versions digit string against digit string, the remote one padded with
// zeros to the local one's length. Anything that is not a version gives false.
bool isUpdateAvailable(const QString& localVersion, const QString& reply);

} // namespace chroma
