/*
 * Asks the update server for the newest version of a program and decides whether the answer is
 * newer than the local one. The request runs in the calling thread until it finishes, times out or
 * is cancelled through a flag that the progress callback polls. Any failure gives an empty string,
 * which the comparison treats as no update, so its result can be passed straight on. Versions are
 * compared as single numbers after their dots are removed.
 */
#include "VersionCheck.h"

#include "BuildSettings.h"

#include <QByteArray>
#include <QUrl>

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace chroma {

QString localVersionText() {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(TW_VERSION_MAJOR)
        .arg(TW_VERSION_MINOR)
        .arg(TW_VERSION_PATCH)
        .arg(TW_VERSION_TWEAK);
}

QString updateServer() {
    const QByteArray env = qgetenv("TAGWRIGHT_UPDATE_URL");
    // A variable holding nothing but blanks counts as not set, and blanks around a real address
    // are dropped.
    if (!env.trimmed().isEmpty()) return QString::fromUtf8(env.trimmed());
    return QStringLiteral(TW_UPDATE_SERVER);
}

QString checkAddress(const QString& server) {
    QString base = server;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/resources/checkfree.php");
}

QByteArray requestBody(const QString& programFileName) {
    // The name is lowered before encoding, so the hex digits of the escapes stay upper case.
    // "A&B.exe" is sent as a%26b.exe, which keeps the "&" from starting a new field.
    return "AppName=" + QUrl::toPercentEncoding(programFileName.toLower(), ".") + "&MM_SUBMIT=Absenden";
}

bool hasNetworkConnection() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // An entry may have no address, so that is tested before its family is read. Being up is
        // not enough: the loop goes on until it finds an IPv4 or IPv6 address outside loopback.
        if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = a->ifa_addr->sa_family;
        up = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return up;
}

bool isLoopbackServer(const QString& server) {
    // QUrl gives an IPv6 host without its brackets, which is why the comparison is with a bare
    // "::1".
    const QString host = QUrl(server).host().toLower();
    return host == QLatin1String("localhost") || host.startsWith(QLatin1String("127.")) ||
           host == QLatin1String("::1");
}

namespace {

// What both curl callbacks work on during one request. The flag is borrowed and must outlive the
// transfer; it is atomic so that another thread can set it meanwhile.
struct Transfer {
    QByteArray reply;
    const std::atomic<bool>* cancel = nullptr;
};

constexpr qsizetype kMaxReply = 64 * 1024;

size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // A version number is a line; a server that sends more than this is not the update server.
    if (t->reply.size() + qsizetype(n) > kMaxReply) return 0;
    t->reply.append(data, qsizetype(n));
    return n;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // A value other than 0 makes curl abort the transfer. curl also calls this while no data
    // arrives, so cancelling works on a silent server too.
    return (t->cancel && t->cancel->load()) ? 1 : 0;
}

} // namespace

QString requestLatestVersion(const QString& server, const QString& programFileName,
                             const RequestOptions& options) {
    // The address is checked before anything is sent: without a host or with a scheme other than
    // http and https, the result is empty.
    const QUrl url(server);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    if (!isLoopbackServer(server) && !hasNetworkConnection()) return {};

    CURL* curl = curl_easy_init();
    if (!curl) return {};
    const QByteArray address = checkAddress(server).toUtf8();
    const QByteArray body = requestBody(programFileName);
    Transfer transfer;
    transfer.cancel = options.cancel;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");

    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // curl does not copy the body, so the local byte array has to live until the perform call
    // returns.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Progress reports are off by default; without this line the callback would not run and the
    // cancel flag would have no effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    const CURLcode rc = curl_easy_perform(curl);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    // A reply cut short by the size limit, a timeout or a cancel is dropped as a whole, so half a
    // version number is never compared.
    if (rc != CURLE_OK) return {};
    return QString::fromUtf8(transfer.reply);
}

QString firstLine(const QString& reply) {
    qsizetype end = reply.indexOf(QLatin1Char('\n'));
    const qsizetype cr = reply.indexOf(QLatin1Char('\r'));
    // The line ends at whichever break comes first, so "1.3\r\nmore" and "1.3\nmore" both give
    // "1.3".
    if (cr >= 0 && (end < 0 || cr < end)) end = cr;
    return (end < 0 ? reply : reply.left(end)).trimmed();
}

static bool allDigits(const QString& s) {
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return !s.isEmpty();
}

// Numeric comparison of two digit strings of any length.
static bool lessAsNumber(QString a, QString b) {
    auto strip = [](QString& s) {
        qsizetype i = 0;
        // The last digit is kept even when it is a zero, so "000" becomes "0" and not an empty
        // string.
        while (i < s.size() - 1 && s.at(i) == QLatin1Char('0'))
            ++i;
        s.remove(0, i);
    };
    strip(a);
    strip(b);
    // Without leading zeros the longer number is the larger one; at equal length, text order is
    // also numeric order.
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

bool isUpdateAvailable(const QString& localVersion, const QString& reply) {
    QString l = localVersion.trimmed();
    QString r = firstLine(reply);
    l.remove(QLatin1Char('.'));
    r.remove(QLatin1Char('.'));
    if (l.isEmpty() || r.isEmpty()) return false;
    if (!allDigits(l) || !allDigits(r)) return false;
    while (r.size() < l.size())
        r += QLatin1Char('0');
    return lessAsNumber(l, r);
}

} // namespace chroma
