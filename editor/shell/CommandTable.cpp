/*
 * Holds the fixed list of commands and turns a row into the text shown for it. Rows are grouped by
 * place: a plain path such as "HTML/Format/Headline" names nested menus, a leading @ a toolbar and
 * a leading # a pop-up menu. Callers take the whole list or look up one row by control name, then
 * pass the row to the caption or hint function. Both functions try the numbered message first,
 * then, for language 0, a small German list, and last the text in the row. Nothing is cached, so
 * asking again after a language change gives the new words.
 */
#include "shell/CommandTable.h"

#include "shell/UiMessages.h"

using namespace CommandFlag;

namespace {

// clang-format off
const QList<CommandRow> kRows = {
    // File
    {"FileNewItem", "FileNew", "File", "Neu", 132, nullptr, -1, "Ctrl+N", "new", 0},
    {"FileOpenItem", "FileOpen", "File", "Öffnen...", 133, nullptr, -1, "Ctrl+O", "open", 0},
    {"FileSaveItem", "FileSave", "File", "Speichern", 134, nullptr, -1, "Ctrl+S", "save", 0},
    {"FileSaveAsItem", "FileSaveAs", "File", "Speichern unter...", 135, nullptr, -1, nullptr, "saveas", 0},
    {"ASCIITextspeichern1", "ASCIITextspeichern1Click", "File", "ASCII Text speichern", 136, nullptr, -1, nullptr, nullptr, Separator},
    {"Utf8speichern1", "Utf8speichern1Click", "File", "Utf-8 speichern", 137, nullptr, -1, nullptr, nullptr, 0},
    {"Deletebackupfiles1", "Deletebackupfiles1Click", "File", "Bak Dateien löschen", 138, nullptr, -1, nullptr, nullptr, Separator},
    {"Browser1", "ToolButtonBrowserClick", "File", "Browser..", -1, nullptr, -1, "F2", "browser", 0},
    {"FilePrintItem", "FilePrint", "File", "Drucken", 140, nullptr, -1, "Ctrl+P", "print", 0},
    {"FileExitItem", "FileExit", "File", "Exit", 141, nullptr, -1, "Alt+X", nullptr, Separator},
    {"DelLast", "DelLastClick", "File", "Letzte Dateien löschen...", 214, nullptr, -1, nullptr, nullptr, Hidden | Separator},
    {"file11", "file11Click", "File", "", -1, nullptr, -1, nullptr, nullptr, Hidden},
    {"file21", "file21Click", "File", "", -1, nullptr, -1, nullptr, nullptr, Hidden},
    {"file31", "file31Click", "File", "", -1, nullptr, -1, nullptr, nullptr, Hidden},
    {"file41", "file41Click", "File", "", -1, nullptr, -1, nullptr, nullptr, Hidden},

    // Edit
    {"EditUndoItem", "EditUndo", "Edit", "Rückgängig           STRG+Z", 142, nullptr, -1, nullptr, "undo", 0},
    {"Selectall1", "Selectall1Click", "Edit", "Alles auswählen    STRG+A", 143, nullptr, -1, nullptr, nullptr, 0},
    {"EditCutItem", "EditCut", "Edit", "Ausschneiden        STRG+X", 144, nullptr, -1, nullptr, "cut", 0},
    {"EditCopyItem", "EditCopy", "Edit", "Kopieren                STRG+C", 145, nullptr, -1, nullptr, "copy", 0},
    {"EditPasteItem", "EditPaste", "Edit", "Einfügen                STRG+V", 146, nullptr, -1, nullptr, "paste", 0},
    {"Find1", "Find1Click", "Edit", "Suchen...", 147, nullptr, -1, "Ctrl+F", "find", Separator},
    {"Findnext1", "Findnext1Click", "Edit", "Weitersuchen", 148, nullptr, -1, "F3", nullptr, 0},
    {"Replace1", "Replace1Click", "Edit", "Ersetzen...", 149, nullptr, -1, "Ctrl+R", nullptr, 0},
    {"MultiReplace1", "MultiReplace1Click", "Edit", "Multi Suchen/Ersetzen...", 150, nullptr, -1, "Ctrl+M", nullptr, 0},
    {"GoToLine1", "GoToLine1Click", "Edit", "Gehe zu Zeile...", 151, nullptr, -1, "Ctrl+G", nullptr, 0},
    {"NoLineFeed1", "NoLineFeed1Click", "Edit", "Zeilenumbrüche entfernen", 152, nullptr, -1, nullptr, nullptr, Separator},
    {"InsertLineFeeds1", "InsertLineFeeds1Click", "Edit", "Zeilenumbrüche einfügen", 153, nullptr, -1, nullptr, nullptr, 0},
    {"RemoveHyphenation1", "RemoveHyphenation1Click", "Edit", "Silbentrennung entfernen", 154, nullptr, -1, nullptr, nullptr, 0},
    {"UppertoLower1", "UppertoLower1Click", "Edit", "Groß- zu Kleinschreibung", 155, nullptr, -1, "Ctrl+U", nullptr, 0},
    {"LowertoUpper1", "LowertoUpper1Click", "Edit", "Klein- zu Großschreibung", 156, nullptr, -1, "Ctrl+L", nullptr, 0},

    // HTML
    {"Div1", "Div1Click", "HTML", "Div", -1, nullptr, -1, "Ctrl+Alt+D", nullptr, 0},
    {"Span1", "Span1Click", "HTML", "Span", -1, nullptr, -1, "Ctrl+Alt+A", nullptr, 0},
    {"Script1", "Script1Click", "HTML", "Script", -1, nullptr, -1, "Ctrl+Alt+C", nullptr, 0},
    {"Link1", "Link1Click", "HTML", "Link...", -1, nullptr, -1, "Ctrl+Alt+L", nullptr, Separator},
    {"Image1", "Image1Click", "HTML", "Image...", -1, nullptr, -1, "Ctrl+Alt+M", nullptr, 0},
    {"Color1", "Color1Click", "HTML", "Color...", -1, nullptr, -1, nullptr, nullptr, 0},
    {"Linebreak1", "Linebreak1Click", "HTML", "Linebreak", -1, nullptr, -1, "Ctrl+Alt+K", nullptr, 0},
    {"Font2", "Font2Click", "HTML", "Style...", -1, nullptr, -1, "Ctrl+Alt+Y", nullptr, 0},
    {"Horizontalline1", "Horizontalline1Click", "HTML", "Horizontal line", -1, nullptr, -1, "Ctrl+Alt+H", nullptr, 0},
    {"Doctype1", "Doctype1Click", "HTML", "Doctype", -1, nullptr, -1, "Ctrl+Alt+T", nullptr, 0},
    {"Object1", "Object1Click", "HTML", "Object...", -1, nullptr, -1, nullptr, nullptr, 0},
    {"Form1", "Form1Click", "HTML/Forms...", "Form", -1, nullptr, -1, nullptr, nullptr, 0},
    {"Button1", "Button1Click", "HTML/Forms...", "Button", -1, nullptr, -1, nullptr, nullptr, 0},
    {"Inputbox1", "Inputbox1Click", "HTML/Forms...", "Inputbox", -1, nullptr, -1, nullptr, nullptr, 0},
    {"Textarea1", "Textarea1Click", "HTML/Forms...", "Textarea", -1, nullptr, -1, nullptr, nullptr, 0},
    {"Radiobutton1", "Radiobutton1Click", "HTML/Forms...", "Radiobutton", -1, nullptr, -1, nullptr, nullptr, 0},
    {"CheckBox1", "CheckBox1Click", "HTML/Forms...", "CheckBox", -1, nullptr, -1, nullptr, nullptr, 0},
    {"Selectbox1", "Selectbox1Click", "HTML/Forms...", "Selectbox", -1, nullptr, -1, nullptr, nullptr, 0},
    {"Dropdownlist1", "Dropdownlist1Click", "HTML/Forms...", "Drop down list", -1, nullptr, -1, nullptr, nullptr, 0},
    {"iFrame1", "iFrame1Click", "HTML/Frames...", "iFrame", -1, nullptr, -1, nullptr, nullptr, 0},
    {"Frameset1", "Frameset1Click", "HTML/Frames...", "Frameset", -1, nullptr, -1, nullptr, nullptr, 0},
    {"Table1", "Table1Click", "HTML/Table...", "Neue Tabelle erstellen", 157, nullptr, -1, nullptr, nullptr, 0},
    {"InsertRow1", "InsertRow1Click", "HTML/Table...", "Tabellenzeile (TR) einfügen", 158, nullptr, -1, nullptr, nullptr, 0},
    {"InsertColumn1", "InsertColumn1Click", "HTML/Table...", "Tabellenzelle (TD) einfügen", 159, nullptr, -1, nullptr, nullptr, 0},
    {"Mergecells1", "ToolButtonMergeClick", "HTML/Table...", "Zellen zusammenfügen", 160, nullptr, -1, nullptr, nullptr, 0},
    {"Splitcell1", "ToolButtonSplitClick", "HTML/Table...", "Zelle splitten", 161, nullptr, -1, nullptr, nullptr, 0},
    {"Font3", "Font3Click", "HTML/Format", "Font...", -1, nullptr, -1, "Ctrl+Alt+F", nullptr, 0},
    {"bold1", "BoldButtonClick", "HTML/Format", "Bold", -1, nullptr, -1, "Ctrl+Alt+B", nullptr, 0},
    {"italic1", "ItalicButtonClick", "HTML/Format", "Italic", -1, nullptr, -1, "Ctrl+Alt+I", nullptr, 0},
    {"underline1", "UnderlineButtonClick", "HTML/Format", "Underline", -1, nullptr, -1, "Ctrl+Alt+U", nullptr, 0},
    {"Sup1", "Sup1Click", "HTML/Format", "Sup", -1, nullptr, -1, "Ctrl+Alt+P", nullptr, 0},
    {"Sub1", "Sub1Click", "HTML/Format", "Sub", -1, nullptr, -1, "Ctrl+Alt+S", nullptr, 0},
    {"bulletlist1", "BulletsButtonClick", "HTML/Format", "Unordered List", -1, nullptr, -1, "Ctrl+Alt+N", nullptr, 0},
    {"OrderedList1", "BulletsButtonClick", "HTML/Format", "Ordered List", -1, nullptr, -1, "Ctrl+Alt+O", nullptr, 0},
    {"h11", "h11Click", "HTML/Format/Headline", "h1", -1, nullptr, -1, nullptr, nullptr, 0},
    {"h21", "h21Click", "HTML/Format/Headline", "h2", -1, nullptr, -1, nullptr, nullptr, 0},
    {"h31", "h31Click", "HTML/Format/Headline", "h3", -1, nullptr, -1, nullptr, nullptr, 0},
    {"h41", "h41Click", "HTML/Format/Headline", "h4", -1, nullptr, -1, nullptr, nullptr, 0},
    {"h51", "h51Click", "HTML/Format/Headline", "h5", -1, nullptr, -1, nullptr, nullptr, 0},
    {"h61", "h61Click", "HTML/Format/Headline", "h6", -1, nullptr, -1, nullptr, nullptr, 0},
    {"RemoveFormat1", "RemoveFormat1Click", "HTML", "Schriftformatierung entfernen", 164, nullptr, -1, nullptr, nullptr, Separator},
    {"Replace3", "Replace3Click", "HTML", "Ersetze Umlaute...", 165, nullptr, -1, nullptr, nullptr, 0},
    {"MakeEntitie1", "MakeEntitie1Click", "HTML", "Zeichencode erstellen", 166, nullptr, -1, nullptr, nullptr, 0},
    {"Paragraph1", "Paragraph1Click", "HTML", "Prüfe HTML", 167, nullptr, -1, nullptr, nullptr, 0},
    {"SEOCheck1", "SEOCheck1Click", "HTML", "SEO Check", -1, nullptr, -1, nullptr, nullptr, Hidden},
    {"MakeStringVariable1", "MakeStringVariable1Click", "HTML", "Erstelle Javascript String Variable", 168, nullptr, -1, nullptr, nullptr, 0},
    {"Kommentar1", "Kommentar1Click", "HTML", "Kommentar", 207, nullptr, -1, nullptr, nullptr, 0},
    {"Sonderzeichen1", "Sonderzeichen1Click", "HTML", "Sonderzeichen", 208, nullptr, -1, nullptr, nullptr, 0},
    {"FilterText1", "FilterText1Click", "HTML", "Filter Text", -1, nullptr, -1, nullptr, nullptr, 0},

    // Extra
    {"Englisch1", "Englisch1Click", "Extra/Sprache", "Englisch", 180, nullptr, -1, nullptr, nullptr, Checkable},
    {"Deutsch1", "Deutsch1Click", "Extra/Sprache", "Deutsch", 181, nullptr, -1, nullptr, nullptr, Checkable},
    {"Settings2", "Settings2Click", "Extra", "Einstellungen", 182, nullptr, -1, nullptr, nullptr, 0},
    {"NachUpdatesuchen1", "NachUpdatesuchen1Click", "Extra", "Nach Update suchen", 183, nullptr, -1, nullptr, nullptr, 0},
    {"FTP1", "FTP1Click", "Extra", "FTP", 184, nullptr, -1, "F5", nullptr, 0},
    {"Startsimpletexteditor1", "Startsimpletexteditor1Click", "Extra", "Einfachen Texteditor starten", 185, nullptr, -1, "F6", nullptr, 0},
    {"Registrierung1", "Registrierung1Click", "Extra", "Eigene Werbseite öffnen", 186, nullptr, -1, nullptr, nullptr, 0},
    {"SitemapGenerator1", "SitemapGenerator1Click", "Extra", "Sitemap Generator", -1, nullptr, -1, nullptr, nullptr, 0},
    {"MenKontroll", "MenKontrollClick", "Extra", "Seite im Browser kontrollieren", 220, nullptr, -1, nullptr, nullptr, Separator},
    {"MenEdit", "MenEditClick", "Extra", "Seite im Browser bearbeiten", 221, nullptr, -1, nullptr, nullptr, 0},
    {"ColorPicker1", "ColorPicker1Click", "Extra", "ColorPicker", -1, nullptr, -1, nullptr, nullptr, Hidden},

    // Help
    {"Help1", "Help1Click", "Help", "Inhalt", 187, nullptr, -1, nullptr, "help", 0},
    {"HelpAboutItem", "HelpAbout", "Help", "&Info...", 188, nullptr, -1, nullptr, nullptr, 0},
    {"HTMLRef", "HTMLRefClick", "Help", "HTML Referenz online", -1, nullptr, -1, nullptr, nullptr, Separator},
    {"OnlineTutorialTagwright1", "OnlineTutorialTagwright1Click", "Help", "Tutorial", -1, nullptr, -1, nullptr, nullptr, 0},

    // Upper toolbar
    {"ToolButton1", "FileNew", "@Standard", "", -1, "Neue Datei erstellen", 56, nullptr, "new", 0},
    {"OpenButton", "FileOpen", "@Standard", "", -1, "Datei öffnen", 57, nullptr, "open", 0},
    {"SaveButton", "FileSave", "@Standard", "", -1, "Aktuelle Datei speichern", 58, nullptr, "save", 0},
    {"ButtonReload", "ButtonReloadClick", "@Standard", "", -1, "Datei neu laden", 217, nullptr, "reload", 0},
    {"PrintButton", "FilePrint", "@Standard", "", -1, "Aktuelle Datei drucken", 59, nullptr, "print", 0},
    {"ToolButton3", "ToolButton3Click", "@Standard", "", -1, "Zeilenbegrenzung ein/aus", 64, nullptr, "wrap-off", Separator},
    {"BoldButton", "BoldButtonClick", "@Standard", "", -1, "Schrift fett setzen (Bold)", 65, nullptr, "bold", Checkable | Separator},
    {"ItalicButton", "ItalicButtonClick", "@Standard", "", -1, "Schrift kursiv setzen (Italic)", 66, nullptr, "italic", Checkable},
    {"UnderlineButton", "UnderlineButtonClick", "@Standard", "", -1, "Schrift unterstrichen", 67, nullptr, "underline", Checkable},
    {"ToolButton7", "UnderlineButtonClick", "@Standard", "", -1, "Schrift durchgestrichen", 68, nullptr, "strike", 0},
    {"BulletsButton", "BulletsButtonClick", "@Standard", "", -1, "Unsortierte Liste", 69, nullptr, "list-unordered", Separator},
    {"ToolButton4", "BulletsButtonClick", "@Standard", "", -1, "Nummerierte Liste", 70, nullptr, "list-ordered", 0},
    {"LeftAlign", "AlignButtonClick", "@Standard", "", -1, "Linksbündig", 71, nullptr, "align-left", Separator},
    {"CenterAlign", "AlignButtonClick", "@Standard", "", -1, "Zentriert", 72, nullptr, "align-center", 0},
    {"ButtonJustify", "AlignButtonClick", "@Standard", "", -1, "Blocksatz", 73, nullptr, "align-justify", 0},
    {"RightAlign", "AlignButtonClick", "@Standard", "", -1, "Rechtsbündig", 74, nullptr, "align-right", 0},
    {"ToolButtonIndent", "ToolButtonIndentClick", "@Standard", "", -1, "Einrücken", 75, nullptr, "indent", Separator},
    {"ToolButtonMulti", "Linebreak1Click", "@Standard", "", -1, "Zeilenumbruch (BR) einfügen", 89, nullptr, "linebreak", 0},
    {"ToolButtonStyle", "Font2Click", "@Standard", "", -1, "Style definieren", 90, nullptr, "style", 0},
    {"ToolButtonSup", "Sup1Click", "@Standard", "", -1, "Hochgestellt", 91, nullptr, "sup", Separator},
    {"ToolButtonSub", "Sub1Click", "@Standard", "", -1, "Tiefgestellt", 92, nullptr, "sub", 0},
    {"ToolButtonLine", "Horizontalline1Click", "@Standard", "", -1, "Horizontale Linie einfügen", 93, nullptr, "hline", 0},
    {"ToolButtonLink", "Link1Click", "@Standard", "", -1, "Link erstellen", 96, nullptr, "link", Separator},
    {"ToolButtonImage", "Image1Click", "@Standard", "", -1, "Bild einfügen", 97, nullptr, "image", 0},
    {"ToolButtonColor", "Color1Click", "@Standard", "", -1, "HTML Farbcode definieren", 94, nullptr, "color", 0},
    {"ToolButtonRemoveF", "RemoveFormat1Click", "@Standard", "", -1, "Textformatierung entfernen", 95, nullptr, "remove-format", Separator},
    {"ToolButtonFont", "Font3Click", "@Standard", "", -1, "Schriftattribute auswählen", 98, nullptr, "font", 0},
    {"ToolButtonFtp", "FTP1Click", "@Standard", "", -1, "FTP", 184, nullptr, "ftp", Separator},

    // Lower toolbar
    {"ToolButton8", "ToolButton8Click", "@Lower", "", -1, "Zelle (TD) auswählen", 99, nullptr, "select-cell", 0},
    {"ToolButton11", "ToolButton11Click", "@Lower", "", -1, "Zeile (TR) auswählen", 100, nullptr, "select-row", 0},
    {"ToolButton12", "ToolButton12Click", "@Lower", "", -1, "Tabelle auswählen (und kopieren)", 101, nullptr, "select-table", 0},
    {"ToolButtonShowDiv", "ToolButtonShowDivClick", "@Lower", "", -1, "Select DIV/SPAN", -1, nullptr, "select-div", 0},
    {"ToolButton19", "ToolButton19Click", "@Lower", "", -1, "Formular auswählen", 102, nullptr, "select-form", 0},
    {"ToolButtonInsTable", "Table1Click", "@Lower", "", -1, "Neue Tabelle erstellen", 103, nullptr, "table-new", Separator},
    {"ToolButtonDelTable", "ToolButtonDelTableClick", "@Lower", "", -1, "Tabelle löschen/ausschneiden", 104, nullptr, "table-delete", 0},
    {"ToolButtonInsRow", "ToolButtonInsRowClick", "@Lower", "", -1, "Zeile (TR) einfügen", 105, nullptr, "row-insert", 0},
    {"ToolButtonDelRow", "ToolButtonDelRowClick", "@Lower", "", -1, "Zeile (TR) löschen/ausschneiden", 106, nullptr, "row-delete", 0},
    {"ToolButtonInsTD", "ToolButtonInsTDClick", "@Lower", "", -1, "Zelle (TD) einfügen", 107, nullptr, "cell-insert", 0},
    {"ToolButtonDelTD", "ToolButtonDelTDClick", "@Lower", "", -1, "Zelle (TD) entfernen/ausschneiden", 108, nullptr, "cell-delete", 0},
    {"ToolButtonMerge", "ToolButtonMergeClick", "@Lower", "", -1, "Markieren sie zwei Zellen(TD) in einer Zeile, um sie zusammenzufügen", 109, nullptr, "cell-merge", 0},
    {"ToolButtonSplit", "ToolButtonSplitClick", "@Lower", "", -1, "Markieren Sie eine Zelle(TD), die  in zwei Zellen(horinzontal) aufgesplittet werden soll", 110, nullptr, "cell-split", 0},
    {"ToolButtonForm", "Form1Click", "@Lower", "", -1, "Formular einfügen", 113, nullptr, "form", Separator},
    {"ToolButtonInput", "ToolButtonInputClick", "@Lower", "", -1, "Eingabezeile einfügen", 114, nullptr, "input-text", 0},
    {"ToolButtonPassword", "ToolButtonPasswordClick", "@Lower", "", -1, "Passwortfeld einfügen", 115, nullptr, "input-password", 0},
    {"ToolButtonUpload", "ToolButtonUploadClick", "@Lower", "", -1, "Dateiupload einfügen", 116, nullptr, "input-file", 0},
    {"ToolButtonHidden", "ToolButtonHiddenClick", "@Lower", "", -1, "Verdecktes Feld einfügen", 117, nullptr, "input-hidden", 0},
    {"ToolButtonArea", "Textarea1Click", "@Lower", "", -1, "Mehrzeiliges Textfeld einfügen", 118, nullptr, "textarea", 0},
    {"ToolButtonList", "Selectbox1Click", "@Lower", "", -1, "Auswahlliste einfügen", 119, nullptr, "selectbox", 0},
    {"ToolButtonDropdown", "Dropdownlist1Click", "@Lower", "", -1, "Aufklappliste einfügen", 120, nullptr, "dropdown", 0},
    {"ToolButtonButton", "Button1Click", "@Lower", "", -1, "Schaltfläche einfügen", 121, nullptr, "button", 0},
    {"ToolButtonRadio", "Radiobutton1Click", "@Lower", "", -1, "Radiobutton einfügen", 122, nullptr, "radio", 0},
    {"ToolButtonCheck", "CheckBox1Click", "@Lower", "", -1, "Auswahlbox einfügen", 123, nullptr, "checkbox", 0},
    {"ToolButtonBrowser", "ToolButtonBrowserClick", "@Lower", "", -1, "Datei im  Browser anzeigen", 86, nullptr, "browser", Separator},
    {"ToolButtonFind", "Find1Click", "@Lower", "", -1, "Suchen", 85, nullptr, "find", 0},
    {"ToolButtonEditb", "ToolButtonEditbClick", "@Lower", "", -1, "Datei im Browser editieren", 218, nullptr, "edit-browser", 0},

    // The editor's context menu
    {"Rckgngig1", "EditUndo", "#Editor", "Rückgängig", 199, nullptr, -1, nullptr, nullptr, 0},
    {"Kopieren2", "EditCopy", "#Editor", "Kopieren", 200, nullptr, -1, nullptr, nullptr, 0},
    {"Ausschneiden1", "EditCut", "#Editor", "Ausschneiden", 201, nullptr, -1, nullptr, nullptr, 0},
    {"Einfgen1", "EditPaste", "#Editor", "Einfügen", 202, nullptr, -1, nullptr, nullptr, 0},
    {"Suchen1", "Find1Click", "#Editor", "Suchen", 203, nullptr, -1, nullptr, nullptr, Separator},
    {"Weitersuchen1", "Findnext1Click", "#Editor", "Weitersuchen", 204, nullptr, -1, nullptr, nullptr, 0},
    {"Ersetzen1", "Replace1Click", "#Editor", "Ersetzen", 205, nullptr, -1, nullptr, nullptr, 0},
    {"Bookmark1", "", "#Editor", "Set Bookmark...", 210, nullptr, -1, nullptr, nullptr, Separator},
    {"GotoBookmark1", "", "#Editor", "Goto Bookmark...", 211, nullptr, -1, nullptr, nullptr, 0},
    {"DeleteBookmark1", "ClearBookmarksClick", "#Editor", "Clear Bookmarks", 212, nullptr, -1, nullptr, nullptr, 0},

    // The browser choice menu of the browser button
    {"DefBrowser", "DefBrowserClick", "#Browser", "Standard", -1, nullptr, -1, nullptr, nullptr, 0},
    {"Firefox1", "Firefox1Click", "#Browser", "Firefox", -1, nullptr, -1, nullptr, nullptr, Hidden},
    {"Chrome1", "Chrome1Click", "#Browser", "Chrome", -1, nullptr, -1, nullptr, nullptr, Hidden},
    {"Edge1", "Edge1Click", "#Browser", "Edge", -1, nullptr, -1, nullptr, nullptr, Hidden},
};
// clang-format on

} // namespace

