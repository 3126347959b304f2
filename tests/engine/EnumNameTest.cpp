/*
 * Checks which enumerations are said to fit under their kEnumLimit, where a member must lie below
 * the limit and not on it. It also reads a name that comes after a gap in the values.
 */
#include "engine/EnumName.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace brivane {

enum class Plain { NONE, ONE, TWO };
enum class Small : std::uint8_t { NONE, ONE, TWO };
enum class NumberedWithin { NONE, FIFTY = 50, FIFTY_ONE };
enum class Newest { NONE, ONE, TWO };
enum class NumberedPast { NONE, ONE, FAR = 400 };
enum class SmallNumberedPast : std::uint8_t { NONE, ONE, FAR = 200 };
enum class FollowsANumberPast { NONE, ONE, FAR = 300, NEXT };

// A specialisation has to stand in the template's own namespace and before the first use of that
// limit, so these precede the unnamed namespace. The highest member here is 51, so 52 is the
// lowest limit that fits.
template <>
inline constexpr int kEnumLimit<NumberedWithin> = 52;
// TWO is 2, equal to the limit, which is enough to be refused.
template <>
inline constexpr int kEnumLimit<Newest> = 2;
template <>
inline constexpr int kEnumLimit<FollowsANumberPast> = 2;

namespace {

TEST(EnumName, RefusesAnEnumerationWithAMemberAtOrPastItsLimit) {
    const struct {
        const char* name;
        bool fits;
        bool expected;
    } cases[] = {
        {"plain", detail::kFitsEnumLimit<Plain>, true},
        {"a byte wide, which would wrap round", detail::kFitsEnumLimit<Small>, true},
        {"numbered within", detail::kFitsEnumLimit<NumberedWithin>, true},
        {"the newest at the limit", detail::kFitsEnumLimit<Newest>, false},
        {"numbered past", detail::kFitsEnumLimit<NumberedPast>, false},
        {"a byte wide, numbered past", detail::kFitsEnumLimit<SmallNumberedPast>, false},
        {"numbered past, and one after", detail::kFitsEnumLimit<FollowsANumberPast>, false},
    };
    for (const auto& [name, fits, expected] : cases)
        EXPECT_EQ(fits, expected) << name;
    EXPECT_EQ(EnumName(NumberedWithin::FIFTY_ONE), "FIFTY_ONE");
}

} // namespace
} // namespace brivane
