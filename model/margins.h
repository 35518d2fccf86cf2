#pragma once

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

} // namespace ql
