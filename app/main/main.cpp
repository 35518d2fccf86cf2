/*
 * Hands the command line to ql::Startup and returns its result as the exit code.
 */
#include "app/startup.h"

int main(int argc, char **argv)
{
    return ql::Startup(argc, argv);
}
