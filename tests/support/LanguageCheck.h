#pragma once
// The texts of one window in German and in English, checked for words of the wrong language.
//  - A place that shows the same text in both languages must hold only words that both
//    languages share: tag and attribute names, proper names, units, loan words.
//  - No English text holds a German letter (umlaut, sharp s) or a common German word; no
//    German text holds a common English word.
// TW_DUMP_TEXTS=1 prints every place with both its texts.

#include "support/WindowTexts.h"

#include <QSet>
#include <QStringList>
#include <cstdio>

namespace windowtexts {

// Words of markup: the same in both languages where a text writes them as markup is written.
inline const QSet<QString>& sharedWords() {
    static const QSet<QString> words = [] {
        QSet<QString> s;
        // clang-format off
        const char* const list[] = {
            // markup: tags, attributes, values and formats a page is written in
            "a", "abbr", "action", "align", "alt", "area", "b", "base", "bgcolor", "blockquote",
            "body", "border", "br", "button", "caption", "cellpadding", "cellspacing", "charset",
            "checkbox", "class", "code", "col", "cols", "colspan", "css", "div", "doctype", "dtd",
            "em", "embed", "enctype", "form", "frame", "frameborder", "frameset", "get", "h", "head",
            "height", "hidden", "href", "hspace", "html", "htm", "i", "id", "iframe", "img", "input",
            "js", "li", "link", "longdesc", "map", "marginheight", "marginwidth", "maxlength", "meta",
            "method", "name", "noresize", "noframes", "object", "ol", "onclick", "option", "p",
            "param", "password", "post", "pre", "radio", "rel", "reset", "rows", "rowspan",
            "scrolling", "select", "size", "span", "src", "strict", "style", "submit", "sup", "sub",
            "table", "target", "tbody", "td", "text", "textarea", "th", "title", "tr", "transitional",
            "type", "u", "ul", "usemap", "valign", "value", "vspace", "width", "xhtml", "xml", "url",
            "uri", "utf", "iso", "ascii", "ansi", "windows", "mailto", "http", "https", "ftp", "www",
            "px", "pt", "em", "rgb", "hex", "jpg", "jpeg", "gif", "png", "svg", "bmp", "ico", "txt",
            "ini", "mime", "blank", "self", "parent", "top", "month", "number", "range", "search",
            "tel", "time", "week", "date", "datetime", "local", "email", "file", "image", "light",
            "blink", "anchor", "bleedleft", "bleedright", "auto", "yes", "no", "left", "right",
            "center", "justify", "middle", "bottom", "baseline", "absmiddle", "absbottom", "texttop",
            "serif", "sans", "monospace", "cursive", "fantasy", "xx", "x", "small", "medium", "large",
            "smaller", "larger", "bold", "bolder", "lighter", "normal", "italic", "oblique", "none",
            "underline", "overline", "through", "line", "uppercase", "lowercase", "capitalize",
            "inherit", "solid", "dotted", "dashed", "double", "groove", "ridge", "inset", "outset",
            "relative", "absolute", "fixed", "static", "block", "inline", "visible", "scroll", "both",
            "repeat", "no", "nowrap", "pre", "thin", "thick", "em", "ex", "cm", "mm", "in", "pc",
            "important", "rect", "circle", "poly", "default", "shape", "coords", "classid", "codebase",
            "data", "pluginspage", "quality", "wmode", "transparent", "application", "x", "shockwave",
            "flash", "quicktime", "realplayer", "video", "audio", "mp", "avi", "wav", "swf", "mov",
            "mpeg", "mpg", "wmv", "rm", "ram", "mid", "font", "face", "color", "background", "margin",
            "padding", "float", "clear", "display", "position", "overflow", "visibility", "decoration",
            "transform", "family", "weight", "variant", "spacing", "indent", "decoration", "letter",
            "word", "vertical", "z", "index", "robots", "description", "keywords", "author",
            "generator", "content", "equiv", "refresh", "noindex", "nofollow", "index", "follow",
            "all", "sitemap", "sitemaps", "lastmod", "changefreq", "priority", "loc", "urlset", "gz",
            "de", "en", "com", "org", "net",
        };
        // clang-format on
        for (const char* w : list)
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    return words;
}

// Proper names and loan words: shared in any spelling.
inline const QSet<QString>& sharedNames() {
    static const QSet<QString> words = [] {
        QSet<QString> s;
        // clang-format off
        const char* const list[] = {
            // proper names, the product and its editions
            "tagwright", "chromaset", "checkup", "firefox", "chrome", "chromium", "edge", "filezilla",
            "google", "linux", "qt", "unicode", "javascript", "java", "flash", "activex", "data",
            "jpeg", "exif", "rgb", "hsv", "hsb", "cmyk", "seo", "freeware", "pro", "free",
            "tcolor", "ctrl", "alt", "shift", "strg", "mime",
            // names of markup that are no English words, in whatever case a label writes them
            "div", "span", "iframe", "frameset", "doctype", "sup", "sub", "textarea", "href",
            "bgcolor", "colspan", "rowspan", "cellpadding", "cellspacing", "valign", "enctype",
            "noresize", "marginheight", "marginwidth", "maxlength", "onsubmit", "onclick", "url",
            "html", "xml", "xhtml", "css", "dtd", "id", "mailto", "http", "https", "ftp", "charset",
            "imagemap", "transitional", "strict", "pos", "h",
            // loan words a German interface uses as they are
            "ok", "info", "server", "browser", "online", "offline", "parameter", "entities", "links",
            "link", "tutorial", "updates", "update", "extra", "client", "e", "mail", "web", "homepage",
            "pixel", "format", "code", "tag", "tags", "name", "style", "styles", "frames", "multi",
            "button", "radiobutton", "colorpicker", "generator", "sitemap", "script", "version",
            "release", "editor", "upload", "optional", "scrolling", "start", "frame", "check",
            "palette",
            // text encodings and line ends as editors name them
            "utf", "ansi", "bom", "cr", "lf", "windows", "unix", "mac",
        };
        // clang-format on
        for (const char* w : list)
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    return words;
}

// Words a German window must not show.
inline const QSet<QString>& englishOnlyWords() {
    static const QSet<QString> words = [] {
        QSet<QString> s;
        // clang-format off
        const char* const list[] = {
            "the", "and", "or", "of", "to", "with", "without", "for", "from", "into", "is", "are",
            "not", "this", "that", "these", "your", "you", "new", "open", "close", "save", "cancel",
            "delete", "remove", "insert", "add", "apply", "browse", "choose", "create", "file",
            "files", "folder", "page", "pages", "row", "rows", "column", "columns", "cell", "cells",
            "colors", "colour", "colours", "image", "images", "picture", "search", "find", "replace",
            "next", "previous", "back", "forward", "quit", "exit", "help", "contents", "about",
            "settings", "options", "language", "english", "german", "keyword", "values", "comment",
            "comments", "user", "anonymous", "external", "own", "website", "spacing", "padding",
            "distance", "alignment", "horizontal", "no", "yes", "other", "copy", "paste", "cut",
            "undo", "redo", "edit", "print", "list", "lists", "entry", "entries", "table", "tables",
            "number", "numbers", "show", "hide", "preview", "size", "sizes", "select", "selection",
            "selected", "clear", "empty", "result", "results", "case", "whole", "words", "word",
            "match", "only", "all", "none", "default", "reset", "wrong", "missing", "found", "error",
            "warning", "characters", "character", "special", "document", "type", "line", "lines",
            "link", "target", "address", "description", "keywords", "frequency", "change", "changes",
            "always", "hourly", "daily", "weekly", "monthly", "yearly", "never", "subfolders",
            "including", "exclude", "include",
        };
        // clang-format on
        for (const char* w : list)
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    return words;
}

// Words an English window must not show.
inline const QSet<QString>& germanOnlyWords() {
    static const QSet<QString> words = [] {
        QSet<QString> s;
        // clang-format off
        const char* const list[] = {
            "der", "die", "das", "den", "dem", "des", "ein", "eine", "einen", "und", "oder", "mit",
            "ohne", "für", "von", "zu", "zum", "zur", "im", "ist", "sind", "nicht", "kein", "keine",
            "ihre", "sie", "neu", "neue", "öffnen", "schließen", "schliessen", "speichern",
            "abbrechen", "löschen", "entfernen", "einfügen", "hinzufügen", "übernehmen", "durchsuchen",
            "auswählen", "erstellen", "datei", "dateien", "ordner", "seite", "seiten", "zeile",
            "zeilen", "spalte", "spalten", "zelle", "zellen", "farbe", "farben", "bild", "bilder",
            "suchen", "ersetzen", "weiter", "zurück", "vor", "beenden", "hilfe", "inhalt",
            "einstellungen", "sprache", "englisch", "deutsch", "schlüsselwort", "werte", "kommentar",
            "kommentare", "benutzer", "anonym", "externer", "eigene", "webseite", "abstand",
            "ausrichtung", "breite", "höhe", "rahmen", "ja", "nein", "andere", "anderen", "kopieren",
            "ausschneiden", "rückgängig", "bearbeiten", "drucken", "liste", "eintrag", "einträge",
            "tabelle", "tabellen", "anzahl", "zeigen", "anzeigen", "vorschau", "grösse", "größe",
            "auswahl", "leeren", "ergebnis", "ergebnisse", "gross", "klein", "schreibung", "ganze",
            "wörter", "wort", "nur", "alle", "standard", "zurücksetzen", "fehler", "fehlt", "gefunden",
            "zeichen", "sonderzeichen", "dokument", "typ", "adresse", "beschreibung",
            "schlüsselwörter", "häufigkeit", "immer", "stündlich", "täglich", "wöchentlich",
            "monatlich", "jährlich", "nie", "unterordner", "einschliesslich", "ausschliessen",
            "schrift", "fett", "kursiv", "unterstrichen", "rechts", "zentriert", "oben", "unten",
            "mitte", "hintergrund", "ausgeblendet", "verdeckt", "ziel", "fenster", "schaltfläche",
            "auswahlliste", "textfeld", "eingabe", "eingabezeile",
        };
        // clang-format on
        for (const char* w : list)
            s.insert(QString::fromUtf8(w));
        return s;
    }();
    return words;
}

// A text the same in both languages is fine when it is code (no blank, and a mark that words
// do not carry: a MIME type, a property, an entity, an address) or a single character, or when
// each of its words is a name or loan word, or markup written as markup is written (in lower
// or upper case: "width", "TD"; a capitalised "Width" is a word of a language).
inline bool isCode(const QString& text) {
    static const QRegularExpression code(QStringLiteral("[-/;=_(<@]|\\w[.:]\\w"));
    return !text.contains(u' ') && code.match(text).hasMatch();
}

inline QString joinedTerms(QString text) {
    // "Image Map" is one technical term in German as in English.
    static const QRegularExpression imageMap(QStringLiteral("\\bimage map"),
                                             QRegularExpression::CaseInsensitiveOption);
    return text.replace(imageMap, QStringLiteral("ImageMap"));
}

inline bool onlySharedWords(QString text) {
    if (text.size() == 1) return true;
    text = joinedTerms(text);
    if (isCode(text)) return true;
    static const QRegularExpression word(QStringLiteral("[\\p{L}]+"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        const QString lower = w.toLower();
        if (w.size() == 1 || sharedNames().contains(lower)) continue;
        const bool markupCase = w == lower || w == w.toUpper();
        if (markupCase && sharedWords().contains(lower)) continue;
        return false;
    }
    return true;
}

inline bool hasGermanLetter(const QString& text) {
    for (QChar c : text)
        if (QStringLiteral("äöüÄÖÜß").contains(c)) return true;
    return false;
}

inline QStringList languageFaults(const Texts& german, const Texts& english) {
    const bool dump = qEnvironmentVariableIsSet("TW_DUMP_TEXTS");
    QStringList faults;
    QSet<QString> places(german.keyBegin(), german.keyEnd());
    for (auto it = english.keyBegin(); it != english.keyEnd(); ++it)
        places.insert(*it);
    QStringList ordered(places.begin(), places.end());
    ordered.sort();
    for (const QString& place : ordered) {
        const QString de = german.value(place);
        const QString en = english.value(place);
        if (dump)
            std::fprintf(stderr, "%s\n   de: %s\n   en: %s\n", qPrintable(place), qPrintable(de),
                         qPrintable(en));
        if (!de.isEmpty() && de == en && !onlySharedWords(de))
            faults << QStringLiteral("the same in both languages at %1: \"%2\"").arg(place, de);
        if (en.size() > 1 && hasGermanLetter(en))
            faults << QStringLiteral("German letter in English at %1: \"%2\"").arg(place, en);
        for (const QString& w : isCode(en) ? QStringList() : wordsOf(joinedTerms(en))) {
            if (germanOnlyWords().contains(w) && !sharedNames().contains(w)) {
                faults << QStringLiteral("German word \"%1\" in English at %2: \"%3\"").arg(w, place, en);
                break;
            }
        }
        for (const QString& w : isCode(de) ? QStringList() : wordsOf(joinedTerms(de))) {
            if (englishOnlyWords().contains(w) && !sharedNames().contains(w) && !sharedWords().contains(w)) {
                faults << QStringLiteral("English word \"%1\" in German at %2: \"%3\"").arg(w, place, de);
                break;
            }
        }
    }
    return faults;
}

} // namespace windowtexts
