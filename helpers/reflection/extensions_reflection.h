#pragma once
// Members read and written by name: first a property (any visibility), else a non-public field;
// a public field is not found. A missing member is std::invalid_argument("memberName").
#include <any>
#include <stdexcept>
#include <string_view>

#include "helpers/reflection/field_table.h"

namespace QORCode::QORReflection::ExtensionsReflection {

template <typename T>
const typename FieldTable<T>::Member& GetMemberInfo(std::string_view memberName) {
    const auto& table = FieldTable<T>::Instance();
    if (const auto* property = table.Find(memberName, FieldTable<T>::Kind::Property)) return *property;
    const auto* field = table.Find(memberName, FieldTable<T>::Kind::Field);
    if (field != nullptr && !field->isPublic) return *field;
    throw std::invalid_argument("memberName");
}

template <typename T>
std::any GetMemberValue(const T& obj, std::string_view memberName) {
    return GetMemberInfo<T>(memberName).get(obj);
}

// Stores newValue and answers the value the member held before.
template <typename T>
std::any SetMemberValue(T& obj, std::string_view memberName, const std::any& newValue) {
    const auto& member = GetMemberInfo<T>(memberName);
    std::any previous = member.get(obj);
    member.set(obj, newValue);
    return previous;
}

// std::bad_any_cast when the value is not a T.
template <typename T>
T As(const std::any& obj) {
    return std::any_cast<T>(obj);
}

}  // namespace QORCode::QORReflection::ExtensionsReflection
