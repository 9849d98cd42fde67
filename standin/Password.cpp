/*
 * Hashes a password with a fresh random salt, and checks one by deriving the hash again from the
 * stored salt and comparing. Both paths go through the same derivation, so changing the iteration
 * count or the digest makes every stored hash stop matching.
 */
#include "standin/Password.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <span>
#include <stdexcept>

namespace standin {
namespace {

// Far too few for real pupils. These passwords are public, and every test pays for hashing them.
constexpr int kIterations = 1000;

std::string hex(std::span<const unsigned char> bytes) {
    constexpr const char* kDigits = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : bytes)
        text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

// The salt goes in as its hexadecimal text, not as the bytes it spells: 16 random bytes become 32
// characters of salt. The result is 64 digits.
std::string derive(const std::string& password, const std::string& salt) {
    std::array<unsigned char, 32> hash{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          kIterations, EVP_sha256(), hash.size(), hash.data()) != 1)
        throw std::runtime_error("cannot hash a password");
    return hex(hash);
}

} // namespace

PasswordHash hashPassword(const std::string& password) {
    std::array<unsigned char, 16> random{};
    if (RAND_bytes(random.data(), random.size()) != 1)
        throw std::runtime_error("cannot draw a salt");
    const std::string salt = hex(random);
    return {salt, derive(password, salt)};
}

bool passwordMatches(const std::string& password, const PasswordHash& stored) {
    const std::string hash = derive(password, stored.salt);
    // The sizes are compared first because CRYPTO_memcmp reads that many bytes from both sides.
    // Its running time does not depend on where they differ.
    return hash.size() == stored.hash.size() && CRYPTO_memcmp(hash.data(), stored.hash.data(), hash.size()) == 0;
}

} // namespace standin
