<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>AddressPickerDialog</name>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>BackupFiles</name>
    <message>
        <source>No backup files found.</source>
        <translation>Keine Backup-Dateien gefunden.</translation>
    </message>
    <message>
        <source>%1 file(s) moved to %2</source>
        <translation>%1 Datei(en) verschoben nach %2</translation>
    </message>
    <message>
        <source>Not moved:</source>
        <translation>Nicht verschoben:</translation>
    </message>
</context>
<context>
    <name>ChangedOnDiskBar</name>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Meine behalten</translation>
    </message>
</context>
<context>
    <name>CheckedSave</name>
    <message>
        <source>The text holds characters that %1 cannot store, the first is %2 in line %3. They would be saved as &quot;?&quot;.

Save anyway?</source>
        <translation>Der Text enthält Zeichen, die %1 nicht darstellen kann, zuerst %2 in Zeile %3. Sie würden als &quot;?&quot; gespeichert.

Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Not every byte could be read as %1 (�)</source>
        <translation>Nicht alle Bytes ließen sich als %1 lesen (�)</translation>
    </message>
    <message>
        <source>Mixed line ends: kept as they are, edited lines get %1</source>
        <translation>Gemischte Zeilenenden: bleiben erhalten, geänderte Zeilen bekommen %1</translation>
    </message>
    <message>
        <source>Some bytes of %1 could not be read as %2; they are shown as �.

Yes: keep the original bytes where the text was not changed.
No: save with the replacement characters.
Cancel: do not save.</source>
        <translation>Einige Bytes von %1 ließen sich nicht als %2 lesen; sie werden als � angezeigt.

Ja: die ursprünglichen Bytes behalten, wo der Text nicht geändert wurde.
Nein: mit den Ersatzzeichen speichern.
Abbrechen: nicht speichern.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the file name is not valid UTF-8 and cannot be opened: %1</source>
        <translation>Der Dateiname ist kein gültiges UTF-8 und lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>the file name is not valid UTF-8 and cannot be opened</source>
        <translation>Der Dateiname ist kein gültiges UTF-8 und lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>is not a regular file (device, FIFO or socket)</source>
        <translation>ist keine gewöhnliche Datei (Gerät, FIFO oder Socket)</translation>
    </message>
    <message>
        <source>is larger than 512 MB</source>
        <translation>ist größer als 512 MB</translation>
    </message>
    <message>
        <source>the folder name is not valid UTF-8</source>
        <translation>Der Ordnername ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>Den Ordner gibt es nicht</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>ist kein Ordner</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>ist keine Textdatei</translation>
    </message>
    <message>
        <source>the text holds characters the file&apos;s encoding cannot hold; nothing written</source>
        <translation>Der Text enthält Zeichen, die die Kodierung der Datei nicht fassen kann; nichts geschrieben</translation>
    </message>
    <message>
        <source>Language of the output: de or en (else as in the window)</source>
        <translation>Sprache der Ausgabe: de oder en (sonst wie im Fenster)</translation>
    </message>
    <message>
        <source>No progress display</source>
        <translation>Keine Fortschrittsanzeige</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Diese Hilfe</translation>
    </message>
    <message>
        <source>--lang takes de or en</source>
        <translation>--lang nimmt de oder en</translation>
    </message>
    <message>
        <source>Checks and tidies HTML files as &quot;Check HTML&quot; does in the editor.</source>
        <translation>Prüft und bereinigt HTML-Dateien wie &quot;Prüfe HTML&quot; im Editor.</translation>
    </message>
    <message>
        <source>Write the tidied text into the file itself</source>
        <translation>Die bereinigte Fassung in die Datei selbst schreiben</translation>
    </message>
    <message>
        <source>Write the tidied text to OUT (one file only)</source>
        <translation>Die bereinigte Fassung nach OUT schreiben (eine Datei)</translation>
    </message>
    <message>
        <source>HTML files</source>
        <translation>HTML-Dateien</translation>
    </message>
    <message>
        <source>No file given</source>
        <translation>Keine Datei angegeben</translation>
    </message>
    <message>
        <source>--in-place and -o exclude each other</source>
        <translation>--in-place und -o schließen einander aus</translation>
    </message>
    <message>
        <source>-o takes exactly one file</source>
        <translation>-o nimmt genau eine Datei</translation>
    </message>
    <message>
        <source>No temporary folder: %1</source>
        <translation>Kein temporärer Ordner: %1</translation>
    </message>
    <message>
        <source>%1 problems found:</source>
        <translation>%1 Probleme gefunden:</translation>
    </message>
    <message>
        <source>Rates a start page as the &quot;SEO Check&quot; of the editor does.</source>
        <translation>Bewertet eine Startseite wie der &quot;SEO Check&quot; im Editor.</translation>
    </message>
    <message>
        <source>The search keyword</source>
        <translation>Der Suchbegriff</translation>
    </message>
    <message>
        <source>The site&apos;s address (checked for being reachable)</source>
        <translation>Die Adresse der Website (wird auf Erreichbarkeit geprüft)</translation>
    </message>
    <message>
        <source>The site has a sitemap</source>
        <translation>Die Website hat eine Sitemap</translation>
    </message>
    <message>
        <source>The site has a mobile version</source>
        <translation>Die Website hat eine mobile Fassung</translation>
    </message>
    <message>
        <source>The start page</source>
        <translation>Die Startseite</translation>
    </message>
    <message>
        <source>seo takes exactly one file</source>
        <translation>seo nimmt genau eine Datei</translation>
    </message>
    <message>
        <source>accessible and contains keyword</source>
        <translation>erreichbar. Enthält Suchbegriff</translation>
    </message>
    <message>
        <source>accessible but does not contain keyword</source>
        <translation>erreichbar, aber Suchbegriff nicht enthalten</translation>
    </message>
    <message>
        <source>Not accessible</source>
        <translation>nicht erreichbar</translation>
    </message>
    <message>
        <source>Contains keyword</source>
        <translation>Enthält Suchbegriff</translation>
    </message>
    <message>
        <source>Contains keyword</source>
        <comment>keyword missing</comment>
        <translation>fehlt oder Suchbegriff nicht enthalten</translation>
    </message>
    <message>
        <source>Title Length</source>
        <translation>Title Länge</translation>
    </message>
    <message>
        <source>Should have 30 up to 60 chars</source>
        <translation>Sollten 30 bis 60 Zeichen sein</translation>
    </message>
    <message>
        <source>Text Length</source>
        <translation>Text Länge</translation>
    </message>
    <message>
        <source>Should have more than 300 words</source>
        <translation>Sollten mehr als 300 Wörter sein</translation>
    </message>
    <message>
        <source>Should be available</source>
        <translation>Sollte vorhanden sein</translation>
    </message>
    <message>
        <source>Description Length</source>
        <translation>Description Länge</translation>
    </message>
    <message>
        <source>Should have 100 up to 160 chars</source>
        <translation>Sollte 100 bis 160 Zeichen umfassen</translation>
    </message>
    <message>
        <source>Exists but does not contains keyword</source>
        <translation>Vorhanden, aber enthält nicht Suchbegriff</translation>
    </message>
    <message>
        <source>External links</source>
        <translation>Externe Links</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Sitemap available?</source>
        <translation>Sitemap vorhanden?</translation>
    </message>
    <message>
        <source>Search Engine Optimization: %1</source>
        <translation>Suchmaschinen-Optimierung: %1</translation>
    </message>
    <message>
        <source>Result: %1% %2</source>
        <translation>Ergebnis: %1% %2</translation>
    </message>
    <message>
        <source>Builds the XML sitemap of a folder tree as the Sitemap Generator does.</source>
        <translation>Erstellt die XML-Sitemap eines Ordnerbaums wie der Sitemap Generator.</translation>
    </message>
    <message>
        <source>The site&apos;s address</source>
        <translation>Die Adresse der Website</translation>
    </message>
    <message>
        <source>The XML file (else sitemap.xml in the folder)</source>
        <translation>Die XML-Datei (sonst sitemap.xml im Ordner)</translation>
    </message>
    <message>
        <source>Also write the HTML site map</source>
        <translation>Auch die HTML-Seitenübersicht schreiben</translation>
    </message>
    <message>
        <source>Also write the gzip copy (google_NAME.gz)</source>
        <translation>Auch die gzip-Kopie schreiben (google_NAME.gz)</translation>
    </message>
    <message>
        <source>Files and folders to leave out (pattern, repeatable)</source>
        <translation>Dateien und Ordner, die fehlen sollen (Muster, mehrfach)</translation>
    </message>
    <message>
        <source>The site&apos;s root folder</source>
        <translation>Der Wurzelordner der Website</translation>
    </message>
    <message>
        <source>sitemap takes exactly one folder</source>
        <translation>sitemap nimmt genau einen Ordner</translation>
    </message>
    <message>
        <source>--url is missing</source>
        <translation>--url fehlt</translation>
    </message>
    <message>
        <source>No pages found</source>
        <translation>Keine Seiten gefunden</translation>
    </message>
    <message>
        <source>Error creating GZIP archive!</source>
        <translation>Fehler beim Erstellen des GZip Archivs!</translation>
    </message>
    <message>
        <source>Replaces a text in files as &quot;Multi Search/Replace&quot; does.</source>
        <translation>Ersetzt einen Text in Dateien wie &quot;Multi Suchen/Ersetzen&quot;.</translation>
    </message>
    <message>
        <source>Searches files for a text as &quot;Multi Search/Replace&quot; does.</source>
        <translation>Sucht einen Text in Dateien wie &quot;Multi Suchen/Ersetzen&quot;.</translation>
    </message>
    <message>
        <source>The text to find</source>
        <translation>Der Suchtext</translation>
    </message>
    <message>
        <source>The replacement</source>
        <translation>Der Ersatztext</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Nur ganzes Wort</translation>
    </message>
    <message>
        <source>File pattern inside folders, e.g. &quot;*.html;*.htm&quot; (default *)</source>
        <translation>Dateimuster in Ordnern, z. B. &quot;*.html;*.htm&quot; (Vorgabe *)</translation>
    </message>
    <message>
        <source>Files or folders</source>
        <translation>Dateien oder Ordner</translation>
    </message>
    <message>
        <source>Please enter a search string.</source>
        <translation>Bitte Suchtext angeben.</translation>
    </message>
    <message>
        <source>--with is missing</source>
        <translation>--with fehlt</translation>
    </message>
    <message>
        <source>Please load files to start operation.</source>
        <translation>Bitte Dateien laden, um die Suche zu starten.</translation>
    </message>
    <message>
        <source>%1: %2 replaced</source>
        <translation>%1: %2 ersetzt</translation>
    </message>
    <message>
        <source>Total matches: %1, %2 file(s) changed</source>
        <translation>Treffer gesamt: %1, %2 Datei(en) geändert</translation>
    </message>
    <message>
        <source>special letters as entities</source>
        <translation>Umlaute und Sonderzeichen als Entities</translation>
    </message>
    <message>
        <source>remove line breaks</source>
        <translation>Zeilenumbrüche entfernen</translation>
    </message>
    <message>
        <source>insert line breaks</source>
        <translation>Zeilenumbrüche einfügen</translation>
    </message>
    <message>
        <source>remove hyphenation</source>
        <translation>Silbentrennung entfernen</translation>
    </message>
    <message>
        <source>upper to lower case</source>
        <translation>Groß- zu Kleinschreibung</translation>
    </message>
    <message>
        <source>lower to upper case</source>
        <translation>Klein- zu Großschreibung</translation>
    </message>
    <message>
        <source>remove font formatting in the whole text</source>
        <translation>Schriftformatierung im ganzen Text entfernen</translation>
    </message>
    <message>
        <source>document type HTML 5</source>
        <translation>Dokumenttyp HTML 5</translation>
    </message>
    <message>
        <source>document type HTML 4.01 Transitional</source>
        <translation>Dokumenttyp HTML 4.01 Transitional</translation>
    </message>
    <message>
        <source>document type HTML 4.01 Strict</source>
        <translation>Dokumenttyp HTML 4.01 Strict</translation>
    </message>
    <message>
        <source>document type HTML 4.01 Frameset</source>
        <translation>Dokumenttyp HTML 4.01 Frameset</translation>
    </message>
    <message>
        <source>document type XHTML 1.0 Transitional</source>
        <translation>Dokumenttyp XHTML 1.0 Transitional</translation>
    </message>
    <message>
        <source>document type XHTML 1.0 Strict</source>
        <translation>Dokumenttyp XHTML 1.0 Strict</translation>
    </message>
    <message>
        <source>document type XHTML 1.0 Frameset</source>
        <translation>Dokumenttyp XHTML 1.0 Frameset</translation>
    </message>
    <message>
        <source>Applies a command to the whole text of files; each file is saved in its own encoding. Commands:</source>
        <translation>Wendet einen Befehl auf den ganzen Text von Dateien an; jede Datei wird in ihrer Kodierung gespeichert. Befehle:</translation>
    </message>
    <message>
        <source>The command</source>
        <translation>Der Befehl</translation>
    </message>
    <message>
        <source>The files</source>
        <translation>Die Dateien</translation>
    </message>
    <message>
        <source>No command given</source>
        <translation>Kein Befehl angegeben</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>Unbekannter Befehl: %1</translation>
    </message>
    <message>
        <source>%1: changed</source>
        <translation>%1: geändert</translation>
    </message>
    <message>
        <source>%1: unchanged</source>
        <translation>%1: unverändert</translation>
    </message>
    <message>
        <source>Usage: tagwright [FILE]                  opens the editor
       tagwright -- FILE               opens a file whose name looks like an option
       tagwright COMMAND [OPTIONS] ...  without a window

