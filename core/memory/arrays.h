#pragma once
// QORMemory::Arrays: in-place resizing of buffers kept in fields. Each operation takes the vector that
// holds the buffer, leaves it alone when it already has the wanted size (the steady state: nothing is
// allocated or copied), and otherwise gives it the new size. The bool results say whether the buffer was
// replaced. A replaced buffer has every element at its default value except where an operation keeps
// contents. An empty vector plays the part of "no buffer yet"; a null source pointer means "no source".
#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace QORCore::QORMemory {

class Arrays {
public:
    // Exact size, old contents dropped. A negative size throws std::length_error, buffer unchanged.
    template <class T>
    static bool ResizeArray_Discard(std::vector<T>& bytes, int newSize) {
        CheckSize(newSize);
        if (static_cast<int>(bytes.size()) == newSize) return false;
        bytes.assign(static_cast<std::size_t>(newSize), T{});
        return true;
    }

    // Exact size, leading min(length, newSize) elements kept.
    template <class T>
    static bool ResizeArray_Keep(std::vector<T>& bytes, int newSize) {
        CheckSize(newSize);
        if (static_cast<int>(bytes.size()) == newSize) return false;
        bytes.resize(static_cast<std::size_t>(newSize));
        return true;
    }

    // Grow only: a buffer at least newSize long is left unchanged.
    template <class T>
    static bool ResizeArray_Discard_Capacity(std::vector<T>& bytes, int newSize) {
        return ResizeArray_Discard(bytes, std::max(static_cast<int>(bytes.size()), newSize));
    }

    // Grow only, to the next multiple of the step above newSize. The target is computed first, so a
    // buffer shorter than the target is replaced even when it already holds newSize elements.
    template <class T>
    static bool ResizeArray_Discard_Capacity(std::vector<T>& bytes, int newSize, int growStepSize) {
        return ResizeArray_Discard_Capacity(bytes, StepTarget(newSize, growStepSize));
    }

    template <class T>
    static bool ResizeArray_Keep_Capacity(std::vector<T>& bytes, int newSize) {
        return ResizeArray_Keep(bytes, std::max(static_cast<int>(bytes.size()), newSize));
    }

    template <class T>
    static bool ResizeArray_Keep_Capacity(std::vector<T>& bytes, int newSize, int growStepSize) {
        return ResizeArray_Keep_Capacity(bytes, StepTarget(newSize, growStepSize));
    }

    // Exact size, and the first newSize elements reset even when the buffer was kept.
    template <class T>
    static bool ResizeArray_Discard_Clear(std::vector<T>& bytes, int newSize) {
        bool replaced = ResizeArray_Discard(bytes, newSize);
        std::fill(bytes.begin(), bytes.begin() + newSize, T{});
        return replaced;
    }

    template <class T>
    static void ResizeArray_AppendTo(std::vector<T>& bytes, const std::vector<T>& from) {
        std::size_t oldLength = bytes.size();
        std::size_t n = from.size();
        ResizeArray_Keep(bytes, static_cast<int>(oldLength + n));
        // Index-based: appending a buffer to itself reads the elements that were there before.
        for (std::size_t i = 0; i < n; ++i)
            bytes[oldLength + i] = bytes.data() == from.data() ? bytes[i] : from[i];
    }

    // Makes bytes an exact copy of from; a null from changes nothing.
    template <class T>
    static void ResizeArray_CopyTo_AndResize_IgnoreNull(std::vector<T>& bytes,
                                                        const std::type_identity_t<std::vector<T>>* from) {
        if (from == nullptr || from == &bytes) return;
        ResizeArray_Discard(bytes, static_cast<int>(from->size()));
        std::copy(from->begin(), from->end(), bytes.begin());
    }

    // Exact copy; a null from empties bytes and frees its storage.
    template <class T>
    static void ResizeArray_CloneTo_NullIfNull(std::vector<T>& bytes,
                                               const std::type_identity_t<std::vector<T>>* from) {
        if (from == nullptr) {
            std::vector<T>().swap(bytes);
            return;
        }
        ResizeArray_CopyTo_AndResize_IgnoreNull(bytes, from);
    }

    // Exact copy; a null from changes nothing.
    template <class T>
    static void ResizeArray_CloneTo_DoNotNull(std::vector<T>& bytes,
                                              const std::type_identity_t<std::vector<T>>* from) {
        ResizeArray_CopyTo_AndResize_IgnoreNull(bytes, from);
    }

private:
    static void CheckSize(int newSize) {
        if (newSize < 0) throw std::length_error("QORMemory::Arrays: negative array size");
    }
    // A step below 1 counts as 1.
    static int StepTarget(int newSize, int growStepSize) {
        int step = growStepSize < 1 ? 1 : growStepSize;
        return step * (newSize / step + 1);
    }
};

}  // namespace QORCore::QORMemory
