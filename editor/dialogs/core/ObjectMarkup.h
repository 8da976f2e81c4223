#pragma once
// The markup of the object dialog: an object element with its attributes in a fixed order and
// the parameter text inside, and the ready examples that choosing a kind fills in.

#include <QString>
#include <QStringList>

enum class ObjectKind { Flash, Data, Java, ActiveX };

// The fields of the dialog. The label captions double as the attribute names, so a kind that
// renames a label renames the attribute its field writes.
struct ObjectFields {
    QString classLabel = QStringLiteral("classid");
    QString codeLabel = QStringLiteral("codebase");
    QString nameLabel = QStringLiteral("name");
    QString classId;
    QString code;
    QString name;
    QString border;
    QString width = QStringLiteral("300");
    QString height = QStringLiteral("300");
    QString map = QStringLiteral("#");
    QString params; // the parameter and inner markup, CR LF between lines
    bool mapEnabled = false;
};

// Empties every field but width and height; the image map goes back to "#".
void clearObjectFields(ObjectFields& f);

// Clears the fields and fills in the example of the kind, sized by the current width and height.
void applyObjectKind(ObjectFields& f, ObjectKind kind);

// A MIME type goes into the type attribute for data and the codetype attribute for Java;
// the other kinds (or none chosen, kind < 0) ignore it.
void applyMimeType(ObjectFields& f, int kind, const QString& mimeType);

// The parameter text with one more param line at its end.
QString appendParamLine(const QString& params, const QString& name, const QString& value);

// The object element, framed by line breaks.
QString objectMarkup(const ObjectFields& f);

// The kinds and the MIME types, in the order of the dialog's lists.
QStringList objectKindNames();
QStringList objectMimeTypes();
