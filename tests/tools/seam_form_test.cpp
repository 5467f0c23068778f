// Reads every seam of the source tree and holds it to the one form ARCHITECTURE.md describes: a class
// named ...Neighbours below scenes/, reached through Get() and filled by Install(), its slot installed_,
// and every hook's default, written in the header, doing nothing but report once that it was reached
// and give a neutral answer. A default that did the product's work itself would hide an unwired part
// from the demo's seams line, so the test reads the bodies rather than calling them.
// GCC 12 at -O2 with the sanitizers warns of a maybe-uninitialized std::function inside <regex>'s own
// state machine: a false positive in the library's code, which the warning builds would refuse.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folders under the composition root; tests, benchmarks and tools install what they need.
const char* const kLowerFolders[] = {"core",   "maths",   "helpers", "mesh",  "shapes",
                                     "app",    "audio",   "game",    "input", "objects",
                                     "render", "effects", "uikit",   "gui",   "devtools"};

fs::path SourceRoot() {
    const char* root = std::getenv("HELIXOR_SOURCE_DIR");
    return root != nullptr ? fs::path(root) : fs::path(".");
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Comments and string contents out, the hook names of DefaultReached<"..."> kept.
std::string WithoutComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') ++i;
            out += '\n';
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 1;
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

// The text between the brace at `open` and its partner.
std::string BracedBody(const std::string& text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) return text.substr(open + 1, i - open - 1);
    }
    return text.substr(open + 1);
}

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\n") - first + 1);
}

struct Seam {
    std::string file;
    std::string name;
    std::string body;  // the class body
};

// Every class with both a static Get() returning itself and a static Install taking itself whose
// hooks report themselves (or that is named as a seam).
std::vector<Seam> FindSeams() {
    std::vector<Seam> seams;
    const std::regex classHead(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::[^{;]*)?\{)");
    for (const char* folder : kLowerFolders) {
        const fs::path dir = SourceRoot() / folder;
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (entry.path().extension() != ".h") continue;
            const std::string text = WithoutComments(ReadFile(entry.path()));
            for (auto it = std::sregex_iterator(text.begin(), text.end(), classHead);
                 it != std::sregex_iterator(); ++it) {
                const std::string name = (*it)[1];
                const std::size_t open = static_cast<std::size_t>(it->position(0) + it->length(0) - 1);
                const std::string body = BracedBody(text, open);
                const std::regex get("static\\s+" + name + "\\s*&\\s*Get\\s*\\(\\s*\\)");
                const std::regex install("static\\s+void\\s+Install\\s*\\(\\s*" + name + "\\s*\\*");
                // A class installed this way that only holds an instance (a base with behaviour of its
                // own, as the tunnel's craft) is not a seam; one whose hooks report themselves is, and so
                // is any class named as one.
                const bool reports = body.find("DefaultReached<") != std::string::npos;
                if (std::regex_search(body, get) && std::regex_search(body, install) &&
                    (reports || name.ends_with("Neighbours")))
                    seams.push_back({fs::relative(entry.path(), SourceRoot()).string(), name, body});
            }
        }
    }
    return seams;
}

// What a default may answer: a literal, an empty value, a named constant of a vector type, the empty
// static it declared, or one of its own parameters handed back unchanged.
bool IsNeutralAnswer(const std::string& value, const std::string& staticName, const std::string& params) {
    static const std::regex neutral(
        R"(^(false|true|nullptr|-?[0-9]+(\.[0-9]*)?f?|-?[0-9.]+f?\s*/\s*[0-9.]+f?|\{\}|[\w:<>, ]+\{\}|std::nullopt|)"
        R"(engine::Vector[234]::(zero|one|forward|up|right)\(\))$)");
    if (std::regex_match(value, neutral) || (!staticName.empty() && value == staticName)) return true;
    return std::regex_match(value, std::regex(R"(\w+)")) &&
           std::regex_search(params, std::regex("\\b" + value + "\\s*$|\\b" + value + "\\s*,"));
}

// Empty when the default only reports itself and answers neutrally; otherwise what it does besides.
std::string DefaultFault(const std::string& seam, const std::string& hook, const std::string& body,
                         const std::string& params = "") {
    std::vector<std::string> statements;
    std::string current;
    for (char c : body) {
        current += c;
        if (c == ';') {
            statements.push_back(Trimmed(current));
            current.clear();
        }
    }
    if (!Trimmed(current).empty()) return "unexpected text '" + Trimmed(current) + "'";
    const std::string reached = "DefaultReached<\"" + seam + "::" + hook + "\">();";
    if (statements.empty() || (statements.front() != reached && statements.front() != "QORCore::" + reached))
        return "does not begin with " + reached;
    std::string staticName;
    static const std::regex emptyStatic(R"(^static\s+(?:const\s+)?[\w:<>, ]+\s+(\w+)(\s*\{\})?;$)");
    static const std::regex answer(R"(^return\s+(.+);$)");
    // An out-parameter set to a neutral value (the default's "nothing found").
    static const std::regex outParameter(R"(^(\w+)\s*=\s*(.+);$)");
    for (std::size_t i = 1; i < statements.size(); ++i) {
        std::smatch m;
        if (std::regex_match(statements[i], m, emptyStatic)) {
            staticName = m[1];
        } else if (std::regex_match(statements[i], m, outParameter) &&
                   std::regex_search(params, std::regex("&\\s*" + std::string(m[1]) + "\\b")) &&
                   IsNeutralAnswer(Trimmed(m[2]), staticName, "")) {
            continue;
        } else if (std::regex_match(statements[i], m, answer) && i + 1 == statements.size()) {
            if (!IsNeutralAnswer(Trimmed(m[1]), staticName, params))
                return "answers '" + std::string(m[1]) + "', not a neutral value";
        } else {
            return "also does '" + statements[i] + "'";
        }
    }
    return {};
}

