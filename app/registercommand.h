#pragma once

/// "vuma register": registers the file types for this user without any window, prints what it
/// wrote and returns the exit status: 0 when every required step succeeded, else 1.
int RunRegisterCommand(int argc, char* argv[]);