Commands:
  check [--in-place | -o OUT] FILE...  check and tidy HTML
  seo [--keyword W] [--url URL] FILE   search-engine check
  sitemap DIR --url URL [-o FILE] [--html FILE] [--gzip] [--exclude PATTERN]...
                                       XML sitemap of a folder tree
  find --find TEXT [--match-case] [--whole-word] [--mask M] PATH...
                                       find in files: file:line:text
  replace --find TEXT --with TEXT [...] PATH...   replace in files
  apply COMMAND FILE...                apply a command to the whole text

Options:
  -h, --help      this help; COMMAND --help shows a command&apos;s options
  -v, --version   the version
  --lang de|en    language of the output
  --quiet         no progress display

Exit status: 0 fine, 1 problems marked (check) or nothing found (find, replace),
2 error.
</source>
        <translation>Aufruf: tagwright [DATEI]                 öffnet den Editor
       tagwright -- DATEI              öffnet eine Datei, die wie eine Option aussieht
       tagwright BEFEHL [OPTIONEN] ...  ohne Fenster

Befehle:
  check [--in-place | -o OUT] DATEI...  HTML prüfen und bereinigen
  seo [--keyword W] [--url URL] DATEI  Suchmaschinen-Check
  sitemap DIR --url URL [-o DATEI] [--html DATEI] [--gzip] [--exclude MUSTER]...
                                       XML-Sitemap eines Ordnerbaums
  find --find TEXT [--match-case] [--whole-word] [--mask M] PFAD...
                                       Suchen in Dateien: Datei:Zeile:Text
  replace --find TEXT --with TEXT [...] PFAD...   Ersetzen in Dateien
  apply BEFEHL DATEI...                Befehl auf den ganzen Text anwenden

Optionen:
  -h, --help      diese Hilfe; BEFEHL --help zeigt die Optionen eines Befehls
  -v, --version   die Version
  --lang de|en    Sprache der Ausgabe
  --quiet         keine Fortschrittsanzeige

Rückgabewert: 0 in Ordnung, 1 Probleme markiert (check) oder nichts gefunden
(find, replace), 2 Fehler.
</translation>
    </message>
    <message>
        <source>A command or --help is missing</source>
        <translation>Ein Befehl oder --help fehlt</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>Browser..</source>
        <translation>Browser..</translation>
    </message>
    <message>
        <source>Div</source>
        <translation>Div</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Span</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Link...</source>
        <translation>Link...</translation>
    </message>
    <message>
        <source>Image...</source>
        <translation>Bild...</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Farbe...</translation>
    </message>
    <message>
        <source>Linebreak</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>Style...</source>
        <translation>Style...</translation>
    </message>
    <message>
        <source>Horizontal line</source>
        <translation>Horizontale Linie</translation>
    </message>
    <message>
        <source>Doctype</source>
        <translation>Doctype</translation>
    </message>
    <message>
        <source>Object...</source>
        <translation>Objekt...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>Inputbox</source>
        <translation>Eingabefeld</translation>
    </message>
    <message>
        <source>Textarea</source>
        <translation>Textarea</translation>
    </message>
    <message>
        <source>Radiobutton</source>
        <translation>Radiobutton</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Auswahlbox</translation>
    </message>
    <message>
        <source>Selectbox</source>
        <translation>Auswahlliste</translation>
    </message>
    <message>
        <source>Drop down list</source>
        <translation>Aufklappliste</translation>
    </message>
    <message>
        <source>iFrame</source>
        <translation>iFrame</translation>
    </message>
    <message>
        <source>Frameset</source>
        <translation>Frameset</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Schrift...</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Sup</source>
        <translation>Sup</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Sub</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Unsortierte Liste</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Nummerierte Liste</translation>
    </message>
    <message>
        <source>h1</source>
        <translation>h1</translation>
    </message>
    <message>
        <source>h2</source>
        <translation>h2</translation>
    </message>
    <message>
        <source>h3</source>
        <translation>h3</translation>
    </message>
    <message>
        <source>h4</source>
        <translation>h4</translation>
    </message>
    <message>
        <source>h5</source>
        <translation>h5</translation>
    </message>
    <message>
        <source>h6</source>
        <translation>h6</translation>
    </message>
    <message>
        <source>SEO Check</source>
        <translation>SEO Check</translation>
    </message>
    <message>
        <source>Filter Text</source>
        <translation>Text filtern</translation>
    </message>
    <message>
        <source>Sitemap Generator</source>
        <translation>Sitemap Generator</translation>
    </message>
    <message>
        <source>Choose site folder...</source>
        <translation>Ordner der Webseite wählen...</translation>
    </message>
    <message>
        <source>Site files</source>
        <translation>Dateien der Webseite</translation>
    </message>
    <message>
        <source>Reopen the open documents at start</source>
        <translation>Geöffnete Dokumente beim Start wieder öffnen</translation>
    </message>
    <message>
        <source>ColorPicker</source>
        <translation>ColorPicker</translation>
    </message>
    <message>
        <source>HTML reference</source>
        <translation>HTML Referenz</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Select DIV/SPAN</source>
        <translation>DIV/SPAN auswählen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>DiskWatch</name>
    <message>
        <source>%1 was changed by another program since it was last opened or saved here. Overwrite it with the text in the editor?</source>
        <translation>%1 wurde seit dem letzten Öffnen oder Speichern von einem anderen Programm geändert. Mit dem Text im Editor überschreiben?</translation>
    </message>
    <message>
        <source>%1 was deleted or moved by another program. Save writes it again.</source>
        <translation>%1 wurde von einem anderen Programm gelöscht oder verschoben. Speichern legt die Datei wieder an.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it, or keep the text in the editor?</source>
        <translation>%1 wurde von einem anderen Programm geändert. Neu laden oder den Text im Editor behalten?</translation>
    </message>
    <message>
        <source>File deleted</source>
        <translation>Datei gelöscht</translation>
    </message>
    <message>
        <source>Reload files changed outside without asking</source>
        <translation>Außen geänderte Dateien ohne Rückfrage neu laden</translation>
    </message>
