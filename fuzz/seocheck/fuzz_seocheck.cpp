// The search-engine check's measures of any page, keyword and site address. No network: the
// probe is a stand-in that answers from the address alone.
#include "FuzzSupport.h"
#include "checks/core/SeoCheck.h"

namespace {

class OfflineProbe : public SiteProbe {
public:
    bool canReach(const QString& address) override { return address.size() % 2; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzSetUp();
    static OfflineProbe probe;
    setSiteProbe(&probe);
    // Page, keyword and address are separated by NUL bytes.
    const QStringList parts = fuzzText(data, size).split(QChar(u'\0'));
    const QString page = parts.value(0), keyword = parts.value(1), address = parts.value(2);
    const SeoMeasures m = measurePage(page, keyword, address);
    FUZZ_CHECK(m.wordCount >= 0 && m.linkCount >= 0 && m.imageCount >= 0);
    const int items = seoItemCount(m, size & 1, size & 2);
    rateSeoScore(items, int(size % 2));
    int start = 0;
    const QString withMeta = insertMetaTemplates(page, start);
    FUZZ_CHECK(start >= -1 && start <= withMeta.size());
    FUZZ_CHECK((start == -1) == (withMeta == page) || start >= 0);
    countWords(page);
    countExternalLinks(page);
    countImages(page);
    siteTargetOf(address);
    isIndexPageName(keyword);
    indexPageQuestion(keyword, 0);
    return 0;
}
