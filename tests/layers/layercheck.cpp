// Reads the #include lines of the editor's sources and reports what breaks its layers:
//  - a logic file (one that builds into a logic library) that reaches, through the headers it
//    includes, a header of Qt Gui, Qt Widgets, Qt Print Support or QScintilla, or a header of
//    the windows, or that declares a class of those modules ahead ("class QDialog;"), which
//    compiles without their headers yet ties the logic to them;
//  - folders that include each other in a circle, counted per folder and layer: tables/core,
//    tables/ui and tables/assembly, the files that join a folder's part to the main window
//    (MainWindow, the command table, every *WiringUi file, every other source that includes
//    MainWindow.h and the header of such a source). Every part plugs into the main window
//    and registers its own commands, so the shell's assembly includes no part of another
//    folder: a way back from it to a part that includes MainWindow.h is a circle like any
//    other. Apart from the shell, which holds both the bottom layer and the window every part
//    plugs into, no two folders may include each other in a circle through any of their
//    layers.
// Usage: layercheck --root DIR --logic LIST [--forbid DIR]... [--expect FILE]
// LIST names the logic sources, one a line, absolute or relative to DIR. Each finding is one
// line; exit 1 when there is one. With --expect the findings must be exactly the lines of FILE
// (any order), which is how the fixture trees show that each kind of fault is found.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Include {
    std::string name;
    bool angled;
};

fs::path root;
std::vector<fs::path> forbidden; // module folders: .../QtGui, .../QtWidgets, .../Qsci
std::map<std::string, std::vector<Include>> includeCache;

std::string relativeName(const fs::path& p) {
    return fs::relative(p, root).generic_string();
}

const std::vector<Include>& includesOf(const fs::path& file) {
    const std::string key = file.string();
    auto it = includeCache.find(key);
    if (it != includeCache.end()) return it->second;
    static const std::regex line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    std::ifstream in(file);
    std::string s;
    std::smatch m;
    while (std::getline(in, s))
        if (std::regex_search(s, m, line)) found.push_back({m[2].str(), m[1].str() == "<"});
    return includeCache.emplace(key, std::move(found)).first->second;
}

// The classes a file declares ahead of use: "class QPrinter;".
const std::vector<std::string>& declaredClassesOf(const fs::path& file) {
    static std::map<std::string, std::vector<std::string>> cache;
    const std::string key = file.string();
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    static const std::regex line(R"(^\s*class\s+(Q\w+)\s*;)");
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string s;
    std::smatch m;
    while (std::getline(in, s))
        if (std::regex_search(s, m, line)) found.push_back(m[1].str());
    return cache.emplace(key, std::move(found)).first->second;
}

// A quoted include names a file below the root (as "checks/core/HtmlCheck.h") or beside the
// includer; empty when it is neither.
fs::path resolve(const fs::path& from, const std::string& name) {
    for (const fs::path& c : {root / name, from.parent_path() / name})
        if (fs::is_regular_file(c)) return fs::weakly_canonical(c);
    return {};
}

// The module an angled include belongs to when it is one of the forbidden ones.
std::string forbiddenModule(const std::string& name) {
    for (const fs::path& dir : forbidden) {
        const std::string module = dir.filename().string();
        if (name.rfind(module + "/", 0) == 0 || fs::is_regular_file(dir / name)) return module;
    }
    return {};
}

// The module whose header declares the class, when it is one of the forbidden ones: QDialog
// has its header QtWidgets/QDialog, QsciScintilla its Qsci/qsciscintilla.h.
std::string forbiddenClassModule(const std::string& cls) {
    std::string lower = cls;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const fs::path& dir : forbidden)
        if (fs::is_regular_file(dir / cls) || fs::is_regular_file(dir / (lower + ".h")))
            return dir.filename().string();
    return {};
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool windowName(const std::string& stem) {
    static const std::regex pattern("^T[A-Z].*|.*(Widget|Ui)$");
    return std::regex_match(stem, pattern);
}

bool assemblyName(const std::string& stem) {
    return stem == "MainWindow" || stem == "CommandTableUi" || endsWith(stem, "WiringUi");
}

bool includesMainWindow(const fs::path& file) {
    const std::vector<Include>& incs = includesOf(file);
    return std::any_of(incs.begin(), incs.end(),
                       [](const Include& i) { return !i.angled && fs::path(i.name).filename() == "MainWindow.h"; });
}

// "tables/core", "shell/ui", "text/core", "dialogs/assembly".
std::string unitOf(const fs::path& file) {
    const std::string rel = relativeName(file);
    const fs::path p(rel);
    const std::string stem = p.stem().string();
    std::vector<std::string> parts;
    for (const auto& part : p)
        parts.push_back(part.string());
    if (parts.size() < 2) return {};
    // A header whose source joins the main window joins it as well: whoever includes the
    // header links that source.
    fs::path source = file;
    source.replace_extension(".cpp");
    if (assemblyName(stem) || (fs::is_regular_file(source) && includesMainWindow(source)))
        return parts[0] + "/assembly";
    if (parts.size() >= 3 && (parts[1] == "core" || parts[1] == "ui")) return parts[0] + "/" + parts[1];
    if (parts[0] == "text") return "text/core";
    return parts[0] + (windowName(stem) ? "/ui" : "/core");
}

bool isWindowUnit(const std::string& unit) {
    return endsWith(unit, "/ui") || endsWith(unit, "/assembly");
}

std::set<std::string> findings;

