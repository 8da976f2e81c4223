#include "shell/core/RecentFiles.h"

#include "shell/core/FileAccess.h"
#include "shell/core/SafeWrite.h"
#include "shell/core/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QThread>

namespace {

QString fileNamePart(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return path.mid(slash + 1);
}

bool isBlank(const QString& s) { return s.trimmed().isEmpty(); }

} // namespace

QString RecentFileList::listFilePath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("files.txt"));
}

void RecentFileList::blankSlots() {
    m_slots.fill({});
}

void RecentFileList::addRecentFile(const QString& path) {
    if (path.contains(u'\n') || path.contains(u'\r')) return;
    for (const RecentFile& f : m_slots)
        if (f.path.compare(path, Qt::CaseInsensitive) == 0) return;
    const RecentFile entry{fileNamePart(path), path};
    for (int i = SlotCount - 1; i >= 0; --i) {
        if (isBlank(m_slots[i].name)) {
            m_slots[i] = entry;
            return;
        }
    }
    for (int i = SlotCount - 1; i > 0; --i) m_slots[i] = m_slots[i - 1];
    m_slots[0] = entry;
}

void RecentFileList::loadRecentFiles(const QString& dataFolder, QString* problem) {
    // Eight lines of paths; a file of megabytes is not the list.
    const FileRead r = readRegularFile(listFilePath(dataFolder), 1024 * 1024);
    if (r.result != FileRead::Ok) {
        if (problem && r.result != FileRead::Missing) *problem = r.error;
        return;
    }
    // Written as ANSI, or as UTF-8 when a path needs it; the decoder tells them apart.
    QStringList lines = decodeDocument(r.bytes).text.split(QStringLiteral("\r\n"));
    while (lines.size() < 2 * SlotCount) lines << QString();
    // Only the four path lines name files; further lines of a damaged file are not entries.
    for (int i = SlotCount; i < 2 * SlotCount; ++i) {
        if (!QFileInfo(lines[i]).isFile()) {
            lines[i].clear();
            lines[i - SlotCount].clear();
        }
    }
    for (int i = 0; i < SlotCount; ++i) {
        RecentFile& s = m_slots[i];
        s.name = lines[i];
        s.path = lines[i + SlotCount];
        if (!isBlank(s.path) && isBlank(s.name)) s.name = fileNamePart(s.path);
    }
}

bool RecentFileList::saveRecentFiles(const QString& dataFolder, const std::function<void()>& beforeRetry) {
    QStringList lines;
    for (const RecentFile& f : m_slots) lines << f.name;
    for (const RecentFile& f : m_slots) lines << f.path;
    const QString text = lines.join(QStringLiteral("\r\n"));
    // ANSI as before, unless a name has characters ANSI cannot hold: those would come back
    // as question marks and the entry would point nowhere.
    QByteArray bytes = textToAnsi(text);
    if (ansiToText(bytes) != text) bytes = textToUtf8(text);

    const QString path = listFilePath(dataFolder);
    if (writeFileAtomically(path, bytes)) return true;
    if (beforeRetry && QFile::exists(path)) beforeRetry();
    QThread::msleep(300);
    return writeFileAtomically(path, bytes);
}

void RecentFileList::clearAndDeleteListFile(const QString& dataFolder) {
    QFile::remove(listFilePath(dataFolder));
    blankSlots();
}

RecentMenuEntry RecentFileList::menuEntry(int i) const {
    const RecentFile& f = m_slots.at(i);
    if (isBlank(f.name)) return {};
    return {true, f.name, f.path};
}

bool RecentFileList::clearEntryVisible() const {
    for (int i = 0; i < SlotCount; ++i)
        if (menuEntry(i).visible) return true;
    return false;
}

QString RecentFileList::pathToOpen(int i) const {
    const QString& p = m_slots.at(i).path;
    return !isBlank(p) && fileKindOf(p) != FileKind::Missing ? p : QString();
}
