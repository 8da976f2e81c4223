#pragma once
// The update check at start-up: checkup asks the server and leaves its answer in a file; a
// timer here looks for that file three times and tells the user when a newer version exists.

#include <QObject>
#include <QString>
#include <QTimer>

// The folder checkup leaves its answer in. The rule is checkup's own, repeated here because
// the two programs share nothing but the file: $XDG_RUNTIME_DIR when it is a real folder of
// ours that others cannot write to, else /tmp/tagwright-<uid>/ under the same conditions.
// Empty when neither can be trusted. Ends in "/".
QString updateResultFolder();

// Only the last path component of the (trimmed, lower-cased) name, its extension replaced by
// ".dat": tagwright gives tagwright.dat, TAGWRIGHT.EXE gives tagwright.dat. Empty for a name
// without a usable file-name part.
QString updateResultFileName(const QString& appName);

// Folder and file name together; empty when either is.
QString updateResultPath(const QString& appName);

// The program version text: four numbers joined by points (5.9.0.0), set when building.
QString programVersionText();

struct VersionVerdict {
    enum Outcome {
        Unreadable, // a side is blank, or not a whole number, once the points are gone
        NotNewer,
        Newer,
    };
    Outcome outcome = Unreadable;
    QString serverDigits; // the server's digits as compared (zeros appended); shown in the notice
};

// Removes the points from both, pads the server's digits with zeros to the own length when
// they are shorter, and compares the two as whole numbers: own 5.9.0.0 against 5.9.1 is
// 5900 against 5910, so newer; against 5.9 it is 5900 against 5900, so not newer.
VersionVerdict compareVersions(const QString& ownVersion, const QString& serverVersion);

// "An update of your software is now available:" directly followed by the digits, or the
// German text.
QString updateNoticeText(int language, const QString& serverDigits);

// The maker's update page of the language (a build setting).
QString updatePageAddress(int language);

class UpdateChecker : public QObject {
    Q_OBJECT
public:
    static constexpr int TickMilliseconds = 5000;
    static constexpr int MaxTicks = 3;

    explicit UpdateChecker(QObject* parent = nullptr);

    // Starts checkup (checkupPath, with the editor's program file name as its one argument)
    // and arms the timer. The result file is the one for that program name.
    void startVersionCheck(const QString& checkupPath, const QString& appName);
    // The same for the running editor: ProgramFolder + "checkup", and its own file name.
    void startVersionCheck();

    // One tick of the timer: looks for the answer, compares, shows the notice and then the
    // update page. Public so that it can be driven without waiting.
    void lookForAnswer();

    // The answer is no longer wanted once the editor closes.
    void deleteResultFile();

    bool isActive() const { return m_timer.isActive(); }
    int ticks() const { return m_ticks; }
    QString resultPath() const { return m_resultPath; }
    // The version the server is compared with; the program version text unless a test sets it.
    void setOwnVersion(const QString& v) { m_ownVersion = v; }

signals:
    // After the notice was closed and the update page was handed on.
    void updateNoticeShown(const QString& serverDigits);

private:
    QTimer m_timer;
    int m_ticks = 0;
    QString m_resultPath;
    QString m_ownVersion;
};
