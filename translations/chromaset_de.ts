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
        <source>Release %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>ColorSettings</name>
    <message>
        <source>%1 is not a regular file; it is not read.</source>
        <translation>%1 ist keine gewöhnliche Datei und wird nicht gelesen.</translation>
    </message>
</context>
<context>
    <name>ColorWindow</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please enter RGB values!</source>
        <translation>Bitte RGB Werte angeben!</translation>
    </message>
    <message>
        <source>Invalid RGB values! 0 to 255 only!</source>
        <translation>Ungültige RGB Werte! Gültiger Wertebereich: 0 bis 255.</translation>
    </message>
    <message>
        <source>Converting color failed!</source>
        <comment>channels</comment>
        <translation>Farbkonvertierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Please enter html value!</source>
        <translation>Bitte HTML Farbwert angeben</translation>
    </message>
    <message>
        <source>Converting color failed!</source>
        <comment>HTML code</comment>
        <translation>Farbconvertierun fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Saving INI file failed!</source>
        <translation>Speichern der INI-Datei fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Convert Html code to RGB/TColor</source>
        <translation>Html Code in RGB/TColor umrechnen</translation>
    </message>
    <message>
        <source>Convert TColor code to RGB/Html </source>
        <translation>TColor Wert in RGB/Html umrechnen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über..</translation>
    </message>
    <message>
        <source>Invalid color value!</source>
        <translation>Unültiger Farbwert!</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Value(s) copied to clipboard</source>
        <translation>Wert(e) in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Hold down left mouse button and drag cursor over the desired desktop area</source>
        <translation>Halten Sie die linke Maustaste gedrückt und ziehen sie über den gewünschten Bildschirmbereich</translation>
    </message>
    <message>
        <source>Color palette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>Copy Html color to clipboard</source>
        <translation>Html Code in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy TColor to clipboard</source>
        <translation>TColor Wert in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy RGB values to clipboard</source>
        <translation>RGB Werte in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Could not launch page/app!</source>
        <translation>Seite/Programm konnte nicht geöffnet werden!</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quick Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
</TS>
