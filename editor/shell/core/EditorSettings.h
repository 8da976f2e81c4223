#pragma once
// The editor's settings file: 21 numbered text lines, enciphered with a repeating-key byte
// cipher. Two writers share it: the setup dialog rewrites it whole, the main window rewrites
// its own lines when it closes; both read it with readSettingsLines.
//
// Line  content                              Line  content
//   0   editor font name (not applied)         11   colours: values;comments;entities
//   1   font size in points                    12-14 carried through unchanged
//   2   line numbers ("false" = off)           15   UiLanguage (0 German, 1 English)
//   3   FTP user                               16   "UTF-8" when the last Save wrote UTF-8
//   4   always empty: the FTP password lives   17   FTP client program
//       in the keyring (older files held it)   18   reserved flag ("false" = off)
//   5   FTP server                             19   own web site
//   6   FTP login mode                         20   carried through unchanged
//   7   charset for new documents
//   8   external browser
//   9   colour of tag names (decimal, red in the low byte)
//  10   colour of attribute names

#include "shell/core/EditorBuffer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

constexpr int SettingsLineCount = 21;

struct EditorSettings {
    std::optional<int> fontSize;                        // line 1; unset keeps the designed size
    bool lineNumbers = true;                            // line 2; on unless it says exactly "false"
    QString ftpUser;                                    // line 3
    QString ftpPassword;                                // keyring (line 4 of older files)
    QString ftpServer;                                  // line 5
    QString ftpLoginMode = QStringLiteral("Anonymous"); // line 6
    QString docCharset = QStringLiteral("ISO-8859-1");  // line 7
    QString externalBrowser;                            // line 8; empty: the system's default program
    // Lines 9, 10, 11; unset keeps the highlighter's own colour.
    std::optional<int> tagNameColor;
    std::optional<int> attrNameColor;
    std::optional<int> attrValueColor;
    std::optional<int> commentColor;
    std::optional<int> entityColor;
    QString carried12, carried13, carried14; // trimmed, written back as read
    int uiLanguage = 1;                      // line 15
    QString utf8SaveMarker;                  // line 16
    QString ftpClient;                       // line 17
    bool reservedFlag = true;                // line 18
    QString ownWebSite;                      // line 19
    QString carried20;                       // line 20, when not blank

    // The colours set here laid over the given ones.
    HtmlColors colorsOver(const HtmlColors& base) const;
};

// The repeating-key cipher of the file: byte i gains (or loses) key byte i mod key length,
// modulo 256.
QByteArray encipher(const QByteArray& data, const QByteArray& key);
QByteArray decipher(const QByteArray& data, const QByteArray& key);
// The build's key in the ANSI code page.
QByteArray settingsCipherKey();

// The file's lines, deciphered when the file looks enciphered and taken as plain text when
// not (a file written by hand). A missing or unreadable file gives no lines.
QStringList readSettingsLines(const QString& path);
// Line n, or an empty text when the file has fewer lines.
QString settingsLine(const QStringList& lines, int n);
// Empty after trimming spaces and control characters.
bool isBlankSetting(const QString& line);
// Joins the lines with CR LF, enciphers them and replaces the file; a failure leaves the old
// file whole. The text is ANSI, or UTF-8 behind a byte-order mark when ANSI cannot hold it.
bool writeSettingsLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// UiLanguage for a file whose line 15 is blank: German when the system's language, as it
// spells its own name, contains "Deutsch".
int defaultUiLanguage(const QString& nativeLanguageName);

// Reads the file into s; a missing file leaves the defaults (English, line numbers off). A
// value in line 9, 10 or 15 that is not a whole number takes its default and the file stays;
// the next save writes a clean line. Returns false, with the reason, only when an existing
// file cannot be read. The FTP password comes from line 4 of an older file, else from
// passwordStore().
bool loadEditorSettings(const QString& path, EditorSettings& s, QString* error = nullptr);

// Writes the main window's lines 15 to 19 and the carried lines 12, 13 and 20, leaving the
// others as the file holds them; a file of 20 lines or fewer is first extended to 21. A
// password still in line 4 moves to passwordStore() and the line is emptied; a colour in
// line 9 or 10 that is not a number is emptied too. No retry: that is the caller's.
bool saveEditorSettings(const QString& path, const EditorSettings& s, QString* error = nullptr);