// Walks everything a logic file reaches through the headers of the tree.
void checkLogicFile(const fs::path& file) {
    std::set<std::string> seen;
    std::function<void(const fs::path&, const std::string&)> walk = [&](const fs::path& f,
                                                                        const std::string& via) {
        if (!seen.insert(f.string()).second) return;
        const std::string chain = via.empty() ? relativeName(f) : via + " -> " + relativeName(f);
        for (const std::string& cls : declaredClassesOf(f)) {
            const std::string module = forbiddenClassModule(cls);
            if (!module.empty())
                findings.insert("logic file " + relativeName(file) + " declares " + cls + " of " + module +
                                " (" + chain + ")");
        }
        for (const Include& inc : includesOf(f)) {
            if (inc.angled) {
                const std::string module = forbiddenModule(inc.name);
                if (!module.empty())
                    findings.insert("logic file " + relativeName(file) + " reaches <" + inc.name + "> of " +
                                    module + " (" + chain + ")");
                continue;
            }
            const fs::path target = resolve(f, inc.name);
            if (target.empty()) continue;
            const std::string unit = unitOf(target);
            if (isWindowUnit(unit)) {
                findings.insert("logic file " + relativeName(file) + " reaches window header " +
                                relativeName(target) + " (" + chain + ")");
                continue;
            }
            walk(target, chain);
        }
    };
    walk(file, "");
}

using Graph = std::map<std::string, std::map<std::string, std::string>>; // from -> to -> example

// Tarjan's strongly connected components; each one of two or more nodes is a circle.
void reportCircles(Graph& edges, const std::string& what) {
    std::map<std::string, int> index, low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    int counter = 0;
    std::function<void(const std::string&)> connect = [&](const std::string& v) {
        index[v] = low[v] = counter++;
        stack.push_back(v);
        onStack.insert(v);
        for (const auto& [w, _] : edges[v]) {
            if (!index.count(w)) {
                connect(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.count(w)) {
                low[v] = std::min(low[v], index[w]);
            }
        }
        if (low[v] != index[v]) return;
        std::vector<std::string> component;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            component.push_back(w);
        } while (w != v);
        if (component.size() < 2) return;
        std::sort(component.begin(), component.end());
        std::string line = "circle between " + what;
        for (const std::string& u : component)
            line += " " + u + (u == component.back() ? ":" : ",");
        std::string sep = " ";
        for (const std::string& u : component)
            for (const std::string& other : component)
                if (edges[u].count(other)) {
                    line += sep + edges[u][other];
                    sep = "; ";
                }
        findings.insert(line);
    };
    std::vector<std::string> nodes;
    for (const auto& [u, _] : edges)
        nodes.push_back(u);
    for (const std::string& u : nodes)
        if (!index.count(u)) connect(u);
}

void keepEdge(Graph& g, const std::string& from, const std::string& to, const std::string& example) {
    if (from.empty() || to.empty() || from == to) return;
    std::string& kept = g[from][to];
    if (kept.empty() || example < kept) kept = example;
}

std::string folderOf(const std::string& unit) {
    return unit.substr(0, unit.find('/'));
}

// Two graphs: of the layers of each folder, and of the folders themselves. The shell is at once
// the bottom (the document, the prompts) of every other folder and the window (the main
// window) each one plugs into, so it takes part in the first one only, by its layers; any
// other two folders may not include each other in a circle through whatever layer.
void checkCircles() {
    Graph layers, folders;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const fs::path file = fs::weakly_canonical(entry.path());
        const std::string from = unitOf(file);
        if (from.empty()) continue;
        for (const Include& inc : includesOf(file)) {
            if (inc.angled) continue;
            const fs::path target = resolve(file, inc.name);
            if (target.empty()) continue;
            const std::string to = unitOf(target);
            const std::string example = relativeName(file) + " includes " + relativeName(target);
            keepEdge(layers, from, to, example);
            if (folderOf(from) != "shell" && folderOf(to) != "shell")
                keepEdge(folders, folderOf(from), folderOf(to), example);
        }
    }
    reportCircles(layers, "layers");
    reportCircles(folders, "folders");
}

} // namespace

int main(int argc, char** argv) {
    std::string logicList, expectFile;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opt = argv[i];
        if (opt == "--root")
            root = fs::weakly_canonical(argv[i + 1]);
        else if (opt == "--logic")
            logicList = argv[i + 1];
        else if (opt == "--forbid")
            forbidden.push_back(fs::path(argv[i + 1]));
        else if (opt == "--expect")
            expectFile = argv[i + 1];
        else {
            std::cerr << "layercheck: unknown option " << opt << "\n";
            return 2;
        }
    }
    if (root.empty() || logicList.empty() || !fs::is_directory(root)) {
        std::cerr << "usage: layercheck --root DIR --logic LIST [--forbid DIR]... [--expect FILE]\n";
        return 2;
    }
    std::ifstream list(logicList);
    if (!list) {
        std::cerr << "layercheck: cannot read " << logicList << "\n";
        return 2;
    }
    int logicFiles = 0;
    for (std::string s; std::getline(list, s);) {
        if (s.empty() || s[0] == '#') continue;
        fs::path p(s);
        if (p.is_relative()) p = root / p;
        if (!fs::is_regular_file(p)) {
            std::cerr << "layercheck: the logic source " << s << " does not exist\n";
            return 2;
        }
        checkLogicFile(fs::weakly_canonical(p));
        ++logicFiles;
    }
    checkCircles();
    for (const std::string& f : findings)
        std::cout << f << "\n";

    if (!expectFile.empty()) {
        std::ifstream in(expectFile);
        std::set<std::string> expected;
        for (std::string s; std::getline(in, s);)
            if (!s.empty()) expected.insert(s);
        if (expected == findings) return 0;
        for (const std::string& e : expected)
            if (!findings.count(e)) std::cout << "expected, not found: " << e << "\n";
        return 1;
    }
    std::cout << findings.size() << " faults in the layers, " << logicFiles << " logic files read\n";
    return findings.empty() ? 0 : 1;
}