// Hands out the one constant list by reference, so pointers and references to its rows stay valid
// while the program runs. Hidden rows, rows with an empty caption and rows with an empty handler
// (Bookmark1, GotoBookmark1) are all included, so the caller has to look at the fields. Flags are
// bits and combine: BoldButton has Checkable | Separator, 1 | 4 = 5, so test them with & and not
// with ==. The list is filled during static initialisation, so static initialisers in other source
// files must not count on it being ready.
const QList<CommandRow>& commandTable() { return kRows; }

// Searches by control name, not by handler or caption: "FileNewItem" finds the first row, while
// "FileNew" is a handler and finds nothing. The handler would not do as a key because rows share
// it; BulletsButtonClick, for one, stands in bulletlist1, OrderedList1, BulletsButton and
// ToolButton4. The comparison is case-sensitive, and the first match wins, so a second row with
// the same name could never be reached from here.
const CommandRow* findCommand(const QString& name) {
    // The loop variable has to stay a reference: its address is returned, and the address of a
    // copy would dangle as soon as the loop moved on. Names are compared as Latin-1, so a control
    // name in the table must keep to plain ASCII letters and digits to be found.
    for (const CommandRow& r : kRows)
        if (name == QLatin1String(r.name)) return &r;
    // An unknown or empty name is an ordinary result and raises no error. The caller must test the
    // pointer before using it, for instance when a name was changed in the table but not where it
    // is looked up.
    return nullptr;
}