</context>
<context>
    <name>DivisionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Look up the rule in the document</source>
        <translation>Regel im Dokument suchen</translation>
    </message>
    <message>
        <source>Clear style</source>
        <translation>Style löschen</translation>
    </message>
    <message>
        <source>Build CSS style</source>
        <translation>CSS Style erstellen</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hilfe (F1)</translation>
    </message>
    <message>
        <source>Style not found in document. Check external CSS file(s).</source>
        <translation>Style im Dokument nicht gefunden. Prüfen Sie externe CSS Datei(en).</translation>
    </message>
</context>
<context>
    <name>DoctypeCommands</name>
    <message>
        <source>Run code check (HTML menu) please.</source>
        <translation>Bitte führen Sie eine Codeprüfung (HTML-Menü) durch.</translation>
    </message>
</context>
<context>
    <name>DocumentTypeDialog</name>
    <message>
        <source>If you are not familiar with DocType specifications use the default setting.</source>
        <translation>Wenn Sie sich nicht mit den DocType Spezifikationen auskennen, verwenden Sie die Voreinstellungen.</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Spezifikation</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EditorSettings</name>
    <message>
        <source>%1 is too large for a settings file; it is not read.</source>
        <translation>%1 ist zu groß für eine Einstellungsdatei; sie wird nicht gelesen.</translation>
    </message>
</context>
<context>
    <name>ElementDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EnclosingBlockDialog</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ExternalPrograms</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>HTML reference</source>
        <translation>HTML Referenz</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>the desktop&apos;s program for web pages (xdg-open)</source>
        <translation>das Programm des Desktops für Webseiten (xdg-open)</translation>
    </message>
    <message>
        <source>External browser</source>
        <translation>Externer Browser</translation>
    </message>
    <message>
        <source>No browser could show the page.
Tried: %1.
Choose a browser under %2, or install one (Firefox or Chromium, say).</source>
        <translation>Kein Browser konnte die Seite anzeigen.
Versucht: %1.
Wählen Sie einen Browser unter %2, oder installieren Sie einen (etwa Firefox oder Chromium).</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is a named pipe (FIFO), not a regular file; it is not read.</source>
        <translation>%1 ist eine benannte Pipe (FIFO), keine normale Datei; sie wird nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file; it is not read.</source>
        <translation>%1 ist ein Gerät, keine normale Datei; es wird nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a regular file; it is not read.</source>
        <translation>%1 ist ein Socket, keine normale Datei; er wird nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it is not read.</source>
        <translation>%1 ist keine normale Datei; sie wird nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 is %2 MB large. Open it anyway?</source>
        <translation>%1 ist %2 MB groß. Trotzdem öffnen?</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>all(*.gif,*.jpg,*.bmp,*.png)</source>
        <translation>alle(*.gif,*.jpg,*.bmp,*.png)</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Nur &amp;ganzes Wort suchen</translation>
    </message>
    <message>
        <source>&amp;Regular expression</source>
        <translation>Regulärer &amp;Ausdruck</translation>
    </message>
</context>
<context>
    <name>FindInFiles</name>
    <message>
        <source>is not a text file</source>
        <translation>ist keine Textdatei</translation>
    </message>
    <message>
        <source>cannot be written back byte for byte in its encoding</source>
        <translation>lässt sich in ihrer Kodierung nicht Byte für Byte zurückschreiben</translation>
    </message>
    <message>
        <source>the replacement text cannot be stored in the file&apos;s encoding</source>
        <translation>der Ersetzungstext passt nicht in die Kodierung der Datei</translation>
    </message>
    <message>
        <source>These files could not be read or written and were left unchanged:</source>
        <translation>Diese Dateien konnten nicht gelesen oder geschrieben werden und sind unverändert:</translation>
    </message>
</context>
<context>
    <name>FindInFilesWindow</name>
    <message>
        <source>Search/Replace</source>
        <translation>Suchen/Ersetzen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Search/Replace options</source>
        <translation>Suchen/Ersetzen Optionen</translation>
    </message>
    <message>
        <source>Search for...</source>
        <translation>Suche nach...</translation>
    </message>
    <message>
        <source>Replace by...</source>
        <translation>Ersetzen mit...</translation>
    </message>
    <message>
        <source>Total matches</source>
        <translation>Treffer gesamt</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <comment>tool tip</comment>
        <translation>Groß-/Keilnschreibung berücksichtigen</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Nur ganzes Wort</translation>
    </message>
    <message>
        <source>Find whole word only</source>
        <translation>Nur komplettes Wort finden</translation>
    </message>
    <message>
        <source>Search only/Do not replace</source>
        <translation>Nur suchen/nichts ersetzen</translation>
    </message>
    <message>
        <source>Search only. No changes will be made. If unchecked matches will be replaced.</source>
        <translation>Nur suchen. Keine Änderungen vornehmen. Wenn nicht angeklickt, wird ersetzt.</translation>
    </message>
    <message>
        <source>Find/Replace all</source>
        <translation>Alle finden/ersetzen</translation>
    </message>
    <message>
        <source>Find/Replace all matches</source>
        <translation>Findet/Ersetzt alle Vorkommen des Suchbegriffs in den Dateien</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation>Suchliste</translation>
    </message>
    <message>
        <source>Result list</source>
        <translation>Ergebnisliste</translation>
    </message>
    <message>
        <source>Show file</source>
        <translation>Zeige Datei</translation>
    </message>
    <message>
        <source>Opens the selected file in source editor</source>
        <translation>Öffnet die ausgewählte Datei im Editor</translation>
    </message>
    <message>
        <source>Load files</source>
        <translation>Dateien laden</translation>
    </message>
    <message>
        <source>Load files to search list</source>
        <translation>Lädt Dateien in die Suchliste</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Clear lists and reset to default</source>
        <translation>Alle Einstellungen zurücksetzen </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schliessen</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schliessen</translation>
    </message>
    <message>
        <source>Remove file from list.</source>
        <translation>Datei aus Liste entfernen.</translation>
    </message>
    <message>
        <source>Set files back to search list</source>
        <translation>Dateien in die Suchliste zurückstellen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Also searches the files of this folder</source>
        <translation>Durchsucht auch die Dateien dieses Ordners</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Mit Unterordnern</translation>
    </message>
    <message>
        <source>File mask</source>
        <translation>Dateimaske</translation>
    </message>
    <message>
        <source>File patterns, separated by semicolons</source>
        <translation>Dateimuster, durch Semikolon getrennt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stops the run after the files being worked on</source>
        <translation>Hält den Lauf nach den Dateien an, die gerade bearbeitet werden</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Fundstellen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Line text</source>
        <translation>Zeilentext</translation>
    </message>
    <message>
        <source>Double-click opens the file at the match</source>
        <translation>Doppelklick öffnet die Datei an der Fundstelle</translation>
    </message>
    <message>
        <source>All (*)</source>
        <translation>Alle (*)</translation>
    </message>
    <message>
        <source>Please load files to start operation.</source>
        <translation>Bitte Dateien laden, um die Suche zu starten.</translation>
    </message>
    <message>
        <source>Please enter a search string.</source>
        <translation>Bitte Suchtext angeben.</translation>
    </message>
    <message>
        <source>Reading the folder …</source>
        <translation>Ordner wird gelesen …</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 von %2 Dateien</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 files</source>
        <translation>Abgebrochen nach %1 von %2 Dateien</translation>
    </message>
    <message>
        <source>; %1 file(s) changed</source>
        <translation>; %1 Datei(en) geändert</translation>
    </message>
    <message>
        <source>%1 files searched</source>
        <translation>%1 Dateien durchsucht</translation>
    </message>
    <message>
        <source>, %1 changed</source>
        <translation>, %1 geändert</translation>
    </message>
    <message>
        <source>System error: </source>
        <translation>Systemfehler: </translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>%1 ersetzt</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>Please select a file in the search list.</source>
        <translation>Bitte markieren Sie eine Datei in der Suchliste</translation>
    </message>
    <message>
        <source>Please select a file an the result list.</source>
        <translation>Bitte markieren Sie eine Datei in der Ergebnisliste</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivgrün</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsie</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
