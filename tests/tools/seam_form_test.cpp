// Reads every seam of the source tree and holds it to the one form ARCHITECTURE.md describes: a class
// named ...Neighbours below scenes/, reached through Get() and filled by Install(), its slot installed_,
// and every hook's default, written in the header, doing nothing but report once that it was reached
// and give a neutral answer. A default that did the product's work itself would hide an unwired part
// from the demo's seams line, so the test reads the bodies rather than calling them. It also reads every
// hook of another form (a static function slot or a global setter) and holds each to a short list.
// GCC 12 at -O2 with the sanitizers warns of a maybe-uninitialized std::function inside <regex>'s own
// state machine: a false positive in the library's code, which the warning builds would refuse.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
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

// ---- hooks of other forms ----
//
// A hook a higher folder could fill without a seam: a slot of static storage that holds a function (a
// static std::function, a static function pointer, or one of a function alias), or a global setter
// that fills one (Set... or Install... taking a function, or Install taking an object to call that is
// not a seam). Only what another folder can reach counts: a header's public class members and its
// namespace-scope names; a private slot (a screen's pending answer, set from its own arguments) and
// whatever a .cpp file keeps to itself are a class's own state. A value handed down (a camera) is no
// hook: nothing is called up through it.

// String and character contents blanked, so that no brace or semicolon inside one counts.
std::string WithoutLiterals(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const bool charLiteral =
            out[i] == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(out[i - 1])));
        if (out[i] != '"' && !charLiteral) continue;
        const char quote = out[i];
        for (++i; i < out.size() && out[i] != quote && out[i] != '\n'; ++i) {
            if (out[i] == '\\' && i + 1 < out.size()) out[i++] = ' ';
            out[i] = ' ';
        }
    }
    return out;
}

struct Scope {
    enum Kind { Namespace, Class, Other } kind = Namespace;
    std::string name;        // a class's
    bool reachable = false;  // from another folder: a header's, inside public or namespace scopes only
    bool isPublic = true;    // the access in force (a class's)
};

struct Statement {
    std::string text;  // one declaration or head, blanks collapsed
    Scope scope;
    int line = 0;
};

std::string Collapsed(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    return Trimmed(out);
}

// The text cut at every ';', '{' and '}', each piece with the scope it stands in.
std::vector<Statement> Statements(const std::string& text, bool header) {
    static const std::regex access(R"(^\s*(public|private|protected)\s*:\s*)");
    static const std::regex templateHead(R"(template\s*<[^{};]*?>\s*)");
    static const std::regex classHead(R"(\b(class|struct|union)\s+(\w+)(\s+final)?\s*(:[^(){};]*)?$)");
    static const std::regex namespaceHead(R"((^|\s)namespace(\s|$)|^extern\s+"\s*"$)");
    std::vector<Scope> stack{Scope{Scope::Namespace, "", header, true}};
    std::vector<Statement> statements;
    std::size_t start = 0;
    int line = 1;
    int startLine = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (std::isspace(static_cast<unsigned char>(c)) && i == start) {
            start = i + 1;
            startLine = line;
        }
        if (c != ';' && c != '{' && c != '}') continue;
        std::string raw = text.substr(start, i - start);
        Scope& top = stack.back();
        std::smatch m;
        int pieceLine = startLine;
        while (top.kind == Scope::Class && std::regex_search(raw, m, access)) {
            top.isPublic = m[1] == "public";
            pieceLine += static_cast<int>(std::count(m[0].first, m[0].second, '\n'));
            raw = m.suffix();
        }
        const std::string piece = Collapsed(raw);
        statements.push_back({piece, top, pieceLine});
        if (c == '{') {
            const std::string head = std::regex_replace(piece, templateHead, "");
            const bool reachable = top.reachable && top.isPublic;
            if (!head.starts_with("enum") && std::regex_search(head, m, classHead)) {
                stack.push_back({Scope::Class, m[2], reachable, m[1] != "class"});
            } else if (std::regex_search(head, namespaceHead)) {
                const bool anonymous = head == "namespace" || head == "inline namespace";
                stack.push_back({Scope::Namespace, "", reachable && !anonymous, true});
            } else {
                stack.push_back({Scope::Other, "", false, true});
            }
        } else if (c == '}' && stack.size() > 1) {
            stack.pop_back();
        }
        start = i + 1;
        startLine = line;
    }
    return statements;
}

struct OtherHook {
    int line;
    std::string kind;
    std::string name;  // Class::name, or the name at namespace scope
};

