#pragma once
// A fixed-capacity number label: the value is written into one buffer reserved at construction and
// the label shows that same buffer, so showing a new value creates no text. The text returned by
// ToString() is the buffer itself: its content changes with every later SetValue.
#include <string>

namespace QORStrings {

class StaticString {
public:
    enum class CharAlignment { None = 0, Left = 1, Right = 2 };

    // The content starts as `capacity` spaces.
    explicit StaticString(int capacity);

    const std::string& ToString() const { return _sb; }
    // The current length of the content (as the original label reports it).
    int Capacity() const { return static_cast<int>(_sb.size()); }
    // A different value makes a new buffer of that many spaces.
    void SetCapacity(int value);

    // Sign and digits, padded with spaces to the capacity for Left and Right; a number wider than
    // the capacity loses its lowest digits. The most negative int prints its full magnitude.
    void SetValue(int value, CharAlignment alignment);
    // The same writing appended to any builder, padded to (and cut at) `capacity` characters: the
    // shared digit writer of the fixed-capacity labels.
    static void AppendValue(std::string& sb, int value, CharAlignment alignment, int capacity);

private:
    void Reset(int capacity);

    std::string _sb;
    int capacity_ = 0;
};

}  // namespace QORStrings