</context>
<context>
    <name>FormDialog</name>
    <message>
        <source>Insert input</source>
        <translation>Eingabefeld einfügen</translation>
    </message>
    <message>
        <source>Insert file upload</source>
        <translation>Datei Upload einfügen</translation>
    </message>
    <message>
        <source>Insert submit button</source>
        <translation>Submit Button einfügen</translation>
    </message>
    <message>
        <source>Insert reset button</source>
        <translation>Reset Button einfügen</translation>
    </message>
    <message>
        <source>Forms</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>&amp;Action (Mail/URL)</source>
        <translation>&amp;Aktion (Mail/URL)</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Methode</translation>
    </message>
</context>
<context>
    <name>FrameMarkup</name>
    <message>
        <source>&lt;p&gt;Will be displayed if browser is unabled to handle frames.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wird angezeigt, wenn der Browser keine Frames darstellen kann.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>FramesetDialog</name>
    <message>
        <source>Url/File to be loaded into the frame</source>
        <translation>Datei angeben, die im aktuellen Frame angezeigt werden soll</translation>
    </message>
    <message>
        <source>Margin height</source>
        <translation>Randhöhe</translation>
    </message>
    <message>
        <source>Margin width</source>
        <translation>Randbreite</translation>
    </message>
    <message>
        <source>Scrollbars on/off</source>
        <translation>Scrollbalken ein/aus</translation>
    </message>
    <message>
        <source>Not resizeable</source>
        <translation>Grösse kann nicht verändert werden</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Show border</source>
        <translation>Rahmen anzeigen</translation>
    </message>
    <message>
        <source>Show/Hide border</source>
        <translation>Rahmen anzeigen/ausblenden</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
<context>
    <name>FtpLaunch</name>
    <message>
        <source>Cannot start program: </source>
        <translation>Programm kann nicht gestartet werden: </translation>
    </message>
    <message>
        <source>Windows explorer is not suitable for SFTP connections! Use a specialized ftp client.</source>
        <translation>Windows Explorer ist nicht für SFTP Verbindungen geeignet! Verwenden Sie einen anderen FTP Client.</translation>
    </message>
    <message>
        <source>No ftp server specified!</source>
        <translation>Kein FTP-Server angegeben!</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>◀ &amp;Back</source>
        <translation>◀ &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward ▶</source>
        <translation>&amp;Vor ▶</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Links</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Rechts</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The help pages are missing: %1</source>
        <translation>Die Hilfeseiten fehlen: %1</translation>
    </message>
</context>
<context>
    <name>HtmlCheck</name>
    <message>
        <source>&lt;font tag is deprecated! Use CSS instead!</source>
        <translation>&lt;font Tag ist veraltet! Verwenden Sie stattdessen CSS!</translation>
    </message>
    <message>
        <source>Blank tags removed.</source>
        <translation>Leere Tags entfernt.</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message>
        <source>%1 problems found. Press F4 to show next problem.</source>
        <translation>%1 Probleme gefunden. F4 drücken um nächstes Problen anzuzeigen.</translation>
    </message>
    <message>
        <source>No further errors found.</source>
        <translation>Keine weiteren Fehler vorhanden.</translation>
    </message>
</context>
<context>
    <name>ImageDialog</name>
    <message>
        <source>Include path</source>
        <translation>Pfad einschliessen</translation>
    </message>
    <message>
        <source>Include path in filename</source>
        <translation>Komplette Pfadangabe im Dateinamen angeben</translation>
    </message>
    <message>
        <source>Filename only</source>
        <translation>Nur Dateiname</translation>
    </message>
    <message>
        <source>Filename only, no path included</source>
        <translation>Dateiname ohne Pfadangaben einfügen</translation>
    </message>
    <message>
        <source>Coords</source>
        <translation>Koord.</translation>
    </message>
    <message>
        <source>Coords of the active link borders</source>
        <translation>Koordinaten des Auswahlrahmens</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Alt text</source>
        <translation>Alternativtext</translation>
    </message>
    <message>
        <source>title text</source>
        <translation>Hinweistext</translation>
    </message>
    <message>
        <source>Enter Url</source>
        <translation>Url für den Link</translation>
    </message>
    <message>
        <source>Image info</source>
        <translation>Grafikinfo</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigrösse</translation>
    </message>
    <message>
        <source>Create image map</source>
        <translation>Image Map erstellen</translation>
    </message>
    <message>
        <source>Stretch graphics</source>
        <translation>Grafik strecken</translation>
    </message>
    <message>
        <source>Preview image map</source>
        <translation>Vorschau Image Map</translation>
    </message>
    <message>
        <source>Optical</source>
        <translation>Optisch</translation>
    </message>
    <message>
        <source>Use slider to set coords</source>
        <translation>Mit Schieberegler Koordinaten optisch einstellen</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Enter coords manual</source>
        <translation>Koordinaten manuell eingeben</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clear image map</source>
        <translation>Image Map entfernen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Name of the image map</source>
        <translation>Name der Imagemap</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Shape of the area outline</source>
        <translation>Form des Auswahlrahmens</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Invalid image format</source>
        <translation>Ungültiges Grafikformat</translation>
    </message>
</context>
<context>
    <name>InlineFrameDialog</name>
    <message>
        <source>Name of the iframe</source>
        <translation>Name des iFrames</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite angeben</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe angeben</translation>
    </message>
    <message>
        <source>&amp;Resource/Url</source>
        <translation>&amp;Quelle/URL</translation>
    </message>
    <message>
        <source>Resource/Url</source>
        <translation>Datei/Url angeben, die im iFrame angezeigt werden soll</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Breite</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>&amp;Höhe</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
<context>
    <name>InputControlDialog</name>
    <message>
        <source>Name attribute</source>
        <translation>Name des Feldes</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grösse</translation>
    </message>
    <message>
        <source>Max length(number of characters)</source>
        <translation>Maximale Anzahl Zeichen</translation>
    </message>
    <message>
        <source>Type attribute</source>
        <translation>Typ des Feldes</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Define OnClick event</source>
        <translation>OnClick Ereignis definieren</translation>
    </message>
    <message>
        <source>Use button image (optional)</source>
        <translation>Bild für Schaltfläche verwenden (optional)</translation>
    </message>
    <message>
        <source>&amp;Button graphics</source>
        <translation>&amp;Grafik Schaltfläche</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabefeld</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <source>&amp;Value/Alt</source>
        <translation>&amp;Wert/Alt</translation>
    </message>
    <message>
        <source>This input type requires HTML 5 and IE as of version 10. Change doctype if necessary.</source>
        <translation>Dieser input type erfordert HTML 5 und IE ab Version 10. Ändern Sie ggf. den Doctype</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Grösse</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>All(*.*) (*)</source>
        <translation>Alle(*.*) (*)</translation>
    </message>
</context>
<context>
    <name>InsertPlaceDialog</name>
    <message>
        <source>Insert TD</source>
        <translation>TD einfügen</translation>
    </message>
    <message>
        <source>Insert TR</source>
        <translation>TR einfügen</translation>
    </message>
    <message>
        <source>Before current %1</source>
        <translation>Vor aktueller %1</translation>
    </message>
    <message>
        <source>At current cursor position</source>
        <translation>An aktueller Cursorposition</translation>
    </message>
    <message>
        <source>Behind current %1</source>
        <translation>Nach aktueller %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LinkDialog</name>
    <message>
        <source>Create link</source>
        <translation>HTML Link erstellen</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>&amp;none</source>
        <translation>&amp;ohne</translation>
    </message>
    <message>
        <source>Link to URL</source>
        <translation>Verlinken auf URL</translation>
    </message>
    <message>
        <source>Mail link</source>
        <translation>Maillink</translation>
    </message>
    <message>
        <source>Link to chapter of the current document</source>
        <translation>Kapitel/Abschnitt der aktuellen Seite verlinken</translation>
    </message>
    <message>
        <source>No specification</source>
        <translation>Ohne Angaben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Beschreibung</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <source>Tar&amp;get</source>
        <translation>&amp;Ziel</translation>
    </message>
