#pragma once
// A label's edit buffer: a character builder made once over `capacity` spaces, into which the writers
// put numbers and strings, and whose characters the label shows directly (it reads their address and
// length at each publication; nothing is copied). Clearing and writing within the capacity allocate
// nothing; writing past it grows the storage (the label shows all of it from the next publication).
//
// A Capacity change makes new storage; the old one is kept until the next ToString, because the
// label still shows it until it is published again.
#include <cstdint>
#include <string>
#include <string_view>

#include "helpers/text/static_string.h"

namespace QORUI {

class StringBuffer {
public:
    using CharAlignment = QORStrings::StaticString::CharAlignment;

    // Negative capacities are taken as 0.
    explicit StringBuffer(int capacity);

    // The characters written. Its storage is what the label shows.
    std::string strBuilder;

    // The builder's characters; the retired storage of a Capacity change is let go here.
    std::string_view ToString();
    // The builder's current length (not its storage size).
    int Capacity() const { return static_cast<int>(strBuilder.size()); }
    // A length different from the current one makes new storage of `value` spaces.
    void SetCapacity(int value);
    int originalStringLength() const { return originalStringLength_; }

    // Length 0; the storage stays.
    void Clear() { strBuilder.clear(); }
    // Clears, then writes the sign and digits padded with spaces up to the capacity the buffer was made
    // with (Left: after, Right: before); a number longer than that capacity loses its lowest digits.
    void SetValue(int value, CharAlignment alignment);

private:
    void Reset(int capacity);

    int originalStringLength_ = 0;
    std::string retired_;
};

}  // namespace QORUI
