// Holds the folders' READMEs to what ARCHITECTURE.md promises of them: each README names every file of
// its folder and of the sub-folders that have no README of their own, and every source file a README
// names is there. A file is named by its path from the README's folder or from the source root, by its
// name, by its name without the extension (`rim_setup` for rim_setup.h and rim_setup.cpp), by its
// header's name (`tick.h` for tick.cpp too), by a brace
// group (`curve_stores.{h,cpp}`) or by a pattern (`scene_*.cpp`, `play_frame.*`). Inside backticks any
// word counts; in running text only a word with a slash or a dot extension, so a plain English word never
// stands for a file that happens to share it; a pattern needs a dot or a slash and three letters of a
// name (`T*` is code, `*.h` too wide).
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/source_tree.h"

namespace {

namespace fs = std::filesystem;

// The folders of the stack (ARCHITECTURE.md), the engine first.
const char* const kFolders[] = {"engine",  "core",  "maths", "helpers",  "mesh",    "shapes",
                                "app",     "audio", "game",  "input",    "objects", "render",
                                "effects", "uikit", "gui",   "devtools", "scenes"};

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.' || c == '/' || c == '*' ||
           c == '-';
}

// "a/b.{h,cpp} x" -> "a/b.h a/b.cpp x": each brace group multiplies the word it stands in.
std::string ExpandBraces(std::string text) {
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        std::size_t begin = open;
        while (begin > 0 && IsWordChar(text[begin - 1])) --begin;
        std::size_t end = close + 1;
        while (end < text.size() && IsWordChar(text[end])) ++end;
        const std::string before = text.substr(begin, open - begin);
        const std::string after = text.substr(close + 1, end - close - 1);
        std::string expanded;
        std::stringstream choices(text.substr(open + 1, close - open - 1));
        for (std::string choice; std::getline(choices, choice, ',');) {
            const auto first = choice.find_first_not_of(' ');
            const auto last = choice.find_last_not_of(' ');
            if (first == std::string::npos) continue;
            expanded += " " + before + choice.substr(first, last - first + 1) + after;
        }
        text.replace(begin, end - begin, expanded + " ");
    }
    return text;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (IsWordChar(c)) {
            word += c;
            continue;
        }
        while (!word.empty() && word.back() == '.') word.pop_back();
        if (!word.empty()) words.push_back(word);
        word.clear();
    }
    return words;
}

// A pattern names files when it has a dot or a folder in it (`T*` or `Resize_*` is code) and three
// letters of a name besides its stars and extension (`*.h` would name every header at once).
bool IsFilePattern(const std::string& word) {
    if (word.find_first_of("./") == std::string::npos) return false;
    const std::size_t dot = word.rfind('.');
    const std::string stem = dot == std::string::npos || dot == 0 ? word : word.substr(0, dot);
    return std::count_if(stem.begin(), stem.end(), [](char c) { return c != '*' && c != '.'; }) >= 3;
}