</context>
<context>
    <name>LinkMarkup</name>
    <message>
        <source>It seems you have entered an external Url for an internal anchor. Continue anyway?</source>
        <translation>Es scheint, Sie haben eine externe URL für einen internen Anchor angegeben. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>This is an anchor:</source>
        <translation>Dies ist der interner Link:</translation>
    </message>
    <message>
        <source>[place this link anywhere in your page]</source>
        <translation>[plazieren Sie diesen Anchor irgendwo auf Ihrer Seite]</translation>
    </message>
    <message>
        <source>Enter a description pls.</source>
        <translation>Bitte eine Beschreibung eingeben.</translation>
    </message>
    <message>
        <source>Enter a valid email please.</source>
        <translation>Bitte geben Sie eine gültige Emailadresse ein.</translation>
    </message>
    <message>
        <source>Enter a URL pls!</source>
        <translation>Geben Sie bitte ein Ziel für den Link an!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file does not exist: %1</source>
        <translation>Die Datei gibt es nicht: %1</translation>
    </message>
    <message>
        <source>This is not a file that can be opened: %1</source>
        <translation>Das ist keine Datei, die sich öffnen lässt: %1</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8 and cannot be opened: %1</source>
        <translation>Der Dateiname ist kein gültiges UTF-8 und lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>The document&apos;s encoding; click to change it</source>
        <translation>Kodierung des Dokuments; ein Klick ändert sie</translation>
    </message>
    <message>
        <source>The document&apos;s line ends; click to change them</source>
        <translation>Zeilenenden des Dokuments; ein Klick ändert sie</translation>
    </message>
    <message>
        <source>No longer there, not opened: %1</source>
        <translation>Nicht mehr vorhanden, nicht geöffnet: %1</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>Line ends</source>
        <translation>Zeilenenden</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Close the document (Ctrl+W)</source>
        <translation>Dokument schließen (Strg+W)</translation>
    </message>
    <message>
        <source>%1 is open in another tab. Close it first.</source>
        <translation>%1 ist in einem anderen Tab geöffnet. Schließen Sie ihn zuerst.</translation>
    </message>
    <message>
        <source>Changed on disk, your unsaved edits stay in the tab: %1</source>
        <translation>Auf der Festplatte geändert, Ihre Änderungen bleiben im Tab: %1</translation>
    </message>
    <message>
        <source>%1 has been changed. Reload the file and discard the changes?</source>
        <translation>%1 wurde geändert. Datei neu laden und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Forms...</source>
        <translation>Formulare...</translation>
    </message>
    <message>
        <source>Frames...</source>
        <translation>Frames...</translation>
    </message>
    <message>
        <source>Table...</source>
        <translation>Tabelle...</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>H&amp;TML</source>
        <translation>H&amp;TML</translation>
    </message>
    <message>
        <source>Ext&amp;ra</source>
        <translation>&amp;Extra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>MatchCount</name>
    <message>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 Treffer</translation>
    </message>
</context>
<context>
    <name>ObjectDialog</name>
    <message>
        <source>Select object type</source>
        <translation>Objecttyp auswählen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>MIME types</source>
        <translation>MIME-Typen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Unique ID of the object class</source>
        <translation>Eindeutige ID der Objektklasse</translation>
    </message>
    <message>
        <source>Code base</source>
        <translation>Codebasis</translation>
    </message>
    <message>
        <source>Image map name</source>
        <translation>Imagemap Name</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Parameter name</source>
        <translation>Parametername</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>List of parameters</source>
        <translation>Liste Parameter</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Unsaved documents</source>
        <translation>Ungesicherte Dokumente</translation>
    </message>
    <message>
        <source>Tagwright did not end normally. These documents have unsaved changes:</source>
        <translation>Tagwright wurde nicht normal beendet. Von diesen Dokumenten gibt es ungesicherte Änderungen:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Show &amp;difference</source>
        <translation>&amp;Unterschied zeigen</translation>
    </message>
    <message>
        <source>D&amp;iscard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>Ask again at the next start</source>
        <translation>Beim nächsten Start wieder fragen</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
</context>
<context>
    <name>RecoveryDifferenceDialog</name>
    <message>
        <source>Difference: %1</source>
        <translation>Unterschied: %1</translation>
    </message>
    <message>
        <source>The copy is the same as the file.</source>
        <translation>Die Kopie gleicht der Datei.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Unsaved changes cannot be copied for recovery: %1</source>
        <translation>Ungesicherte Änderungen können nicht für den Notfall kopiert werden: %1</translation>
    </message>
</context>
<context>
    <name>ReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>Regulärer Ausdr&amp;uck</translation>
    </message>
</context>
<context>
    <name>SafeWrite</name>
    <message>
        <source>%1; the old text is kept in %2</source>
        <translation>%1; der alte Text ist in %2 erhalten</translation>
    </message>
    <message>
        <source>No folder for the backup copy</source>
        <translation>Kein Ordner für die Sicherungskopie</translation>
    </message>
    <message>
        <source>%1 (backup copy %2)</source>
        <translation>%1 (Sicherungskopie %2)</translation>
    </message>
</context>
<context>
    <name>SearchCommands</name>
    <message>
        <source>Invalid regular expression: </source>
        <translation>Ungültiger regulärer Ausdruck: </translation>
    </message>
    <message>
        <source> matches replaced.</source>
        <translation> Treffer ersetzt.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>Suchen &amp;nach:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Groß-/&amp;Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Highlight all</source>
        <translation>Alle &amp;hervorheben</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SeoCheck</name>
    <message>
        <source>Website needs optimization</source>
        <translation>Webseite muss noch optimiert werden</translation>
    </message>
    <message>
        <source>Website partially optimized</source>
        <translation>Webseite ist teilweise optimiert</translation>
    </message>
    <message>
        <source>Website optimized</source>
        <translation>Webseite ist optimiert</translation>
    </message>
    <message>
        <source>Website fully optimized</source>
        <translation>Webseite ist sehr gut optimiert</translation>
    </message>
    <message>
        <source>Is %1 the index page of our web site?</source>
        <translation>Ist %1 die Index-Seite Ihrer Homepage?</translation>
    </message>
    <message>
        <source>Keyword:</source>
        <translation>Suchbegriff:</translation>
    </message>
    <message>
        <source>Honepage:</source>
        <translation>Webseite:</translation>
    </message>
</context>
<context>
    <name>SeoCheckWindow</name>
    <message>
        <source>Url</source>
        <translation>Url</translation>
    </message>
    <message>
        <source>accessible and contains keyword</source>
        <translation>erreichbar. Enthält Suchbegriff</translation>
    </message>
    <message>
        <source>accessible but does not contain keyword</source>
        <translation>erreichbar, aber Suchbegriff nicht enthalten</translation>
    </message>
    <message>
        <source>Not accessible</source>
        <translation>nicht erreichbar</translation>
    </message>
    <message>
        <source>Title Length</source>
        <translation>Title Länge</translation>
    </message>
    <message>
        <source>Should have 30 up to 60 chars</source>
        <translation>Sollten 30 bis 60 Zeichen sein</translation>
    </message>
    <message>
        <source>Text Length</source>
        <translation>Text Länge</translation>
    </message>
    <message>
        <source>Should have more than 300 words</source>
        <translation>Sollten mehr als 300 Wörter sein</translation>
    </message>
    <message>
        <source>Meta Tag Description</source>
        <translation>Meta-Tag description</translation>
    </message>
    <message>
        <source>Should be available</source>
        <translation>Sollte vorhanden sein</translation>
    </message>
    <message>
        <source>Description Length</source>
        <translation>Description Länge</translation>
    </message>
    <message>
        <source>Should have 100 up to 160 chars</source>
        <translation>Sollte 100 bis 160 Zeichen umfassen</translation>
    </message>
    <message>
        <source>Meta Tag Keywords</source>
        <translation>Meta-Tag keywords</translation>
    </message>
    <message>
        <source>Contains keyword</source>
        <translation>Enthält Suchbegriff</translation>
    </message>
    <message>
        <source>Exists but does not contains keyword</source>
        <translation>Vorhanden, aber enthält nicht Suchbegriff</translation>
    </message>
    <message>
        <source>H1 Tag</source>
        <translation>H1 Tag</translation>
    </message>
    <message>
        <source>Title Tag</source>
        <translation>Title-Tag</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Contains keyword</source>
        <comment>the row shows its cross</comment>
        <translation>fehlt oder Suchbegriff nicht enthalten</translation>
    </message>
    <message>
        <source>External links</source>
        <translation>Externe Links</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Sitemap available?</source>
        <translation>Sitemap vorhanden?</translation>
    </message>
    <message>
        <source>Mobile Version available?</source>
        <translation>Mobile Version verfügbar?</translation>
    </message>
    <message>
        <source>Search Engine Optimization</source>
        <translation>Suchmaschinen-Optimierung</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Create META Tags</source>
        <translation>META Tags erstellen</translation>
    </message>
    <message>
        <source>SEO Info</source>
        <translation>SEO Info</translation>
    </message>
