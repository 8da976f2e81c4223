/*
 * Decides whether a site address can be reached by opening a TCP connection to it and dropping it
 * again. canReach splits the address into host and port, rules out a machine without network, and
 * leaves the waiting to reachHost. No data is sent, so success says that the port accepts
 * connections, not that a page exists.
 */
#include "checks/ui/SiteReachUi.h"

#include <QEventLoop>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QTimer>

// One address on a running, non-loopback interface is enough.
bool hasNetworkConnection() {
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        const auto f = i.flags();
        if (!(f & QNetworkInterface::IsUp) || !(f & QNetworkInterface::IsRunning) ||
            (f & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (!e.ip().isNull() && !e.ip().isLoopback()) return true;
    }
    return false;
}

bool reachHost(const QString& host, quint16 port, int timeoutMs) {
    if (host.isEmpty() || port == 0) return false;
    QTcpSocket socket;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // Whichever comes first, connection, error or time-out, ends the loop; the socket's state
    // afterwards tells which it was.
    QObject::connect(&socket, &QTcpSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    socket.connectToHost(host, port);
    // An attempt that has already succeeded or failed has sent its signal, and entering the loop
    // then would wait for the whole time-out.
    if (socket.state() != QAbstractSocket::ConnectedState &&
        socket.state() != QAbstractSocket::UnconnectedState) {
        timer.start(timeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const bool ok = socket.state() == QAbstractSocket::ConnectedState;
    socket.abort();
    return ok;
}

bool NetworkSiteProbe::canReach(const QString& address) {
    const SiteTarget t = siteTargetOf(address);
    if (t.host.isEmpty()) return false;
    // A loopback host skips the network test, so a local server can be checked offline.
    if (!isLoopbackHost(t.host) && !hasNetworkConnection()) return false;
    return reachHost(t.host, t.port, timeoutMs);
}