// Whether a word of running text looks like a path: a slash, a wildcard or a letters-only extension.
// (Plain string tests: std::regex under the sanitizer build's -O2 trips GCC 12's maybe-uninitialized.)
bool LooksLikePath(const std::string& word) {
    if (word.find_first_of("/*") != std::string::npos) return true;
    const std::size_t dot = word.rfind('.');
    if (dot == std::string::npos || dot + 1 == word.size()) return false;
    return std::all_of(word.begin() + static_cast<std::ptrdiff_t>(dot) + 1, word.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

bool IsSourceFileName(const std::string& word) {
    for (const char* extension : {".h", ".cpp", ".inl"}) {
        const std::string ending(extension);
        if (word.size() >= ending.size() &&
            word.compare(word.size() - ending.size(), ending.size(), ending) == 0)
            return true;
    }
    return false;
}

// What a README names: every word in backticks; in running text, the words that look like a path.
std::vector<std::string> Mentions(const std::string& readme) {
    std::vector<std::string> mentions;
    bool quoted = false;
    std::string part;
    const auto take = [&](bool inQuotes) {
        for (const std::string& word : Words(ExpandBraces(part))) {
            if (word.find('*') != std::string::npos && !IsFilePattern(word)) continue;
            if (inQuotes || LooksLikePath(word)) mentions.push_back(word);
        }
        part.clear();
    };
    for (char c : readme) {
        if (c == '`') {
            take(quoted);
            quoted = !quoted;
        } else {
            part += c;
        }
    }
    take(quoted);
    return mentions;
}

bool Matches(const std::string& pattern, const std::string& text) {
    return !text.empty() && fnmatch(pattern.c_str(), text.c_str(), FNM_PATHNAME) == 0;
}

std::string WithoutExtension(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path
                                                                                   : path.substr(0, dot);
}

// Whether a mention names the file at `relative` (from the README's folder) or `fromRoot`. A name
// without a folder (or a pattern of names) names the file in any sub-folder the README lists.
bool Names(const std::string& mention, const std::string& relative, const std::string& fromRoot) {
    const std::vector<std::string> forms = {relative, fromRoot, fs::path(relative).filename().string()};
    // A header names its own source: `tick.h` stands for tick.h and tick.cpp.
    const bool header = mention.ends_with(".h");
    for (const std::string& form : forms) {
        if (Matches(mention, form) || Matches(mention, WithoutExtension(form))) return true;
        if (header && (form.ends_with(".cpp") || form.ends_with(".inl")) &&
            Matches(WithoutExtension(mention), WithoutExtension(form)))
            return true;
    }
    return false;
}

// The files a README lists, from its folder: those in the folder and in the sub-folders without a README.
std::vector<std::string> CoveredFiles(const fs::path& dir) {
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        if (path.filename().string().starts_with(".")) {
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_directory()) {
            if (fs::exists(path / "README.md")) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && path != dir / "README.md")
            files.push_back(fs::relative(path, dir).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The files of `files` (paths from the README's folder `folder`, itself from the root) that no mention names.
std::vector<std::string> Unnamed(const std::string& readme, const std::string& folder,
                                 const std::vector<std::string>& files) {
    const std::vector<std::string> mentions = Mentions(readme);
    std::vector<std::string> unnamed;
    for (const std::string& file : files) {
        const std::string fromRoot = folder + "/" + file;
        bool named = false;
        for (const std::string& mention : mentions) named = named || Names(mention, file, fromRoot);
        if (!named) unnamed.push_back(file);
    }
    return unnamed;
}

// The source files a README names that are nowhere: a mention with a source file's extension that names
// none of `files` (from the README's folder, sub-folders with their own README included) and is no path
// from the root that `exists` finds.
template <class Exists>
std::vector<std::string> Stale(const std::string& readme, const std::string& folder,
                               const std::vector<std::string>& files, Exists exists) {
    std::set<std::string> stale;
    for (const std::string& mention : Mentions(readme)) {
        if (!IsSourceFileName(mention)) continue;
        bool found = exists(mention) || exists(folder + "/" + mention);
        for (const std::string& file : files) found = found || Names(mention, file, folder + "/" + file);
        if (!found) stale.insert(mention);
    }
    return {stale.begin(), stale.end()};
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += "\n  " + item;
    return out;
}

// Every file of the folder, from it, sub-folders with their own README included.
std::vector<std::string> AllFiles(const fs::path& dir) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), dir).generic_string());
    return files;
}

TEST(FolderReadmes, AFileIsNamedByPathNameStemBraceGroupOrPattern) {
    const std::vector<std::string> files = {
        "world/world.h",    "world/lerper.cpp", "rim_setup.h", "rim_setup.cpp", "curve_stores.h",
        "curve_stores.cpp", "scene_a.cpp",      "scene_b.cpp", "play_frame.h",  "play_frame.cpp",
        "text.h",           "deep/scene_c.cpp", "core_only.h", "core_only.cpp", "core_only.txt"};
    const std::string readme =
        "- `world/world.h`: the chain. `lerper.cpp` the cursors.\n"
        "- `rim_setup`, `curve_stores.{h,cpp}`: rims and stores.\n"
        "- `scene_*.cpp`: scenes; play_frame.* the frame (no quotes).\n"
        "The text of a label (core/core_only.h), a `T*`, a `std::vector<U>*` and `*.h` or `*.txt`.\n";
    EXPECT_EQ(Unnamed(readme, "core", files), (std::vector<std::string>{"text.h", "core_only.txt"}))
        << "a plain word, a pointer or a pattern of every file is no file";
}

TEST(FolderReadmes, AFolderIsNotItsFilesAndASubFolderReadmeTakesItsOwn) {
    const fs::path dir = fs::temp_directory_path() / "helixor_readme_rules";
    fs::remove_all(dir);
    fs::create_directories(dir / "own");
    fs::create_directories(dir / "plain");
    for (const char* file : {"a.h", "own/README.md", "own/b.h", "plain/c.h", ".hidden.h"})
        std::ofstream(dir / file);
    EXPECT_EQ(CoveredFiles(dir), (std::vector<std::string>{"a.h", "plain/c.h"}));
    EXPECT_EQ(Unnamed("`a.h`; `plain/` holds the rest.", "x", CoveredFiles(dir)),
              std::vector<std::string>{"plain/c.h"});
    fs::remove_all(dir);
}

TEST(FolderReadmes, ANamedSourceFileThatIsGoneIsStale) {
    const std::vector<std::string> files = {"world/world.h", "own/b.cpp"};
    const auto exists = [](const std::string& path) {
        return path == "core/lerpers.h" || path == "main.cpp";
    };
    EXPECT_EQ(Stale("`world.h`, `own/b.cpp`, `core/lerpers.h`, main.cpp, `gone.h`, `old_*.cpp`, `Data.json`",
                    "maths", files, exists),
              (std::vector<std::string>{"gone.h", "old_*.cpp"}));
}

TEST(FolderReadmes, EveryFileOfTheStackIsUnderAReadme) {
    for (const char* folder : kFolders) {
        const fs::path top = helixor::testing::SourceTree() / folder;
        ASSERT_TRUE(fs::is_directory(top)) << top;
        std::vector<std::string> orphans;
        for (const std::string& file : AllFiles(top)) {
            if (fs::path(file).filename().string().starts_with(".")) continue;
            bool covered = false;
            for (fs::path dir = fs::path(file).parent_path();; dir = dir.parent_path()) {
                covered = covered || fs::exists(top / dir / "README.md");
                if (dir.empty()) break;
            }
            if (!covered) orphans.push_back(file);
        }
        EXPECT_TRUE(orphans.empty()) << folder << "/ has files no README lists:" << Joined(orphans);
    }
}

TEST(FolderReadmes, EachReadmeNamesEveryFileItListsAndOnlyFilesThatAreThere) {
    const fs::path root = helixor::testing::SourceTree();
    const auto exists = [&](const std::string& path) { return fs::exists(root / path); };
    int readmes = 0;
    for (const char* folder : kFolders) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.path().filename() != "README.md") continue;
            ++readmes;
            const fs::path dir = entry.path().parent_path();
            const std::string from = fs::relative(dir, root).generic_string();
            const std::string text = helixor::testing::TextOf(entry.path());
            const std::vector<std::string> unnamed = Unnamed(text, from, CoveredFiles(dir));
            EXPECT_TRUE(unnamed.empty()) << from << "/README.md names none of:" << Joined(unnamed);
            const std::vector<std::string> stale = Stale(text, from, AllFiles(dir), exists);
            EXPECT_TRUE(stale.empty())
                << from << "/README.md names files that are not there:" << Joined(stale);
        }
    }
    EXPECT_GT(readmes, 0) << "no README under " << root;
}

}  // namespace
