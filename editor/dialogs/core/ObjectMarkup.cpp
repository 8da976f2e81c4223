/*
 * Presets the object dialog's fields for a chosen kind and writes the object element from them.
 * The labels are more than captions: applyObjectKind sets them, and objectMarkup uses them as
 * attribute names, so the same three fields can come out as classid, codebase and name or as data
 * and type. applyObjectKind clears earlier entries, so applyMimeType, appendParamLine and typed
 * changes have to follow it. objectMarkup comes last and only reads the fields.
 */
#include "dialogs/core/ObjectMarkup.h"

#include "text/SearchRoutines.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

// The plug-in's cabinet file and download page of the vendor of the Flash player.
const QString flashCabinet =
    QStringLiteral("http://download.macromedia.com/flash2/cabs/swflash.cab#version=4,0,0,0");
const QString flashPluginPage = QStringLiteral(
    "http://www.macromedia.com/shockwave/download/download.cgi?P1_Prod_Version=ShockwaveFlash");

// Width and height are copied into the text of the embed element. A later change of the size
// fields does not reach it until the block is built again.
QString flashBlock(const QString& width, const QString& height) {
    const QStringList lines = {
        QStringLiteral("<param name=\"movie\" value=\"MyFlash.swf\">"),
        QStringLiteral("    <param name=\"quality\" value=\"high\">"),
        QStringLiteral("    <param name=\"scale\" value=\"exactfit\">"),
        QStringLiteral("    <param name=\"menu\" value=\"true\">"),
        QStringLiteral("    <param name=\"bgcolor\" value=\"#000000\">"),
        QStringLiteral("    <embed src=\"MyFlash.swf\" quality=\"high\" scale=\"exactfit\" menu=\"false\""),
        QStringLiteral("           bgcolor=\"#000000\" width=\"") + width + QStringLiteral("\" height=\"") + height +
            QStringLiteral("\" swLiveConnect=\"false\""),
        QStringLiteral("           type=\"application/x-shockwave-flash\""),
        QStringLiteral("           pluginspage=\"") + flashPluginPage + QStringLiteral("\">"),
        QStringLiteral("    </embed>"),
    };
    QString s;
    // The last line gets its break too, so appendParamLine can add to the block without inserting
    // another.
    for (const QString& l : lines) s += l + crlf;
    return s;
}

QString attribute(const QString& name, const QString& value) {
    // A blank value drops the whole attribute. Otherwise the piece begins with its own separating
    // blank, so callers can simply join the pieces: width and 400 give a blank followed by
    // width="400".
    if (trimBlanks(value).isEmpty()) return QString();
    return u' ' + name + QStringLiteral("=\"") + value + u'"';
}

} // namespace

// Width, height and the labels are left alone; applyObjectKind still needs the size for its
// presets.
void clearObjectFields(ObjectFields& f) {
    f.classId.clear();
    f.code.clear();
    f.name.clear();
    f.border.clear();
    f.params.clear();
    // "#" stands for no map: objectMarkup writes no usemap attribute for it.
    f.map = QStringLiteral("#");
}

void applyObjectKind(ObjectFields& f, ObjectKind kind) {
    // Clearing comes first, because the cases below set only some of the fields and the others
    // must not keep values of the previous kind.
    clearObjectFields(f);
    // The labels return to their defaults before the switch, since only Data and Java replace any.
    // Otherwise "data" and "type" would remain after a change from Data to Flash.
    f.classLabel = QStringLiteral("classid");
    f.codeLabel = QStringLiteral("codebase");
    f.nameLabel = QStringLiteral("name");
    f.mapEnabled = false;
    switch (kind) {
    // The name stays empty, so no name attribute is written unless one is entered.
    case ObjectKind::Flash:
        f.classId = QStringLiteral("CLSID:D27CDB6E-AE6D-11cf-96B8-444553540000");
        f.code = flashCabinet;
        f.params = flashBlock(f.width, f.height);
        break;
    case ObjectKind::Data:
        // The first field now names the file to show and the second its MIME type. This is also
        // the one kind that enables the map field.
        f.classLabel = QStringLiteral("data");
        f.codeLabel = QStringLiteral("type");
        f.classId = QStringLiteral("MyFile.txt");
        f.code = QStringLiteral("text/plain");
        f.mapEnabled = true;
        f.params = QStringLiteral("<param name=\"src\" value=\"MyFile.txt\">");
        break;
    case ObjectKind::Java:
        // The name field carries a MIME type here and is written as codetype. The code field stays
        // empty, so codebase is left out.
        f.nameLabel = QStringLiteral("codetype");
        f.classId = QStringLiteral("java:myJava.class");
        f.name = QStringLiteral("application/java-vm");
        // As with Flash, the current size is copied into the text and does not follow later
        // changes.
        f.params = QStringLiteral("<applet code=\"myJava.class\" width=\"") + f.width + QStringLiteral("\" height=\"") +
                   f.height + QStringLiteral("\" alt=\"Java-Applet\">") + crlf + QStringLiteral("</applet>");
        break;
    // The default labels apply: the name is written as name, the identifier as classid, and the
    // empty code field gives no codebase.
    case ObjectKind::ActiveX:
        f.name = QStringLiteral("Mediaplayer");
        f.classId = QStringLiteral("CLSID:05589FA1-C356-11CE-BF01-00AA0055595A");
        f.params = QStringLiteral("<param name=\"filename\" value=\"MyVideo.mpg\">");
        break;
    }
}

