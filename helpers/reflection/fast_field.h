/*
 * Turns a field name into a typed getter or setter that can be kept and called repeatedly. The
 * name lookup and type check happen once, when the delegate is made; later calls go straight to
 * the accessor copied from the field table.
 */
#pragma once
// Getter and setter functions for a field named at run time, built from the type's field table
// (any visibility). The value type must be the field's own type.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "helpers/reflection/field_table.h"

namespace QORCode::QORReflection {

class FastField {
public:
    template <typename TSource, typename TValue>
    static std::function<TValue(const TSource&)> GetGetFieldDelegate(std::string_view fieldName) {
        const auto* member = Lookup<TSource, TValue>(fieldName);
        // Copying the accessor, not the member pointer, keeps the delegate usable after the table
        // grows or is cleared.
        auto get = member->get;
        return [get](const TSource& source) { return std::any_cast<TValue>(get(source)); };
    }

    template <typename TSource, typename TValue>
    static std::function<void(TSource&, TValue)> GetSetFieldDelegate(std::string_view fieldName) {
        const auto* member = Lookup<TSource, TValue>(fieldName);
        auto set = member->set;
        return [set](TSource& source, TValue value) { set(source, std::any(std::move(value))); };
    }

    // True for std::optional alone; a raw pointer type answers false.
    template <typename T>
    static constexpr bool IsNullableType() {
        return IsOptional<T>::value;
    }

private:
    template <typename T>
    struct IsOptional : std::false_type {};
    template <typename U>
    struct IsOptional<std::optional<U>> : std::true_type {};

    template <typename TSource, typename TValue>
    static const typename FieldTable<TSource>::Member* Lookup(std::string_view fieldName) {
        if (fieldName.empty()) throw std::invalid_argument("fieldName");
        const auto* member =
            FieldTable<TSource>::Instance().Find(fieldName, FieldTable<TSource>::Kind::Field);
        if (member == nullptr) throw std::invalid_argument("fieldInfo");
        // The types must match exactly: asking for float on an int field throws here, so the
        // any_cast inside the delegates does not meet a foreign type.
        if (*member->type != typeid(TValue)) throw std::invalid_argument("fieldType");
        return member;
    }
};

}  // namespace QORCode::QORReflection
