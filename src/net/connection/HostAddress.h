#pragma once

#include <memory>
#include <string>

struct addrinfo;

namespace brivane {

enum class IPTYPE { LOCAL_IP, PUBLIC_IP };
enum class ADDRESSFAM { IPv4, IPv6 };

/// The resolver's linked list, which is empty for an unknown name.
using AddressList = std::unique_ptr<addrinfo, void (*)(addrinfo*)>;

// Both may wait for a name server, so neither is for the main thread.

AddressList Resolve(const std::string& hostName, int port);
/// The last address in that family of the host, or of this device for `LOCAL_IP`; empty when there is none.
std::string GetIPAddress(const std::string& hostName, IPTYPE ipType, ADDRESSFAM family);

} // namespace brivane
