/*
 * Answers questions about HTML names: which elements exist, which have no end tag, which
 * attributes an element takes and which fixed values an attribute has. Most answers come from
 * constant tables whose word lists are packed into blank-separated strings. Element queries go
 * through a hash built from the element table on first use, while value queries walk their table
 * from the top, so there the order of rows matters. Lookups ignore case by lowering the caller's
 * spelling, which works because the element and attribute names in the tables are lower case.
 */
#include "commands/core/HtmlVocabulary.h"

#include <QHash>
#include <algorithm>

namespace {

// One row per element. A name entered twice would show up twice in elementNames, and the hash
// would keep just the later row. A name with capitals would be missed by the lookups, which lower
// their argument.
struct ElementRow {
    const char* name;
    bool isVoid;
    // May repeat a global attribute, as autofocus on button does; attributeNames removes the
    // duplicate. Where a string continues on the next line, the first piece has to end with a
    // blank: adjacent literals are joined with nothing between them, and two words would merge.
    const char* attributes; // space-separated, the element's own
};

// The current standard's elements first, then the ones only older pages carry.
constexpr ElementRow kElements[] = {
    {"a", false, "href target rel hreflang type download ping referrerpolicy name charset coords shape rev"},
    {"abbr", false, ""},
    {"acronym", false, ""},
    {"address", false, ""},
    {"applet", false, "code codebase archive object alt name width height align hspace vspace"},
    {"area", true, "alt coords shape href target rel download ping referrerpolicy nohref"},
    {"article", false, ""},
    {"aside", false, ""},
    {"audio", false, "src controls autoplay loop muted preload crossorigin"},
    {"b", false, ""},
    {"base", true, "href target"},
    {"basefont", true, "color face size"},
    {"bdi", false, ""},
    {"bdo", false, ""},
    {"big", false, ""},
    {"blockquote", false, "cite"},
    {"body", false, "onload onunload background bgcolor text link vlink alink"},
    {"br", true, "clear"},
    {"button", false, "type name value disabled form formaction formmethod formtarget autofocus"},
    {"canvas", false, "width height"},
    {"caption", false, "align"},
    {"center", false, ""},
    {"cite", false, ""},
    {"code", false, ""},
    {"col", true, "span width align valign"},
    {"colgroup", false, "span width align valign"},
    {"data", false, "value"},
    {"datalist", false, ""},
    {"dd", false, ""},
    {"del", false, "cite datetime"},
    {"details", false, "open name"},
    {"dfn", false, ""},
    {"dialog", false, "open"},
    {"dir", false, "compact"},
    {"div", false, "align"},
    {"dl", false, "compact"},
    {"dt", false, ""},
    {"em", false, ""},
    {"embed", true, "src type width height"},
    {"fieldset", false, "disabled form name"},
    {"figcaption", false, ""},
    {"figure", false, ""},
    {"font", false, "color face size"},
    {"footer", false, ""},
    {"form", false, "action method enctype target name accept-charset autocomplete novalidate"},
    {"frame", true, "src name frameborder marginwidth marginheight noresize scrolling longdesc"},
    {"frameset", false, "rows cols onload onunload"},
    {"h1", false, "align"},
    {"h2", false, "align"},
    {"h3", false, "align"},
    {"h4", false, "align"},
    {"h5", false, "align"},
    {"h6", false, "align"},
    {"head", false, "profile"},
    {"header", false, ""},
    {"hgroup", false, ""},
    {"hr", true, "align noshade size width"},
    {"html", false, "xmlns lang manifest version"},
    {"i", false, ""},
    {"iframe", false,
     "src srcdoc name width height allow allowfullscreen loading referrerpolicy sandbox frameborder "
     "marginwidth marginheight scrolling align longdesc"},
    {"img", true,
     "src alt width height srcset sizes loading decoding crossorigin usemap ismap referrerpolicy align "
     "border "
     "hspace vspace longdesc name"},
    {"input", true,
     "type name value checked disabled readonly required placeholder size maxlength minlength min max step "
     "pattern list multiple accept alt src autocomplete autofocus form height width align"},
    {"ins", false, "cite datetime"},
    {"kbd", false, ""},
    {"label", false, "for form"},
    {"legend", false, "align"},
    {"li", false, "value type"},
    {"link", true, "href rel type media hreflang sizes crossorigin integrity as charset rev target"},
    {"main", false, ""},
    {"map", false, "name"},
    {"mark", false, ""},
    {"menu", false, "compact"},
    {"meta", true, "name content charset http-equiv scheme"},
    {"meter", false, "value min max low high optimum"},
    {"nav", false, ""},
    {"noframes", false, ""},
    {"noscript", false, ""},
    {"object", false,
     "data type name width height form usemap classid codebase codetype archive declare standby align border "
     "hspace vspace"},
    {"ol", false, "reversed start type compact"},
    {"optgroup", false, "label disabled"},
    {"option", false, "value label selected disabled"},
    {"output", false, "for form name"},
    {"p", false, "align"},
    {"param", true, "name value type valuetype"},
    {"picture", false, ""},
    {"pre", false, "width"},
    {"progress", false, "value max"},
    {"q", false, "cite"},
    {"rp", false, ""},
    {"rt", false, ""},
    {"ruby", false, ""},
    {"s", false, ""},
    {"samp", false, ""},
    {"script", false, "src type async defer crossorigin integrity nomodule referrerpolicy charset language"},
    {"search", false, ""},
    {"section", false, ""},
    {"select", false, "name multiple size disabled required form autocomplete autofocus"},
    {"slot", false, "name"},
    {"small", false, ""},
    {"source", true, "src type srcset sizes media width height"},
    {"span", false, ""},
    {"strike", false, ""},
    {"strong", false, ""},
    {"style", false, "media type"},
    {"sub", false, ""},
    {"summary", false, ""},
    {"sup", false, ""},
    {"table", false, "border cellpadding cellspacing width summary frame rules align bgcolor"},
    {"tbody", false, "align valign"},
    {"td", false, "colspan rowspan headers abbr scope align valign width height bgcolor nowrap axis"},
    {"template", false, ""},
    {"textarea", false,
     "name rows cols placeholder disabled readonly required maxlength minlength wrap form autocomplete "
     "autofocus"},
    {"tfoot", false, "align valign"},
    {"th", false, "colspan rowspan headers abbr scope align valign width height bgcolor nowrap axis"},
    {"thead", false, "align valign"},
    {"time", false, "datetime"},
    {"title", false, ""},
    {"tr", false, "align valign bgcolor"},
    {"track", true, "src kind srclang label default"},
    {"tt", false, ""},
    {"u", false, ""},
    {"ul", false, "type compact"},
    {"var", false, ""},
    {"video", false, "src poster width height controls autoplay loop muted playsinline preload crossorigin"},
    {"wbr", true, ""},
};

// Offered for every element, known or not. Common event handlers are included; those tied to
// certain elements, such as onload on body and frameset, are in the element rows instead.
constexpr const char* kGlobalAttributes =
    "accesskey autocapitalize autofocus class contenteditable dir draggable enterkeyhint hidden id inert "
    "inputmode lang nonce popover spellcheck style tabindex title translate xml:lang onclick ondblclick "
    "onmousedown onmouseup onmouseover onmousemove onmouseout onkeypress onkeydown onkeyup onfocus onblur "
    "onchange onsubmit";

// Links an attribute, on one element or on any, to its fixed values. A "*" row placed above an
// element's own row would hide it: the hr row limits align to left, center and right, while the
// general row below it also has justify.
struct ValueRow {
    // "*" does not check whether the element really has the attribute: br with target gets the
    // four target names too.
    const char* element; // "*": any element carrying the attribute
    const char* attribute;
    // Handed out in the order written and with their case kept, which matters for the list types,
    // where a and A differ.
    const char* values;
};

// The more specific row comes first; the first row that fits wins.
constexpr ValueRow kValues[] = {
    {"input", "type",
     "button checkbox color date datetime-local email file hidden image month number password radio range "
     "reset search submit tel text time url week"},
    {"button", "type", "button reset submit"},
    {"ol", "type", "1 a A i I"},
    {"li", "type", "1 a A i I disc circle square"},
    {"ul", "type", "disc circle square"},
    {"script", "type", "text/javascript module importmap application/ld+json"},
    {"style", "type", "text/css"},
    {"link", "type",
     "text/css image/x-icon image/png image/svg+xml application/rss+xml application/atom+xml"},
    {"*", "target", "_blank _self _parent _top"},
    {"form", "method", "get post dialog"},
    {"form", "enctype", "application/x-www-form-urlencoded multipart/form-data text/plain"},
    {"button", "formmethod", "get post dialog"},
    {"td", "valign", "top middle bottom baseline"},
    {"th", "valign", "top middle bottom baseline"},
    {"*", "valign", "top middle bottom baseline"},
    {"img", "align", "left right top middle bottom"},
    {"iframe", "align", "left right top middle bottom"},
    {"object", "align", "left right top middle bottom"},
    {"applet", "align", "left right top middle bottom"},
    {"input", "align", "left right top middle bottom"},
    {"caption", "align", "top bottom left right"},
    {"legend", "align", "top bottom left right"},
    {"table", "align", "left center right"},
    {"hr", "align", "left center right"},
    {"*", "align", "left center right justify"},
    {"a", "rel",
     "alternate author bookmark external help license next nofollow noopener noreferrer prev search tag"},
    {"link", "rel",
     "alternate author canonical dns-prefetch help icon license manifest modulepreload next preconnect "
     "prefetch preload prev search stylesheet"},
    {"*", "rel", "alternate author help license next nofollow noopener noreferrer prev search"},
    {"*", "dir", "ltr rtl auto"},
    {"*", "translate", "yes no"},
    {"*", "contenteditable", "true false plaintext-only"},
    {"*", "draggable", "true false"},
    {"*", "spellcheck", "true false"},
    {"*", "autocapitalize", "off none on sentences words characters"},
    {"*", "enterkeyhint", "enter done go next previous search send"},
    {"*", "inputmode", "none text decimal numeric tel search email url"},
    {"*", "popover", "auto manual"},
    {"*", "loading", "eager lazy"},
    {"img", "decoding", "sync async auto"},
    {"*", "crossorigin", "anonymous use-credentials"},
    {"*", "referrerpolicy",
     "no-referrer no-referrer-when-downgrade origin origin-when-cross-origin same-origin strict-origin "
     "strict-origin-when-cross-origin unsafe-url"},
    {"*", "preload", "none metadata auto"},
    {"*", "shape", "rect circle poly default"},
    {"*", "scope", "row col rowgroup colgroup"},
    {"*", "wrap", "soft hard"},
    {"*", "autocomplete", "on off"},
    {"*", "scrolling", "yes no auto"},
    {"*", "frameborder", "0 1"},
    {"track", "kind", "subtitles captions descriptions chapters metadata"},
    {"meta", "http-equiv", "content-type default-style refresh x-ua-compatible content-security-policy"},
    {"meta", "name",
     "application-name author description generator keywords referrer robots theme-color color-scheme "
     "viewport"},
    {"table", "frame", "void above below hsides lhs rhs vsides box border"},
    {"table", "rules", "none groups rows cols all"},
    {"br", "clear", "none left right all"},
    {"param", "valuetype", "data ref object"},
    {"*", "as", "audio document embed fetch font image object script style track video worker"},
};

// Builds a fresh list on each call and keeps the order of the words. SkipEmptyParts drops the
// empty pieces that a doubled or trailing blank would give. Latin-1 decoding is enough as long as
// the tables stay ASCII.
QStringList splitWords(const char* words) {
    return QString::fromLatin1(words).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

const QHash<QString, const ElementRow*>& elementIndex() {
    // Filled by the lambda on the first call and kept from then on. C++ guarantees that this
    // initialisation runs once even if several threads arrive together; afterwards the hash is
    // only read.
    static const QHash<QString, const ElementRow*> index = [] {
        QHash<QString, const ElementRow*> h;
        // row has to be a reference: &row then points into kElements, which lives as long as the
        // program. With a copy, the stored pointers would dangle after each turn of the loop.
        for (const ElementRow& row : kElements)
            h.insert(QString::fromLatin1(row.name), &row);
        return h;
    }();
    return index;
}

} // namespace

namespace HtmlVocabulary {

QStringList elementNames() {
    static const QStringList names = [] {
        QStringList l;
        for (const ElementRow& row : kElements)
            l << QString::fromLatin1(row.name);
        // Sorted here so that callers do not depend on the table's order. The comparison is by
        // character code, so h1 to h6 come before head.
        l.sort();
        return l;
    }();
    return names;
}

bool isKnownElement(const QString& name) {
    return elementIndex().contains(name.toLower());
}

bool isVoidElement(const QString& name) {
    // For a name not in the table value() returns a default-constructed pointer, which is null,
    // and the result is false. A false answer therefore means either an element with an end tag or
    // an unknown name; isKnownElement tells them apart.
    const ElementRow* row = elementIndex().value(name.toLower());
    return row && row->isVoid;
}

// The content of these two is plain text to an HTML parser, so a "<" in it opens no element. The
// names are compared directly, without the table; others, textarea among them, give false.
bool isRawTextElement(const QString& name) {
    return name.compare(QLatin1String("script"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("style"), Qt::CaseInsensitive) == 0;
}

QStringList attributeNames(const QString& element) {
    QStringList names = splitWords(kGlobalAttributes);
    // An unknown element has no row and gets the global attributes alone.
    if (const ElementRow* row = elementIndex().value(element.toLower())) names += splitWords(row->attributes);
    // std::unique drops only equal neighbours, so the sort must come first. For input, autofocus
    // arrives from both lists; sorting puts the two side by side and one of them goes.
    names.sort();
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// An empty result means that no fixed values are listed, as for href, not that the attribute is
// invalid.
QStringList attributeValues(const QString& element, const QString& attribute) {
    const QString e = element.toLower();
    const QString a = attribute.toLower();
    for (const ValueRow& row : kValues) {
        if (a != QLatin1String(row.attribute)) continue;
        // The first fit ends the search. TD with ALIGN is lowered, passes the align rows of img,
        // table, hr and others, and stops at the "*" row with left, center, right and justify. For
        // element a with type no row fits, because type has no "*" row, and the loop runs out.
        if (qstrcmp(row.element, "*") == 0 || e == QLatin1String(row.element)) return splitWords(row.values);
    }
    return {};
}

} // namespace HtmlVocabulary
