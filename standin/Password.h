// Salted password hashes (PBKDF2 with SHA-256).
#pragma once

#include <string>

namespace standin {

// Both in hexadecimal.
struct PasswordHash {
    std::string salt;
    std::string hash;
};

PasswordHash hashPassword(const std::string& password);
bool passwordMatches(const std::string& password, const PasswordHash& stored);

} // namespace standin
