#pragma once
// Searching, and replacing, one text across a set of files. The files are the user's: a file
// is rewritten only when every byte outside the replaced text comes back as it was (encoding,
// byte-order mark, line ends), it is written whole or not at all, and every file that could
// not be read or written is reported rather than stopping the run.

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

struct FindFilesOptions {
    QString search; // as typed, not trimmed
    QString replacement;
    bool replace = false; // "search only" not ticked
    bool all = false;     // every occurrence, else only the first of each file
    bool caseSensitive = false;
    bool wholeWord = false;
    // The lines of the matches are wanted (the window lists them); a file that matches is
    // then always decoded, also where its bytes alone would tell the count.
    bool collectLines = false;
    // A file that holds NUL characters once decoded is refused as not a text file (the
    // command line's rule for every input) instead of being searched.
    bool refuseNonText = false;
};

// One match as the result list shows it: 1-based line and column in the file's text (after
// the replacement, in replace mode) and the line around it, cut to a readable width.
struct FoundLine {
    int line = 0;
    int column = 0;
    QString text;
    int shownAt = 0; // where the match begins in text (0-based)
};

// A neighbour that makes a match part of a longer word: codes 48..57 and 65..122 (digits,
// A-Z, the six characters [ \ ] ^ _ ` and a-z). Nothing else, accented letters included.
bool isFindWordChar(QChar c);

// The first occurrence of search at or after the 1-based position p (below 1 counts as 1),
// with case folding of A-Z only when caseSensitive is off, and passing the whole-word test
// when asked. Returns the 1-based position, or -1 when there is none.
int findMatchFrom(const QString& text, const QString& search, bool caseSensitive, bool wholeWord, int p);

// One pass over text: counts the matches (at most one unless all is set) and, in replace mode,
// puts the replacement in their place. Matches do not overlap, and replaced text is never
// searched again. Returns the number of matches.
int searchAndReplaceText(QString& text, const FindFilesOptions& options);
// The same, and the 0-based starts of the matches in the text as it is afterwards (in replace
// mode where each replacement now begins).
int searchAndReplaceText(QString& text, const FindFilesOptions& options, QList<qsizetype>* starts);

// The lines of the given 0-based starts (ascending) of a text; a line ends at LF, CR LF or a
// lone CR. Each line is shown from at most ContextBefore characters before the match up to
// ContextWidth characters in all, blanks at both ends dropped, "…" where it was cut.
QList<FoundLine> foundLinesOf(const QString& text, const QList<qsizetype>& starts);
constexpr int ContextBefore = 40;
constexpr int ContextWidth = 120;

// The regular files of a folder whose names match one of the masks ("*.html;*.htm", letter
// case ignored; an empty mask takes every name), with the files of its subfolders when
// recursive: in name order, a folder's files before its subfolders. Folders reached through
// links are not entered, so that a tree never loops. A folder that cannot be read goes into
// unreadable with the system's reason. With cancel set, the walk stops where it is.
struct FolderFiles {
    QStringList files;
    QStringList unreadable; // "folder: reason"
};
FolderFiles filesInFolder(const QString& folder, bool recursive, const QString& masks,
                          const std::atomic<bool>* cancel = nullptr);

// The 1-based positions of the matches that searchAndReplaceText counts, left to right.
QList<int> matchPositions(const QString& text, const FindFilesOptions& options);

enum class FileOutcome {
    NoMatch,
    Matched,
    ReadFailed,  // the file could not be read
    WriteFailed, // the file could not be written; it is unchanged
    Unencodable, // writing would change bytes outside the matches; the file is unchanged
};

struct FileRun {
    FileOutcome outcome = FileOutcome::NoMatch;
    int matches = 0;        // matches counted; 0 when the file was left unchanged by a failure
    bool written = false;   // the file on disk was replaced
    QString reason;         // for the failures: a readable reason
    QList<FoundLine> lines; // with collectLines: the line of every match counted
};

