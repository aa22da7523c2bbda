// A stand-in for a system DLL, put beside a program as a file in a Downloads
// folder would be: loading it at all marks the process, so that a test can
// tell that it was loaded.

#include "platform/windowsheaders.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) SetEnvironmentVariableW(L"CHARTHOS_FAKE_DLL_LOADED", L"1");
  return TRUE;
}
