// The two message lists of the user interface, German and English, entry N of one being
// the translation of entry N of the other. Unused numbers hold empty texts.
#include "shell/UiMessages.h"

using namespace Qt::StringLiterals;



// A text's number is its position in the list, counted from 0, so the valid indexes run from 0 to
// 221. The numbers behind the entries are comments only and nothing compares them with the real
// positions. Taking out entry 1, for example, would move the line and column pattern from 2 to 1
// and shift every later text with it. Unused places therefore have to stay, and a new text belongs
// in an unused place or at the end, under the same number in englishMessages().
const QStringList& germanMessages() {
    // Built on the first call and kept for the rest of the run; C++ makes this initialization
    // thread-safe. Entry 2 is a printf pattern whose two %3d take the line and then the column,
    // each padded to three places: 7 and 12 give "Zeile:   7   Spalte:  12". A new wording must
    // keep both placeholders in this order. Spaces at the ends, as in entry 13, belong to the
    // text. The umlauts stand directly in the literals, so the source has to be saved and compiled
    // as UTF-8.
    static const QStringList list = {
        u"Untitled"_s, // 0
        u""_s, // 1
        u"Zeile: %3d   Spalte: %3d"_s, // 2
        u""_s, // 3
        u""_s, // 4
        u""_s, // 5
        u""_s, // 6
        u""_s, // 7
        u""_s, // 8
        u""_s, // 9
        u""_s, // 10
        u""_s, // 11
        u" fehlt der schliessende Tag."_s, // 12
        u"Für "_s, // 13
        u"fehlt(en) "_s, // 14
        u""_s, // 15
        u" überzählige "_s, // 16
        u" gelöscht."_s, // 17
        u"Suchbegriff nicht gefunden."_s, // 18
        u"Bitte plazieren Sie den Cursor innerhalb einer Tabelle, um ein Element auszuwählen."_s, // 19
        u"Keine Seite geladen!"_s, // 20
        u"Änderungen speichern in: "_s, // 21
        u"Datei kann nicht geöffnet werden:"_s, // 22
        u"Kann Sicherungsdatei nicht erstellen!"_s, // 23
        u"Datei kann nicht gespeichert werden: "_s, // 24
        u"OK zum Überschreiben von "_s, // 25
        u""_s, // 26
        u""_s, // 27
        u""_s, // 28
        u"Löschen?"_s, // 29
        u"Zeilennummer eingeben;"_s, // 30
        u"Ungültige Eingabe!"_s, // 31
        u"Codeprüfung abgeschlossen."_s, // 32
        u""_s, // 33
        u" x Silbentrennung gelöscht"_s, // 34
        u""_s, // 35
        u""_s, // 36
        u""_s, // 37
        u"Bitte einen Buchstaben markieren, dessen HTMLcode Sie erhalten wollen!"_s, // 38
        u""_s, // 39
        u"Bitte zwei TDs markieren, um sie zusammenzufügen!"_s, // 40
        u" Zusammenfügen über mehrere Tabellen nicht zulässig!"_s, // 41
        u"Zusammenfügen fehlgeschlagen, überprüfen Sie ihre Auswahl."_s, // 42
        u""_s, // 43
        u""_s, // 44
        u""_s, // 45
        u""_s, // 46
        u""_s, // 47
        u""_s, // 48
        u""_s, // 49
        u"Keine TD markiert!"_s, // 50
        u""_s, // 51
        u""_s, // 52
        u""_s, // 53
        u""_s, // 54
        u""_s, // 55
        u"Neue Datei erstellen"_s, // 56
        u"Datei öffnen"_s, // 57
        u"Aktuelle Datei speichern"_s, // 58
        u"Aktuelle Datei drucken"_s, // 59
        u""_s, // 60
        u""_s, // 61
        u""_s, // 62
        u""_s, // 63
        u"Zeilenbegrenzung ein/aus"_s, // 64
        u"Schrift fett setzen (Bold)"_s, // 65
        u"Schrift kursiv setzen (Italic)"_s, // 66
        u"Schrift unterstrichen"_s, // 67
        u"Schrift durchgestrichen"_s, // 68
        u"Unsortierte Liste"_s, // 69
        u"Nummerierte Liste"_s, // 70
        u"Linksbündig"_s, // 71
        u"Zentriert"_s, // 72
        u"Blocksatz"_s, // 73
        u"Rechtsbündig"_s, // 74
        u"Einrücken"_s, // 75
        u""_s, // 76
        u""_s, // 77
        u""_s, // 78
        u""_s, // 79
        u""_s, // 80
        u""_s, // 81
        u""_s, // 82
        u""_s, // 83
        u""_s, // 84
        u"Suchen"_s, // 85
        u"Datei im  Browser anzeigen"_s, // 86
        u""_s, // 87
        u""_s, // 88
        u"Zeilenumbruch (BR) einfügen"_s, // 89
        u"Style definieren"_s, // 90
        u"Hochgestellt"_s, // 91
        u"Tiefgestellt"_s, // 92
        u"Horizontale Linie einfügen"_s, // 93
        u"HTML Farbcode definieren"_s, // 94
        u"Textformatierung entfernen"_s, // 95
        u"Link erstellen"_s, // 96
        u"Bild einfügen"_s, // 97
        u"Schriftattribute auswählen"_s, // 98
        u"Zelle (TD) auswählen"_s, // 99
        u"Zeile (TR) auswählen"_s, // 100
        u"Tabelle auswählen (und kopieren)"_s, // 101
        u"Formular auswählen"_s, // 102
        u"Neue Tabelle erstellen"_s, // 103
        u"Tabelle löschen/ausschneiden"_s, // 104
        u"Zeile (TR) einfügen"_s, // 105
        u"Zeile (TR) löschen/ausschneiden"_s, // 106
        u"Zelle (TD) einfügen"_s, // 107
        u"Zelle (TD) entfernen/ausschneiden"_s, // 108
        u"Markieren sie zwei Zellen(TD) in einer Zeile, um sie zusammenzufügen"_s, // 109
        u"Markieren Sie eine Zelle(TD), die  in zwei Zellen(horinzontal) aufgesplittet werden soll"_s, // 110
        u""_s, // 111
        u""_s, // 112
        u"Formular einfügen"_s, // 113
        u"Eingabezeile einfügen"_s, // 114
        u"Passwortfeld einfügen"_s, // 115
        u"Dateiupload einfügen"_s, // 116
        u"Verdecktes Feld einfügen"_s, // 117
        u"Mehrzeiliges Textfeld einfügen"_s, // 118
        u"Auswahlliste einfügen"_s, // 119
        u"Aufklappliste einfügen"_s, // 120
        u"Schaltfläche einfügen"_s, // 121
        u"Radiobutton einfügen"_s, // 122
        u"Auswahlbox einfügen"_s, // 123
        u""_s, // 124
        u""_s, // 125
        u""_s, // 126
        u""_s, // 127
        u""_s, // 128
        u"Datei"_s, // 129
        u"Bearbeiten"_s, // 130
        u"Hilfe"_s, // 131
        u"Neu"_s, // 132
        u"Öffnen"_s, // 133
        u"Speichern"_s, // 134
        u"Speichern unter..."_s, // 135
        u"Ascii Text speichern"_s, // 136
        u"Im UTF-8 Format speichern"_s, // 137
        u"Backup Dateien verschieben"_s, // 138
        u""_s, // 139
        u"Drucken"_s, // 140
        u"Beenden"_s, // 141
        u"Rückgängig             STRG+Z"_s, // 142
        u"Alles auswählen       STRG+A"_s, // 143
        u"Ausschneiden          STRG+X"_s, // 144
        u"Kopieren                  STRG+C"_s, // 145
        u"Einfügen                  STRG+V"_s, // 146
        u"Suchen...                "_s, // 147
        u"Weitersuchen"_s, // 148
        u"Ersetzen..."_s, // 149
        u"Multi Suchen/Ersetzen..."_s, // 150
        u"Gehe zu Zeile..."_s, // 151
        u"Zeilenumbrüche entfernen"_s, // 152
        u"Zeilenumbrüche einfügen"_s, // 153
        u"Silbentrennung entfernen"_s, // 154
        u"Groß- zu Kleinschreibung"_s, // 155
        u"Klein- zu Großschreibung"_s, // 156
        u"Neue Tabelle erstellen"_s, // 157
        u"Tabellenzeile (TR) einfügen"_s, // 158
        u"Tabellenzelle (TD) einfügen"_s, // 159
        u"Zellen zusammenfügen"_s, // 160
        u"Zellen splitten"_s, // 161
        u""_s, // 162
        u""_s, // 163
        u"Schriftformatierung entfernen"_s, // 164
        u"Ersetze Umlaute"_s, // 165
        u"Zeichencode erstellen"_s, // 166
        u"Prüfe HTML"_s, // 167
        u"Erstelle Javascript String Variable"_s, // 168
        u""_s, // 169
        u""_s, // 170
        u""_s, // 171
        u""_s, // 172
        u""_s, // 173
        u""_s, // 174
        u""_s, // 175
        u""_s, // 176
        u""_s, // 177
        u""_s, // 178
        u"Sprache"_s, // 179
        u"Englisch"_s, // 180
        u"Deutsch"_s, // 181
        u"Einstellungen"_s, // 182
        u"Updates"_s, // 183
        u"FTP"_s, // 184
        u"Texteditor starten"_s, // 185
        u"Eigene Webseite öffnen"_s, // 186
        u"Inhalt"_s, // 187
        u"Info..."_s, // 188
        u""_s, // 189
        u""_s, // 190
        u""_s, // 191
        u""_s, // 192
        u""_s, // 193
        u""_s, // 194
        u""_s, // 195
        u""_s, // 196
        u""_s, // 197
        u""_s, // 198
        u"Rückgängig"_s, // 199
        u"Kopieren"_s, // 200
        u"Ausschneiden"_s, // 201
        u"Einfügen"_s, // 202
        u"Suchen"_s, // 203
        u"Weitersuchen"_s, // 204
        u"Ersetzen"_s, // 205
        u""_s, // 206
        u"Kommentar"_s, // 207
        u"Sonderzeichen"_s, // 208
        u"Überflüssigen Code entfernt"_s, // 209
        u"Lesezeichen setzen..."_s, // 210
        u"Gehe zu Lesezeichen..."_s, // 211
        u"Alle Lesezeichen löschen"_s, // 212
        u"Lesezeichen "_s, // 213
        u"Dateiliste leeren..."_s, // 214
        u"Keine FTP Verbindung angegeben!"_s, // 215
        u"Check nur auf HTML-Dateien anwendbar"_s, // 216
        u"Datei neu laden"_s, // 217
        u"Datei im Browser editieren"_s, // 218
        u""_s, // 219
        u"Seite im Browser überprüfen"_s, // 220
        u"Seiteinhalt in Browseransicht editieren"_s, // 221
    };
    // The caller gets a reference to the one shared list, not a copy, and it stays valid until
    // static objects are destroyed at program exit. Destructors that run after that point must not
    // use it. A text does not identify its number: "Suchen" stands at 85 and at 203, so a search
    // by text would find 85 first. Callers need to keep the number, which also lets them fetch the
    // same entry from the other list when the language changes.
    return list;
}

