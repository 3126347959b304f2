#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace brivane {

/// Names are known for the values from 0 up to this limit. The compiler spells each value below it for every
/// enumeration named, so it is kept small: 64 holds the largest plain one, `SaveKey`, with room to grow.
/// Specialise it, one past the last member, for an enumeration that goes higher.
template <class Enum>
inline constexpr int kEnumLimit = 64;

namespace detail {

// The compiler spells a template argument as "Scope::NAME", or as a cast when the value has no name.
template <auto Value>
constexpr std::string_view SpellEnumerator() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(": )") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view{} : text;
}

template <class Enum>
inline constexpr auto kEnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{SpellEnumerator<static_cast<Enum>(Values)>()...};
}
(std::make_integer_sequence<int, kEnumLimit<Enum>>{});

/// A member at the limit, most likely the newest, would be spelt as its number, and a saved one would lose
/// its data to the next name given. Members further past it, by a number of their own, go unseen.
template <class Enum>
inline constexpr bool kFitsEnumLimit = SpellEnumerator<static_cast<Enum>(kEnumLimit<Enum>)>().empty();

} // namespace detail

/// The enumerator as written in the source, or its decimal number when it has no name.
template <class Enum>
std::string EnumName(Enum value) {
    static_assert(detail::kFitsEnumLimit<Enum>, "A member has reached kEnumLimit: raise the limit for it.");
    const int number = static_cast<int>(value);
    if (number >= 0 && number < kEnumLimit<Enum> && !detail::kEnumNames<Enum>[number].empty())
        return std::string(detail::kEnumNames<Enum>[number]);
    return std::to_string(number);
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    static_assert(detail::kFitsEnumLimit<Enum>, "A member has reached kEnumLimit: raise the limit for it.");
    for (int number = 0; number < kEnumLimit<Enum> && !name.empty(); ++number)
        if (detail::kEnumNames<Enum>[number] == name)
            return static_cast<Enum>(number);
    return std::nullopt;
}

} // namespace brivane
