#pragma once
// Random picks from a list. RandomItemGame and the generator form of RandomItemWeighted draw from
// the seeded stream set of the running game logic (QORMaths::RandomCurrent::generator), one
// RangeInt1024 draw per pick, so a level rebuilds identically from its seeds: the number and order
// of picks on a slot are part of its reproducibility. RandomItem (music) draws from the engine's
// global random and is not reproducible. An empty list is refused with std::out_of_range("Cannot
// select a random item from an empty list"); no current stream set is a std::logic_error.
#include <stdexcept>
#include <vector>

#include "core/qor_mathf.h"
#include "engine/math/random.h"
#include "helpers/collections/extensions_ilist.h"
#include "maths/random/random_current.h"
#include "maths/random/random_generator.h"

namespace QORHelpers::ExtensionsIList {

namespace detail {
inline constexpr const char* kEmptyPick = "Cannot select a random item from an empty list";

inline QORMaths::RecyclableRandomStates& CurrentStreams() {
    if (QORMaths::RandomCurrent::generator == nullptr) {
        throw std::logic_error("Random pick: no stream set is current (RandomCurrent::generator is empty)");
    }
    return *QORMaths::RandomCurrent::generator;
}

template <typename List>
void CheckNotEmpty(const List& list) {
    if (list.size() == 0) throw std::out_of_range(kEmptyPick);
}
}  // namespace detail

// One draw on slot Random_1, position Mod(draw, Count).
template <typename List>
typename List::value_type RandomItemGame(const List& list, int& slotIndex) {
    detail::CheckNotEmpty(list);
    const int r = detail::CurrentStreams().RangeInt1024(QORMaths::RandomGenerator::Random_1);
    slotIndex = QORCore::QORMathf::Mod(r, detail::Count(list));
    return list[static_cast<std::size_t>(slotIndex)];
}

template <typename List>
typename List::value_type RandomItemGame(const List& list) {
    int slotIndex = 0;
    return RandomItemGame(list, slotIndex);
}

// The weight walk: a = Mod(randomIndex, total); the first i with a < weight i, a reduced by each
// weight passed; 0 when the walk runs off the end. The item list is not checked against the
// weights: a pick beyond it is out of range.
template <typename List, typename Weights>
typename List::value_type RandomItemWeighted(const List& list, int randomIndex, const Weights& weights,
                                             int totalSummedWeight) {
    detail::CheckNotEmpty(list);
    int a = QORCore::QORMathf::Mod(randomIndex, totalSummedWeight);
    int pick = 0;
    const int weightCount = static_cast<int>(weights.size());
    for (int i = 0; i < weightCount; ++i) {
        const int w = weights[static_cast<std::size_t>(i)];
        if (a < w) {
            pick = i;
            break;
        }
        a -= w;
    }
    detail::CheckIndex(list, pick);
    return list[static_cast<std::size_t>(pick)];
}

// Draws first (also for an empty list), then walks the weights.
template <typename List, typename Weights>
typename List::value_type RandomItemWeighted(const List& list, QORMaths::RandomGenerator gen,
                                             const Weights& weights, int totalSummedWeight) {
    const int r = detail::CurrentStreams().RangeInt1024(gen);
    return RandomItemWeighted(list, r, weights, totalSummedWeight);
}

template <typename List>
typename List::value_type RandomItem(const List& list, int& slotIndex) {
    detail::CheckNotEmpty(list);
    slotIndex = engine::Random::Range(0, detail::Count(list));
    return list[static_cast<std::size_t>(slotIndex)];
}

template <typename List>
typename List::value_type RandomItem(const List& list) {
    int slotIndex = 0;
    return RandomItem(list, slotIndex);
}

// Fisher-Yates from the end with a fresh clock-seeded generator (not reproducible).
template <typename List>
void Shuffle(List& list);

// Turns the list right by Mod(amount, Count) positions (a negative amount turns it left).
template <typename List>
void RollElements(List& list, int _amount) {
    const int c = QORCore::QORMathf::Mod(_amount, detail::Count(list));
    for (int i = 0; i < c; ++i) {
        typename List::value_type last = LastOrNull(list);
        RemoveLast(list);
        list.insert(list.begin(), std::move(last));
    }
}

}  // namespace QORHelpers::ExtensionsIList

#include <chrono>
#include <random>

template <typename List>
void QORHelpers::ExtensionsIList::Shuffle(List& list) {
    std::minstd_rand rng(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    int n = detail::Count(list);
    while (n > 1) {
        const int k = std::uniform_int_distribution<int>(0, n - 1)(rng);
        --n;
        SwapElements(list, k, n);
    }
}