namespace {
// The German words of the entries that the message list does not caption; their designed
// caption is the English one. Tag names (Div, Span, iFrame, h1 ...) read the same in both.
struct GermanText {
    // Must equal the name field of a CommandRow letter for letter, including case and the trailing
    // digit. Nothing checks this: a misspelt name never matches, and the entry then keeps its
    // designed text even in German. Renaming a row in the table therefore means renaming it here
    // too.
    const char* name;
    // UTF-8 text, since both callers convert it with fromUtf8; umlauts as in "Schaltfläche" depend
    // on that. The pointer refers to a string literal, so there is nothing to free.
    const char* german;
};
// An entry works only for a row whose captionMsg is -1. One for FileNewItem would have no effect,
// because its message 132 is used before this list is searched. A row that is missing here is not
// an error: Link1 has no entry and reads "Link..." in both languages. The order is free, as the
// search goes by name. A new menu row with an English caption and no message number needs a line
// here if its German wording differs.
const GermanText kGermanCaptions[] = {
    {"Image1", "Bild..."},
    {"Color1", "Farbe..."},
    {"Linebreak1", "Zeilenumbruch"},
    {"Horizontalline1", "Horizontale Linie"},
    {"Object1", "Objekt..."},
    {"Form1", "Formular"},
    {"Button1", "Schaltfläche"},
    {"Inputbox1", "Eingabefeld"},
    {"Radiobutton1", "Radiobutton"},
    {"CheckBox1", "Auswahlbox"},
    {"Selectbox1", "Auswahlliste"},
    {"Dropdownlist1", "Aufklappliste"},
    {"Font3", "Schrift..."},
    {"bold1", "Fett"},
    {"italic1", "Kursiv"},
    {"underline1", "Unterstrichen"},
    {"bulletlist1", "Unsortierte Liste"},
    {"OrderedList1", "Nummerierte Liste"},
    {"FilterText1", "Text filtern"},
};
// ToolButtonShowDiv is the one row that has a designed hint but no hint message, so its German
// text comes from here. The other toolbar rows carry a message number and never get this far. This
// list is searched before the row's own hint is looked at, so an entry for a row without a hint
// would give it one in German only.
const GermanText kGermanHints[] = {
    {"ToolButtonShowDiv", "DIV/SPAN auswählen"},
};

// Shared by captions and hints, which is why the list comes in as a range: begin is the first
// entry and end is one past the last, never read. The result points into the list and is not a
// copy. A linear search is enough for lists this short, and it lets entries be added without
// keeping them sorted.
const char* germanOf(const GermanText* begin, const GermanText* end, const char* name) {
    // Compares the characters and not the pointers: the name in the row and the name in the list
    // are separate literals, and equal literals need not share one address. When begin equals end
    // the body does not run and the search ends with no match.
    for (const GermanText* t = begin; t != end; ++t)
        if (qstrcmp(t->name, name) == 0) return t->german;
    // Null means "no German wording of its own" and lets the caller go on to the designed text. An
    // empty string in the list would be different: its pointer is not null, so the caller would
    // accept it and show an empty caption or hint.
    return nullptr;
}
} // namespace

