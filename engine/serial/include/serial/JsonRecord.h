#pragma once
// How a struct lists the fields it saves, in the order they are written:
//
//   struct Point {
//       float x = 0;
//       float y = 0;
//       static constexpr auto SavedFields() {
//           return engine::Fields(engine::Field("x", &Point::x), engine::Field("y", &Point::y));
//       }
//   };
//
// The names are the JSON member names. Reading leaves a field the text lacks
// at the value the struct was made with.

#include <string_view>
#include <tuple>

namespace engine {

template <class Owner, class Member>
struct FieldOf {
    using OwnerType = Owner;
    using MemberType = Member;
    std::string_view name;
    Member Owner::*member;
};

template <class Owner, class Member>
constexpr FieldOf<Owner, Member> Field(std::string_view name, Member Owner::*member) {
    return {name, member};
}

template <class... F>
constexpr std::tuple<F...> Fields(F... fields) {
    return std::tuple<F...>(fields...);
}

template <class T>
concept SavedRecord = requires {
    T::SavedFields();
};

}  // namespace engine
