#pragma once

namespace ql {

// Asks the operating system to release as many resident pages of this
// process as it can. Windows only; elsewhere it does nothing.
void trimWorkingSet();

} // namespace ql