// The hooks of other forms a header's text declares; `aliases` are the function types' alias names.
std::vector<OtherHook> OtherHooksIn(const std::string& text, const std::set<std::string>& aliases) {
    std::string aliasNames;
    for (const std::string& alias : aliases) aliasNames += (aliasNames.empty() ? "" : "|") + alias;
    if (aliasNames.empty()) aliasNames = "$^";
    const std::string fnType = R"((?:std::function<[\s\S]*>|(?:\w+::)*(?:)" + aliasNames + R"()))";
    const std::string storage = R"(^(?:static |extern )?(?:inline )?(?:static )?)";
    const std::regex slot(storage + fnType + R"( ?(\w+) ?(?:=[\s\S]*)?$)");
    const std::regex pointer(storage + R"([\w:<>*& ]+\( ?\* ?(\w+) ?\) ?\([\s\S]*\) ?(?:=[\s\S]*)?$)");
    const std::regex setter(
        R"(^(?:static )?(?:inline )?(?:static )?void ((?:Set|Install)\w*) ?\(([\s\S]*)\)(?: const)?(?: noexcept)?$)");
    const std::regex functionParameter(R"(std::function<|\( ?\*|\b(?:)" + aliasNames + R"()\b)");
    const std::regex objectParameter(R"(^ ?(?:\w+::)*(\w+) ?\* ?\w* ?$)");
    static const std::regex constant(R"(\b(const|constexpr)\b)");
    std::vector<OtherHook> found;
    const auto mayBeHook = [&aliases](const std::string& t) {
        for (const char* word : {"function<", "(*", "( *", "Set", "Install"})
            if (t.find(word) != std::string::npos) return true;
        for (const std::string& alias : aliases)
            if (t.find(alias) != std::string::npos) return true;
        return false;
    };
    for (const Statement& s : Statements(WithoutLiterals(text), true)) {
        if (s.scope.kind == Scope::Other || !s.scope.reachable || !s.scope.isPublic) continue;
        if (!mayBeHook(s.text)) continue;
        const bool inClass = s.scope.kind == Scope::Class;
        if (inClass && !s.text.starts_with("static ") && !s.text.starts_with("inline static ")) continue;
        // A slot that cannot be written is no hook.
        const std::string declarator = s.text.substr(0, std::min(s.text.find('='), s.text.find('(')));
        std::smatch m;
        std::string kind;
        std::string name;
        if (std::regex_match(s.text, m, setter)) {
            const std::string parameters = m[2];
            std::smatch object;
            if (std::regex_search(parameters, functionParameter)) {
                kind = "setter";
                name = m[1];
            } else if (m[1] == "Install" && std::regex_match(parameters, object, objectParameter) &&
                       !std::string(object[1]).ends_with("Neighbours")) {
                kind = "installed object";
                name = m[1];
            }
        } else if (std::regex_search(declarator, constant)) {
            continue;
        } else if (std::regex_match(s.text, m, slot)) {
            kind = "function slot";
            name = m[1];
        } else if (std::regex_match(s.text, m, pointer)) {
            kind = "function-pointer slot";
            name = m[1];
        }
        if (!kind.empty()) found.push_back({s.line, kind, (inClass ? s.scope.name + "::" : "") + name});
    }
    return found;
}

// The alias names of function types declared anywhere below the composition root.
std::set<std::string> FunctionAliases() {
    static const std::regex alias(R"(using\s+(\w+)\s*=\s*(?:std::function<|[^;{}]*\(\s*\*\s*\)\s*\())");
    static const std::regex pointerTypedef(R"(typedef[^;]*\(\s*\*\s*(\w+)\s*\)\s*\()");
    std::set<std::string> names;
    for (const char* folder : kLowerFolders) {
        const fs::path dir = SourceRoot() / folder;
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            const std::string text = WithoutComments(ReadFile(entry.path()));
            for (const std::regex* r : {&alias, &pointerTypedef})
                for (auto it = std::sregex_iterator(text.begin(), text.end(), *r);
                     it != std::sregex_iterator(); ++it)
                    names.insert((*it)[1]);
        }
    }
    return names;
}

// The hooks of other forms that stay, each with the reason it is neither a seam nor a plain argument
// or member (mirrored in ARCHITECTURE.md). The list may only shrink: an entry that is no longer such a
// hook fails.
struct ListedHook {
    const char* file;
    const char* name;
    const char* reason;
};
const ListedHook kListedHooks[] = {
    {"core/game_hooks.h", "SystemClock::NativeClock",
     "the platform clock, the framework's own answer from below; tests step time with a clock of their own"},
    {"core/game_hooks.h", "SystemClock::NativeClockNano", "the same clock in nanoseconds"},
    {"maths/random/recyclable_random_states.h", "RecyclableRandomStates::SetRealtimeClock",
     "the realtime seed's clock (the engine's time since start-up); tests fix its reading"},
    {"app/persistent/decoy_numbers.h", "DecoyNumbers::SetSource",
     "the decoy keys' random draw; tests make the saved files' decoys known"},
    {"game/world/tunnel_player.h", "TunnelPlayer::Install",
     "the running craft: the player (game/player, the same folder) installs itself over a stand-in with "
     "behaviour of its own; nothing reaches up"},
    {"gui/screens/screen_clock.h", "ScreenClock::nowUTC",
     "the screens' calendar (the platform's UTC date); tests set the day"},
};

