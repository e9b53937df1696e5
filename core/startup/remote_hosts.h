#pragma once

#include <string>

// The only places outside the machine that the program talks to of its own accord.
namespace core {

// The game server that pings and the MTU search aim at: `ZO_GAME_HOST`, or a public one.
std::string default_game_host();

// What a speed measurement downloads: `ZO_DOWNLOAD_URL`, or a public test endpoint.
std::string default_download_url();

}  // namespace core
