list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})

find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED MODULE)
find_package(fmt REQUIRED MODULE)
find_package(nlohmann_json REQUIRED MODULE)
