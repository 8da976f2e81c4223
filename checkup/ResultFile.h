#pragma once
// Where the answer of the update server is left for the editor. The editor computes the same
// place with its own code; both follow the rule written here.

#include <string>

namespace checkup {

// The private per-user folder: $XDG_RUNTIME_DIR when it is a folder of ours that nobody else
// can write to, else /tmp/tagwright-<uid>/, created 0700. Empty when neither can be trusted
// (the folder belongs to someone else, is a link, or others may write into it).
std::string privateFolder();

// The file name for an application name: only its last path component, with the extension
// replaced by ".dat" (tagwright.exe gives tagwright.dat, tagwright gives tagwright.dat).
// Empty for a name that has no usable file-name part ("", ".", "..", "dir/").
std::string resultFileName(const std::string& appName);

// Writes the bytes under a temporary name in the folder and renames it into place, so the
// editor never reads a half-written file. Mode 0600.
bool writeResultFile(const std::string& path, const std::string& bytes);

} // namespace checkup