TEST(SeamForm, EveryOtherHookIsListedWithItsReason) {
    const std::set<std::string> aliases = FunctionAliases();
    ASSERT_GT(aliases.size(), 5u) << "the function aliases were not found under " << SourceRoot();
    std::set<std::string> seen;
    for (const char* folder : kLowerFolders) {
        const fs::path dir = SourceRoot() / folder;
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (entry.path().extension() != ".h") continue;
            const std::string file = fs::relative(entry.path(), SourceRoot()).string();
            for (const OtherHook& hook : OtherHooksIn(WithoutComments(ReadFile(entry.path())), aliases)) {
                const auto listed =
                    std::find_if(std::begin(kListedHooks), std::end(kListedHooks),
                                 [&](const ListedHook& l) { return file == l.file && hook.name == l.name; });
                if (listed != std::end(kListedHooks)) {
                    seen.insert(file + " " + hook.name);
                    continue;
                }
                ADD_FAILURE()
                    << file << ":" << hook.line << ": the " << hook.kind << " " << hook.name
                    << " is neither a seam (a ...Neighbours class, ARCHITECTURE.md) nor listed with its "
                       "reason; make it a seam, or a plain argument or member";
            }
        }
    }
    for (const ListedHook& listed : kListedHooks)
        EXPECT_TRUE(seen.contains(std::string(listed.file) + " " + listed.name))
            << listed.file << ": " << listed.name
            << " is listed but no longer such a hook; take it off the list";
}

// The reader itself, on small headers: which hooks of other forms it finds.
TEST(SeamForm, TheHookReaderTellsASlotFromAClassesOwnState) {
    struct Case {
        const char* header;
        std::vector<std::string> found;  // "kind name"
    };
    const std::set<std::string> aliases = {"Clock", "Listener"};
    const Case cases[] = {
        {"struct Game { static inline std::function<void()> onStart; };", {"function slot Game::onStart"}},
        {"class Game { public: static std::function<bool(int)> check; };", {"function slot Game::check"}},
        {"namespace a { inline std::function<void()> hook = [] { int x = 0; }; }", {"function slot hook"}},
        {"class Game { public: static inline void (*build)() = nullptr; };",
         {"function-pointer slot Game::build"}},
        {"class Game { public: static inline Clock clock = nullptr; };", {"function slot Game::clock"}},
        {"class Game { public: static void SetClock(Clock c); };", {"setter Game::SetClock"}},
        {"class Game { public: static void SetHook(std::function<void()> f) { hook_ = f; } };",
         {"setter Game::SetHook"}},
        {"class Pool { public: static void Install(Pool* pool) { installed_ = pool; } };",
         {"installed object Pool::Install"}},
        {"void SetLanguageHook(std::function<std::string()> hook);", {"setter SetLanguageHook"}},
        // A seam, a class's own state, values, calls and constants are none.
        {"class XNeighbours { public: static void Install(XNeighbours* n) { installed_ = n; } "
         "private: static inline XNeighbours* installed_ = nullptr; };",
         {}},
        {"class Overlay { static inline std::function<void()> onOK; };", {}},
        {"class Overlay { public: void Show(); private: static inline std::function<void()> onOK; };", {}},
        {"class A { struct B { static inline std::function<void()> hook; }; };", {}},
        {"namespace { inline std::function<void()> hook; }", {}},
        {"class Game { public: std::function<void()> onDone; void SetCallback(std::function<void()> f); };",
         {}},
        {"class Game { public: static std::function<int()> Make(int seed); };", {}},
        {"class Game { public: static const std::function<int()> fixed; static constexpr Clock c = nullptr; "
         "};",
         {}},
        {"class View { public: static void SetGameCamera(engine::Camera* camera); };", {}},
        {"class Game { public: static void Install(); static void Start(Listener l); };", {}},
        {"class Game { public: static int Get() { static std::function<int()> made = [] { return 1; }; "
         "return made(); } };",
         {}},
        {"class Text { public: static inline const char* brace = \"{ static std::function<void()> no; \"; "
         "static inline Listener yes; };",
         {"function slot Text::yes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        std::vector<std::string> found;
        for (const OtherHook& hook : OtherHooksIn(c.header, aliases))
            found.push_back(hook.kind + " " + hook.name);
        EXPECT_EQ(found, c.found);
    }
}

}  // namespace
