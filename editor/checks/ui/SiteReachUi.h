#pragma once
// Going online for a site address: the machine must have a network connection (a non-loopback
// interface up with an address), and the site's host must take a TCP connection within a few
// seconds. The wait runs in a local event loop that ignores user input, so the window keeps
// painting but is never frozen for longer than the time-out.

#include "checks/core/SeoCheck.h"

// A non-loopback network interface is up and has an address.
bool hasNetworkConnection();

// Resolves host and opens a TCP connection to host:port, giving up after timeoutMs.
bool reachHost(const QString& host, quint16 port, int timeoutMs);

class NetworkSiteProbe : public SiteProbe {
public:
    int timeoutMs = 4000;
    // An address on this machine needs no network connection to be reached.
    bool canReach(const QString& address) override;
};
