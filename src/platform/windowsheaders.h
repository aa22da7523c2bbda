#pragma once
// windows.h as every Windows file of the program includes it: the wide (W)
// functions, no min/max macros (they would break std::min), and without the
// rarely used parts (sockets, cryptography, OLE) that slow every compile.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#include <windows.h>
