// Reads the #include lines of the editor's sources and reports what breaks its layers:
//  - a logic file (one that builds into a logic library) that reaches, through the headers it
//    includes, a header of Qt Gui, Qt Widgets, Qt Print Support or QScintilla, or a header of
//    the windows;
//  - folders that include each other in a circle, counted per folder and layer (tables/core,
//    tables/ui, ...), with the main window's assembly as one unit on top: TMainForm, the
//    command table, every *WiringUi file and every other source that includes TMainForm.h,
//    as they join the parts of the window together.
// Usage: layercheck --root DIR --logic LIST [--forbid DIR]... [--expect FILE]
// LIST names the logic sources, one a line, absolute or relative to DIR. Each finding is one
// line; exit 1 when there is one. With --expect the findings must be exactly the lines of FILE
// (any order), which is how the fixture trees show that each kind of fault is found.
#include <algorithm>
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

bool windowName(const std::string& stem) {
    static const std::regex pattern("^T[A-Z].*|.*(Widget|Ui)$");
    return std::regex_match(stem, pattern);
}

bool assemblyName(const std::string& stem) {
    return stem == "TMainForm" || stem == "CommandTableUi" ||
           (stem.size() >= 8 && stem.compare(stem.size() - 8, 8, "WiringUi") == 0);
}

bool includesMainWindow(const fs::path& file) {
    const std::vector<Include>& incs = includesOf(file);
    return std::any_of(incs.begin(), incs.end(),
                       [](const Include& i) { return !i.angled && i.name == "shell/TMainForm.h"; });
}

// "tables/core", "shell/ui", "text/core", or "window assembly".
std::string unitOf(const fs::path& file) {
    const std::string rel = relativeName(file);
    const fs::path p(rel);
    const std::string stem = p.stem().string();
    if (assemblyName(stem) || (p.extension() == ".cpp" && includesMainWindow(file))) return "window assembly";
    std::vector<std::string> parts;
    for (const auto& part : p) parts.push_back(part.string());
    if (parts.size() < 2) return {};
    if (parts.size() >= 3 && (parts[1] == "core" || parts[1] == "ui")) return parts[0] + "/" + parts[1];
    if (parts[0] == "text") return "text/core";
    return parts[0] + (windowName(stem) ? "/ui" : "/core");
}

bool isWindowUnit(const std::string& unit) {
    return unit == "window assembly" || (unit.size() > 3 && unit.compare(unit.size() - 3, 3, "/ui") == 0);
}

std::set<std::string> findings;

// Walks everything a logic file reaches through the headers of the tree.
void checkLogicFile(const fs::path& file) {
    std::set<std::string> seen;
    std::function<void(const fs::path&, const std::string&)> walk = [&](const fs::path& f,
                                                                         const std::string& via) {
        if (!seen.insert(f.string()).second) return;
        for (const Include& inc : includesOf(f)) {
            const std::string chain = via.empty() ? relativeName(f) : via + " -> " + relativeName(f);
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

void checkCircles() {
    // unit -> unit -> one include that makes the edge
    std::map<std::string, std::map<std::string, std::string>> edges;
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
            if (to.empty() || to == from) continue;
            const std::string example = relativeName(file) + " includes " + relativeName(target);
            auto& kept = edges[from][to];
            if (kept.empty() || example < kept) kept = example;
        }
    }
    // Tarjan's strongly connected components; each one of two or more units is a circle.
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
        std::string line = "circle between";
        for (const std::string& u : component) line += " " + u + (u == component.back() ? ":" : ",");
        std::string sep = " ";
        for (const std::string& u : component)
            for (const std::string& other : component)
                if (edges[u].count(other)) {
                    line += sep + edges[u][other];
                    sep = "; ";
                }
        findings.insert(line);
    };
    std::vector<std::string> units;
    for (const auto& [u, _] : edges) units.push_back(u);
    for (const std::string& u : units)
        if (!index.count(u)) connect(u);
}

} // namespace

int main(int argc, char** argv) {
    std::string logicList, expectFile;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opt = argv[i];
        if (opt == "--root") root = fs::weakly_canonical(argv[i + 1]);
        else if (opt == "--logic") logicList = argv[i + 1];
        else if (opt == "--forbid") forbidden.push_back(fs::path(argv[i + 1]));
        else if (opt == "--expect") expectFile = argv[i + 1];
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
    for (const std::string& f : findings) std::cout << f << "\n";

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
