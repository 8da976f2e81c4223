/*
 * Builds the update question as a form POST and carries it out with libcurl. The pieces share no
 * state: the caller takes the server address, decides from its host whether a network must be up,
 * joins address and path, and passes the result on together with the encoded body. A failure at
 * any stage of the transfer ends as an empty optional, so a caller cannot tell a refused
 * connection from an error status.
 */
#include "UpdateRequest.h"

#include "BuildSettings.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace checkup {
namespace {

// A version number is a few bytes; anything much larger is not an answer we want to keep.
constexpr std::size_t MaxAnswer = 64 * 1024;

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* out = static_cast<std::string*>(user);
    const std::size_t n = size * count;
    // curl hands the body over in pieces, so the limit is checked against the total so far.
    // Exactly 65536 bytes still pass; one more ends the transfer with a write error, and the part
    // already collected is dropped.
    if (out->size() + n > MaxAnswer) return 0; // makes curl fail the transfer
    out->append(data, n);
    return n;
}

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The host part of "scheme://host[:port][/...]", without brackets around an IPv6 address.
std::string hostOf(const std::string& server) {
    const std::size_t scheme = server.find("://");
    if (scheme == std::string::npos) return {};
    std::string rest = server.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    const std::size_t at = rest.rfind('@');
    if (at != std::string::npos) rest.erase(0, at + 1);
    if (!rest.empty() && rest.front() == '[') {
        const std::size_t close = rest.find(']');
        return close == std::string::npos ? std::string() : rest.substr(1, close - 1);
    }
    return rest.substr(0, rest.find(':'));
}

} // namespace

std::string updateServer() {
    const char* env = std::getenv("TAGWRIGHT_UPDATE_URL");
    // A variable that is set but empty counts as not set. Trailing slashes are dropped because the
    // request path brings its own leading one.
    std::string s = env && *env ? env : TW_UPDATE_SERVER;
    while (!s.empty() && s.back() == '/') s.pop_back();
    return s;
}

bool isLoopbackServer(const std::string& server) {
    const std::string host = lower(hostOf(server));
    if (host == "localhost") return true;
    in_addr v4 {};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6 {};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

bool networkInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // An interface can be listed without an address, so the pointer is tested before the
        // family is read. Entries of other families, such as link-layer ones, leave the flag false
        // and the search goes on.
        if (!i->ifa_addr || !(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = i->ifa_addr->sa_family;
        up = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return up;
}

std::string requestBody(const std::string& appName) {
    std::string encoded;
    static const char* hex = "0123456789ABCDEF";
    // The bytes are taken as unsigned so that both halves index the hex table within 0..15. A
    // space becomes %20, and "&" becomes %26 and so cannot start another form field.
    for (unsigned char c : appName) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 15];
        }
    }
    return "AppName=" + encoded + "&MM_SUBMIT=Absenden";
}

const char* requestPath(bool variant) {
    return variant ? "/resources/upcheck.php" : "/resources/checkfree.php";
}

std::optional<std::string> postRequest(const std::string& url, const std::string& body) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
    CURL* curl = curl_easy_init();
    if (!curl) return std::nullopt;

    std::string answer;
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded");
    headers = curl_slist_append(headers, "Accept: text/html, */*");
    // curl would add "Expect: 100-continue" to larger bodies; the server is not asked to wait.
    headers = curl_slist_append(headers, "Expect:");

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // curl keeps this pointer instead of copying the text, so the body must stay alive until the
    // transfer is over. The same holds for the header list, which is freed after the perform call.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Mozilla/3.0 (compatible; Indy Library)");
    curl_easy_setopt(curl, CURLOPT_COOKIEFILE, ""); // cookies accepted, kept in memory only
    curl_easy_setopt(curl, CURLOPT_PROXY, "");      // no proxy, even when the environment names one
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A checker nobody waits for must not hang around forever on a server that never answers.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);

    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    curl_global_cleanup();
    // FAILONERROR covers statuses from 400 up. Redirects are not followed here, so a 301 ends with
    // CURLE_OK and is turned away by the range test.
    if (rc != CURLE_OK || status < 200 || status >= 300) return std::nullopt;
    return answer;
}

} // namespace checkup
