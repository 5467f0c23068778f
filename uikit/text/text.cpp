/*
 * Keeps a label's font settings, edit buffer and place in the shared registry in step. Text
 * arrives by two paths: SetText compares and stores a string, while the buffer path fills
 * TextEditBuf and publishes it with ForceDirtyNow; both end in listenMyChanges. Enabling a label
 * registers it and announces it to the new-label listeners, and disabling or destroying it takes
 * it out again. The registry holds plain pointers and owns no label, so that removal is what keeps
 * its list valid.
 */
#include "uikit/text/text.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"

namespace QORUI {
namespace {
constexpr int kDefaultBufferCapacity = 50;
constexpr int kDefaultPixelSize = 25;

// End has the same value as Large (4), so the upper bound is inclusive.
bool IsSizeCode(FontSizeCode code) {
    const auto value = static_cast<std::int32_t>(code);
    return value >= 0 && value <= static_cast<std::int32_t>(FontSizeCode::End);
}
}  // namespace

engine::FontData Text::defaultFontData() {
    engine::FontData data = engine::FontData::defaultFontData();
    data.m_FontSize = kDefaultPixelSize;
    data.m_FontStyle = engine::FontStyle::Normal;
    data.m_SizeCode = static_cast<std::int32_t>(FontSizeCode::Medium);
    data.m_autoLocalization = true;
    data.m_StringCapacity = 0;
    data.m_BestFit = false;
    data.m_MinSize = 10;
    data.m_MaxSize = 40;
    data.m_Alignment = engine::TextAnchor::UpperLeft;
    data.m_AlignByGeometry = false;
    data.m_RichText = false;
    data.m_HorizontalOverflow = engine::HorizontalWrapMode::Overflow;
    data.m_VerticalOverflow = engine::VerticalWrapMode::Overflow;
    data.m_LineSpacing = 1.0f;
    // With a font installed the size comes from the table: Medium is 2, so index 1, which is 30 in
    // the initial table. Without one the size stays 25 although the code reads Medium.
    if (overrideDefaultFont) {
        data.m_Font = overrideDefaultFont;
        data.m_FontSize = overrideSizes[static_cast<std::size_t>(data.m_SizeCode - 1)];
    }
    return data;
}

// Never destroyed: labels may still leave it while the process exits.
Text::Registry& Text::registry() {
    static auto* instance = new Registry();
    return *instance;
}

Text::Text() { m_FontData = defaultFontData(); }

// The copy shows the original's text but has its own buffer and listeners.
Text::Text(const Text& other) : engine::Text(other) {}

Text::~Text() {
    // A label destroyed without being disabled must not stay in the registry.
    Registry& r = registry();
    // The map tells whether the label was registered at all, so the linear search of the list runs
    // only when there is something to remove.
    if (r.labelsCreated.erase(this) != 0) std::erase(r.cachedLabels, this);
}

void Text::SetFontSizeCode(FontSizeCode code) {
    if (!IsSizeCode(code)) {
        engine::Log::Error(engine::LogChannel::Ui, "Text '" + name() + "': font size code " +
                                                       std::to_string(static_cast<std::int32_t>(code)) +
                                                       " does not exist (0..4)");
        return;
    }
    if (fontSizeCode() == code) return;
    m_FontData.m_SizeCode = static_cast<std::int32_t>(code);
    // Ignore has no table entry (its index would be -1), so it keeps the present pixel size; Big
    // (3) reads index 2. The field is written directly because a real change through SetFontSize
    // would turn the code to Ignore while a default font is installed.
    if (code != FontSizeCode::Ignore)
        m_FontData.m_FontSize = overrideSizes[static_cast<std::size_t>(code) - 1];
    // The sizes are equal now: nothing is marked dirty.
    SetFontSize(m_FontData.m_FontSize);
}

void Text::SetFontSize(int size) {
    // An equal size leaves the code alone too: asking for 30 on a Medium label already at 30 keeps
    // it Medium.
    if (m_FontData.m_FontSize == size) return;
    m_FontData.m_FontSize = size;
    if (overrideDefaultFont) m_FontData.m_SizeCode = static_cast<std::int32_t>(FontSizeCode::Ignore);
    SetVerticesDirty();
    SetLayoutDirty();
}

float Text::finalVertexScaling() const {
    // The unsigned cast turns a negative code into a huge index, so the single comparison below
    // covers both ends.
    const auto code = static_cast<std::size_t>(m_FontData.m_SizeCode);
    return code < overrideFinalScaling.size() ? overrideFinalScaling[code] : 1.0f;
}

void Text::SetText(std::string_view value) {
    // Compared before the base call replaces the old text; the listeners run after it and so read
    // the new one.
    const bool changes = value.empty() ? !text().empty() : text() != value;
    engine::Text::SetText(value);
    if (changes) listenMyChanges.Call(*this);
}

void Text::SetBufferCapacity(int value) {
    if (value == m_FontData.m_StringCapacity) return;
    m_FontData.m_StringCapacity = value;
    // A value below 1 is stored but leaves an existing buffer as it is. Without a buffer, 0 lets
    // TextEditBuf choose the default later, and a negative value keeps it returning null.
    if (value < 1) return;
    if (StringBuffer* buffer = TextEditBuf()) {
        buffer->SetCapacity(value);
    } else {
        initStringBuilder();
    }
}

StringBuffer* Text::TextEditBuf() {
    // The default is written into the font data, so bufferCapacity() reports 50 from here on.
    if (!_textEditBuf && m_FontData.m_StringCapacity == 0)
        m_FontData.m_StringCapacity = kDefaultBufferCapacity;
    initStringBuilder();
    return _textEditBuf.get();
}

void Text::initStringBuilder() {
    if (m_FontData.m_StringCapacity >= 1 && !_textEditBuf)
        _textEditBuf = std::make_unique<StringBuffer>(m_FontData.m_StringCapacity);
}

void Text::ForceDirtyNow() {
    initStringBuilder();
    if (_textEditBuf) {
        const std::string_view shown = _textEditBuf->ToString();
        ShowSharedCharacters(shown.data(), shown.size());
    }
    listenMyChanges.Call(*this);
    InvalidateTextCache();
    SetVerticesDirty();
    // The vertices are marked in any case, so a cleared label is redrawn, but an empty buffer asks
    // for no new layout here.
    if (_textEditBuf && !_textEditBuf->strBuilder.empty()) SetLayoutDirty();
}

void Text::SetName(std::string name) {
    gameObject().SetName(std::move(name));
    // This happens without touching the registry, so a listener must accept the same label more
    // than once, even one that is disabled.
    if (doAutoLocalization()) registry().listenNewText.Call(*this);
}

void Text::OnEnable() {
    engine::Text::OnEnable();
    // The buffer is prepared before the label is announced, since a listener may write to it at
    // once.
    initStringBuilder();
    Lumo_AddText(*this);
}

void Text::OnDisable() {
    Lumo_RemText(*this);
    engine::Text::OnDisable();
}

// The program always runs as a played game (there is no editor mode), so the registry is always kept.
void Text::Lumo_AddText(Text& label) {
    Registry& r = registry();
    if (r.labelsCreated.contains(&label)) return;
    r.labelsCreated.emplace(&label, true);
    r.cachedLabels.push_back(&label);
    // Called last, so that a listener asking Lumo_GetAll already finds the label there.
    r.listenNewText.Call(label);
}

void Text::Lumo_RemText(Text& label) {
    Registry& r = registry();
    if (r.labelsCreated.erase(&label) == 0) return;
    std::erase(r.cachedLabels, &label);
}

// This is the live list, not a snapshot: enabling or disabling a label while walking it changes
// it.
const std::vector<Text*>* Text::Lumo_GetAll() { return &registry().cachedLabels; }

Text::delegateTextCreated::Token Text::Lumo_AddListener(delegateTextCreated::Listener func) {
    Registry& r = registry();
    const delegateTextCreated::Token token = r.listenNewText.Add(func);
    if (token == 0) return 0;
    // The new listener catches up on the labels already enabled. The loop goes by index and
    // rereads the size because func may enable another label, which can reallocate the list.
    for (std::size_t i = 0; i < r.cachedLabels.size(); ++i) func(*r.cachedLabels[i]);
    return token;
}

void Text::Lumo_RemListener(delegateTextCreated::Token token) { registry().listenNewText.Remove(token); }

// The labels themselves live on; their later OnDisable finds no entry and returns. Tokens handed
// out earlier no longer stand for a listener.
void Text::Lumo_Cleanup() {
    Registry& r = registry();
    r.cachedLabels.clear();
    r.labelsCreated.clear();
    r.listenNewText.Clear();
    overrideDefaultFont.Reset();
}

}  // namespace QORUI
