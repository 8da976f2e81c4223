#pragma once
// The last four documents of the File menu and their list file "files.txt" in DataFolder.

#include <QString>
#include <array>
#include <functional>

struct RecentFile {
    QString name; // the file-name part, shown as the caption
    QString path; // the full path, shown as the hint
};

// What one menu entry (file11 … file41) shows.
struct RecentMenuEntry {
    bool visible = false;
    QString caption;
    QString hint;
};

class RecentFileList {
public:
    static constexpr int SlotCount = 4;

    // Blanks the four slots (which hides their entries and the entry that clears the list).
    void blankSlots();
    // A path already listed (in any letter case) stays where it is; otherwise the new entry
    // takes the highest blank slot, or pushes the others down and takes slot 0. A path with a
    // line break is not listed: it would split its line of "files.txt".
    void addRecentFile(const QString& path);
    // Reads "files.txt" of the folder; entries whose files are gone are blanked. A list file
    // that is no regular file (a FIFO, a folder) is not read; *problem then says why.
    void loadRecentFiles(const QString& dataFolder, QString* problem = nullptr);
    // Writes the eight lines, replacing the file. On a failure, beforeRetry runs (only when
    // the file exists), and after 300 ms the file is written once more; false when that fails
    // too.
    bool saveRecentFiles(const QString& dataFolder, const std::function<void()>& beforeRetry = {});
    // "Clear last files...": deletes the list file and blanks the slots.
    void clearAndDeleteListFile(const QString& dataFolder);

    const RecentFile& slot(int i) const { return m_slots.at(i); }
    RecentMenuEntry menuEntry(int i) const;
    // "Dateiliste leeren..." / "Clear last files..." is shown while any entry is.
    bool clearEntryVisible() const;
    // A recent-file entry: the path to open, or empty when nothing is there (any more).
    // Something that is no regular file is still returned, so that opening it says what it is.
    QString pathToOpen(int i) const;

    static QString listFilePath(const QString& dataFolder);

private:
    std::array<RecentFile, SlotCount> m_slots;
};