TEST(SeamForm, EverySeamIsANeighboursClassWithGetInstallAndTheSlotInstalled) {
    const std::vector<Seam> seams = FindSeams();
    ASSERT_GT(seams.size(), 5u) << "the seams were not found under " << SourceRoot();
    for (const Seam& seam : seams) {
        SCOPED_TRACE(seam.file + ": " + seam.name);
        EXPECT_TRUE(seam.name.size() > 10 && seam.name.ends_with("Neighbours"))
            << "a seam's name ends in Neighbours";
        EXPECT_TRUE(std::regex_search(seam.body, std::regex("static\\s+inline\\s+" + seam.name +
                                                            "\\s*\\*\\s*installed_\\s*=\\s*nullptr\\s*;")))
            << "its slot is `static inline " << seam.name << "* installed_ = nullptr;`";
    }
}

// Hooks whose default is the lower folder's own answer, written beside it in its .cpp, each with the
// reason it is not a stand-in. The list may only shrink: an entry that is no longer such a hook fails.
struct OwnAnswer {
    const char* hook;
    const char* reason;
};
const OwnAnswer kOwnAnswers[] = {
    {"PlayerNeighbours::ViewAspect", "the screen's aspect, read from the engine below"},
    {"PlayerNeighbours::GameRecord", "the default player's record, from the save layer below"},
    {"LevelObjectNeighbours::WorldToViewportPoint", "the main camera's projection, from the engine below"},
    {"LevelObjectNeighbours::DifficultyEnemy", "the logic's enemy difficulty, from the game below"},
    {"GameNeighbours::AddEventSystemIfMissing",
     "the engine's event system and touch module, from the engine below"},
    {"UIMaterialNeighbours::GetMaterialRef", "the engine's default UI material, from the engine below"},
    {"UIMaterialNeighbours::GetTextureByColor", "one flat white lookup texture, made with the engine below"},
};

bool IsOwnAnswer(const std::string& hook) {
    for (const OwnAnswer& own : kOwnAnswers)
        if (hook == own.hook) return true;
    return false;
}

TEST(SeamForm, EveryDefaultOnlyReportsItselfAndAnswersNeutrally) {
    const std::regex hookHead(
        R"(virtual\s+[^;{}()]*?\b(\w+)\s*\(((?:[^()]|\([^()]*\))*)\)\s*(const\s*)?(noexcept\s*)?)"
        R"((\{|=\s*0\s*;|;))");
    int hooks = 0;
    int ownAnswersSeen = 0;
    for (const Seam& seam : FindSeams()) {
        for (auto it = std::sregex_iterator(seam.body.begin(), seam.body.end(), hookHead);
             it != std::sregex_iterator(); ++it) {
            const std::string hook = (*it)[1];
            if (hook.starts_with("~")) continue;
            SCOPED_TRACE(seam.file + ": " + seam.name + "::" + hook);
            const std::string end = (*it)[5];
            if (IsOwnAnswer(seam.name + "::" + hook)) {
                ++ownAnswersSeen;
                continue;
            }
            ASSERT_EQ(end, "{") << "every hook has its default written in the header";
            const std::size_t open = static_cast<std::size_t>(it->position(0) + it->length(0) - 1);
            EXPECT_EQ(DefaultFault(seam.name, hook, BracedBody(seam.body, open), (*it)[2]), "");
            ++hooks;
        }
    }
    EXPECT_GT(hooks, 20) << "the hooks were not found";
    EXPECT_EQ(ownAnswersSeen, static_cast<int>(std::size(kOwnAnswers)))
        << "an own answer listed is no longer a hook";
}

// The reader itself, on small pieces of text: what it must let through and what it must refuse.
TEST(SeamForm, TheDefaultReaderTellsAReportFromWork) {
    struct Case {
        const char* body;
        bool clean;
    };
    const Case cases[] = {
        {R"( QORCore::DefaultReached<"XNeighbours::Hook">(); )", true},
        {R"( QORCore::DefaultReached<"XNeighbours::Hook">(); return false; )", true},
        {R"( QORCore::DefaultReached<"XNeighbours::Hook">(); return 1.0f / 60.0f; )", true},
        {R"( QORCore::DefaultReached<"XNeighbours::Hook">(); static const std::vector<int> none; return none; )",
         true},
        {R"( QORCore::DefaultReached<"XNeighbours::Other">(); )", false},
        {R"( return false; )", false},
        {R"( QORCore::DefaultReached<"XNeighbours::Hook">(); PanelManager::Show(name); )", false},
        {R"( QORCore::DefaultReached<"XNeighbours::Hook">(); return Screens::Current() != nullptr; )", false},
        {R"( QORCore::DefaultReached<"XNeighbours::Hook">(); return Screens::Current(); )", false},
        {R"( QORCore::DefaultReached<"XNeighbours::Hook">(); return engine::Vector3{}; )", true},
        {R"( QORCore::DefaultReached<"XNeighbours::Hook">(); return engine::Vector3::zero(); )", true},
        {R"( QORCore::DefaultReached<"XNeighbours::Hook">(); return worldPos; )", true},
        {R"( QORCore::DefaultReached<"XNeighbours::Hook">(); return other; )", false},
        {R"( QORCore::DefaultReached<"XNeighbours::Hook">(); hit = false; return false; )", true},
        {R"( QORCore::DefaultReached<"XNeighbours::Hook">(); count = 3; )", false},
        {R"( if (x) QORCore::DefaultReached<"XNeighbours::Hook">(); )", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(DefaultFault("XNeighbours", "Hook", c.body, "engine::Vector3 worldPos, bool& hit").empty(),
                  c.clean);
    }
}

}  // namespace
