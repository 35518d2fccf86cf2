#pragma once

namespace ql {

// The mock-up the designer places buttons on.
constexpr int MockupWidth = 250;
constexpr int MockupHeight = 500;

} // namespace ql