// The first source that has an answer wins. FileNewItem has message 132, so its designed "Neu" is
// not used here. Image1 has no message: language 0 gives "Bild..." from the German list, any other
// language the designed "Image...". Div1 has neither a message nor a German entry and gives "Div"
// everywhere. A row whose designed caption is German therefore needs a message number, or the
// German word would also appear in the other languages.
QString commandCaption(const CommandRow& row) {
    // The test is >= 0 and not > 0 because 0 is a message number in its own right; only a negative
    // value, written as -1 in the table, means that there is none. The message function is given
    // just the number, so it alone settles the language of the text.
    if (row.captionMsg >= 0) return uiMessage(row.captionMsg);
    // Language 0 is German. The value is read on each call and not remembered, so a caption
    // fetched before a switch keeps its old words until the caller asks for it again.
    if (uiLanguage() == 0) {
        // std::begin and std::end take the bounds from the array itself, so a line added to the
        // list is searched without a count to update. This works only while the list is a true
        // array; a plain pointer would not compile here.
        if (const char* german = germanOf(std::begin(kGermanCaptions), std::end(kGermanCaptions), row.name))
            return QString::fromUtf8(german);
    }
    // Reached in German for rows without an entry in the list, and in other languages for each row
    // without a message. The result may be empty: the toolbar buttons and file11 to file41 have ""
    // as their caption, so an empty string here is no sign of a failed lookup.
    return QString::fromUtf8(row.caption);
}

// Follows the same order as the caption, but on hintMsg, hint and the list of German hints. The
// two are independent: FileNewItem has a caption message and no hint, while ToolButton1 has hint
// message 56 and an empty caption. A message number can serve both, as 184 does for the caption of
// FTP1 and the hint of ToolButtonFtp.
QString commandHint(const CommandRow& row) {
    // With a number set, the hint text in the row is not used here, so changing "Neue Datei
    // erstellen" in the table alone would not change what this returns for ToolButton1.
    if (row.hintMsg >= 0) return uiMessage(row.hintMsg);
    if (uiLanguage() == 0) {
        // Menu rows come through here too in German, since their hintMsg is -1; they find no entry
        // and go on to the last line.
        if (const char* german = germanOf(std::begin(kGermanHints), std::end(kGermanHints), row.name))
            return QString::fromUtf8(german);
    }
    // The hint field may be nullptr, unlike the caption, which is a string in each row. Such a row
    // yields a null QString, for which isEmpty() is true, so a caller can tell that there is
    // nothing to show. Outside German, ToolButtonShowDiv ends here with "Select DIV/SPAN".
    return row.hint ? QString::fromUtf8(row.hint) : QString();
}
