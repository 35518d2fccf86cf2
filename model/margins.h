#pragma once

#include <optional>

namespace ql {

// The gaps between the mock-up's edges and the contact-list area: the
// client-area margins a skin file records.
struct ClientMargins {
    int top = 30;
    int left = 5;
    int right = 5;
    int bottom = 10;

    friend bool operator==(const ClientMargins &, const ClientMargins &) = default;
};

// The margins a skin file gives; one it does not give (or gives as no
// number) is empty and leaves its box as it was.
struct PendingMargins {
    std::optional<int> top;
    std::optional<int> left;
    std::optional<int> right;
    std::optional<int> bottom;

    friend bool operator==(const PendingMargins &, const PendingMargins &) = default;
};

} // namespace ql
