/*
 * Gives the edit buffer new storage on a capacity change and parks the previous storage until
 * ToString, which therefore has to be called at publication, when the label takes the new address.
 */
#include "uikit/text/string_buffer.h"

#include <utility>

namespace QORUI {

StringBuffer::StringBuffer(int capacity) { Reset(capacity); }

void StringBuffer::Reset(int capacity) {
    if (capacity < 0) capacity = 0;
    std::string fresh;
    fresh.reserve(static_cast<std::size_t>(capacity));
    fresh.assign(static_cast<std::size_t>(capacity), ' ');
    // The label may still point into the old storage: it lives until the next publication.
    retired_ = std::exchange(strBuilder, std::move(fresh));
    originalStringLength_ = capacity;
}

void StringBuffer::SetCapacity(int value) {
    if (Capacity() != value) Reset(value);
}

std::string_view StringBuffer::ToString() {
    // Swapping with an empty temporary releases the old heap storage, whereas clear() would keep
    // it.
    if (retired_.capacity() != 0) std::string().swap(retired_);
    return strBuilder;
}

void StringBuffer::SetValue(int value, CharAlignment alignment) {
    Clear();
    QORStrings::StaticString::AppendValue(strBuilder, value, alignment, originalStringLength_);
}

}  // namespace QORUI
