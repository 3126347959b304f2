#pragma once

#include "support/GameHarness.h"

#include <gmock/gmock.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace brivane {

class GameTest : public testing::Test, public GameHarness {};

/// For rules that need no window, and run faster without one.
class HeadlessGameTest : public GameTest {
protected:
    HeadlessGameTest() { hasWindow = false; }
};

} // namespace brivane
