#pragma once

namespace ql {

// Brings the program up, runs the event loop on the main window and returns
// its exit code when the window has closed.
int Startup(int &argc, char **argv);

} // namespace ql