void applyMimeType(ObjectFields& f, int kind, const QString& mimeType) {
    // The MIME type goes to the field whose label asks for one: code is "type" for Data, name is
    // "codetype" for Java. Other numbers change nothing. The kind passed must be the one last
    // applied, or the value ends up under another label.
    if (kind == int(ObjectKind::Data))
        f.code = mimeType;
    else if (kind == int(ObjectKind::Java))
        f.name = mimeType;
}

QString appendParamLine(const QString& params, const QString& name, const QString& value) {
    const QString line = QStringLiteral("<param name=\"") + name + QStringLiteral("\" value=\"") + value +
                         QStringLiteral("\">");
    // Looking for the line feed alone also covers CR LF endings. An empty text gets no break, so
    // the first parameter starts at the top; a text ending in a tag gets one before the new line.
    if (params.isEmpty() || params.endsWith(u'\n')) return params + line;
    return params + crlf + line;
}

QString objectMarkup(const ObjectFields& f) {
    // The leading break puts the element on a line of its own wherever it is inserted.
    QString tag = crlf + QStringLiteral("<object");
    // The labels supply the attribute names: after the Data preset this gives data="MyFile.txt"
    // and type="text/plain", with name dropped because it is empty.
    tag += attribute(f.nameLabel, f.name);
    tag += attribute(f.classLabel, f.classId);
    tag += attribute(f.codeLabel, f.code);
    tag += attribute(QStringLiteral("width"), f.width);
    tag += attribute(QStringLiteral("height"), f.height);
    tag += attribute(QStringLiteral("border"), f.border);
    // The "#" placeholder has to be tested here, as attribute drops blank values only and would
    // write usemap="#".
    if (trimBlanks(f.map) != QLatin1String("#")) tag += attribute(QStringLiteral("usemap"), f.map);
    tag += u'>' + crlf;
    // Blank parameters are skipped so that no empty line is left between the opening and closing
    // tags.
    if (!trimBlanks(f.params).isEmpty()) tag += f.params + crlf;
    tag += QStringLiteral("</object>") + crlf;
    return tag;
}

QStringList objectKindNames() {
    // The names stand in the order of the cases in applyObjectKind; a new kind needs both a case
    // there and a name here.
    return {QStringLiteral("Flash"), QStringLiteral("Data"), QStringLiteral("Java"), QStringLiteral("ActiveX")};
}

QStringList objectMimeTypes() {
    // The presets of applyObjectKind, "text/plain" and "application/java-vm", are both in this
    // list; keep them here if it is edited.
    return {
        QStringLiteral("application/acad"),
        QStringLiteral("application/applefile"),
        QStringLiteral("application/gzip"),
        QStringLiteral("application/java"),
        QStringLiteral("application/java-vm"),
        QStringLiteral("application/msexcel"),
        QStringLiteral("application/mshelp"),
        QStringLiteral("application/mspowerpoint"),
        QStringLiteral("application/msword"),
        QStringLiteral("application/octet-stream"),
        QStringLiteral("application/pdf"),
        QStringLiteral("application/rtf"),
        QStringLiteral("application/vocaltec-media-desc"),
        QStringLiteral("application/vocaltec-media-file"),
        QStringLiteral("application/xhtml+xml"),
        QStringLiteral("application/xml"),
        QStringLiteral("application/x-httpd-php"),
        QStringLiteral("application/x-javascript"),
        QStringLiteral("application/x-macbinary"),
        QStringLiteral("application/x-shockwave-flash"),
        QStringLiteral("application/x-stuffit"),
        QStringLiteral("application/x-tar"),
        QStringLiteral("application/zip"),
        QStringLiteral("audio/voxware"),
        QStringLiteral("audio/x-aiff"),
        QStringLiteral("audio/x-midi"),
        QStringLiteral("audio/x-mpeg"),
        QStringLiteral("audio/x-qt-stream"),
        QStringLiteral("audio/x-wav"),
        QStringLiteral("image/gif"),
        QStringLiteral("image/jpeg"),
        QStringLiteral("image/png"),
        QStringLiteral("image/tiff"),
        QStringLiteral("image/x-freehand"),
        QStringLiteral("image/x-icon"),
        QStringLiteral("message/http"),
        QStringLiteral("message/news"),
        QStringLiteral("multipart/encrypted"),
        QStringLiteral("multipart/form-data"),
        QStringLiteral("multipart/mixed"),
        QStringLiteral("text/comma-separated-values"),
        QStringLiteral("text/css"),
        QStringLiteral("text/html"),
        QStringLiteral("text/javascript"),
        QStringLiteral("text/plain"),
        QStringLiteral("text/rtf"),
        QStringLiteral("text/xml"),
        QStringLiteral("text/xml-external-parsed-entity"),
        QStringLiteral("video/mpeg"),
        QStringLiteral("video/quicktime"),
        QStringLiteral("video/vnd.vivo"),
        QStringLiteral("video/x-msvideo"),
        QStringLiteral("video/x-sgi-movie"),
    };
}
