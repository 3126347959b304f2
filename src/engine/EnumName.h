#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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

/// How far past its limit an enumeration is searched for a member, which a number of its own could put there;
/// no further than its type holds.
template <class Enum>
inline constexpr int kEnumSearchEnd = static_cast<int>(
    std::min<long long>(1024, std::numeric_limits<std::underlying_type_t<Enum>>::max() + 1LL));

/// The values just past the limit, and each tenth beyond: a number given by hand is a round one, and the
/// members after it follow on. Each value spelt costs the compiler time in every file that names the type.
template <class Enum, int... Steps>
constexpr bool NoneNamedPast(std::integer_sequence<int, Steps...>) {
    constexpr int limit = kEnumLimit<Enum>;
    constexpr auto value = [](int step) { return step < 10 ? limit + step : (limit / 10 + step - 9) * 10; };
    return ((value(Steps) >= kEnumSearchEnd<Enum> ||
             SpellEnumerator<static_cast<Enum>(value(Steps) % kEnumSearchEnd<Enum>)>().empty()) &&
            ...);
}

/// A member past the limit, the newest one or one given a number, would be spelt as its number, and a saved
/// one would lose its data to the next name given.
template <class Enum>
inline constexpr bool kFitsEnumLimit = NoneNamedPast<Enum>(
    std::make_integer_sequence<int, 10 + std::max(kEnumSearchEnd<Enum> - kEnumLimit<Enum>, 0) / 10>{});

} // namespace detail

/// The enumerator as written in the source, or its decimal number when it has no name.
template <class Enum>
std::string EnumName(Enum value) {
    static_assert(detail::kFitsEnumLimit<Enum>, "A member lies past kEnumLimit: raise the limit for it.");
    const int number = static_cast<int>(value);
    if (number >= 0 && number < kEnumLimit<Enum> && !detail::kEnumNames<Enum>[number].empty())
        return std::string(detail::kEnumNames<Enum>[number]);
    return std::to_string(number);
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    static_assert(detail::kFitsEnumLimit<Enum>, "A member lies past kEnumLimit: raise the limit for it.");
    for (int number = 0; number < kEnumLimit<Enum> && !name.empty(); ++number)
        if (detail::kEnumNames<Enum>[number] == name)
            return static_cast<Enum>(number);
    return std::nullopt;
}

} // namespace brivane
