// Before `main` runs, Windows looks for an imported DLL beside the executable, which may be in the download folder,
// unless the DLL is one of its KnownDLLs. So the shipped programs import no others. What they and their libraries use
// of those is defined here instead, and fetched from the system folder at the first call.
//
// GNU ld has no flag for that search order. Unlike dlltool's delay-load stubs, this is ordinary compiled code.

#include <windows.h>
#include <winsock2.h>

#include <mswsock.h>
#include <oleacc.h>
#include <timeapi.h>
#include <uxtheme.h>
#include <winspool.h>

#include "platform/windows/win32_error.h"

namespace platform::late_imports {
namespace {

// The library stays loaded.
FARPROC system_function(const wchar_t* library, const char* name) {
    auto* const module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    const FARPROC address = module != nullptr ? GetProcAddress(module, name) : nullptr;
    if (address == nullptr) {
        throw last_error();
    }
    return address;
}

// Becomes a function of the type that it is assigned to.
template <FARPROC (*Find)(), typename Result, typename... Parameters>
Result forward(Parameters... parameters) {
    static const auto function = reinterpret_cast<Result (*)(Parameters...)>(reinterpret_cast<void (*)()>(Find()));
    return function(parameters...);
}

}  // namespace

// Defines the two symbols that an import library would: a pointer, and a jump through it.
#define IMPORT_LATE(library, name)                                                                \
    static FARPROC find_##name() {                                                                \
        return system_function(library, #name);                                                   \
    }                                                                                             \
    constinit decltype(&::name) pointer_to_##name __asm__("__imp_" #name) = forward<find_##name>; \
    [[gnu::naked]] void jump_to_##name() __asm__(#name);                                          \
    void jump_to_##name() {                                                                       \
        __asm__("jmp *__imp_" #name "(%rip)");                                                    \
    }

IMPORT_LATE(L"mswsock.dll", AcceptEx)
IMPORT_LATE(L"mswsock.dll", GetAcceptExSockaddrs)
IMPORT_LATE(L"oleacc.dll", CreateStdAccessibleObject)
IMPORT_LATE(L"oleacc.dll", LresultFromObject)
IMPORT_LATE(L"uxtheme.dll", CloseThemeData)
IMPORT_LATE(L"uxtheme.dll", DrawThemeBackground)
IMPORT_LATE(L"uxtheme.dll", DrawThemeParentBackground)
IMPORT_LATE(L"uxtheme.dll", GetCurrentThemeName)
IMPORT_LATE(L"uxtheme.dll", GetThemeBackgroundContentRect)
IMPORT_LATE(L"uxtheme.dll", GetThemeBackgroundExtent)
IMPORT_LATE(L"uxtheme.dll", GetThemeColor)
IMPORT_LATE(L"uxtheme.dll", GetThemeFont)
IMPORT_LATE(L"uxtheme.dll", GetThemeInt)
IMPORT_LATE(L"uxtheme.dll", GetThemeMargins)
IMPORT_LATE(L"uxtheme.dll", GetThemePartSize)
IMPORT_LATE(L"uxtheme.dll", GetThemeSysColor)
IMPORT_LATE(L"uxtheme.dll", GetThemeSysFont)
IMPORT_LATE(L"uxtheme.dll", IsAppThemed)
IMPORT_LATE(L"uxtheme.dll", IsThemeActive)
IMPORT_LATE(L"uxtheme.dll", IsThemeBackgroundPartiallyTransparent)
IMPORT_LATE(L"uxtheme.dll", IsThemePartDefined)
IMPORT_LATE(L"uxtheme.dll", OpenThemeData)
IMPORT_LATE(L"uxtheme.dll", SetWindowTheme)
IMPORT_LATE(L"version.dll", GetFileVersionInfoSizeW)
IMPORT_LATE(L"version.dll", GetFileVersionInfoW)
IMPORT_LATE(L"version.dll", VerQueryValueW)
IMPORT_LATE(L"winmm.dll", timeBeginPeriod)
IMPORT_LATE(L"winmm.dll", timeEndPeriod)
IMPORT_LATE(L"winspool.drv", ClosePrinter)
IMPORT_LATE(L"winspool.drv", DocumentPropertiesW)
IMPORT_LATE(L"winspool.drv", GetPrinterW)
IMPORT_LATE(L"winspool.drv", OpenPrinterW)

}  // namespace platform::late_imports