</context>
<context>
    <name>SeoRulesWindow</name>
    <message>
        <source>Url has to be acessible and should contain the keyword</source>
        <translation>Ihre URL muss erreichbar sein und sie sollte den Suchbegriff enthalten.</translation>
    </message>
    <message>
        <source>Length of ttile tag should be 30 - 60 chars</source>
        <translation>Die Länge des Seitentitels (Title Tag) sollte zwischen 30 und 60 Zeichen liegen.</translation>
    </message>
    <message>
        <source>Your index page should have a length of 300 - 500 words</source>
        <translation>Die Länge des Textes auf Ihrer Webseite sollte zwischen 300 und 500 Wörter sein.</translation>
    </message>
    <message>
        <source>Meta tag description should be available in head section of index page</source>
        <translation>Der Meta Tag Description sollte im Head Ihrer Index Seite vorhanden sein.</translation>
    </message>
    <message>
        <source>Length of description should be 130 - 160 chars</source>
        <translation>Die Länge der Beschreibung (Description) sollte zwischen 130 und 160 Zecihen liegen.</translation>
    </message>
    <message>
        <source>Meta tag keywords should be available in head section of index page.</source>
        <translation>Der Meta Tag Keywords sollte im Head Ihrer Index Seite vorhanden sein.</translation>
    </message>
    <message>
        <source>H1 headline should be found in index.html and contain the keyword .</source>
        <translation>Eine H1 Überschrift sollte im Body der Seite vorhanden sein und den Suchbegriff enthalten.</translation>
    </message>
    <message>
        <source>The keyword should be fount in title tag.</source>
        <translation>Der Suchbegriff sollte im Seitentitel (Title Tag) der Indexseite vorkommen.</translation>
    </message>
    <message>
        <source>The keyword should be found in the description tag.</source>
        <translation>Der Suchbegriff sollte im Meta Tag Description vorkommen</translation>
    </message>
    <message>
        <source>External links should be available.</source>
        <translation>Externe Links sollten vorhanden sein.</translation>
    </message>
    <message>
        <source>Images should be available.</source>
        <translation>Bilder sollten auf der Seite vorhanden sein.</translation>
    </message>
    <message>
        <source>A sitemap of your website should be available.</source>
        <translation>Ihre Webseite sollte über eine Sitemap verfügen.</translation>
    </message>
    <message>
        <source>An optimnized version of your website for mobile divices should be available.</source>
        <translation>Ihre Webseite sollte über eine für mobile Endgeräte optimierte Version verfügen.</translation>
    </message>
    <message>
        <source>Info SEO</source>
        <translation>Info SEO</translation>
    </message>
    <message>
        <source>Requirements (index.html)</source>
        <translation>Anforderungen an Ihre Startseite (meist Index.html)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Font &amp;size</source>
        <translation>Schrift&amp;grösse</translation>
    </message>
    <message>
        <source>Line numbering</source>
        <translation>Zeilennummerierung</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>A&amp;n</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>Au&amp;s</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Schlüsselwort</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entities</translation>
    </message>
    <message>
        <source>Choose color</source>
        <translation>Farbe auswählen</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Benutzer</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Passwort</translation>
    </message>
    <message>
        <source>An&amp;onymous</source>
        <translation>An&amp;onym</translation>
    </message>
    <message>
        <source>No keyring available: the password is kept for this session only.</source>
        <translation>Kein Schlüsselbund erreichbar: das Passwort gilt nur bis zum Programmende.</translation>
    </message>
    <message>
        <source>E&amp;xternal browser</source>
        <translation>E&amp;xterner Browser</translation>
    </message>
    <message>
        <source>Open path</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Own &amp;website (Url)</source>
        <translation>Eigene &amp;Webseite (Url)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select new browser...</source>
        <translation>Anderen Browser auswählen...</translation>
    </message>
    <message>
        <source>All (*)</source>
        <translation>Alle (*)</translation>
    </message>
</context>
<context>
    <name>SiteDock</name>
    <message>
        <source>Site files</source>
        <translation>Dateien der Webseite</translation>
    </message>
    <message>
        <source>No site folder has been chosen yet.</source>
        <translation>Noch ist kein Ordner der Webseite gewählt.</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>Ordner wählen...</translation>
    </message>
    <message>
        <source>Show all files</source>
        <translation>Alle Dateien zeigen</translation>
    </message>
    <message>
        <source>Unticked: only pages, styles, scripts and images</source>
        <translation>Ohne Haken: nur Seiten, Styles, Skripte und Bilder</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Neue Datei...</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>Neuer Ordner...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>Move to trash...</source>
        <translation>In den Papierkorb verschieben...</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Ordner im Dateimanager öffnen</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>Name of the new file in %1:</source>
        <translation>Name der neuen Datei in %1:</translation>
    </message>
    <message>
        <source>new.html</source>
        <translation>neu.html</translation>
    </message>
    <message>
        <source>The file %1 could not be created.</source>
        <translation>Die Datei %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Name of the new folder in %1:</source>
        <translation>Name des neuen Ordners in %1:</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>New name for %1:</source>
        <translation>Neuer Name für %1:</translation>
    </message>
    <message>
        <source>%1 could not be renamed.</source>
        <translation>%1 konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Move the folder %1 and everything in it to the trash?</source>
        <translation>Den Ordner %1 mit allem darin in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>%1 in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash.</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <source>Choose the site folder</source>
        <translation>Ordner der Webseite wählen</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The site folder could not be saved in %1.</source>
        <translation>Der Ordner der Webseite konnte nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>SiteFolder</name>
    <message>
        <source>Please enter a name.</source>
        <translation>Bitte einen Namen angeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name.</source>
        <translation>„%1“ ist als Name nicht möglich.</translation>
    </message>
    <message>
        <source>A name must not contain a slash (/): %1</source>
        <translation>Ein Name darf keinen Schrägstrich (/) enthalten: %1</translation>
    </message>
    <message>
        <source>A name must not contain control characters (line break, tab).</source>
        <translation>Ein Name darf keine Steuerzeichen (Zeilenumbruch, Tabulator) enthalten.</translation>
    </message>
    <message>
        <source>The name is longer than 255 bytes.</source>
        <translation>Der Name ist länger als 255 Byte.</translation>
    </message>
    <message>
        <source>%1 already exists in this folder.</source>
        <translation>%1 gibt es in diesem Ordner schon.</translation>
    </message>
    <message>
        <source>No trash can be found.</source>
        <translation>Es ist kein Papierkorb zu finden.</translation>
    </message>
</context>
<context>
    <name>SitemapChoiceDialog</name>
    <message>
        <source>Select File</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SitemapWindow</name>
    <message>
        <source>Url of website</source>
        <translation>Url der Webseite</translation>
    </message>
    <message>
        <source>Select or enter url</source>
        <translation>Url auswählen oder eingeben</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Lokale Ordner</translation>
    </message>
    <message>
        <source>Select local HTML folder(s)</source>
        <translation>Lokale HTML Ordner auswählen</translation>
    </message>
    <message>
        <source>Remove selected folder from list</source>
        <translation>Markierten Ordner aus der Liste löschen</translation>
    </message>
    <message>
        <source>Local files</source>
        <translation>Lokale Dateien</translation>
    </message>
    <message>
        <source>Remove selected file from list</source>
        <translation>Markierte Datei aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Create sitemaps</source>
        <translation>Sitemaps generieren</translation>
    </message>
    <message>
        <source>Save sitemaps</source>
        <translation>Sitemaps speichern</translation>
    </message>
    <message>
        <source>Upload sitemaps</source>
        <translation>Sitemaps hochladen</translation>
    </message>
    <message>
        <source>Register sitemap with Google</source>
        <translation>Sitemap bei Google anmelden</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Saved:      </source>
        <translation>Gespeichert:</translation>
    </message>
    <message>
        <source>Delete selected file?</source>
        <translation>Markierte Datei wirklich löschen?</translation>
    </message>
    <message>
        <source>No data(settings) specified. Enter url into text field.</source>
        <translation>Keine Daten (Einstellungen) vorhanden. Geben Sie bitte eine Url in das Textfeld ein.</translation>
    </message>
    <message>
        <source>No Url specified or blank file list</source>
        <translation>Keine Url angegeben und/oder Dateiliste leer</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Error creating GZIP archive!</source>
        <translation>Fehler beim Erstellen des GZip Archivs!</translation>
    </message>
    <message>
        <source>Register  %1 with Google?</source>
        <translation>%1 bei Google anmelden?</translation>
    </message>
</context>
<context>
    <name>SpecialCharactersDialog</name>
    <message>
        <source>Special character</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>Key code</source>
        <translation>Zeichencode</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schliessen</translation>
    </message>
    <message>
        <source>Create character</source>
        <translation>Zeichen erstellen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
</context>
<context>
    <name>SpellCheck</name>
    <message>
        <source>Spell check: no %1 dictionary in %2</source>
        <translation>Rechtschreibprüfung: kein Wörterbuch %1 in %2</translation>
    </message>
    <message>
        <source>Spell check: words.txt not saved (%1)</source>
        <translation>Rechtschreibprüfung: words.txt nicht gespeichert (%1)</translation>
    </message>
    <message>
        <source>(no suggestions)</source>
        <translation>(keine Vorschläge)</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
</context>
<context>
    <name>StyleBuilderDialog</name>
    <message>
        <source>Misc/Position</source>
        <translation>Verschiedenes/Position</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Use link styles</source>
        <translation>Link Styles verwenden</translation>
    </message>
    <message>
        <source>Choose color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hilfe (F1)</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Table rows (TR)</source>
        <translation>Tabellenzeilen (TR)</translation>
    </message>
    <message>
        <source>Cols</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Table data/cells (TD)</source>
        <translation>Tabellenzellen (TD)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Table width</source>
        <translation>Tabellenbreite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Table height</source>
        <translation>Tabellenhöhe</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Table border width</source>
        <translation>Rahmenstärke</translation>
    </message>
    <message>
        <source>Cellpadding</source>
        <translation>Innenabstand</translation>
    </message>
    <message>
        <source>Cellpadding</source>
        <comment>hint</comment>
        <translation>Zellenzwischenraum</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Cellspacing</source>
        <translation>Zellenabstand</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Table color</source>
        <translation>Tabellenfarbe</translation>
    </message>
    <message>
        <source>Valign</source>
        <translation>Vert. Ausrichtung</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>Vertikale Ausrichtung</translation>
    </message>
    <message>
        <source>Colspan</source>
        <translation>Spaltenbereich</translation>
    </message>
    <message>
        <source>Rowspan</source>
        <translation>Zeilenbereich</translation>
    </message>
    <message>
        <source>Bgcolor</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Choose background color</source>
        <translation>Hintergrungfarbe wählen</translation>
    </message>
    <message>
        <source>Insert behind selection</source>
        <translation>Hinter Auswahl einfügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hilfe (F1)</translation>
    </message>
