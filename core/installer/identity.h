#pragma once

// The names under which the program is installed. Windows and earlier installations know it by these.
namespace core {

inline constexpr const char* APP_NAME = "Zentrava Ruzorevir";
inline constexpr const char* APP_PROCESS_NAME = "ZentravaRuzorevir";
inline constexpr const char* APP_EXE_NAME = "ZentravaRuzorevir.exe";
inline constexpr const char* APP_USER_MODEL_ID = "ZentravaRuzorevir.ZentravaRuzorevir.1";
inline constexpr const char* SHORTCUT_NAME = "Zentrava Ruzorevir.lnk";
inline constexpr const char* MARKER_NAME = "ruzorevir_config.txt";

}  // namespace core
