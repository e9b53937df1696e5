# Cross build for 64-bit Windows. `./dev` fills the cache folder that this file looks in.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(DEFINED ENV{ZO_CACHE})
    set(ZO_CACHE $ENV{ZO_CACHE})
elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(ZO_CACHE $ENV{XDG_CACHE_HOME}/zentrava-ruzorevir)
else()
    set(ZO_CACHE $ENV{HOME}/.cache/zentrava-ruzorevir)
endif()

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${ZO_CACHE} ${ZO_CACHE}/wxwidgets)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(Boost_INCLUDE_DIR ${ZO_CACHE}/include CACHE PATH "")
set(wxWidgets_CONFIG_EXECUTABLE ${ZO_CACHE}/wxwidgets/bin/wx-config CACHE FILEPATH "")