</context>
<context>
    <name>TextWindow</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open file</source>
        <comment>tool tip</comment>
        <translation>Datei öffen</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>WordWrap on/off</source>
        <translation>Zeilenbegrenzung an/aus</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schliessen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>TypingAids</name>
    <message>
        <source>Suggest element and attribute names</source>
        <translation>Element- und Attributnamen vorschlagen</translation>
    </message>
    <message>
        <source>Close tags automatically</source>
        <translation>End-Tags automatisch schließen</translation>
    </message>
    <message>
        <source>Colour CSS and JavaScript in the page</source>
        <translation>CSS und JavaScript in der Seite färben</translation>
    </message>
    <message>
        <source>Code folding</source>
        <translation>Code falten</translation>
    </message>
    <message>
        <source>Check spelling</source>
        <translation>Rechtschreibung prüfen</translation>
    </message>
    <message>
        <source>Typing aids</source>
        <translation>Schreibhilfen</translation>
    </message>
</context>
<context>
    <name>UiMessages</name>
    <message>
        <source>Untitled</source>
        <comment>0</comment>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Row %3d   Col: %3d</source>
        <comment>2</comment>
        <translation>Zeile: %3d   Spalte: %3d</translation>
    </message>
    <message>
        <source> closing Tag(s) missing.</source>
        <comment>12</comment>
        <translation> fehlt der schliessende Tag.</translation>
    </message>
    <message>
        <source>For</source>
        <comment>13</comment>
        <translation>Für </translation>
    </message>
    <message>
        <source>missing</source>
        <comment>14</comment>
        <translation>fehlt(en) </translation>
    </message>
    <message>
        <source> redundant</source>
        <comment>16</comment>
        <translation> überzählige </translation>
    </message>
    <message>
        <source> deleted.</source>
        <comment>17</comment>
        <translation> gelöscht.</translation>
    </message>
    <message>
        <source>Search string not found.</source>
        <comment>18</comment>
        <translation>Suchbegriff nicht gefunden.</translation>
    </message>
    <message>
        <source>Set the cursor into a table structure to select a table element.</source>
        <comment>19</comment>
        <translation>Bitte plazieren Sie den Cursor innerhalb einer Tabelle, um ein Element auszuwählen.</translation>
    </message>
    <message>
        <source>No file/page loaded!</source>
        <comment>20</comment>
        <translation>Keine Seite geladen!</translation>
    </message>
    <message>
        <source>Save changes to:</source>
        <comment>21</comment>
        <translation>Änderungen speichern in: </translation>
    </message>
    <message>
        <source>Cannot open file:</source>
        <comment>22</comment>
        <translation>Datei kann nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>Creating backup file failed!</source>
        <comment>23</comment>
        <translation>Kann Sicherungsdatei nicht erstellen!</translation>
    </message>
    <message>
        <source>Cannot save file:</source>
        <comment>24</comment>
        <translation>Datei kann nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>OK to overwrite</source>
        <comment>25</comment>
        <translation>OK zum Überschreiben von </translation>
    </message>
    <message>
        <source>Delete?</source>
        <comment>29</comment>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>Enter line number:</source>
        <comment>30</comment>
        <translation>Zeilennummer eingeben;</translation>
    </message>
    <message>
        <source>Invalid input!</source>
        <comment>31</comment>
        <translation>Ungültige Eingabe!</translation>
    </message>
    <message>
        <source>Code check finished.</source>
        <comment>32</comment>
        <translation>Codeprüfung abgeschlossen.</translation>
    </message>
    <message>
        <source> x hyphenation deleted.</source>
        <comment>34</comment>
        <translation> x Silbentrennung gelöscht</translation>
    </message>
    <message>
        <source>To get the HTML code of a character select it first!</source>
        <comment>38</comment>
        <translation>Bitte einen Buchstaben markieren, dessen HTMLcode Sie erhalten wollen!</translation>
    </message>
    <message>
        <source>Select at least two TDs to merge them!</source>
        <comment>40</comment>
        <translation>Bitte zwei TDs markieren, um sie zusammenzufügen!</translation>
    </message>
    <message>
        <source>Merging across several tables not supported!</source>
        <comment>41</comment>
        <translation> Zusammenfügen über mehrere Tabellen nicht zulässig!</translation>
    </message>
    <message>
        <source>Merging failed. check your selection.</source>
        <comment>42</comment>
        <translation>Zusammenfügen fehlgeschlagen, überprüfen Sie ihre Auswahl.</translation>
    </message>
    <message>
        <source>No TD selected!</source>
        <comment>50</comment>
        <translation>Keine TD markiert!</translation>
    </message>
    <message>
        <source>New document</source>
        <comment>56</comment>
        <translation>Neue Datei erstellen</translation>
    </message>
    <message>
        <source>Open file</source>
        <comment>57</comment>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save file</source>
        <comment>58</comment>
        <translation>Aktuelle Datei speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>59</comment>
        <translation>Aktuelle Datei drucken</translation>
    </message>
    <message>
        <source>WordWrap on/off</source>
        <comment>64</comment>
        <translation>Zeilenbegrenzung ein/aus</translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>65</comment>
        <translation>Schrift fett setzen (Bold)</translation>
    </message>
    <message>
        <source>Italic</source>
        <comment>66</comment>
        <translation>Schrift kursiv setzen (Italic)</translation>
    </message>
    <message>
        <source>Underline</source>
        <comment>67</comment>
        <translation>Schrift unterstrichen</translation>
    </message>
    <message>
        <source>Strike through</source>
        <comment>68</comment>
        <translation>Schrift durchgestrichen</translation>
    </message>
    <message>
        <source>Unordered list</source>
        <comment>69</comment>
        <translation>Unsortierte Liste</translation>
    </message>
    <message>
        <source>Ordered list</source>
        <comment>70</comment>
        <translation>Nummerierte Liste</translation>
    </message>
    <message>
        <source>Align left</source>
        <comment>71</comment>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align center</source>
        <comment>72</comment>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align justify</source>
        <comment>73</comment>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>Align right</source>
        <comment>74</comment>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Indent</source>
        <comment>75</comment>
        <translation>Einrücken</translation>
    </message>
    <message>
        <source>Find</source>
        <comment>85</comment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Open file in browser</source>
        <comment>86</comment>
        <translation>Datei im  Browser anzeigen</translation>
    </message>
    <message>
        <source>Insert line feed &lt;BR&gt;</source>
        <comment>89</comment>
        <translation>Zeilenumbruch (BR) einfügen</translation>
    </message>
    <message>
        <source>Define style</source>
        <comment>90</comment>
        <translation>Style definieren</translation>
    </message>
    <message>
        <source>Superscriptt</source>
        <comment>91</comment>
        <translation>Hochgestellt</translation>
    </message>
    <message>
        <source>Subscript</source>
        <comment>92</comment>
        <translation>Tiefgestellt</translation>
    </message>
    <message>
        <source>Insert horizontal line</source>
        <comment>93</comment>
        <translation>Horizontale Linie einfügen</translation>
    </message>
    <message>
        <source>Define HTML color code</source>
        <comment>94</comment>
        <translation>HTML Farbcode definieren</translation>
    </message>
    <message>
        <source>Remove all font formatting</source>
        <comment>95</comment>
        <translation>Textformatierung entfernen</translation>
    </message>
    <message>
        <source>Create link</source>
        <comment>96</comment>
        <translation>Link erstellen</translation>
    </message>
    <message>
        <source>Insert image</source>
        <comment>97</comment>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Select font attributes</source>
        <comment>98</comment>
        <translation>Schriftattribute auswählen</translation>
    </message>
    <message>
        <source>Select cell  TD</source>
        <comment>99</comment>
        <translation>Zelle (TD) auswählen</translation>
    </message>
    <message>
        <source>Select table row</source>
        <comment>100</comment>
        <translation>Zeile (TR) auswählen</translation>
    </message>
    <message>
        <source>Select tabel (and copy)</source>
        <comment>101</comment>
        <translation>Tabelle auswählen (und kopieren)</translation>
    </message>
    <message>
        <source>Select form</source>
        <comment>102</comment>
        <translation>Formular auswählen</translation>
    </message>
    <message>
        <source>Create new table/Insert copied table</source>
        <comment>103</comment>
        <translation>Neue Tabelle erstellen</translation>
    </message>
    <message>
        <source>Delete/cut  table</source>
        <comment>104</comment>
        <translation>Tabelle löschen/ausschneiden</translation>
    </message>
    <message>
        <source>Add table row</source>
        <comment>105</comment>
        <translation>Zeile (TR) einfügen</translation>
    </message>
    <message>
        <source>Remove tabele row</source>
        <comment>106</comment>
        <translation>Zeile (TR) löschen/ausschneiden</translation>
    </message>
    <message>
        <source>Add cell TD</source>
        <comment>107</comment>
        <translation>Zelle (TD) einfügen</translation>
    </message>
    <message>
        <source>Remove cell TD</source>
        <comment>108</comment>
        <translation>Zelle (TD) entfernen/ausschneiden</translation>
    </message>
    <message>
        <source>Select two cells TD in a row to merge them</source>
        <comment>109</comment>
        <translation>Markieren sie zwei Zellen(TD) in einer Zeile, um sie zusammenzufügen</translation>
    </message>
    <message>
        <source>Select a cell TD to split horizontal (two cells)</source>
        <comment>110</comment>
        <translation>Markieren Sie eine Zelle(TD), die  in zwei Zellen(horinzontal) aufgesplittet werden soll</translation>
    </message>
    <message>
        <source>Insert form</source>
        <comment>113</comment>
        <translation>Formular einfügen</translation>
    </message>
    <message>
        <source>Insert input</source>
        <comment>114</comment>
        <translation>Eingabezeile einfügen</translation>
    </message>
    <message>
        <source>Insert input password</source>
        <comment>115</comment>
        <translation>Passwortfeld einfügen</translation>
    </message>
    <message>
        <source>Insert file upload</source>
        <comment>116</comment>
        <translation>Dateiupload einfügen</translation>
    </message>
    <message>
        <source>Insert hidden input</source>
        <comment>117</comment>
        <translation>Verdecktes Feld einfügen</translation>
    </message>
    <message>
        <source>Insert textarea</source>
        <comment>118</comment>
        <translation>Mehrzeiliges Textfeld einfügen</translation>
    </message>
    <message>
        <source>Insert selectbox</source>
        <comment>119</comment>
        <translation>Auswahlliste einfügen</translation>
    </message>
    <message>
        <source>Insert drop down list</source>
        <comment>120</comment>
        <translation>Aufklappliste einfügen</translation>
    </message>
    <message>
        <source>Insert button</source>
        <comment>121</comment>
        <translation>Schaltfläche einfügen</translation>
    </message>
    <message>
        <source>Insert radiobutton</source>
        <comment>122</comment>
        <translation>Radiobutton einfügen</translation>
    </message>
    <message>
        <source>Insert checkbox</source>
        <comment>123</comment>
        <translation>Auswahlbox einfügen</translation>
    </message>
    <message>
        <source>File</source>
        <comment>129</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>130</comment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>131</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>New</source>
        <comment>132</comment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>133</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>134</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as...</source>
        <comment>135</comment>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save as Ascii file</source>
        <comment>136</comment>
        <translation>Ascii Text speichern</translation>
    </message>
    <message>
        <source>Save UTF-8 encoded</source>
        <comment>137</comment>
        <translation>Im UTF-8 Format speichern</translation>
    </message>
    <message>
        <source>Move backup files</source>
        <comment>138</comment>
        <translation>Backup Dateien verschieben</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>140</comment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>141</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Undo                        CTRL+Z</source>
        <comment>142</comment>
        <translation>Rückgängig             STRG+Z</translation>
    </message>
    <message>
        <source>Select all                  CTRL+A</source>
        <comment>143</comment>
        <translation>Alles auswählen       STRG+A</translation>
    </message>
    <message>
        <source>Cut                           CTRL+X</source>
        <comment>144</comment>
        <translation>Ausschneiden          STRG+X</translation>
    </message>
    <message>
        <source>Copy                        CTRL+C</source>
        <comment>145</comment>
        <translation>Kopieren                  STRG+C</translation>
    </message>
    <message>
        <source>Paste                       CTRL+V</source>
        <comment>146</comment>
        <translation>Einfügen                  STRG+V</translation>
    </message>
    <message>
        <source>Find...</source>
        <comment>147</comment>
        <translation>Suchen...                </translation>
    </message>
    <message>
        <source>Find next</source>
        <comment>148</comment>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Replace...</source>
        <comment>149</comment>
        <translation>Ersetzen...</translation>
    </message>
    <message>
        <source>Multi Search/Replace...</source>
        <comment>150</comment>
        <translation>Multi Suchen/Ersetzen...</translation>
    </message>
    <message>
        <source>Goto line...</source>
        <comment>151</comment>
        <translation>Gehe zu Zeile...</translation>
    </message>
    <message>
        <source>Remove LF</source>
        <comment>152</comment>
        <translation>Zeilenumbrüche entfernen</translation>
    </message>
    <message>
        <source>Insert LF</source>
        <comment>153</comment>
        <translation>Zeilenumbrüche einfügen</translation>
    </message>
    <message>
        <source>Remove hyphenation</source>
        <comment>154</comment>
        <translation>Silbentrennung entfernen</translation>
    </message>
    <message>
        <source>Upper- to lowercase</source>
        <comment>155</comment>
        <translation>Groß- zu Kleinschreibung</translation>
    </message>
    <message>
        <source>Lower- to uppercase</source>
        <comment>156</comment>
        <translation>Klein- zu Großschreibung</translation>
    </message>
    <message>
        <source>Create new table</source>
        <comment>157</comment>
        <translation>Neue Tabelle erstellen</translation>
    </message>
    <message>
        <source>Insert TR</source>
        <comment>158</comment>
        <translation>Tabellenzeile (TR) einfügen</translation>
    </message>
    <message>
        <source>Insert TD</source>
        <comment>159</comment>
        <translation>Tabellenzelle (TD) einfügen</translation>
    </message>
    <message>
        <source>Merge cells</source>
        <comment>160</comment>
        <translation>Zellen zusammenfügen</translation>
    </message>
    <message>
        <source>Split cells</source>
        <comment>161</comment>
        <translation>Zellen splitten</translation>
    </message>
    <message>
        <source>Remove font formatting</source>
        <comment>164</comment>
        <translation>Schriftformatierung entfernen</translation>
    </message>
    <message>
        <source>Replace special chars</source>
        <comment>165</comment>
        <translation>Ersetze Umlaute</translation>
    </message>
    <message>
        <source>Create char code</source>
        <comment>166</comment>
        <translation>Zeichencode erstellen</translation>
    </message>
    <message>
        <source>Check HTML</source>
        <comment>167</comment>
        <translation>Prüfe HTML</translation>
    </message>
    <message>
        <source>Create Javascript string variable</source>
        <comment>168</comment>
        <translation>Erstelle Javascript String Variable</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>179</comment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>English</source>
        <comment>180</comment>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <comment>181</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>182</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>183</comment>
        <translation>Updates</translation>
    </message>
    <message>
        <source>FTP</source>
        <comment>184</comment>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Basic editor</source>
        <comment>185</comment>
        <translation>Texteditor starten</translation>
    </message>
    <message>
        <source>Open my website</source>
        <comment>186</comment>
        <translation>Eigene Webseite öffnen</translation>
    </message>
    <message>
        <source>Content</source>
        <comment>187</comment>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>About...</source>
        <comment>188</comment>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>199</comment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>200</comment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <comment>201</comment>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>202</comment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Find</source>
        <comment>203</comment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find next</source>
        <comment>204</comment>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Replace</source>
        <comment>205</comment>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Comment</source>
        <comment>207</comment>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Special character</source>
        <comment>208</comment>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>Redundant code removed</source>
        <comment>209</comment>
        <translation>Überflüssigen Code entfernt</translation>
    </message>
    <message>
        <source>Set Bookmark...</source>
        <comment>210</comment>
        <translation>Lesezeichen setzen...</translation>
    </message>
    <message>
        <source>Goto Bookmark...</source>
        <comment>211</comment>
        <translation>Gehe zu Lesezeichen...</translation>
    </message>
    <message>
        <source>Delete Bookmarks</source>
        <comment>212</comment>
        <translation>Alle Lesezeichen löschen</translation>
    </message>
    <message>
        <source>Bookmark </source>
        <comment>213</comment>
        <translation>Lesezeichen </translation>
    </message>
    <message>
        <source>Clear last files...</source>
        <comment>214</comment>
        <translation>Dateiliste leeren...</translation>
    </message>
    <message>
        <source>No FTP connection specified!</source>
        <comment>215</comment>
        <translation>Keine FTP Verbindung angegeben!</translation>
    </message>
    <message>
        <source>Available for HTM files only</source>
        <comment>216</comment>
        <translation>Check nur auf HTML-Dateien anwendbar</translation>
    </message>
    <message>
        <source>Reload file</source>
        <comment>217</comment>
        <translation>Datei neu laden</translation>
    </message>
    <message>
        <source>Edit file in browser</source>
        <comment>218</comment>
        <translation>Datei im Browser editieren</translation>
    </message>
    <message>
        <source>Check page in browser</source>
        <comment>220</comment>
        <translation>Seite im Browser überprüfen</translation>
    </message>
    <message>
        <source>Edit content in browser view</source>
        <comment>221</comment>
        <translation>Seiteinhalt in Browseransicht editieren</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>An update of your software is now available:%1</source>
        <translation>Eine neue Version Ihres Programms ist verfügbar: %1</translation>
    </message>
</context>
</TS>
