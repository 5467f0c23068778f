#pragma once
// The game's text label: the toolkit's label with size codes, an allocation-free edit buffer and a
// registry of live labels. Every label of the game is this Text.
//
// Size codes: a label's pixel size comes from one shared table (overrideSizes, filled by the run-time
// set-up) when its code is set and when it is created while a default font is installed. Setting a code
// marks nothing dirty: the new size shows at the next rebuild, which the writers cause at once. An
// explicit pixel size while a default font is installed turns the code off (Ignore).
//
// Final scaling: overrideFinalScaling gives each code a raster factor; the glyphs are generated at
// canvas scale / factor pixels per unit and scaled back, so the size on screen stays. A label without
// a font reports the same pixels per unit as one with a font (canvas scale / factor, 1 without a
// canvas): layout queries then agree with what the label will use once it has a font.
//
// Edit buffer: TextEditBuf (capacity 50 unless chosen); the writers (extensions_text.h) clear it,
// append, and publish with ForceDirtyNow, which shows the buffer's characters without copying them and
// runs every step even when nothing changed.
//
// Registry: every enabled label is in cachedLabels, in the order of enabling; the new-label listeners
// hear of each. Main thread only; the statics have no lock.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/signal.h"
#include "engine/ui/text/text.h"
#include "uikit/text/string_buffer.h"

namespace QORUI {

enum class FontSizeCode : std::int32_t { Ignore = 0, Small = 1, Medium = 2, Big = 3, Large = 4, End = 4 };

class Text : public engine::Text {
public:
    using delegateTextCreated = QORCore::Signal<Text&>;

    // --- shared tables ---
    // Given to new labels; while set, an explicit pixel size turns a label's code off. It is the
    // toolkit's default font of new labels, so the frame driver's end clears both at once.
    static inline engine::Handle<engine::Font>& overrideDefaultFont = engine::Text::defaultFont;
    // Pixel size per code (index = code - 1).
    static inline std::array<std::int32_t, 4> overrideSizes{20, 30, 40, 50};
    // Final vertex scaling per code (index = code, Ignore included).
    static inline std::array<float, 5> overrideFinalScaling{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

    // The settings of a new label: pixel size 25, code Medium, localised, rich text off, overflow on
    // both axes; with an override font, that font and the Medium size of the table.
    static engine::FontData defaultFontData();

    Text();
    Text(const Text& other);
    ~Text() override;
    std::shared_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    // Called with the label each time its text changes through SetText and at every publication.
    delegateTextCreated listenMyChanges;

    FontSizeCode fontSizeCode() const { return static_cast<FontSizeCode>(m_FontData.m_SizeCode); }
    // Codes outside 0..4 are refused with an error line; nothing is stored.
    void SetFontSizeCode(FontSizeCode code);
    // The toolkit's size set; with an override font installed the code becomes Ignore.
    void SetFontSize(int size) override;
    bool doAutoLocalization() const { return m_FontData.m_autoLocalization; }
    void SetDoAutoLocalization(bool value) { m_FontData.m_autoLocalization = value; }

    float finalVertexScaling() const override;
    float pixelsPerUnit_UNSCALED() const { return pixelsPerUnitUnscaled(); }

    void SetText(std::string_view value) override;

    // --- edit buffer ---
    int bufferCapacity() const { return m_FontData.m_StringCapacity; }
    void SetBufferCapacity(int value);
    // The edit buffer, made on first use (capacity 50 when none was chosen); null for a negative
    // capacity.
    StringBuffer* TextEditBuf();
    void initStringBuilder();
    // Shows the buffer's characters, tells listenMyChanges, and schedules the rebuild, even when the
    // text did not change.
    void ForceDirtyNow();

    // Renames the label's object; a localised label is reported to the new-label listeners again.
    void SetName(std::string name) override;
    // Labels are given their font by defaultFontData.
    void AssignDefaultFont() {}

    void OnEnable() override;
    void OnDisable() override;

    // --- registry ---
    static void Lumo_AddText(Text& label);
    static void Lumo_RemText(Text& label);
    static const std::vector<Text*>* Lumo_GetAll();
    static delegateTextCreated::Token Lumo_AddListener(delegateTextCreated::Listener func);
    static void Lumo_RemListener(delegateTextCreated::Token token);
    static void Lumo_Cleanup();

private:
    struct Registry {
        Registry() { cachedLabels.reserve(200); }
        std::unordered_map<const Text*, bool> labelsCreated;
        std::vector<Text*> cachedLabels;
        delegateTextCreated listenNewText;
    };
    static Registry& registry();

    std::unique_ptr<StringBuffer> _textEditBuf;
};

}  // namespace QORUI
