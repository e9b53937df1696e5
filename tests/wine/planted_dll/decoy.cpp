// A DLL that an attacker has left in the download folder. It ends whichever program loads it.

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD /*reason*/, void* /*reserved*/) {
    return TerminateProcess(GetCurrentProcess(), 1);
}
