// This back end's namespace is `ruvo::platform::linux`. In the compilers' GNU modes `linux` is a
// predefined macro, so the shell builds in standard mode (CMAKE_CXX_EXTENSIONS OFF).
#pragma once

#ifdef linux
#error "`linux` is defined as a macro: compile in standard C++ mode (-std=c++23, not -std=gnu++23)"
#endif
