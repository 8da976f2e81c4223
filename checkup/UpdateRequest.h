#pragma once
// The one question checkup asks: the newest version of an application, by HTTP POST.

#include <optional>
#include <string>

namespace checkup {

// Scheme, host and port of the update server: TAGWRIGHT_UPDATE_URL when set, else the
// address chosen when the program was built. A trailing "/" is dropped.
std::string updateServer();

// Whether the host of an http(s) address is this machine (localhost, 127.x.x.x, ::1).
bool isLoopbackServer(const std::string& server);

// What the system's "connected" query means here: some network interface other than the
// loopback one is up and has an address.
bool networkInterfaceUp();

// "AppName=" + the name, percent-encoded, + "&MM_SUBMIT=Absenden".
std::string requestBody(const std::string& appName);

// The path on the server: the variant flag picks the other script.
const char* requestPath(bool variant);

// Sends the POST; the answer body on success (status 2xx), nothing on any failure.
std::optional<std::string> postRequest(const std::string& url, const std::string& body);

} // namespace checkup
