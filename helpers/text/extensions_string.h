#pragma once
// Small text helpers: emptiness that counts the text "null" as empty, line-feed removal, a search in
// a text array, and the grouping of number texts in threes with a dot (1.234.567), either into a new
// text or in place inside a builder through one shared scratch builder (main thread only), so the
// HUD relabels numbers every frame without creating texts.
//
// Not ported: the raw-memory string tricks (rewriting a text's stored length, allocating texts
// through the runtime's private routine, unchecked character copies). StaticString keeps a
// fixed-capacity buffer instead and gives the same visible result.
#include <span>
#include <string>
#include <string_view>

namespace QORHelpers::ExtensionsString {

inline constexpr std::string_view cachedNULL = "null";
inline constexpr char dotChar = '.';

// True for no text, the empty text and "null" (exactly, case included).
bool IsEmpty(const char* me);
bool IsEmpty(std::string_view me);
inline bool IsNotEmpty(const char* me) { return !IsEmpty(me); }
inline bool IsNotEmpty(std::string_view me) { return !IsEmpty(me); }
std::string GetNullAsValue(std::string_view me, std::string_view nullValue);
// Ordinal equality, first match wins.
bool Contains(std::span<const std::string> list, std::string_view search);
std::string RemoveAllLinefeeds(std::string_view me);
std::string RemoveLastLinefeed(std::string_view me);

// The grouped text, or the text unchanged when it needs no grouping (at most digitSpacing
// characters after an optional leading '-'). digitSpacing must be at least 1 (std::invalid_argument).
std::string ToDottedNumberString(std::string_view str, int digitSpacing);
// Groups the builder's content in place; nothing happens when no grouping is needed.
void ToDottedInplace(std::string& str, int digitSpacing);

// Long digit texts shortened with a thousands prefix (see QORStrings::StringFormat).
std::string ToNiceBigNumberString2(std::string_view me, std::string& prefixName);
// The short form, a space, and the prefix name.
std::string ToNiceBigNumberString(std::string_view me);

// Kept for its call shape: it does nothing.
inline void FillStringChecked(std::string&, int, std::string_view) {}

}  // namespace QORHelpers::ExtensionsString
