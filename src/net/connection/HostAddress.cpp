/*
 * Wraps the system resolver so that every failure, an empty name included, comes out as an empty
 * list, and turns a list into numeric text for one address family.
 */
#include "net/connection/HostAddress.h"

#include <array>
#include <netdb.h>
#include <unistd.h>

namespace brivane {

AddressList Resolve(const std::string& hostName, int port) {
    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (hostName.empty() || getaddrinfo(hostName.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0)
        found = nullptr;
    // For a null list `unique_ptr` does not call its deleter, so `freeaddrinfo` only gets a real
    // one.
    return {found, freeaddrinfo};
}

std::string GetIPAddress(const std::string& hostName, IPTYPE ipType, ADDRESSFAM family) {
    std::array<char, NI_MAXHOST> ownName{};
    if (ipType == IPTYPE::LOCAL_IP)
        gethostname(ownName.data(), ownName.size() - 1);
    const AddressList addresses = Resolve(ipType == IPTYPE::LOCAL_IP ? ownName.data() : hostName, 0);

    std::array<char, NI_MAXHOST> text{};
    // Each match overwrites the text of the one before.
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next)
        if (address->ai_family == (family == ADDRESSFAM::IPv4 ? AF_INET : AF_INET6))
            getnameinfo(address->ai_addr, address->ai_addrlen, text.data(), text.size(), nullptr, 0,
                        NI_NUMERICHOST);
    return text.data();
}

} // namespace brivane