// Has the same 222 places as germanMessages(), with the same numbers left empty, so one index
// works for either list. Nothing in the code enforces this: a list that is one entry short still
// compiles, and the last index then runs past its end. After a change, check that both lists still
// end at 221. The two functions are independent; calling one neither builds nor alters the other
// list.
const QStringList& englishMessages() {
    // Equal texts in one language need not be equal in the other: 103 and 157 read the same in
    // German but differ here, so each number is translated separately. Entry 2 takes the same two
    // integers in the same order as the German pattern; 7 and 12 give "Row   7   Col:  12". In 142
    // to 146 the key names and the runs of spaces before them are plain text. They bind no key,
    // and a changed label may need a different number of spaces to keep the key names lined up.
    static const QStringList list = {
        u"Untitled"_s, // 0
        u""_s, // 1
        u"Row %3d   Col: %3d"_s, // 2
        u""_s, // 3
        u""_s, // 4
        u""_s, // 5
        u""_s, // 6
        u""_s, // 7
        u""_s, // 8
        u""_s, // 9
        u""_s, // 10
        u""_s, // 11
        u" closing Tag(s) missing."_s, // 12
        u"For"_s, // 13
        u"missing"_s, // 14
        u""_s, // 15
        u" redundant"_s, // 16
        u" deleted."_s, // 17
        u"Search string not found."_s, // 18
        u"Set the cursor into a table structure to select a table element."_s, // 19
        u"No file/page loaded!"_s, // 20
        u"Save changes to:"_s, // 21
        u"Cannot open file:"_s, // 22
        u"Creating backup file failed!"_s, // 23
        u"Cannot save file:"_s, // 24
        u"OK to overwrite"_s, // 25
        u""_s, // 26
        u""_s, // 27
        u""_s, // 28
        u"Delete?"_s, // 29
        u"Enter line number:"_s, // 30
        u"Invalid input!"_s, // 31
        u"Code check finished."_s, // 32
        u""_s, // 33
        u" x hyphenation deleted."_s, // 34
        u""_s, // 35
        u""_s, // 36
        u""_s, // 37
        u"To get the HTML code of a character select it first!"_s, // 38
        u""_s, // 39
        u"Select at least two TDs to merge them!"_s, // 40
        u"Merging across several tables not supported!"_s, // 41
        u"Merging failed. check your selection."_s, // 42
        u""_s, // 43
        u""_s, // 44
        u""_s, // 45
        u""_s, // 46
        u""_s, // 47
        u""_s, // 48
        u""_s, // 49
        u"No TD selected!"_s, // 50
        u""_s, // 51
        u""_s, // 52
        u""_s, // 53
        u""_s, // 54
        u""_s, // 55
        u"New document"_s, // 56
        u"Open file"_s, // 57
        u"Save file"_s, // 58
        u"Print"_s, // 59
        u""_s, // 60
        u""_s, // 61
        u""_s, // 62
        u""_s, // 63
        u"WordWrap on/off"_s, // 64
        u"Bold"_s, // 65
        u"Italic"_s, // 66
        u"Underline"_s, // 67
        u"Strike through"_s, // 68
        u"Unordered list"_s, // 69
        u"Ordered list"_s, // 70
        u"Align left"_s, // 71
        u"Align center"_s, // 72
        u"Align justify"_s, // 73
        u"Align right"_s, // 74
        u"Indent"_s, // 75
        u""_s, // 76
        u""_s, // 77
        u""_s, // 78
        u""_s, // 79
        u""_s, // 80
        u""_s, // 81
        u""_s, // 82
        u""_s, // 83
        u""_s, // 84
        u"Find"_s, // 85
        u"Open file in browser"_s, // 86
        u""_s, // 87
        u""_s, // 88
        u"Insert line feed <BR>"_s, // 89
        u"Define style"_s, // 90
        u"Superscriptt"_s, // 91
        u"Subscript"_s, // 92
        u"Insert horizontal line"_s, // 93
        u"Define HTML color code"_s, // 94
        u"Remove all font formatting"_s, // 95
        u"Create link"_s, // 96
        u"Insert image"_s, // 97
        u"Select font attributes"_s, // 98
        u"Select cell  TD"_s, // 99
        u"Select table row"_s, // 100
        u"Select tabel (and copy)"_s, // 101
        u"Select form"_s, // 102
        u"Create new table/Insert copied table"_s, // 103
        u"Delete/cut  table"_s, // 104
        u"Add table row"_s, // 105
        u"Remove tabele row"_s, // 106
        u"Add cell TD"_s, // 107
        u"Remove cell TD"_s, // 108
        u"Select two cells TD in a row to merge them"_s, // 109
        u"Select a cell TD to split horizontal (two cells)"_s, // 110
        u""_s, // 111
        u""_s, // 112
        u"Insert form"_s, // 113
        u"Insert input"_s, // 114
        u"Insert input password"_s, // 115
        u"Insert file upload"_s, // 116
        u"Insert hidden input"_s, // 117
        u"Insert textarea"_s, // 118
        u"Insert selectbox"_s, // 119
        u"Insert drop down list"_s, // 120
        u"Insert button"_s, // 121
        u"Insert radiobutton"_s, // 122
        u"Insert checkbox"_s, // 123
        u""_s, // 124
        u""_s, // 125
        u""_s, // 126
        u""_s, // 127
        u""_s, // 128
        u"File"_s, // 129
        u"Edit"_s, // 130
        u"Help"_s, // 131
        u"New"_s, // 132
        u"Open"_s, // 133
        u"Save"_s, // 134
        u"Save as..."_s, // 135
        u"Save as Ascii file"_s, // 136
        u"Save UTF-8 encoded"_s, // 137
        u"Move backup files"_s, // 138
        u""_s, // 139
        u"Print"_s, // 140
        u"Quit"_s, // 141
        u"Undo                        CTRL+Z"_s, // 142
        u"Select all                  CTRL+A"_s, // 143
        u"Cut                           CTRL+X"_s, // 144
        u"Copy                        CTRL+C"_s, // 145
        u"Paste                       CTRL+V"_s, // 146
        u"Find..."_s, // 147
        u"Find next"_s, // 148
        u"Replace..."_s, // 149
        u"Multi Search/Replace..."_s, // 150
        u"Goto line..."_s, // 151
        u"Remove LF"_s, // 152
        u"Insert LF"_s, // 153
        u"Remove hyphenation"_s, // 154
        u"Upper- to lowercase"_s, // 155
        u"Lower- to uppercase"_s, // 156
        u"Create new table"_s, // 157
        u"Insert TR"_s, // 158
        u"Insert TD"_s, // 159
        u"Merge cells"_s, // 160
        u"Split cells"_s, // 161
        u""_s, // 162
        u""_s, // 163
        u"Remove font formatting"_s, // 164
        u"Replace special chars"_s, // 165
        u"Create char code"_s, // 166
        u"Check HTML"_s, // 167
        u"Create Javascript string variable"_s, // 168
        u""_s, // 169
        u""_s, // 170
        u""_s, // 171
        u""_s, // 172
        u""_s, // 173
        u""_s, // 174
        u""_s, // 175
        u""_s, // 176
        u""_s, // 177
        u""_s, // 178
        u"Language"_s, // 179
        u"English"_s, // 180
        u"German"_s, // 181
        u"Settings"_s, // 182
        u"Updates"_s, // 183
        u"FTP"_s, // 184
        u"Basic editor"_s, // 185
        u"Open my website"_s, // 186
        u"Content"_s, // 187
        u"About..."_s, // 188
        u""_s, // 189
        u""_s, // 190
        u""_s, // 191
        u""_s, // 192
        u""_s, // 193
        u""_s, // 194
        u""_s, // 195
        u""_s, // 196
        u""_s, // 197
        u""_s, // 198
        u"Undo"_s, // 199
        u"Copy"_s, // 200
        u"Cut"_s, // 201
        u"Paste"_s, // 202
        u"Find"_s, // 203
        u"Find next"_s, // 204
        u"Replace"_s, // 205
        u""_s, // 206
        u"Comment"_s, // 207
        u"Special character"_s, // 208
        u"Redundant code removed"_s, // 209
        u"Set Bookmark..."_s, // 210
        u"Goto Bookmark..."_s, // 211
        u"Delete Bookmarks"_s, // 212
        u"Bookmark "_s, // 213
        u"Clear last files..."_s, // 214
        u"No FTP connection specified!"_s, // 215
        u"Available for HTM files only"_s, // 216
        u"Reload file"_s, // 217
        u"Edit file in browser"_s, // 218
        u""_s, // 219
        u"Check page in browser"_s, // 220
        u"Edit content in browser view"_s, // 221
    };
    // As with the German list, this is a reference to a single object that lives until program
    // exit. Entries 199 to 202 name Undo, Copy, Cut and Paste without key names, while 142 to 146
    // run Undo, Select all, Cut, Copy, Paste. The order differs, so one group cannot be reached
    // from the other by adding a fixed offset. Entry 89 contains a literal <BR>, which stays
    // visible only where the text is shown as plain text; a Qt widget that detects rich text by
    // itself can take it for markup.
    return list;
}