// Searches one file and, in replace mode, writes it back once when something was replaced.
// language chooses the texts of the reasons this routine words itself.
// With a batch, the folder of a rewritten file is flushed by it (see FolderSyncBatch).
class FolderSyncBatch;
FileRun searchAndReplaceInFile(const QString& path, const FindFilesOptions& options, int language,
                               FolderSyncBatch* batch = nullptr);

// Whether the file has to be decoded to be searched: false only when its bytes, read in pieces
// of chunkSize bytes, cannot hold a match. The bytes are searched for the search text in the
// file's own encoding (by its byte-order mark; UTF-8 and the ANSI code page for a file without
// one), with A-Z folded when case does not count and the whole-word test on the bytes where
// the encoding allows it. True as well when the bytes alone cannot tell: the file cannot be
// read here, or the search text holds a line break, whose form in the file the decoding
// evens out.
bool fileBytesMayMatch(const QString& path, const FindFilesOptions& options,
                       qsizetype chunkSize = 256 * 1024);

// A run over many files for callers that do their own work on each file that may match, on
// every core as the window's run does. A file whose bytes cannot hold a match is left out;
// with keepNonText, files the editor would not open as text (NUL characters, UTF-16, above
// LargeFileLimit, not a regular file) are never left out, so that the caller can refuse them.
// examine(k) runs on a worker thread for every file of paths not left out; finished(k) runs on
// the calling thread for every k in the order of paths, examined or not, once that file and
// all before it are done. In replace mode a file reached by two paths is examined once after
// the other.
void runOverFiles(const QStringList& paths, const FindFilesOptions& options, bool keepNonText,
                  const std::function<void(int)>& examine, const std::function<void(int)>& finished);

// The lists of the find-in-files window: the loaded files, and how the last run sorted them
// into the search list (no match) and the result list (at least one match). Entries are full
// paths, so that equal file names in different folders stay apart.
class FindFilesSession {
public:
    struct Failure {
        QString path;
        QString reason;
    };
    struct Matched {
        QString path;
        int matches = 0;      // found, or replaced when written
        bool written = false; // replaced on disk
        QList<FoundLine> lines;
    };
    struct Summary {
        int totalMatches = 0;
        QStringList written; // files replaced on disk
        QList<Failure> failures;
        QList<Matched> matched; // every file with a match, in loaded order
        bool cancelled = false; // the files after the cancel were not looked at
        int examined = 0;       // files looked at (all of them unless cancelled)
    };

    const QStringList& loadedPaths() const { return m_loaded; }
    const QStringList& searchList() const { return m_search; }
    const QStringList& resultList() const { return m_result; }

    void clear();
    // The chosen files, in the order the picker returned them (repeats dropped); all of them
    // go into the search list.
    void load(const QStringList& paths);
    // Drops the given rows of the search list, and those files from the loaded ones.
    void removeFromSearchList(QList<int> rows);
    // Appends the result list to the search list and empties it.
    void backToSearchList();

    // Runs over every loaded file; afterwards each loaded file stands in exactly one of the two
    // lists, in loaded order: the result list when it matched, else the search list. Files are
    // searched on every core at once, and only files whose bytes may match are decoded. progress
    // is called on the calling thread once for every number of files done, 1 up to all.
    // Setting cancel (from any thread) stops the run between files: a file being replaced is
    // written whole or not at all, and the files not reached stay in the search list unchanged.
    Summary run(const FindFilesOptions& options, int language,
                const std::function<void(int done)>& progress = {},
                const std::atomic<bool>* cancel = nullptr);

private:
    QStringList m_loaded;
    QStringList m_search;
    QStringList m_result;
};

// The file name without its folder, as the lists show it.
QString listNameOf(const QString& path);

// The message for the files a run could not read or write, one line per file.
QString failureReport(const QList<FindFilesSession::Failure>& failures, int language);
