#pragma once

// Whether a group of tuned values is in force. These only read, and any failure is `false`.
namespace core {

// The DNS client runs, keeps answers for at least a day, and keeps no negative ones.
bool check_dns_cache_optimization();

// Both default socket windows are at least 16 KiB.
bool check_network_buffer_optimization();

// Window scaling, timestamps and SACK are all on.
bool check_tcp_connection_optimization();

}  // namespace core
